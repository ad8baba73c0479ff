#pragma once

#include "documentos/F_LISTA.h"
#include "documentos/FabricaFormularios.h"
#include "documentos/TiposDocumentos.h"
#include "modimp/lib/gestor_impresion/TiposImpresion.h"
#include "plataforma/FallosEjecucion.h"

#include <QDialog>
#include <QString>

#include <memory>

class QAbstractButton;

namespace documentos {

struct VarGlobal;

// What tells the three hubs apart: names of the document, its texts and their connections, the print
// pages and keys, the titles.
struct DescripcionHub {
    QString strPantalla;         // "F_REQUER"
    QString strObjeto;           // "CONTESTACION"
    QString strTipoPersonas;     // the kind handed to F_PERSONAS
    QString strPropAlegacion;    // CONT_CON_ALEG
    QString strPropDocumentacion;
    QString strConexionAlegacion;  // "REQ_ALEGACION"
    QString strConexionDocumentacion;
    QString strPropFirma;        // CONT_FIRMA_FEC
    QString strClaveAlegacion;   // the line key of a row: "K_58"
    QString strClaveDocumentacion;
    QString strPaginaCas;        // "1"; the appeal's allegations page "3"
    QString strPaginaEus;
    QString strPaginaDocCas;     // the appeal's documentation page "4"
    QString strPaginaDocEus;
    QString strTituloCas;        // of the additional pages
    QString strTituloEus;
    QString strTituloPrimero;    // box title of the filer's (appellant's) hand-over
    bool booRequerimiento = false;  // the saved documents list's kind
    bool booRectificacion = false;
    bool booRecurso = false;
    int intSecciones = 4;        // section buttons; print, exit and reopen follow

    static const DescripcionHub& Requerimiento();
    static const DescripcionHub& Rectificacion();
    static const DescripcionHub& Recurso();
};

// The controller's operations as a hub uses them, whichever the document.
class IControladorHub {
public:
    virtual ~IControladorHub() = default;
    virtual bool booNuevo(ObjetoMemoria& p_colObjeto) = 0;
    virtual bool booMEM_BAS(ConjuntoValores& p_Datos, const QString& p_strIdioma, const QString& p_strConexion,
                            bool p_booAlta, bool p_booPersona) = 0;
    virtual bool booBAS_MEM(ConjuntoValores& p_Datos) = 0;
    virtual void Tratar(ConjuntoValores& p_Datos, const QString& p_strIdioma) = 0;
    virtual bool booValidar(ObjetoMemoria& p_colDatos, const QString& p_strIdioma, QWidget* p_Form,
                            const QString& p_strPantalla) = 0;
    virtual void RecuperarDatosIdentificativos(const ConjuntoValores& p_Datos, QString& p_strNIF, QString& p_strNombre) = 0;
    virtual void lngSecuencia(qint32 p_lng) = 0;
    virtual void booPrimeraVez(bool p_boo) = 0;
    virtual VarGlobal& Var() = 0;
};

template <class T, bool (T::*Nuevo)(ObjetoMemoria&)>
class ControladorHub final : public IControladorHub {
public:
    explicit ControladorHub(T* p_obj) : m_obj(p_obj) {}
    void Fijar(T* p_obj) { m_obj = p_obj; }
    T& Clase() { return *m_obj; }
    bool booNuevo(ObjetoMemoria& p_col) override { return (m_obj->*Nuevo)(p_col); }
    bool booMEM_BAS(ConjuntoValores& p_Datos, const QString& p_strIdioma, const QString& p_strConexion, bool p_booAlta,
                    bool p_booPersona) override {
        return m_obj->booMEM_BAS(p_Datos, p_strIdioma, p_strConexion, p_booAlta, p_booPersona);
    }
    bool booBAS_MEM(ConjuntoValores& p_Datos) override { return m_obj->booBAS_MEM(p_Datos); }
    void Tratar(ConjuntoValores& p_Datos, const QString& p_strIdioma) override { m_obj->Tratar(p_Datos, p_strIdioma); }
    bool booValidar(ObjetoMemoria& p_col, const QString& p_strIdioma, QWidget* p_Form, const QString& p_strPantalla) override {
        return m_obj->booValidar(p_col, p_strIdioma, p_Form, p_strPantalla);
    }
    void RecuperarDatosIdentificativos(const ConjuntoValores& p_Datos, QString& p_strNIF, QString& p_strNombre) override {
        m_obj->RecuperarDatosIdentificativos(p_Datos, p_strNIF, p_strNombre);
    }
    void lngSecuencia(qint32 p_lng) override { m_obj->lngSecuencia(p_lng); }
    void booPrimeraVez(bool p_boo) override { m_obj->booPrimeraVez(p_boo); }
    VarGlobal& Var() override { return m_obj->Var(); }

private:
    T* m_obj;
};

// The window of one document: a button per section, each opening its form modally, print, exit and
// reopen through the saved documents list. It holds no document data: the forms and its two text
// procedures read and write through the controller; it keeps the language, the model, the records it
// was handed and the state that decides which buttons work and whether a form creates the document.
class clsHubDocumento : public QDialog, public IVentanaOrigenLista {
public:
    ~clsHubDocumento() override;

    // Written by the saved documents list.
    void lngSecuencia(qint32 p_lngSecuencia) override { m_lngSecuencia = p_lngSecuencia; }
    qint32 lngSecuencia() const { return m_lngSecuencia; }
    QString strIdiomaHub() const { return m_strIdioma; }
    // True while the document has no stored row.
    bool booNuevoDocumento() const { return m_booNuevo; }

    // Through the program's modal service; a run without a user leaves by the exit button.
    void MostrarModalHub();
    void setVisible(bool p_booVisible) override;

    // The sheets of additional pages the report engine prints for a rest of text; 0 for an empty text.
    static qint32 CalcularHojas(const QString& p_strTexto);

    // The procedures behind the buttons.
    void GuardarTexto(const QString& p_strTexto, bool p_booAlegacion);
    void RecuperarTexto(QString& p_strTexto, bool p_booAlegacion);
    void RecuperarDatos();

protected:
    clsHubDocumento(const DescripcionHub& p_Desc, QWidget* p_padre);
    // After setupUi: the buttons' clicks, the key preview and the fixed size.
    void Preparar();
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

    // Opens the section of a button below intSecciones.
    virtual void AbrirSeccion(int p_intIndice) = 0;
    void AbrirTexto(bool p_booAlegacion);
    void Habilitar(int p_intDesde, int p_intHasta);
    QAbstractButton* cmd(int p_intIndice) const;
    IControladorHub& Controlador() { return *m_pControlador; }
    RegistroPersona& Primero() { return *m_pPrimero; }
    RegistroPersona& Representante() { return *m_pRepresentante; }
    void PasarPrimero(RegistroPersona& p_colDatos);
    void PasarRepresentanteHub(RegistroPersona& p_colDatos);

    // The persons form of this hub's document, with the hub's two records; true when it was accepted.
    template <class TClase>
    bool booAbrirPersonas(TClase& p_objClase) {
        std::unique_ptr<IF_PERSONAS> frm = FabricaFormularios().F_PERSONAS(this);
        if (!frm) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        frm->strIdioma(m_strIdioma);
        frm->booAlta(m_booNuevo);
        frm->PasarClase(p_objClase, m_Desc.strTipoPersonas);
        frm->colRecurrente(Primero());
        frm->colRepresentante(Representante());
        frm->MostrarModal();
        return frm->booAceptar();
    }
    // A header form (the letters' headers, the appealed act); true when it was accepted.
    template <class TFormulario, class TClase>
    bool booAbrirCabecera(std::unique_ptr<TFormulario> p_frm, TClase& p_objClase) {
        if (!p_frm) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        p_frm->strIdioma(m_strIdioma);
        p_frm->booAlta(m_booNuevo);
        p_frm->strModelo(m_strModelo);
        p_frm->PasarClase(p_objClase);
        p_frm->MostrarModal();
        return p_frm->booAceptar();
    }

    const DescripcionHub& m_Desc;
    IControladorHub* m_pControlador = nullptr;
    QString m_strIdioma;
    QString m_strModelo;
    bool m_booNuevo = true;

private:
    void Form_Load();
    void cmd_Click(int p_intIndice);
    void Imprimir();
    void ImprimirDocumento(ConjuntoValores& p_Datos);
    void ImprimirCarta(ConjuntoValores& p_Datos, ObjetoMemoria& p_obj, const QString& p_strTitulo, const QString& p_strNIF,
                       const QString& p_strNombre, const QString& p_strImpresora, qint16 p_intCopias);
    void ImprimirRecurso(ConjuntoValores& p_Datos, ObjetoMemoria& p_obj, const QString& p_strTitulo, const QString& p_strNIF,
                         const QString& p_strNombre, const QString& p_strImpresora, qint16 p_intCopias);
    // The rows of the letter's template page and the two rests; false when both texts are empty.
    void CargarListado(QString& p_strRestoAlegacion, QString& p_strRestoDocumentacion, gestor_impresion::ListaFilas& p_colFilas,
                       ObjetoMemoria& p_obj, bool& p_booListado);
    // The rows of one appeal page, its rest and its sheet counts in the mask; false when the text is blank.
    bool booCargarListadoRecurso(bool p_booAlegacion, gestor_impresion::ListaFilas& p_colFilas,
                                 gestor_impresion::Mascara& p_MAC, ObjetoMemoria& p_obj, QString& p_strResto);
    void ImprimirListado(QString p_strTexto, bool p_booDocumentacion, const QString& p_strNIF, const QString& p_strNombre,
                         const QString& p_strImpresora);
    QString strLeerTexto(ObjetoMemoria& p_obj, const QString& p_strPropiedad);

    RegistroPersona m_colPrimeroVacio;
    RegistroPersona m_colRepresentanteVacio;
    RegistroPersona* m_pPrimero = &m_colPrimeroVacio;
    RegistroPersona* m_pRepresentante = &m_colRepresentanteVacio;
    qint32 m_lngSecuencia = 0;
    bool m_booCargado = false;
    bool m_booReloj = false;
};

}  // namespace documentos
