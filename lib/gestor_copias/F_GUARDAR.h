#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class F_GUARDAR;
}

namespace gestor_copias {

// Names the backup file to write: a drive and folder list and a name box; ".ZRM" is forced on the name.
class F_GUARDAR : public QDialog {
    Q_OBJECT

public:
    explicit F_GUARDAR(QWidget* p_padre = nullptr);
    ~F_GUARDAR() override;

    bool booAceptar = false;
    QString strIdioma = QStringLiteral("C");
    QString strPathDefecto;
    QString strArchivoDefecto;

    // The folder and the name cut at its first point, with ".ZRM"; empty after cancel.
    QString strArchivoEscogido() const;

    // Loads the window and shows it modally; unattended, "&Cancelar".
    int Mostrar();
    // The close box and Escape decide nothing, as cancel.
    void reject() override;

private:
    void Cargar();
    void IrACarpeta(const QString& p_strCarpeta);
    void Cmd_Click(int p_intIndice);

    std::unique_ptr<Ui::F_GUARDAR> m_ui;
    QString m_strCarpeta;
    QString m_strCarpetaEscogida;
    QString m_strNombreEscogido;
};

}  // namespace gestor_copias
