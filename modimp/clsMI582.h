#pragma once

#include "modimp/lib/gestor_mi/ClsGestorErrores.h"
#include "gestor_objetos/TiposObjetos.h"
#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_objetos {
class clsgestorObjetos;
}
namespace gestor_ficheros {
class clsProcesadorFicheros;
}
namespace gestor_impresion {
class ClsProcesadorImpresion;
}
namespace gestor_mi {
class clsGestorParametros;
class clsGestorMensajes;
}
namespace gestor_xml {
class clsGestor_XML;
}
namespace gestor_progreso {
class clsGestorProgreso;
}

namespace modimp {

// The record texts of one return in file order; the load removes them from the front.
using ListaRegistros = plataforma::Coleccion<QString>;
// One condition of the record checks: record type, position, count and message text.
using Condicion = plataforma::Coleccion<QString>;
using ListaCondiciones = plataforma::Coleccion<Condicion>;
// The barcode texts of a return, keyed "1".
using ListaPDF = plataforma::Coleccion<QString>;
// The findings of the box-type and amount-limit checks of one load, reported after it.
using HallazgosPartidas = plataforma::Coleccion<QString>;
// The returns' filing data of a run, one value set per return.
using ListaDatosInternet = plataforma::Coleccion<gestor_objetos::ConjuntoValores>;

// The worker of one return of a print run: the driver hands it the run's managers and the return's
// number and calls booProcesarDeclaracion once with the return's records. The managers are shared with
// the driver and the run's other returns; this class never owns them.
class clsMI582 {
public:
    // --- the run's managers ----------------------------------------------------------------------
    gestor_objetos::clsgestorObjetos* clsGestorObjetos() const { return m_clsGestorObjetos; }
    void clsGestorObjetos(gestor_objetos::clsgestorObjetos* p_obj) { m_clsGestorObjetos = p_obj; }
    // F_ENT.TXT's exchange-record formats.
    gestor_ficheros::clsProcesadorFicheros* clsProcesadorFicheros() const { return m_clsProcesadorFicheros; }
    void clsProcesadorFicheros(gestor_ficheros::clsProcesadorFicheros* p_obj) { m_clsProcesadorFicheros = p_obj; }
    // F_PDF.TXT's barcode-text formats.
    gestor_ficheros::clsProcesadorFicheros* clsProcesadorPDF() const { return m_clsProcesadorPDF; }
    void clsProcesadorPDF(gestor_ficheros::clsProcesadorFicheros* p_obj) { m_clsProcesadorPDF = p_obj; }
    gestor_impresion::ClsProcesadorImpresion* ClsProcesadorImpresion() const { return m_ClsProcesadorImpresion; }
    void ClsProcesadorImpresion(gestor_impresion::ClsProcesadorImpresion* p_obj) { m_ClsProcesadorImpresion = p_obj; }
    gestor_mi::clsGestorParametros* clsGestorParametros() const { return m_clsGestorParametros; }
    void clsGestorParametros(gestor_mi::clsGestorParametros* p_obj) { m_clsGestorParametros = p_obj; }
    gestor_xml::clsGestor_XML* clsGestorXML() const { return m_clsGestorXML; }
    void clsGestorXML(gestor_xml::clsGestor_XML* p_obj) { m_clsGestorXML = p_obj; }
    gestor_mi::ClsGestorErrores* clsGestorErrores() const { return m_clsGestorErrores; }
    void clsGestorErrores(gestor_mi::ClsGestorErrores* p_obj) { m_clsGestorErrores = p_obj; }
    gestor_mi::clsGestorMensajes* clsGestorMensajes() const { return m_clsGestorMensajes; }
    void clsGestorMensajes(gestor_mi::clsGestorMensajes* p_obj) { m_clsGestorMensajes = p_obj; }
    gestor_progreso::clsGestorProgreso* clsGestorProgreso() const { return m_clsGestorProgreso; }
    void clsGestorProgreso(gestor_progreso::clsGestorProgreso* p_obj) { m_clsGestorProgreso = p_obj; }

    void intNumeroDeclaracionProceso(qint32 p_intNumero);
    qint32 intNumeroDeclaracionProceso() const { return m_intNumeroDeclaracionProceso; }

    // --- one return ------------------------------------------------------------------------------
    // True when no step failed, also when the user cancelled. p_DatosInternet receives the return's
    // filing data; for a print run the copies are printed.
    bool booProcesarDeclaracion(ListaRegistros& p_Registros, gestor_objetos::ConjuntoValores& p_DatosInternet,
                                gestor_mi::ListaErrores& p_colErrores, const QString& p_strReferencia,
                                gestor_progreso::clsGestorProgreso& p_GestorProgreso);
    // The field p_strClave of the first record of type p_strTipoRegistro; empty when there is none.
    QString strReferenciaDeclaracion(const ListaRegistros& p_Registros, const QString& p_strTipoRegistro,
                                     const QString& p_strClave);

    // --- record checks and loading ---------------------------------------------------------------
    bool booComprobarFormatoRegistros(const ListaRegistros& p_Registros, gestor_mi::ListaErrores& p_colErrores,
                                      const QString& p_strReferencia);
    bool booComprobarCondicionesRegistros(const ListaRegistros& p_Registros, gestor_mi::ListaErrores& p_colErrores,
                                          const QString& p_strReferencia);
    bool booCargarRegistrosDeclaracion(ListaRegistros& p_Registros, gestor_objetos::ConjuntoValores& p_Declaracion,
                                       gestor_mi::ListaErrores& p_colErrores, const QString& p_strReferencia);
    bool booAnadirCondicion(const QString& p_strTipoRegistro, qint32 p_lngPosicion, qint32 p_lngNumero,
                            const QString& p_strMensaje, ListaCondiciones& p_colCondiciones);
    bool booVerificarCondiciones(const ListaRegistros& p_Registros, const ListaCondiciones& p_colCondiciones,
                                 const QString& p_strReferencia, gestor_mi::ListaErrores& p_colErrores);
    bool booAsignarFIC_MEM(gestor_objetos::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                           const QString& p_strPropiedad, const QString& p_strValor,
                           gestor_objetos::ConjuntoValores& p_Declaracion);
    bool booValidarTipoPartidas(const QString& p_strTipoRegistro, const QString& p_strPartida,
                                const QString& p_strTipoExterno, HallazgosPartidas& p_colErroresPartidas);
    bool booValidarTopesImportes(gestor_objetos::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                 const QString& p_strPropiedad, const QString& p_strPartida, const QString& p_strValor,
                                 const QString& p_strTipoRegistro, HallazgosPartidas& p_colErroresPartidas);
    QString strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor);

    // --- computed values -------------------------------------------------------------------------
    bool booObtenerValoresCalculados(gestor_objetos::ConjuntoValores& p_Declaracion,
                                     gestor_objetos::ConjuntoValores& p_DatosInternet, bool p_booInternet,
                                     bool p_booZrm);

    // --- barcode ---------------------------------------------------------------------------------
    // The return's barcode text, kept under "1" in p_colPDF; in a print run also its bitmap.
    bool booObtenerFicheroPDF(gestor_objetos::ConjuntoValores& p_Declaracion, bool p_booInternet,
                              ListaPDF& p_colPDF);

    // --- printing --------------------------------------------------------------------------------
    bool booImprimirDeclaracion(gestor_objetos::ConjuntoValores& p_Declaracion,
                                gestor_progreso::clsGestorProgreso& p_GestorProgreso);

    // --- filing batch ----------------------------------------------------------------------------
    bool booAcumularDeclaracionInternet(gestor_objetos::ConjuntoValores& p_Declaracion, ListaPDF& p_colPDF);
    // p_colXML receives the first return's model, year, period code and origin keyed "K_" + counter.
    bool booValidarModeloEjercicioPeriodoXML(ListaDatosInternet& p_colDatosInternet,
                                             gestor_mi::ListaErrores& p_colErrores, gestor_objetos::Mascara& p_colXML);
    bool booGenerarFicheroInternet(QString& p_strFicheroInternet, ListaDatosInternet& p_colDatosInternet,
                                   gestor_mi::ListaErrores& p_colErrores, gestor_objetos::Mascara& p_colXML);
    bool booImprimirHojaInternet(ListaDatosInternet& p_colValores);

private:
    // The message of a code and type in the run's language.
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const;
    void AgregarError(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDescripcion,
                      const QString& p_strReferencia, gestor_mi::ListaErrores& p_colErrores);
    // The return's memory object of that name; a run-time failure when the value set lacks it.
    static gestor_objetos::ObjetoMemoria& objObjeto(gestor_objetos::ConjuntoValores& p_Valores,
                                                    const QString& p_strObjeto);
    // The value of a property of a memory object; a run-time failure when it cannot be read.
    plataforma::Variante varLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                                 const gestor_objetos::ObjetoMemoria& p_Objeto) const;
    // Deletes the barcode bitmap named in OTROS.PDF_BMP_01 and empties the property.
    void EliminarBitmap(gestor_objetos::ConjuntoValores& p_Declaracion);
    bool booCargarColeccionListado(ListaDatosInternet& p_colValores, plataforma::Coleccion<gestor_objetos::Mascara>& p_colFilas);
    static bool booAgregarNIFUnico(const QString& p_strNIF, plataforma::Coleccion<QString>& p_colNIF);

    gestor_objetos::clsgestorObjetos* m_clsGestorObjetos = nullptr;
    gestor_ficheros::clsProcesadorFicheros* m_clsProcesadorFicheros = nullptr;
    gestor_ficheros::clsProcesadorFicheros* m_clsProcesadorPDF = nullptr;
    gestor_impresion::ClsProcesadorImpresion* m_ClsProcesadorImpresion = nullptr;
    gestor_mi::clsGestorParametros* m_clsGestorParametros = nullptr;
    gestor_xml::clsGestor_XML* m_clsGestorXML = nullptr;
    gestor_mi::ClsGestorErrores* m_clsGestorErrores = nullptr;
    gestor_mi::clsGestorMensajes* m_clsGestorMensajes = nullptr;
    gestor_progreso::clsGestorProgreso* m_clsGestorProgreso = nullptr;
    qint32 m_intNumeroDeclaracionProceso = 0;
    // The error list and reference of the return being processed, for the steps that take neither.
    gestor_mi::ListaErrores* m_colErroresEnCurso = nullptr;
    QString m_strReferenciaEnCurso;
};

}  // namespace modimp
