#pragma once

#include <QString>

namespace documentos {
class ImpresoraActual;
}

namespace programa {

// The three documents the main window and the filer list open, by the index of the filer list's popup.
enum class TipoDocumento { Rectificacion = 1, Requerimiento = 2, Recurso = 3 };

// The filer as a document receives it: identification and address, no telephone or e-mail.
struct DeclaranteDocumento {
    QString strNif;
    QString strNombre;
    QString strCPO;
    QString strDomicilio;
    QString strMunicipio;
    QString strNumero;
    QString strPiso;
    QString strProvincia;
    QString strEscalera;
    QString strPuerta;
};

// The documents' current printer: one for the life of the program, so that a printer chosen in one
// document is proposed in the next.
documentos::ImpresoraActual& ImpresoraDocumentos();

// Runs one document in the language ("C" or "E") and returns when its window has closed: the concept and
// the office of the language, the filer when one is given, the program's printer, and the test flag of a
// test build. Each step's failure is shown in a box titled p_strTitulo and the next step runs.
void MostrarDocumento(TipoDocumento p_tipo, const QString& p_strIdioma, const DeclaranteDocumento* p_pDeclarante,
                      const QString& p_strTitulo);

}  // namespace programa
