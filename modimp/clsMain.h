#pragma once

#include "modimp/clsMI582.h"

#include "plataforma/Mensajes.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace gestor_mi {
class clsInterfazAlmac;
}

namespace modimp {

// The message service of a run without anyone to answer: every box gets its default answer and is
// kept, with the return being processed when it appeared, so that the errors file tells of it. A box
// without a title takes the title of the run's step in progress.
class RegistroCajasEjecucion : public plataforma::IServicioMensajes {
public:
    struct Caja {
        plataforma::Mensaje msg;
        qint32 lngDeclaracion = 0;
        QString strReferencia;
    };
    explicit RegistroCajasEjecucion(plataforma::FnEscribirLinea p_fnEscribir = plataforma::EscribirLineaError);
    plataforma::Respuesta Mostrar(const plataforma::Mensaje& p_msg) override;

    // The return that later boxes belong to; 0 and "----------" between returns.
    void DeclaracionEnCurso(qint32 p_lngDeclaracion, const QString& p_strReferencia);
    // The step in progress, asked when a box comes without a title; its trailing dots are left out.
    void PasoEnCurso(std::function<QString()> p_fnPaso) { m_fnPaso = std::move(p_fnPaso); }
    void PasoEnCurso(const QString& p_strPaso) {
        m_fnPaso = [p_strPaso] { return p_strPaso; };
    }
    const QList<Caja>& Cajas() const { return m_lstCajas; }

private:
    plataforma::FnEscribirLinea m_fnEscribir;
    std::function<QString()> m_fnPaso;
    QList<Caja> m_lstCajas;
    qint32 m_lngDeclaracion = 0;
    QString m_strReferencia;
};

// One print run: its nine services, the initialisation, the check of the data file, the reading of
// the returns, the filing step, the errors file and the diagnostic copies.
class clsMain {
public:
    clsMain();
    ~clsMain();
    clsMain(const clsMain&) = delete;
    clsMain& operator=(const clsMain&) = delete;

    // The parameter file (the whole command tail) and where the run's boxes are kept.
    void strLineaComandos(const QString& p_strLinea) { m_strLineaComandos = p_strLinea; }
    void RegistroCajas(RegistroCajasEjecucion* p_registro) { m_objCajas = p_registro; }

    // The whole run; its result means nothing (always false).
    bool booRealizarDeclaraciones(gestor_progreso::clsGestorProgreso& p_GestorProgreso);
    // Waits for the documents still being written; one that could not be is a box with its reason.
    void EsperarDocumentos();

private:
    bool booInicializar();
    bool booComprobarFicheroDatos();
    bool booProcesarFicheroDatos(gestor_progreso::clsGestorProgreso& p_GestorProgreso);
    bool booTratarDeclaracion(ListaRegistros& p_Registros, gestor_objetos::ConjuntoValores& p_DatosInternet,
                              gestor_mi::ListaErrores& p_Errores, gestor_progreso::clsGestorProgreso& p_GestorProgreso);

    void Configurar(clsMI582& p_obj, gestor_progreso::clsGestorProgreso& p_GestorProgreso);
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const;
    // The text of one of the messages the errors file itself needs (206, 101, 102): the message file's
    // when it holds it, else the built-in one, so that a run that stopped before or while loading the
    // messages still closes its errors file whole. Shows nothing.
    QString strMensajeErrores(const QString& p_strCodigo, const QString& p_strTipo) const;
    void Paso(QString& p_strPaso, const QString& p_strTexto);
    QString strRutaPrograma(const QString& p_strNombre) const;
    // The kept boxes as items 206, the closing line and the errors file, when a run ends before its
    // reading: only when the errors file's path is known and its layout loads. The message file is
    // loaded first when the start-up stopped before it.
    void GrabarErroresSinLectura();
    // Removes what runs cut short left beside this run's outputs.
    void EliminarRestos();
    void AgregarCajasYCierre(gestor_mi::ListaErrores& p_colErrores, bool p_booFallo);

    std::unique_ptr<gestor_mi::clsGestorParametros> m_objParametros;
    std::unique_ptr<gestor_ficheros::clsProcesadorFicheros> m_objFicheros;
    std::unique_ptr<gestor_impresion::ClsProcesadorImpresion> m_objImpresion;
    std::unique_ptr<gestor_mi::clsInterfazAlmac> m_objAlmacen;
    std::unique_ptr<gestor_objetos::clsgestorObjetos> m_objObjetos;
    std::unique_ptr<gestor_mi::ClsGestorErrores> m_objErrores;
    std::unique_ptr<gestor_ficheros::clsProcesadorFicheros> m_objPDF;
    std::unique_ptr<gestor_xml::clsGestor_XML> m_objXML;
    std::unique_ptr<gestor_mi::clsGestorMensajes> m_objMensajes;

    bool m_booAceptado = true;
    qint32 m_intNumeroDeclaraciones = 0;
    QString m_strLineaComandos;
    RegistroCajasEjecucion* m_objCajas = nullptr;
    bool m_booParametrosCargados = false;
    bool m_booErroresListo = false;
    bool m_booMensajesLeidos = false;
    QString m_strNF_Parametros;
    QString m_strNF_Entrada;
    QString m_strNF_Log;
    QString m_strNF_PDF;
};

}  // namespace modimp
