/*
 * Opens one of three documents, prepares it and shows it. MostrarDocumento picks the class and its
 * display method, and the template Ejecutar does the same work for all of them. The steps run in a
 * fixed order, each in its own trap: create, fill in, attach the printer, show, destroy. The
 * printer is shared by all documents and kept between calls.
 */
#include "Documentos.h"
#include "Trampas.h"

#include "documentos/ImpresoraActual.h"
#include "documentos/VarGlobal.h"
#include "documentos/clsRectificacion.h"
#include "documentos/clsRecurso.h"
#include "documentos/clsRequerimiento.h"
#include "plataforma/Version.h"

#include <memory>

namespace programa {

namespace {

// The pointer to the display method also fixes the document class, so the three classes need no
// common base, only the same property names and the same display signature.
template <typename Documento>
void Ejecutar(void (Documento::*p_fnMostrar)(QString&, QString&, bool&), const QString& p_strIdioma,
              const DeclaranteDocumento* p_pDeclarante, const QString& p_strTitulo) {
    auto Paso = [&p_strTitulo](auto&& p_fn) { booPaso(p_strTitulo, std::forward<decltype(p_fn)>(p_fn)); };
    const bool booCastellano = p_strIdioma == QLatin1String("C");
    std::unique_ptr<Documento> objDocumento;
    plataforma::Coleccion<QString> colConceptos;
    Paso([&] { objDocumento = std::make_unique<Documento>(); });
    Paso([&] {
        colConceptos.Add(booCastellano ? QStringLiteral("I.R.P.F PAGO FRACCIONADO Modelo 582")
                                       : QStringLiteral("P.F.E.Z ZATIKAKO ORDAINKETA 582 Eredua"));
    });
    // The document is fetched again inside each step rather than kept as a reference, because its
    // creation is trapped and may have left the pointer empty.
    auto Doc = [&]() -> Documento& { return objGlobal(objDocumento); };
    // Without a filer the address properties are not touched at all.
    if (p_pDeclarante) {
        // Each property traps its own failure.
        Paso([&] {
            const DeclaranteDocumento& d = *p_pDeclarante;
            Documento& doc = Doc();
            doc.AsignarNIF(false, d.strNif);
            doc.AsignarNombre(false, d.strNombre);
            doc.AsignarCPO(false, d.strCPO);
            doc.AsignarDomicilio(false, d.strDomicilio);
            doc.AsignarMunicipio(false, d.strMunicipio);
            doc.AsignarNumero(false, d.strNumero);
            doc.AsignarPiso(false, d.strPiso);
            doc.AsignarProvincia(false, d.strProvincia);
            doc.AsignarEscalera(false, d.strEscalera);
            doc.AsignarPuerta(false, d.strPuerta);
        });
    }
    Paso([&] {
        Doc().strOrgano(booCastellano ? QStringLiteral("ADMINISTRACION TRIBUTOS DIRECTOS")
                                      : QStringLiteral("ZUZENEKO ZERGEN ADMINISTRAZIOA"));
    });
    Paso([&] { Doc().colConceptos(colConceptos); });
    Paso([&] {
        Documento& doc = Doc();
        // The printer outlives the document's own managers.
        doc.Var().pImpresoraActual = &ImpresoraDocumentos();
        // The display method takes its arguments by non-const reference, so it gets local copies
        // and the caller's language cannot change.
        QString strIdioma = p_strIdioma;
        QString strModelo = QStringLiteral("582");
        bool booPruebas = plataforma::booVersionPrueba();
        (doc.*p_fnMostrar)(strIdioma, strModelo, booPruebas);
    });
    // Runs even when showing the document failed, and ends its life before the function returns.
    Paso([&] { objDocumento.reset(); });
}

}  // namespace

documentos::ImpresoraActual& ImpresoraDocumentos() {
    // Built on the first call and kept until the program ends, so the pointer handed to a document
    // stays valid for as long as the document lives.
    static documentos::ImpresoraActual objImpresora;
    return objImpresora;
}

void MostrarDocumento(TipoDocumento p_tipo, const QString& p_strIdioma, const DeclaranteDocumento* p_pDeclarante,
                      const QString& p_strTitulo) {
    // There is no default branch: a value outside the enumeration opens nothing, and a new
    // document type needs its own case here.
    switch (p_tipo) {
        case TipoDocumento::Rectificacion:
            Ejecutar(&documentos::clsRectificacion::MostrarRectificacion, p_strIdioma, p_pDeclarante, p_strTitulo);
            break;
        case TipoDocumento::Requerimiento:
            Ejecutar(&documentos::clsRequerimiento::MostrarRequerimiento, p_strIdioma, p_pDeclarante, p_strTitulo);
            break;
        case TipoDocumento::Recurso:
            Ejecutar(&documentos::clsRecurso::MostrarRecurso, p_strIdioma, p_pDeclarante, p_strTitulo);
            break;
    }
}

}  // namespace programa
