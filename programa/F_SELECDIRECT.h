#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QFileSystemModel;
class QModelIndex;

namespace Ui {
class F_SELECDIRECT;
}

namespace programa {

// The shown form of a path that does not fit: the text up to and including the first separator stays,
// and the names after it, from the left, become ".." one at a time until p_fnCabe accepts the text or
// only the last name is left.
QString strAbreviarRuta(const QString& p_strRuta, QChar p_chrSeparador,
                        const std::function<bool(const QString&)>& p_fnCabe);

// The folder chooser, in Castilian or Basque. Linux has no drives: the drive list offers the home
// folder (the first drive) and the root.
class F_SELECDIRECT : public QDialog {
    Q_OBJECT

public:
    explicit F_SELECDIRECT(QWidget* p_padre = nullptr);
    ~F_SELECDIRECT() override;

    bool booAceptado() const { return m_booAceptado; }
    const QString& strPath() const { return m_strPath; }
    // Where the window starts; empty, on the first drive.
    const QString& strArchivoDefecto() const { return m_strArchivoDefecto; }
    void strArchivoDefecto(const QString& p_str) { m_strArchivoDefecto = p_str; }
    // "C" (in any case) is Castilian, anything else Basque.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str);

    // The folder list's path.
    const QString& strRutaDir() const { return m_strRutaDir; }

    // Modal; unattended, "Cancelar".
    int intMostrar();

protected:
    void showEvent(QShowEvent* p_evento) override;

private:
    void Form_Load();
    void PonerTextos();
    void PosicionarRuta();
    void DriveListBox_Change(int p_intIndice);
    void Dir_Click(const QModelIndex& p_indice);
    void Cmd_Click(int p_intIndice);
    void CrearCarpeta();
    // Moves the folder list to an existing folder, changing its root when the folder is on the other
    // drive; a path that is no folder is the run-time failure "path not found".
    void FijarRutaDir(const QString& p_strRuta);
    void MostrarRuta(const QString& p_strRuta);
    bool booCastellano() const;

    std::unique_ptr<Ui::F_SELECDIRECT> m_ui;
    QFileSystemModel* m_modelo;
    bool m_booCargado = false;
    bool m_booAceptado = false;
    QString m_strPath;
    QString m_strArchivoDefecto;
    QString m_strIdioma = QStringLiteral("C");
    QString m_strRutaDir;
};

}  // namespace programa
