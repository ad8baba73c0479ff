#pragma once

#include "plataforma/Coleccion.h"

#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProcess;

namespace ayudas_modimp {

// One box of a return: its record type ("P00IM", "P00FE", "P00P2"), number and value as the main
// program writes it ("+000000012345", "2004", "012.50").
struct Casilla {
    QString strTipo;
    int intPartida = 0;
    QString strValor;
};

// A return as the main program hands it over: property values by counter, and its boxes.
struct Declaracion {
    QMap<int, QString> mapValores;
    QList<Casilla> lstCasillas;
    bool booR02 = true;
    bool booR03 = false;
};

// A valid return of filer p_strNIF: every record a return needs, with a few boxes.
Declaracion decEjemplo(const QString& p_strNIF = QStringLiteral("12345678Z"));

// One error record of the errors file.
struct RegistroError {
    int lngCorrelativo = 0;
    QString strReferencia;
    QString strCodigo;
    QString strTipo;
    QString strDescripcion;
};

// A copy of the test installation in a temporary folder, with its own Windows and temporary folders,
// where a run is prepared and the installed XJM58205 started.
class InstalacionPrueba {
public:
    InstalacionPrueba();
    bool booValida() const { return m_booValida; }
    QString strRaiz() const { return m_dir.path(); }
    QString strModImp() const { return m_dir.path() + QStringLiteral("/ModImp"); }
    QString strPRN(const QString& p_strNombre) const { return strModImp() + QStringLiteral("/_PRN/") + p_strNombre; }
    QString strTemporal() const { return m_dir.path() + QStringLiteral("/tmp"); }
    QString strCarpetaPdf() const { return m_dir.path() + QStringLiteral("/PDF"); }
    QString strDatos() const { return m_dir.path() + QStringLiteral("/datos.txt"); }
    QString strErrores() const { return m_dir.path() + QStringLiteral("/errores.txt"); }
    QString strParametros() const { return m_dir.path() + QStringLiteral("/parametros.ini"); }

    // The exchange records of the returns, rendered through the installed F_ENT.TXT.
    QStringList lstRegistros(const QList<Declaracion>& p_lstDeclaraciones) const;
    // Writes the data file (Windows-1252, CR LF) from lines.
    bool booEscribirDatos(const QStringList& p_lstLineas) const;
    // Writes the parameter INI: the data and errors files of this folder, printer PDF, and p_mapClaves
    // over those defaults (an empty value removes a key).
    bool booEscribirParametros(const QMap<QString, QString>& p_mapClaves = {}) const;
    // Runs the installed program with these arguments; true when it ended by itself with code 0.
    bool booEjecutar(const QStringList& p_lstArgumentos, QString* p_strSalidaError = nullptr) const;
    bool booEjecutar() const { return booEjecutar({strParametros()}); }
    // The environment of a run: offscreen, with this folder's Windows, System and temporary folders.
    QProcessEnvironment entEjecucion() const;
    // Starts the installed program as booEjecutar does, without waiting for it.
    std::unique_ptr<QProcess> procIniciar(const QStringList& p_lstArgumentos) const;
    // The errors file's records; empty when there is no errors file.
    QList<RegistroError> lstErrores() const;
    // The PDF files the run wrote, oldest first.
    QStringList lstPdf() const;

private:
    QTemporaryDir m_dir;
    bool m_booValida = false;
};

// The error codes in order, as "CODIGO TIPO".
QStringList lstCodigos(const QList<RegistroError>& p_lstErrores);
// The title a PDF carries (pdfinfo).
QString strTituloPdf(const QString& p_strPdf);

}  // namespace ayudas_modimp
