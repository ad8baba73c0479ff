#pragma once

#include <QString>
#include <QStringList>

namespace gestor_copias {

// Shows the content report of a backup (its path and date, its filers) and hands back the user's
// decision to restore it.
class ClsLLamarInforme {
public:
    QString strIdioma = QStringLiteral("C");
    bool booAceptar = false;
    QString strBDE;
    QString strBDL;
    QString strConfiguracion;
    QString strTituloListaElementos;
    QString strTituloNumElementos;
    const QString& strRutaCs() const { return m_strRutaCs; }
    void strRutaCs(const QString& p_str) { m_strRutaCs = p_str; }
    bool booAgregarConsultas(const QString& p_strNombreConsultas);
    // Shows the report and returns when the user has closed it.
    void MostrarFormularioInforme();

    // How long a statement on the backup's database may run (ms).
    qint32 lngPlazoConsultas = 30000;
    // The backup's database could not be opened or its summary read (a statement out of time, say).
    bool booLecturaFallida() const { return m_booLecturaFallida; }

private:
    QString m_strRutaCs;
    QStringList m_colConsultas;
    bool m_booLecturaFallida = false;
};

}  // namespace gestor_copias
