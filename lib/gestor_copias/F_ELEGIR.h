#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

namespace Ui {
class F_ELEGIR;
}

namespace gestor_copias {

// Picks an existing backup file: a drive and folder list, the folder's files under the chosen filter.
class F_ELEGIR : public QDialog {
    Q_OBJECT

public:
    explicit F_ELEGIR(QWidget* p_padre = nullptr);
    ~F_ELEGIR() override;

    bool booAceptar = false;
    QString strIdioma = QStringLiteral("C");
    QString strPathDefecto;

    // A filter: its wildcard and its descriptions; the window adds the all-files filter last.
    void AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas, const QString& p_StrDes_Eus);
    // The folder and the chosen name; empty after cancel.
    QString strArchivoEscogido() const;

    int Mostrar();
    void reject() override;

private:
    struct Filtro {
        QString strExt;
        QString strCas;
        QString strEus;
    };
    void Cargar();
    void IrACarpeta(const QString& p_strCarpeta);
    void ElegirFiltro(int p_intIndice);
    void Cmd_Click(int p_intIndice);

    std::unique_ptr<Ui::F_ELEGIR> m_ui;
    QList<Filtro> m_colFiltros;
    QString m_strPatron = QStringLiteral("*.*");
    QString m_strCarpeta;
    QString m_strCarpetaEscogida;
    QString m_strNombreEscogido;
};

}  // namespace gestor_copias
