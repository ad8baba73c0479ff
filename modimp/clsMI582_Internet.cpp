// The filing batch: each return collected for the XML writer, the checks across the batch, the file
// and its cover sheet with the listing of the returns filed.
#include "modimp/clsMI582.h"

#include "modimp/FuncionesModImp.h"
#include "modimp/clsDeclaracion582.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "modimp/lib/gestor_progreso/clsGestorProgreso.h"
#include "modimp/lib/gestor_xml/clsGestor_XML.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QFileInfo>

namespace modimp {

namespace {

// Takes a batch of returns to one filing file and its printed cover sheet. Returns are first
// handed one by one to the XML manager, then the batch is checked as a whole, and that check also
// fills the header values used to write the file. The cover sheet comes last, since it shows the
// size and date of the file on disk. The methods share the XML manager's state and the XMLIMP
// object of each return, and report failure by returning false.
const QString kXMLIMP = QStringLiteral("XMLIMP");
// Fills the reference of an error raised by the batch checks; kRefFichero does the same for errors
// in writing the file.
const QString kRefComprobacion = QStringLiteral("-----------");
const QString kRefFichero = QStringLiteral("----------");

// Called from catch blocks, where there is a current fault to describe.
void MostrarFallo(const QString& p_strTitulo) {
    plataforma::MsgBox(plataforma::falloActual().strDescripcion, plataforma::Icono::Informacion, p_strTitulo);
}

// Thousands grouped with ".", 0 shown as 0.
QString strMiles(qint64 p_lng) {
    QString str = QString::number(p_lng);
    // Works from the right, so a dot already inserted does not shift the positions still to come:
    // 1234567 becomes 1234.567 and then 1.234.567. Stopping at i > 0 keeps 999 from getting a
    // leading dot.
    for (qsizetype i = str.size() - 3; i > 0; i -= 3) str.insert(i, u'.');
    return str;
}

}  // namespace

// Builds the mask in its filing form (last argument true) and adds it, with the barcode texts in
// p_colPDF, to m_clsGestorXML. It must run for the returns of the batch before
// booGenerarFicheroInternet, which takes them from there.
bool clsMI582::booAcumularDeclaracionInternet(gestor_objetos::ConjuntoValores& p_Declaracion, ListaPDF& p_colPDF) {
    bool booCorrecto = true;
    try {
        gestor_objetos::Mascara mascara;
        {
            clsDeclaracion582 objDeclaracion;
            if (!objDeclaracion.booObtenerMAC_IMP(*m_clsGestorObjetos, p_Declaracion, mascara, true)) booCorrecto = false;
        }
        m_clsGestorXML->AddDeclaracion(mascara, p_colPDF, false);
    } catch (...) {
        MostrarFallo(QStringLiteral("Acumular Declaración Internet"));
        booCorrecto = false;
    }
    return booCorrecto;
}

// Returns false when the number is already in the collection. Blanks at the ends and letter case
// are ignored, so " 1234z" and "1234Z" count as the same filer.
bool clsMI582::booAgregarNIFUnico(const QString& p_strNIF, plataforma::Coleccion<QString>& p_colNIF) {
    const QString strNIF = plataforma::strRecortar(p_strNIF).toUpper();
    if (p_colNIF.booExiste(strNIF)) return false;
    return p_colNIF.Add(strNIF, strNIF);
}

// Goes through the whole batch without stopping at the first problem, so the filer gets the full
// list of errors in one pass. p_colXML is refilled when no check has failed.
bool clsMI582::booValidarModeloEjercicioPeriodoXML(ListaDatosInternet& p_colDatosInternet,
                                                   gestor_mi::ListaErrores& p_colErrores,
                                                   gestor_objetos::Mascara& p_colXML) {
    bool booFallo = false;
    try {
        bool booPrimera = true;
        QString strPeriodo;
        QString strEjercicio;
        plataforma::Coleccion<QString> colNIF;
        auto strLeer = [&](gestor_objetos::ObjetoMemoria& p_obj, const QString& p_strPropiedad) {
            return varLeer(kXMLIMP, p_strPropiedad, p_obj).strTexto();
        };
        for (gestor_objetos::ConjuntoValores& colValores : p_colDatosInternet) {
            gestor_objetos::ObjetoMemoria& obj = objObjeto(colValores, kXMLIMP);
            const QString strModelo = strLeer(obj, QStringLiteral("XML_MODELO"));
            const QString strAnio = strLeer(obj, QStringLiteral("XML_EJERCICIO"));
            const QString strPer = strLeer(obj, QStringLiteral("XML_PERIODO"));
            const QString strNIF = strLeer(obj, QStringLiteral("XML_NIF"));
            if (!booAgregarNIFUnico(strNIF, colNIF)) {
                AgregarError(QStringLiteral("110"), QStringLiteral("GRV"),
                             strMensaje(QStringLiteral("110"), QStringLiteral("GRV")) + QStringLiteral(" -> ") + strNIF,
                             kRefComprobacion, p_colErrores);
                booFallo = true;
            }
            if (strModelo != QStringLiteral("582")) {
                AgregarError(QStringLiteral("005"), QStringLiteral("GRV"),
                             strMensaje(QStringLiteral("005"), QStringLiteral("GRV")) + strModelo, kRefComprobacion,
                             p_colErrores);
                booFallo = true;
            }
            // The first return sets the period and year for the batch, and the others are compared
            // with it, not with their neighbour. With periods 1, 2, 1 just the second return is
            // reported. If the odd one is first, the errors fall on those after it.
            if (booPrimera) {
                strPeriodo = strPer;
                strEjercicio = strAnio;
                booPrimera = false;
            }
            if (strPer != strPeriodo) {
                AgregarError(QStringLiteral("109"), QStringLiteral("GRV"), strMensaje(QStringLiteral("109"), QStringLiteral("GRV")),
                             kRefComprobacion, p_colErrores);
                booFallo = true;
            }
            if (strAnio != strEjercicio) {
                AgregarError(QStringLiteral("108"), QStringLiteral("GRV"), strMensaje(QStringLiteral("108"), QStringLiteral("GRV")),
                             kRefComprobacion, p_colErrores);
                booFallo = true;
            }
        }
        // Leaves before p_colXML is cleared, so after a failed check it still holds what the
        // caller passed in.
        if (booFallo) return false;
        p_colXML.Clear();
        // An empty batch is valid and leaves p_colXML empty. The exit also protects the access to
        // the first item below.
        if (p_colDatosInternet.booVacia()) return true;
        // Items count from 1. The first return can speak for the batch because the checks above
        // have shown that model, year and period agree.
        gestor_objetos::ObjetoMemoria& obj = objObjeto(*p_colDatosInternet.Item(1), kXMLIMP);
        for (const char* szPropiedad : {"XML_MODELO", "XML_EJERCICIO", "XML_COD_PERIODO", "XML_ORIGEN"}) {
            const QString strPropiedad = QString::fromLatin1(szPropiedad);
            // The key joins K_ and the number the object manager gives the property: 12 would give
            // K_12. The listing rows use the same scheme, so the keys do not depend on the order
            // of this list.
            p_colXML.Add(strLeer(obj, strPropiedad),
                         QStringLiteral("K_") + QString::number(m_clsGestorObjetos->lngContador(kXMLIMP, strPropiedad)));
        }
    } catch (...) {
        MostrarFallo(QStringLiteral("Validar Modelo, Ejercicio y Período"));
        booFallo = true;
    }
    return !booFallo;
}

// The returns themselves come from m_clsGestorXML, filled beforehand by
// booAcumularDeclaracionInternet, and the header values from p_colXML; the batch list is not read.
bool clsMI582::booGenerarFicheroInternet(QString& p_strFicheroInternet, ListaDatosInternet& p_colDatosInternet,
                                         gestor_mi::ListaErrores& p_colErrores, gestor_objetos::Mascara& p_colXML) {
    Q_UNUSED(p_colDatosInternet);
    try {
        if (m_clsGestorXML->booGenerarFichero(p_strFicheroInternet, p_colXML, false)) return true;
        const QString strCodigoXML = m_clsGestorXML->strCodigoError();
        // E1 becomes error 105 and E2 becomes 106; any other code, a blank one included, becomes
        // 107.
        const QString strCodigo = strCodigoXML == QStringLiteral("E1")   ? QStringLiteral("105")
                                  : strCodigoXML == QStringLiteral("E2") ? QStringLiteral("106")
                                                                         : QStringLiteral("107");
        AgregarError(strCodigo, QStringLiteral("GRV"), strMensaje(strCodigo, QStringLiteral("GRV")), kRefFichero,
                     p_colErrores);
    } catch (...) {
        // A fault thrown while writing is shown on screen but adds nothing to p_colErrores, so the
        // caller has to look at the result as well as the list.
        MostrarFallo(QStringLiteral("Generar Fichero Internet"));
    }
    return false;
}

// Makes one row per return, in batch order, for the listing that goes with the cover sheet. If a
// fault occurs midway, the rows already added remain in p_colFilas and the result is false.
bool clsMI582::booCargarColeccionListado(ListaDatosInternet& p_colValores,
                                         plataforma::Coleccion<gestor_objetos::Mascara>& p_colFilas) {
    try {
        auto strClave = [&](const QString& p_strPropiedad) {
            return QStringLiteral("K_") + QString::number(m_clsGestorObjetos->lngContador(kXMLIMP, p_strPropiedad));
        };
        qint16 intFila = 0;
        for (gestor_objetos::ConjuntoValores& colValores : p_colValores) {
            gestor_objetos::ObjetoMemoria& obj = objObjeto(colValores, kXMLIMP);
            gestor_objetos::Mascara fila;
            // The row number is not read from the return: it is counted here from 1 and stored
            // under the key of XML_NUMERACION.
            fila.Add(QString::number(++intFila), strClave(QStringLiteral("XML_NUMERACION")));
            for (const char* szPropiedad :
                 {"XML_NIF", "XML_NOMBRE", "XML_FORMA_PAGO", "XML_RESULTADO", "XML_TIPO_RESULTADO"}) {
                const QString strPropiedad = QString::fromLatin1(szPropiedad);
                fila.Add(varLeer(kXMLIMP, strPropiedad, obj).strTexto(), strClave(strPropiedad));
            }
            p_colFilas.Add(fila);
        }
        return true;
    } catch (...) {
        MostrarFallo(QStringLiteral("Cargar Colección Listado"));
        return false;
    }
}

// Needs the file named in F_INTERNET to exist already, since its size and date are read from disk.
// A cancelled run prints nothing and still returns true.
bool clsMI582::booImprimirHojaInternet(ListaDatosInternet& p_colValores) {
    bool booFallo = false;
    try {
        plataforma::Coleccion<gestor_objetos::Mascara> colMascaras;
        const QString strFichero = m_clsGestorParametros->strParametro(QStringLiteral("F_INTERNET"));
        // The path is shortened to the width the object manager holds for the target field. The
        // full path goes separately to XML_FIC_NOM.
        const QString strAjustado = gestor_ficheros::BFG_FIC::strAcortarRuta(
            strFichero, m_clsGestorObjetos->lngNumero(kXMLIMP, QStringLiteral("XML_NOM_FIC_AJUSTADO")));
        const QString strVersion = strEtiquetaVersion(m_clsGestorParametros, QStringLiteral("2006"));
        for (int i = 1; i <= p_colValores.Count(); ++i) {
            gestor_objetos::ConjuntoValores& colValores = *p_colValores.Item(i);
            // The details of the file are stored in the first return because its mask is the one
            // printed as the sheet. They must be assigned before that mask is built below.
            if (i == 1) {
                gestor_objetos::ObjetoMemoria& obj = objObjeto(colValores, kXMLIMP);
                const QFileInfo info(plataforma::strRutaLocal(strFichero));
                auto Asignar = [&](const char* p_szPropiedad, const plataforma::Variante& p_var) {
                    m_clsGestorObjetos->AsignarValor(kXMLIMP, QString::fromLatin1(p_szPropiedad), p_var, obj);
                };
                Asignar("XML_FIC_NOM", strFichero);
                Asignar("XML_NOM_FIC_AJUSTADO", strAjustado);
                Asignar("XML_FIC_FECHA", info.lastModified().toString(QStringLiteral("dd/MM/yyyy")));
                // A file of 1234567 bytes is shown as 1.234.567.
                Asignar("XML_FIC_TAM", strMiles(info.size()));
                Asignar("XML_NUM_DEC", plataforma::Variante(qint32(p_colValores.Count())));
                Asignar("VERSION", strVersion);
            }
            gestor_objetos::Mascara mascara;
            clsDeclaracion582 objDeclaracion;
            // Masks are built for the later returns too, so one that cannot be built stops the
            // sheet before anything is printed.
            if (!objDeclaracion.booObtenerMAC_IMP(*m_clsGestorObjetos, colValores, mascara, true)) {
                booFallo = true;
                break;
            }
            colMascaras.Add(mascara);
        }
        if (!booFallo && !m_clsGestorProgreso->booCancelado() && !colMascaras.booVacia()) {
            const QString strTitulo = QStringLiteral("Modelo 582 - Hoja Intenet");
            // Two or more returns print sheet 58203 followed by listing 58204; a single return
            // prints sheet 58202 alone, with no listing.
            if (colMascaras.Count() > 1) {
                m_ClsProcesadorImpresion->ImprimirPagina(*colMascaras.Item(1), QStringLiteral("58203"), strTitulo, false);
                plataforma::Coleccion<gestor_objetos::Mascara> colFilas;
                // By now the sheet has been sent to the printer. If the rows fail, the listing is
                // left out and the result is false, but the document is still closed below.
                if (booCargarColeccionListado(p_colValores, colFilas))
                    m_ClsProcesadorImpresion->MAC_ImprimirListado(*colMascaras.Item(1), colFilas, QStringLiteral("58204"),
                                                                  50, QStringLiteral("Modelo 582 - Listado Intenet"), 200);
                else
                    booFallo = true;
            } else {
                m_ClsProcesadorImpresion->ImprimirPagina(*colMascaras.Item(1), QStringLiteral("58202"), strTitulo, false);
            }
            m_ClsProcesadorImpresion->FinalizarDocumento();
        }
    } catch (...) {
        MostrarFallo(QStringLiteral("Imprimir Hoja Internet"));
        booFallo = true;
    }
    return !booFallo;
}

}  // namespace modimp
