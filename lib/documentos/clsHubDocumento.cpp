#include "documentos/clsHubDocumento.h"

#include "documentos/BFG_FOR.h"
#include "documentos/FabricaFormularios.h"
#include "documentos/ImpresoraActual.h"
#include "documentos/PRINCIPAL.h"
#include "documentos/VarGlobal.h"
#include "documentos/clsInformeBase.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "utilidades_comun/B_Utilidades_Comun_Ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>

#include <algorithm>
#include <exception>

namespace documentos {

namespace {

using plataforma::Variante;
using gestor_impresion::ListaFilas;
using gestor_impresion::Mascara;

template <typename F>
void Atrapar(const QString& p_strTitulo, F&& p_fn) {
    try {
        p_fn();
    } catch (const std::exception& e) {
        plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion, p_strTitulo);
    }
}

// Postcodes are kept as numbers, so the mask gives "1400"; on the page they keep their five digits. A
// blank postcode stays blank.
void CodigosPostalesConCeros(const gestor_objetos::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                             Mascara& p_colMAC) {
    QString strPrimero;
    if (p_strObjeto == QStringLiteral("CONTESTACION")) strPrimero = QStringLiteral("CONT_CON_CPO");
    else if (p_strObjeto == QStringLiteral("RECTIFICACION")) strPrimero = QStringLiteral("RECT_CON_CPO");
    else if (p_strObjeto == QStringLiteral("RECURSO")) strPrimero = QStringLiteral("RECU_REC_CPO");
    else return;
    const QString strRepresentante = strPrimero.left(5) + QStringLiteral("REP_CPO");
    for (const QString& strPropiedad : {strPrimero, strRepresentante}) {
        const qint32 lngContador = p_objGestor.lngContador(p_strObjeto, strPropiedad);
        if (lngContador <= 0) continue;
        QString* pstrValor = p_colMAC.Item(QStringLiteral("K_") + QString::number(lngContador));
        if (pstrValor == nullptr || pstrValor->isEmpty() || pstrValor->size() >= 5) continue;
        if (std::all_of(pstrValor->cbegin(), pstrValor->cend(), [](QChar c) { return c.isDigit(); }))
            *pstrValor = pstrValor->rightJustified(5, QLatin1Char('0'));
    }
}

template <typename T>
T& Gestor(const std::unique_ptr<T>& p_obj) {
    if (!p_obj) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *p_obj;
}

const QString kTituloTexto = QStringLiteral("Guardar Texto");
const QString kTituloClick = QStringLiteral("cmd_Click");
const QString kTituloImprimir = QStringLiteral("Imprimir Documento");
const QString kTituloListado = QStringLiteral("Imprimir listado");
const QString kTituloCargar = QStringLiteral("Cargar listado");

// The picture files of the print and reopen buttons, in the library's pictures folder.
const QString kImagenImprimir = QStringLiteral("BOT_IMPRIMIR.PNG");
const QString kImagenAbrir = QStringLiteral("BOT_ABRIR.PNG");

// A template line of the letters and of the appeal, and what a page's text areas hold.
constexpr qint16 kAnchoCarta = 100;
constexpr qint16 kAnchoRecurso = 95;
constexpr qint16 kLineasAlegacionCarta = 17;
constexpr qint16 kLineasDocumentacionCarta = 6;
constexpr qint16 kLineasAlegacionRecurso = 14;
constexpr qint16 kLineasDocumentacionRecurso = 16;
constexpr qint32 kFilasCarta = 18;
constexpr qint32 kFilasAlegacionRecurso = 15;
constexpr qint32 kFilasDocumentacionRecurso = 17;
constexpr qint32 kSaltoFila = 200;

ObjetoMemoria& Objeto(const ConjuntoValores& p_Datos, const QString& p_strObjeto) {
    const std::shared_ptr<ObjetoMemoria>* p = p_Datos.Item(p_strObjeto);
    if (!p || !*p) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
    return **p;
}


// The mask for a template page printed without rows: its text areas' keys are no property's, so the
// page would find nothing under them; they print empty.
Mascara colSinFilas(const Mascara& p_MAC, const QStringList& p_lstClaves) {
    Mascara col = p_MAC;
    for (const QString& strClave : p_lstClaves)
        if (!col.booExiste(strClave)) col.Add(QString(), strClave);
    return col;
}

}  // namespace

const DescripcionHub& DescripcionHub::Requerimiento() {
    static const DescripcionHub d = [] {
        DescripcionHub r;
        r.strPantalla = QStringLiteral("F_REQUER");
        r.strObjeto = QStringLiteral("CONTESTACION");
        r.strTipoPersonas = QStringLiteral("REQUERIMIENTO");
        r.strPropAlegacion = QStringLiteral("CONT_CON_ALEG");
        r.strPropDocumentacion = QStringLiteral("CONT_CON_DOC");
        r.strConexionAlegacion = QStringLiteral("REQ_ALEGACION");
        r.strConexionDocumentacion = QStringLiteral("REQ_DOCUMENTACION");
        r.strPropFirma = QStringLiteral("CONT_FIRMA_FEC");
        r.strClaveAlegacion = QStringLiteral("K_58");
        r.strClaveDocumentacion = QStringLiteral("K_59");
        r.strPaginaCas = QStringLiteral("1");
        r.strPaginaEus = QStringLiteral("11");
        r.strTituloCas = QString::fromUtf8("Contestación a Requerimiento");
        r.strTituloEus = QStringLiteral("Agindei erantzuna");
        r.strTituloPrimero = QStringLiteral("Pasar contribuyente");
        r.booRequerimiento = true;
        return r;
    }();
    return d;
}

const DescripcionHub& DescripcionHub::Rectificacion() {
    static const DescripcionHub d = [] {
        DescripcionHub r;
        r.strPantalla = QStringLiteral("F_RECTIF");
        r.strObjeto = QStringLiteral("RECTIFICACION");
        r.strTipoPersonas = QStringLiteral("RECTIFICACION");
        r.strPropAlegacion = QStringLiteral("RECT_CON_ALEG");
        r.strPropDocumentacion = QStringLiteral("RECT_CON_DOC");
        r.strConexionAlegacion = QStringLiteral("REC_ALEGACION");
        r.strConexionDocumentacion = QStringLiteral("REC_DOCUMENTACION");
        r.strPropFirma = QStringLiteral("RECT_FIRMA_FEC");
        r.strClaveAlegacion = QStringLiteral("K_26");
        r.strClaveDocumentacion = QStringLiteral("K_27");
        r.strPaginaCas = QStringLiteral("2");
        r.strPaginaEus = QStringLiteral("12");
        r.strTituloCas = QString::fromUtf8("Escrito de Rectificación");
        r.strTituloEus = QStringLiteral("Zuzentze idazkia");
        r.strTituloPrimero = QStringLiteral("Pasar contribuyente");
        r.booRectificacion = true;
        return r;
    }();
    return d;
}

const DescripcionHub& DescripcionHub::Recurso() {
    static const DescripcionHub d = [] {
        DescripcionHub r;
        r.strPantalla = QStringLiteral("F_RECURSO");
        r.strObjeto = QStringLiteral("RECURSO");
        r.strTipoPersonas = QStringLiteral("RECURSO");
        r.strPropAlegacion = QStringLiteral("RECU_ALEGACION");
        r.strPropDocumentacion = QStringLiteral("RECU_DOC");
        r.strConexionAlegacion = QStringLiteral("RECURSO_ALEGACION");
        r.strConexionDocumentacion = QStringLiteral("RECURSO_DOCUMENTACION");
        r.strPropFirma = QStringLiteral("RECU_FIRMA_FEC");
        r.strClaveAlegacion = QStringLiteral("K_103");
        r.strClaveDocumentacion = QStringLiteral("K_111");
        r.strPaginaCas = QStringLiteral("3");
        r.strPaginaEus = QStringLiteral("13");
        r.strPaginaDocCas = QStringLiteral("4");
        r.strPaginaDocEus = QStringLiteral("14");
        r.strTituloCas = QString::fromUtf8("Recurso de Reposición");
        r.strTituloEus = QStringLiteral("Berraztertzeko errekurtsoa");
        r.strTituloPrimero = QStringLiteral("Pasar recurrente");
        r.booRecurso = true;
        r.intSecciones = 5;
        return r;
    }();
    return d;
}

clsHubDocumento::clsHubDocumento(const DescripcionHub& p_Desc, QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_Desc(p_Desc) {}

clsHubDocumento::~clsHubDocumento() = default;

void clsHubDocumento::Preparar() {
    QFont fnt = font();
    fnt.setPointSizeF(8);
    setFont(fnt);
    setFixedSize(size());
    for (int i = 0; i <= m_Desc.intSecciones + 2; ++i) {
        QAbstractButton* pBoton = cmd(i);
        if (!pBoton) continue;
        connect(pBoton, &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    // The window sees every key before its controls.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

QAbstractButton* clsHubDocumento::cmd(int p_intIndice) const {
    return findChild<QAbstractButton*>(QStringLiteral("cmd_%1").arg(p_intIndice));
}

void clsHubDocumento::Habilitar(int p_intDesde, int p_intHasta) {
    for (int i = p_intDesde; i <= p_intHasta; ++i)
        if (QAbstractButton* pBoton = cmd(i)) pBoton->setEnabled(true);
}

void clsHubDocumento::MostrarModalHub() {
    const int intSalir = m_Desc.intSecciones + 1;
    plataforma::intMostrarModal(*this, [this, intSalir] { if (QAbstractButton* p = cmd(intSalir)) p->click(); },
                                QStringLiteral("Salir"));
}

void clsHubDocumento::setVisible(bool p_booVisible) {
    if (p_booVisible && !m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::setVisible(p_booVisible);
}

void clsHubDocumento::Form_Load() {
    Atrapar(QStringLiteral("Form_Load"), [&] {
        gestor_pantallas::clsGestorPantallas& objPantallas = Gestor(Controlador().Var().objGestorPantallas);
        const auto* pDefinicion = objPantallas.Definiciones().Item(m_Desc.strPantalla);
        if (!pDefinicion || !*pDefinicion) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        (*pDefinicion)->booInicializarPantalla(this, m_strIdioma, false);
    });
    Atrapar(QStringLiteral("Form_Load"), [&] {
        gestor_pantallas::propiedades::CentrarVentana(this);
        for (int i = 1; i <= m_Desc.intSecciones; ++i)
            if (QAbstractButton* pBoton = cmd(i)) pBoton->setEnabled(false);
        const QDir dirImagenes(PRINCIPAL::strRutaImagenes(Controlador().Var()));
        if (QAbstractButton* p = cmd(m_Desc.intSecciones))
            p->setIcon(QIcon(dirImagenes.filePath(kImagenImprimir)));
        if (QAbstractButton* p = cmd(m_Desc.intSecciones + 2)) p->setIcon(QIcon(dirImagenes.filePath(kImagenAbrir)));
    });
}

bool clsHubDocumento::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    if (p_evento->type() == QEvent::KeyPress) {
        const auto* pTecla = static_cast<QKeyEvent*>(p_evento);
        if (pTecla->key() == Qt::Key_Return || pTecla->key() == Qt::Key_Enter) {
            qint16 intTecla = 13;
            utilidades_comun::B_Utilidades_Comun::EnviarTecla_Tab(intTecla);
            return true;
        }
        // The hub closes by its exit button or its close box only, not by the dialog's Escape.
        if (pTecla->key() == Qt::Key_Escape) return true;
    }
    return QDialog::eventFilter(p_objeto, p_evento);
}

void clsHubDocumento::PasarPrimero(RegistroPersona& p_colDatos) {
    Atrapar(m_Desc.strTituloPrimero, [&] { m_pPrimero = &p_colDatos; });
}

void clsHubDocumento::PasarRepresentanteHub(RegistroPersona& p_colDatos) {
    Atrapar(QStringLiteral("Pasar representante"), [&] { m_pRepresentante = &p_colDatos; });
}

void clsHubDocumento::cmd_Click(int p_intIndice) {
    const int intImprimir = m_Desc.intSecciones;
    if (p_intIndice == intImprimir) {
        Imprimir();
        return;
    }
    Atrapar(kTituloClick, [&] {
        if (p_intIndice < intImprimir)
            AbrirSeccion(p_intIndice);
        else if (p_intIndice == intImprimir + 1)
            close();
        else if (p_intIndice == intImprimir + 2)
            RecuperarDatos();
    });
}

void clsHubDocumento::AbrirTexto(bool p_booAlegacion) {
    std::unique_ptr<IF_ALEG_DOCU> frm = FabricaFormularios().F_ALEG_DOCU(this);
    if (!frm) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    frm->booAlegacion(p_booAlegacion);
    frm->booDocumentacion(!p_booAlegacion);
    frm->strIdioma(m_strIdioma);
    QString strTexto;
    RecuperarTexto(strTexto, p_booAlegacion);
    frm->strTexto(strTexto);
    frm->MostrarModal();
    if (frm->booAceptar()) GuardarTexto(frm->strTexto(), p_booAlegacion);
}

QString clsHubDocumento::strLeerTexto(ObjetoMemoria& p_obj, const QString& p_strPropiedad) {
    Variante varTexto{QString()};
    Gestor(Controlador().Var().objGestorObjetos).RecuperarValor(m_Desc.strObjeto, p_strPropiedad, varTexto, p_obj);
    return varTexto.strTexto();
}

void clsHubDocumento::RecuperarTexto(QString& p_strTexto, bool p_booAlegacion) {
    Atrapar(kTituloTexto, [&] {
        const QString& strPropiedad = p_booAlegacion ? m_Desc.strPropAlegacion : m_Desc.strPropDocumentacion;
        ConjuntoValores colDatos;
        if (Controlador().booBAS_MEM(colDatos)) m_booNuevo = false;
        p_strTexto = strLeerTexto(Objeto(colDatos, m_Desc.strObjeto), strPropiedad);
    });
}

void clsHubDocumento::GuardarTexto(const QString& p_strTexto, bool p_booAlegacion) {
    Atrapar(kTituloTexto, [&] {
        const QString& strConexion = p_booAlegacion ? m_Desc.strConexionAlegacion : m_Desc.strConexionDocumentacion;
        const QString& strPropiedad = p_booAlegacion ? m_Desc.strPropAlegacion : m_Desc.strPropDocumentacion;
        auto objDocumento = std::make_shared<ObjetoMemoria>();
        Controlador().booNuevo(*objDocumento);
        ConjuntoValores colDatos;
        colDatos.Add(objDocumento, m_Desc.strObjeto);
        Gestor(Controlador().Var().objGestorObjetos).AsignarValor(m_Desc.strObjeto, strPropiedad, Variante(p_strTexto), *objDocumento);
        if (Controlador().booMEM_BAS(colDatos, m_strIdioma, strConexion, m_booNuevo, false)) m_booNuevo = false;
    });
}

void clsHubDocumento::RecuperarDatos() {
    Atrapar(QStringLiteral("Recuperar Datos"), [&] {
        F_LISTA frm(Controlador().Var(), this);
        frm.strIdioma = m_strIdioma;
        frm.booRequerimiento = m_Desc.booRequerimiento;
        frm.booRectificacion = m_Desc.booRectificacion;
        frm.booRecurso = m_Desc.booRecurso;
        const QString* pNif = m_pPrimero->Count() > 0 ? m_pPrimero->Item(QStringLiteral("NIF")) : nullptr;
        frm.strNif = pNif ? *pNif : QString();
        frm.frmOrigen = this;
        frm.MostrarModal();
        if (m_lngSecuencia > 0) {
            Controlador().lngSecuencia(m_lngSecuencia);
            Controlador().booPrimeraVez(false);
            m_booNuevo = false;
            Habilitar(1, m_Desc.intSecciones);
        }
    });
}

// --- printing ------------------------------------------------------------------------------------

qint32 clsHubDocumento::CalcularHojas(const QString& p_strTexto) {
    qint32 lngHojas = 0;
    Atrapar(QStringLiteral("Calcular nº Hojas"), [&] {
        if (p_strTexto.isEmpty()) return;
        // The count of the report engine on the text as the additional pages hand it over, so that the
        // template's count matches the sheets attached.
        clsInformeBase objInforme;
        objInforme.m_Texto = p_strTexto.endsWith(QLatin1Char('\r')) ? p_strTexto : p_strTexto + QLatin1Char('\r');
        objInforme.Orientacion = 1;
        objInforme.ModoTexto = true;
        lngHojas = objInforme.intNumPaginas();
    });
    return lngHojas;
}

void clsHubDocumento::Imprimir() {
    m_booReloj = false;
    Atrapar(kTituloClick, [&] {
        ConjuntoValores colDatos;
        if (!Controlador().booBAS_MEM(colDatos)) return;
        Controlador().Tratar(colDatos, m_strIdioma);
        if (!Controlador().booValidar(Objeto(colDatos, m_Desc.strObjeto), m_strIdioma, nullptr, QString())) return;
        QCoreApplication::processEvents();
        ImprimirDocumento(colDatos);
    });
    if (m_booReloj) QApplication::restoreOverrideCursor();
    m_booReloj = false;
}

void clsHubDocumento::ImprimirDocumento(ConjuntoValores& p_Datos) {
    Atrapar(kTituloImprimir, [&] {
        VarGlobal& v = Controlador().Var();
        ObjetoMemoria& obj = Objeto(p_Datos, m_Desc.strObjeto);
        const QString strTitulo = windowTitle();
        QString strNIF, strNombre;
        Controlador().RecuperarDatosIdentificativos(p_Datos, strNIF, strNombre);
        QString strLocalidad, strFecha, strImpresora;
        qint16 intCopias = 0;
        if (!PRINCIPAL::booRecuperarDatosImpresion(v, m_strIdioma, strLocalidad, strFecha, strImpresora, intCopias)) return;
        // The hourglass until the print command ends.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_booReloj = true;
        // The printer chosen becomes the library's current one, which the next print options propose.
        if (v.pImpresoraActual && !plataforma::strRecortar(strImpresora).isEmpty()) v.pImpresoraActual->Fijar(strImpresora);
        const QString strFirma = plataforma::strRecortar(plataforma::strRecortar(strLocalidad) + QLatin1Char(' ') +
                                                         plataforma::strRecortar(strFecha));
        gestor_objetos::clsgestorObjetos& objObjetos = Gestor(v.objGestorObjetos);
        objObjetos.AsignarValor(m_Desc.strObjeto, m_Desc.strPropFirma, Variante(strFirma), obj);
        if (m_Desc.booRecurso)
            ImprimirRecurso(p_Datos, obj, strTitulo, strNIF, strNombre, strImpresora, intCopias);
        else
            ImprimirCarta(p_Datos, obj, strTitulo, strNIF, strNombre, strImpresora, intCopias);
    });
}

void clsHubDocumento::ImprimirCarta(ConjuntoValores&, ObjetoMemoria& p_obj, const QString& p_strTitulo,
                                    const QString& p_strNIF, const QString& p_strNombre, const QString& p_strImpresora,
                                    qint16 p_intCopias) {
    VarGlobal& v = Controlador().Var();
    const QString strPagina = m_strIdioma == QStringLiteral("E") ? m_Desc.strPaginaEus : m_Desc.strPaginaCas;
    // The template fields are rendered in Castilian whatever the window's language.
    Mascara colMAC;
    Gestor(v.objGestorObjetos).booObtenerMAC_IMP(p_obj, m_Desc.strObjeto, colMAC, false, QStringLiteral("C"));
    CodigosPostalesConCeros(Gestor(v.objGestorObjetos), m_Desc.strObjeto, colMAC);
    gestor_impresion::ClsProcesadorImpresion& objImpresion = Gestor(v.objProcesadorImpresion);
    objImpresion.strImpresora(p_strImpresora);
    if (p_intCopias < 1) return;
    // A blank text leaves its rest as the previous copy left it.
    QString strRestoAlegacion, strRestoDocumentacion;
    for (qint16 i = 1; i <= p_intCopias; ++i) {
        ListaFilas colFilas;
        bool booListado = false;
        CargarListado(strRestoAlegacion, strRestoDocumentacion, colFilas, p_obj, booListado);
        objImpresion.booInicializarImpresora();
        if (booListado)
            objImpresion.MAC_ImprimirListado(colMAC, colFilas, strPagina, kFilasCarta, p_strTitulo, kSaltoFila);
        else
            objImpresion.ImprimirPagina(colSinFilas(colMAC, {m_Desc.strClaveAlegacion, m_Desc.strClaveDocumentacion}),
                                        strPagina, p_strTitulo, false);
        objImpresion.FinalizarDocumento();
        if (!plataforma::strRecortar(strRestoAlegacion).isEmpty())
            ImprimirListado(strRestoAlegacion, false, p_strNIF, p_strNombre, p_strImpresora);
        if (!plataforma::strRecortar(strRestoDocumentacion).isEmpty())
            ImprimirListado(strRestoDocumentacion, true, p_strNIF, p_strNombre, p_strImpresora);
    }
}

void clsHubDocumento::CargarListado(QString& p_strRestoAlegacion, QString& p_strRestoDocumentacion,
                                    ListaFilas& p_colFilas, ObjetoMemoria& p_obj, bool& p_booListado) {
    Atrapar(kTituloCargar, [&] {
        const QString strDocumentacion = strLeerTexto(p_obj, m_Desc.strPropDocumentacion);
        const QString strAlegacion = strLeerTexto(p_obj, m_Desc.strPropAlegacion);
        const bool booAlegacion = !plataforma::strRecortar(strAlegacion).isEmpty();
        const bool booDocumentacion = !plataforma::strRecortar(strDocumentacion).isEmpty();
        // Blank texts print no rows: a listing of no rows would print no page at all.
        p_booListado = booAlegacion || booDocumentacion;
        if (!p_booListado) return;
        ColeccionLineas colAlegacion, colDocumentacion;
        if (booAlegacion)
            PRINCIPAL::TextoAColeccion(colAlegacion, strAlegacion, kLineasAlegacionCarta, kAnchoCarta, p_strRestoAlegacion);
        if (booDocumentacion)
            PRINCIPAL::TextoAColeccion(colDocumentacion, strDocumentacion, kLineasDocumentacionCarta, kAnchoCarta,
                                       p_strRestoDocumentacion);
        const int intFilas = std::max(colAlegacion.Count(), colDocumentacion.Count());
        for (int i = 1; i <= intFilas; ++i) {
            Mascara colFila;
            const QString* pAlegacion = colAlegacion.Item(i);
            const QString* pDocumentacion = colDocumentacion.Item(i);
            colFila.Add(pAlegacion ? *pAlegacion : QString(), m_Desc.strClaveAlegacion);
            colFila.Add(pDocumentacion ? *pDocumentacion : QString(), m_Desc.strClaveDocumentacion);
            p_colFilas.Add(colFila);
        }
    });
}

void clsHubDocumento::ImprimirRecurso(ConjuntoValores&, ObjetoMemoria& p_obj, const QString& p_strTitulo,
                                      const QString& p_strNIF, const QString& p_strNombre, const QString& p_strImpresora,
                                      qint16 p_intCopias) {
    VarGlobal& v = Controlador().Var();
    const bool booEuskera = m_strIdioma == QStringLiteral("E");
    Mascara colMAC;
    Gestor(v.objGestorObjetos).booObtenerMAC_IMP(p_obj, m_Desc.strObjeto, colMAC, false, QStringLiteral("C"));
    CodigosPostalesConCeros(Gestor(v.objGestorObjetos), m_Desc.strObjeto, colMAC);
    gestor_impresion::ClsProcesadorImpresion& objImpresion = Gestor(v.objProcesadorImpresion);
    objImpresion.strImpresora(p_strImpresora);
    if (p_intCopias < 1) return;
    QString strRestoAlegacion, strRestoDocumentacion;
    for (qint16 i = 1; i <= p_intCopias; ++i) {
        objImpresion.booInicializarImpresora();
        {
            const QString strPagina = booEuskera ? m_Desc.strPaginaEus : m_Desc.strPaginaCas;
            ListaFilas colFilas;
            if (booCargarListadoRecurso(true, colFilas, colMAC, p_obj, strRestoAlegacion))
                objImpresion.MAC_ImprimirListado(colMAC, colFilas, strPagina, kFilasAlegacionRecurso, p_strTitulo, kSaltoFila);
            else
                objImpresion.ImprimirPagina(colSinFilas(colMAC, {m_Desc.strClaveAlegacion}), strPagina, p_strTitulo, false);
        }
        {
            const QString strPagina = booEuskera ? m_Desc.strPaginaDocEus : m_Desc.strPaginaDocCas;
            ListaFilas colFilas;
            if (booCargarListadoRecurso(false, colFilas, colMAC, p_obj, strRestoDocumentacion))
                objImpresion.MAC_ImprimirListado(colMAC, colFilas, strPagina, kFilasDocumentacionRecurso, p_strTitulo,
                                                 kSaltoFila);
            else
                objImpresion.ImprimirPagina(colSinFilas(colMAC, {m_Desc.strClaveDocumentacion}), strPagina, p_strTitulo,
                                            false);
        }
        objImpresion.FinalizarDocumento();
        if (!plataforma::strRecortar(strRestoAlegacion).isEmpty())
            ImprimirListado(strRestoAlegacion, false, p_strNIF, p_strNombre, p_strImpresora);
        if (!plataforma::strRecortar(strRestoDocumentacion).isEmpty())
            ImprimirListado(strRestoDocumentacion, true, p_strNIF, p_strNombre, p_strImpresora);
    }
}

bool clsHubDocumento::booCargarListadoRecurso(bool p_booAlegacion, ListaFilas& p_colFilas, Mascara& p_MAC,
                                               ObjetoMemoria& p_obj, QString& p_strResto) {
    bool booEscrito = false;
    Atrapar(kTituloCargar, [&] {
        const QString strTexto = strLeerTexto(p_obj, p_booAlegacion ? m_Desc.strPropAlegacion : m_Desc.strPropDocumentacion);
        booEscrito = !plataforma::strRecortar(strTexto).isEmpty();
        if (!booEscrito) return;
        ColeccionLineas colLineas;
        PRINCIPAL::TextoAColeccion(colLineas, strTexto,
                                   p_booAlegacion ? kLineasAlegacionRecurso : kLineasDocumentacionRecurso, kAnchoRecurso,
                                   p_strResto);
        const QString& strClave = p_booAlegacion ? m_Desc.strClaveAlegacion : m_Desc.strClaveDocumentacion;
        for (const QString& strLinea : colLineas) {
            Mascara colFila;
            colFila.Add(strLinea, strClave);
            p_colFilas.Add(colFila);
        }
        const QString strHojas = BFG_FOR::strLongBAS_PAN(QString::number(CalcularHojas(p_strResto)));
        const QStringList lstClaves = p_booAlegacion ? QStringList{QStringLiteral("K_104")}
                                                     : QStringList{QStringLiteral("K_112"), QStringLiteral("K_113")};
        for (const QString& strClaveHojas : lstClaves) {
            // A mask without the key is reported; the count goes in all the same.
            Atrapar(kTituloCargar, [&] {
                if (!p_MAC.Remove(strClaveHojas)) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
            });
            p_MAC.Add(strHojas, strClaveHojas);
        }
    });
    return booEscrito;
}

void clsHubDocumento::ImprimirListado(QString p_strTexto, bool p_booDocumentacion, const QString& p_strNIF,
                                      const QString& p_strNombre, const QString& p_strImpresora) {
    Atrapar(kTituloListado, [&] {
        if (!p_strTexto.endsWith(QLatin1Char('\r'))) p_strTexto += QLatin1Char('\r');
        const bool booEuskera = m_strIdioma == QStringLiteral("E");
        const QString strSubtitulo =
            booEuskera ? (p_booDocumentacion ? QStringLiteral("Agiria") : QStringLiteral("Alegazioak")) +
                             QStringLiteral(": orri gehigarriak")
                       : (p_booDocumentacion ? QString::fromUtf8("Documentación") : QStringLiteral("Alegaciones")) +
                             QStringLiteral(": hojas adicionales");
        clsInformeBase objInforme(Controlador().Var().pImpresoraActual);
        objInforme.strImpresora = p_strImpresora;
        objInforme.m_Texto = p_strTexto;
        objInforme.Orientacion = 1;
        objInforme.strTitulo = booEuskera ? m_Desc.strTituloEus : m_Desc.strTituloCas;
        objInforme.strSubTitulo = strSubtitulo;
        objInforme.Literal_Total = QString();
        // Basque documents get the Basque footer.
        objInforme.strIdioma = booEuskera ? QStringLiteral("EUS") : QString();
        objInforme.AddLineaCabecera();
        objInforme.AddItemCabecera(booEuskera ? QStringLiteral("IFZ: ") : QStringLiteral("NIF: "), 5);
        objInforme.AddItemCabecera(p_strNIF, 10);
        objInforme.AddItemCabecera(QStringLiteral(" - "), 3);
        objInforme.AddItemCabecera(p_strNombre, 40);
        objInforme.ModoTexto = true;
        objInforme.Inicializar();
    });
}

}  // namespace documentos
