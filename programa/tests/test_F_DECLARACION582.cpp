// The return entry window over the started program, inside a multiple-document area as the return list
// shows it: the load in each language, the protected boxes, the binding of every box, the recalculation
// when a changed box is left, Enter, cancelling, accepting a new and a stored return, and a validation
// error; with a picture of the window in each language.

#include "soporte_declaracion.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_pantallas/ConversionTwips.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "programa/F_DECLARACION582.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using gestor_pantallas::ctlTextBox;
using programa::F_DECLARACION582;
using soporte_declaracion::strCajas;
using soporte_declaracion::Valor;
using soporte_pruebas::strU;

const QString kNif = strU("12345678Z");
const QString kNombre = strU("ABAROA MENDI, ANDER");
const QString kAutoridad = strU("Zarviako Tenru Oltandia");

// The boxes by what their line and column caption say they hold.
struct Enlace {
    int intTxt;
    const char* szPropiedad;
};
const Enlace kEnlaces[] = {
    {0, "GP1_ANIO"},         {1, "GP1_RENDIMIENTO"}, {2, "GP1_PORCENTAJE"},   {3, "GP1_IMPORTE_PF"},
    {4, "GP1_RETENCION"},    {5, "GP1_CUOTA"},       {18, "GP5_RENDIMIENTO"}, {19, "GP5_PORCENTAJE"},
    {20, "GP5_IMPORTE_PF"},  {21, "GP5_RETENCION"},  {22, "GP5_CUOTA"},       {6, "GP2_RENDIMIENTO"},
    {7, "GP2_PORCENTAJE"},   {8, "GP2_IMPORTE_PF"},  {9, "GP2_RETENCION"},    {10, "GP2_CUOTA"},
    {15, "GP4_RENDIMIENTO"}, {16, "GP4_PORCENTAJE"}, {17, "GP4_IMPORTE_PF"},  {23, "GP7_RENDIMIENTO"},
    {24, "GP7_PORCENTAJE"},  {25, "GP7_IMPORTE_PF"}, {26, "GP7_RETENCION"},   {27, "GP7_CUOTA"},
    {28, "GP8_RENDIMIENTO"}, {29, "GP8_PORCENTAJE"}, {30, "GP8_IMPORTE_PF"},  {31, "GP9_IMPORTE_PF"},
    {32, "GP9_DEDUCCION"},   {33, "GP9_DIFERENCIA"}, {35, "GP10_RECARGO"},    {34, "GP10_DEMORA"},
    {36, "GP10_TOTAL"},      {80, "GP3_ANIO"},
};

class VentanaDeclaracion582 : public soporte_declaracion::ProgramaCargado {
protected:
    void SetUp() override {
        ProgramaCargado::SetUp();
        ASSERT_TRUE(booEjecutar(strU("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')").arg(kNif, kNombre)));
        ASSERT_TRUE(booEjecutar(strU("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(kNif)));
    }
    void TearDown() override {
        // The window goes before the managers it uses; once unloaded it has left its frame.
        if (frm && !frm->parentWidget()) delete frm.data();
        m_area.reset();
        ProgramaCargado::TearDown();
    }

    // A new return of the first quarter of 2006 with the given values, as the return list makes it.
    static std::shared_ptr<ObjetoMemoria> objNuevaCon(std::initializer_list<Valor> p_lstValores = {},
                                                      const char* p_szPeriodo = "1T") {
        std::shared_ptr<ObjetoMemoria> obj = objNueva();
        Fijar(*obj, strU("EJERCICIO"), "2006");
        Fijar(*obj, strU("PERIODO"), p_szPeriodo);
        for (const Valor& v : p_lstValores) Fijar(*obj, strU(v.szPropiedad), v.szValor);
        return obj;
    }

    // Opens the window as the return list does: language, new or stored, filer and return, modeless in
    // a frame of the main window's area without a close button.
    void Abrir(std::shared_ptr<ObjetoMemoria> p_objDeclaracion, const char* p_szIdioma = "C", bool p_booAlta = true) {
        if (frm && !frm->parentWidget()) delete frm.data();
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(900, 920);
        frm = new F_DECLARACION582();
        frm->strIdioma = strU(p_szIdioma);
        frm->booAlta = p_booAlta;
        objFiler = objDeclarante("12345678Z");
        Fijar(*objFiler, strU("NOMBRE"), kNombre.toUtf8().constData(), strU("DECLARANTE"));
        frm->Datos.Add(objFiler, strU("DECLARANTE"));
        frm->Datos.Add(std::move(p_objDeclaracion), strU("DEC582"));
        const QSize tamVentana = frm->size();
        marco = m_area->addSubWindow(frm, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        m_area->show();
        marco->show();
        // The frame grows around the window's own size, as the main window's frames do.
        marco->resize(marco->size() + tamVentana - frm->size());
        m_area->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_area.get()));
        m_area->setActiveSubWindow(marco);
    }

    ctlTextBox& txt(int p_intIndex) const {
        auto* p = frm->findChild<ctlTextBox*>(strU("txt_%1").arg(p_intIndex));
        EXPECT_NE(p, nullptr) << p_intIndex;
        return *p;
    }
    QString strEtiqueta(const char* p_szNombre) const {
        auto* p = frm->findChild<QLabel*>(strU(p_szNombre));
        EXPECT_NE(p, nullptr) << p_szNombre;
        return p ? p->text() : QString();
    }
    QPushButton& cmd(int p_intIndex) const { return *frm->findChild<QPushButton*>(strU("cmd_%1").arg(p_intIndex)); }

    // Types the text into the box as a user does, replacing what it showed, and leaves it with Tab.
    void Teclear(int p_intIndex, const QString& p_strTexto) {
        ctlTextBox& caja = txt(p_intIndex);
        caja.setFocus(Qt::MouseFocusReason);
        caja.selectAll();
        QTest::keyClick(&caja, Qt::Key_Delete);
        QTest::keyClicks(&caja, p_strTexto);
        QTest::keyClick(&caja, Qt::Key_Tab);
    }
    void Pulsar(int p_intIndex) { QTest::mouseClick(&cmd(p_intIndex), Qt::LeftButton); }

    ObjetoMemoria& objGrabada() const { return **frm->DatosGrabados.Item(strU("DEC582")); }
    static QString strDe(const ObjetoMemoria& p_obj, const char* p_szPropiedad) {
        return strLeer(p_obj, strU(p_szPropiedad));
    }
    void Foto(const char* p_szNombre) {
        EXPECT_TRUE(frm->grab().save(QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(strU(p_szNombre))));
    }

    std::unique_ptr<QMdiArea> m_area;
    QPointer<F_DECLARACION582> frm;
    QPointer<QMdiSubWindow> marco;
    std::shared_ptr<ObjetoMemoria> objFiler;
};

// ---- Load ----

struct CasoCarga {
    const char* szIdioma;
    const char* szTitulo;
    const char* szPeriodo;
    const char* szAceptar;
    const char* szFoto;
};
const CasoCarga kCasosCarga[] = {
    {"C", "Pago Fraccionado - Modelo 582", "1er trimestre", "&Aceptar", "F_DECLARACION582_C.png"},
    {"E", "Zatikako Ordainketa - 582 eredua", "1. hiruhilekoa", "&Onartu", "F_DECLARACION582_E.png"},
    // The captions are Basque for "E" alone, the period description for any code but "C".
    {"X", "Pago Fraccionado - Modelo 582", "1. hiruhilekoa", "&Aceptar", nullptr},
};

TEST_F(VentanaDeclaracion582, CargaEnCadaIdioma) {
    for (const CasoCarga& c : kCasosCarga) {
        SCOPED_TRACE(c.szIdioma);
        registro->Limpiar();
        Abrir(objNuevaCon(), c.szIdioma);
        EXPECT_TRUE(frm->booActivo);
        EXPECT_EQ(strEtiqueta("lblTitulo_0"), strU(c.szTitulo));
        EXPECT_EQ(cmd(0).text(), strU(c.szAceptar));
        EXPECT_EQ(strEtiqueta("LblDato_0"), strU("2006"));
        EXPECT_EQ(strEtiqueta("LblDato_1"), strU(c.szPeriodo));
        EXPECT_EQ(strEtiqueta("LblDato_2"), kNif);
        EXPECT_EQ(strEtiqueta("LblDato_3"), kNombre);
        EXPECT_EQ(strDe(**frm->Datos.Item(strU("DEC582")), "DES_PERIODO"), strU(c.szPeriodo));
        // The defaults of a fresh return: the lowest percentages, empty amounts, computed zeros.
        EXPECT_EQ(txt(2).text(), strU("5,00"));
        EXPECT_EQ(txt(1).text(), QString());
        EXPECT_EQ(txt(3).text(), strU("0,00"));
        EXPECT_FALSE(frm->findChild<QCheckBox*>(strU("chk_0"))->isChecked());
        // Every placeholder caption was replaced.
        for (const QLabel* lbl : frm->findChildren<QLabel*>())
            EXPECT_FALSE(lbl->text().endsWith(u'_')) << lbl->objectName().toStdString();
        for (const QAbstractButton* btn : frm->findChildren<QAbstractButton*>())
            EXPECT_FALSE(btn->text().endsWith(u'_')) << btn->objectName().toStdString();
        for (const QGroupBox* fra : frm->findChildren<QGroupBox*>())
            EXPECT_FALSE(fra->title().endsWith(u'_')) << fra->objectName().toStdString();
        EXPECT_FALSE(frm->windowTitle().endsWith(u'_'));
        EXPECT_TRUE(cmd(0).isEnabled());
        EXPECT_TRUE(cmd(1).isEnabled());
        EXPECT_TRUE(cmd(2).isEnabled());
        EXPECT_TRUE(cmd(3).isEnabled());
        EXPECT_FALSE(cmd(2).icon().isNull());
        EXPECT_FALSE(cmd(3).icon().isNull());
        EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
        if (c.szFoto) Foto(c.szFoto);
    }
}

TEST_F(VentanaDeclaracion582, UnPeriodoQueNoEstaEnLaListaNoTieneDescripcion) {
    Abrir(objNuevaCon({}, "5T"));
    EXPECT_EQ(strEtiqueta("LblDato_1"), QString());
    EXPECT_EQ(strDe(**frm->Datos.Item(strU("DEC582")), "DES_PERIODO"), QString());
    EXPECT_EQ(strEtiqueta("LblDato_0"), strU("2006"));
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// The results of the calculation are shown pale yellow, cannot be reached with Tab nor typed into; every
// other box is white and open.
TEST_F(VentanaDeclaracion582, LasCasillasProtegidasQuedanDeshabilitadas) {
    Abrir(objNuevaCon());
    const gestor_objetos::clsgestorObjetos& objGestor = gestor();
    gestor_pantallas::clsGestorPantallas& objPantallas = *programa::Globales().goGestorPantallas;
    QList<ctlTextBox*> lstProtegidas;
    for (const Enlace& e : kEnlaces) {
        const QString strPropiedad = strU(e.szPropiedad);
        SCOPED_TRACE(e.szPropiedad);
        QObject* pControl = nullptr;
        ASSERT_TRUE(objPantallas.booObtenerReferenciaControl(frm, strU("F_DECLARACION582"), strU("DEC582"),
                                                             strPropiedad, pControl));
        auto* caja = qobject_cast<ctlTextBox*>(pControl);
        ASSERT_EQ(caja, &txt(e.intTxt));
        if (objGestor.strTag(strU("DEC582"), strPropiedad).contains(strU("PROTEGIDO"))) {
            lstProtegidas << caja;
            EXPECT_FALSE(caja->isEnabled());
            EXPECT_FALSE(caja->booTabStop());
            EXPECT_EQ(caja->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
            EXPECT_EQ(caja->lngBackColor(), 0xC0FFFF);
        } else {
            EXPECT_TRUE(caja->isEnabled());
            // White, or blue in the box that has the focus.
            EXPECT_EQ(caja->palette().color(QPalette::Base), caja->hasFocus() ? QColor(Qt::blue) : QColor(Qt::white));
            // The out-of-sight box is left out of the keyboard's way.
            EXPECT_EQ(caja->booTabStop(), e.intTxt != 80);
        }
    }
    // The six instalments, the four quotas, the year of the second-to-last year and three totals.
    EXPECT_EQ(lstProtegidas.size(), 14);
    for (ctlTextBox* caja : lstProtegidas) {
        const QString strAntes = caja->text();
        QTest::keyClicks(caja, strU("123"));
        EXPECT_EQ(caja->text(), strAntes) << caja->objectName().toStdString();
    }
}

// Each box of the return is bound once, to the box its captions describe, and every box of the window
// is bound.
TEST_F(VentanaDeclaracion582, CadaCasillaDeLaDeclaracionEnSuCaja) {
    Abrir(objNuevaCon());
    const auto* ppInterfaz = programa::Globales().goGestorPantallas->Interfaces().Item(strU("F_DECLARACION582"));
    ASSERT_TRUE(ppInterfaz && *ppInterfaz);
    QMap<QString, QStringList> mapPorPropiedad;
    for (const gestor_pantallas::EnlaceControl& enlace : (*ppInterfaz)->Controles())
        mapPorPropiedad[*enlace.Item(gestor_pantallas::kEnlaceObjeto) + u'.' +
                        *enlace.Item(gestor_pantallas::kEnlacePropiedad)]
            << *enlace.Item(gestor_pantallas::kEnlaceControl) + u'_' + *enlace.Item(gestor_pantallas::kEnlaceIndice);
    int intCasillas = 0;
    gestor_objetos::ListaPropiedades colPropiedades;
    gestor().ObtenerListaPropiedades(strU("DEC582"), colPropiedades);
    for (const QString& strPropiedad : colPropiedades) {
        if (gestor().lngPartida(strU("DEC582"), strPropiedad) == 0) continue;
        ++intCasillas;
        EXPECT_EQ(mapPorPropiedad.value(strU("DEC582.") + strPropiedad).size(), 1) << strPropiedad.toStdString();
    }
    EXPECT_EQ(intCasillas, 34);
    for (const Enlace& e : kEnlaces)
        EXPECT_EQ(mapPorPropiedad.value(strU("DEC582.") + strU(e.szPropiedad)),
                  QStringList{strU("txt_%1").arg(e.intTxt)})
            << e.szPropiedad;
    EXPECT_EQ(frm->findChildren<ctlTextBox*>().size(), 34);
    EXPECT_EQ(mapPorPropiedad.value(strU("DEC582.COMPLEMENTARIA")), QStringList{strU("chk_0")});
    EXPECT_EQ(mapPorPropiedad.value(strU("DEC582.EJERCICIO")), QStringList{strU("LblDato_0")});
    EXPECT_EQ(mapPorPropiedad.value(strU("DEC582.DES_PERIODO")), QStringList{strU("LblDato_1")});
    EXPECT_EQ(mapPorPropiedad.value(strU("DECLARANTE.NIF")), QStringList{strU("LblDato_2")});
    EXPECT_EQ(mapPorPropiedad.value(strU("DECLARANTE.NOMBRE")), QStringList{strU("LblDato_3")});
}

// ---- Recalculation and Enter ----

// Leaving a box without changing it leaves the shown results as they were; changing one and leaving it
// shows every result anew. The window's own return is not touched.
TEST_F(VentanaDeclaracion582, SoloUnCambioRecalculaYRefrescaTodasLasCasillas) {
    // Results that do not follow from the amounts, as a return stored by an older calculation may hold.
    std::shared_ptr<ObjetoMemoria> obj = objNuevaCon(
        {{"GP2_RENDIMIENTO", "1000"}, {"GP7_RENDIMIENTO", "2000"}, {"GP10_RECARGO", "3"}, {"GP1_ANIO", "1999"}});
    for (const char* sz :
         {"GP1_IMPORTE_PF", "GP1_CUOTA", "GP5_IMPORTE_PF", "GP5_CUOTA", "GP2_IMPORTE_PF", "GP2_CUOTA", "GP4_IMPORTE_PF",
          "GP7_IMPORTE_PF", "GP7_CUOTA", "GP8_IMPORTE_PF", "GP9_IMPORTE_PF", "GP9_DIFERENCIA", "GP10_TOTAL"})
        Fijar(*obj, strU(sz), "1.11");
    Abrir(obj);
    EXPECT_EQ(txt(8).text(), strU("1,11"));

    for (int i : {1, 2, 4, 6}) {
        txt(i).setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&txt(i), Qt::Key_Tab);
    }
    for (int i : {0, 3, 5, 20, 22, 8, 10, 17, 25, 27, 30, 31, 33, 36})
        EXPECT_EQ(txt(i).text(), i == 0 ? strU("1999") : strU("1,11")) << i;

    Teclear(1, strU("100"));
    const std::pair<int, const char*> kResultados[] = {
        {0, "2004"},  {3, "5,00"},   {5, "5,00"},   {20, "0,00"}, {22, "0,00"},   {8, "200,00"},  {10, "200,00"},
        {17, "0,00"}, {25, "10,00"}, {27, "10,00"}, {30, "0,00"}, {31, "215,00"}, {33, "215,00"}, {36, "218,00"},
    };
    for (const auto& [intTxt, szTexto] : kResultados) EXPECT_EQ(txt(intTxt).text(), strU(szTexto)) << intTxt;
    EXPECT_EQ(txt(1).text(), strU("100,00"));
    EXPECT_EQ(strDe(*obj, "GP1_RENDIMIENTO"), strU("0"));
    EXPECT_EQ(strDe(*obj, "GP1_IMPORTE_PF"), strU("1.11"));
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// Enter goes on to the next box that takes the focus, past the protected ones, and is not typed.
TEST_F(VentanaDeclaracion582, IntroPasaAlSiguienteControl) {
    Abrir(objNuevaCon());
    const std::pair<QWidget*, QWidget*> kPasos[] = {
        {&txt(1), &txt(2)},
        {&txt(2), &txt(4)},
        {&txt(4), &txt(18)},
        {&txt(21), &txt(6)},
        {&txt(29), &txt(32)},
        {&txt(34), frm->findChild<QCheckBox*>(strU("chk_0"))},
        {frm->findChild<QCheckBox*>(strU("chk_0")), &cmd(0)},
    };
    for (const auto& [pDesde, pHasta] : kPasos) {
        SCOPED_TRACE(pDesde->objectName().toStdString());
        pDesde->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), pDesde);
        QTest::keyClick(pDesde, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), pHasta)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : std::string("none"));
    }
    // The keypad's Enter too, and neither leaves a character behind.
    txt(1).setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&txt(1), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), &txt(2));
    EXPECT_EQ(txt(1).text(), QString());
    EXPECT_TRUE(frm->booActivo);
}

// The frame lies in the middle of the window, a little above, also when the window is smaller.
TEST_F(VentanaDeclaracion582, ElMarcoSeCentraEnLaVentana) {
    Abrir(objNuevaCon());
    auto* fra = frm->findChild<QFrame*>(strU("fra_0"));
    const int intArriba = gestor_pantallas::twips::intPixeles(*frm, 100, false);
    for (const QSize& tam : {QSize(880, 840), QSize(600, 500)}) {
        frm->resize(tam);
        EXPECT_EQ(fra->pos(), QPoint((tam.width() - fra->width()) / 2, (tam.height() - fra->height()) / 2 - intArriba));
    }
}

// ---- Commands ----

TEST_F(VentanaDeclaracion582, CancelarNoGrabaNada) {
    Abrir(objNuevaCon());
    Teclear(1, strU("500"));
    Pulsar(1);
    soporte_pruebas::ProcesarEventosPendientes();
    EXPECT_FALSE(frm->booActivo);
    EXPECT_FALSE(frm->booAceptado);
    EXPECT_EQ(frm->DatosGrabados.Count(), 0);
    EXPECT_TRUE(!marco || marco->isHidden());
    EXPECT_FALSE(frm->isVisible());
    EXPECT_TRUE(lstFilas().isEmpty());
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// A new return takes the number after the highest of the whole table, and the stored value set comes
// back with it; the window closes.
TEST_F(VentanaDeclaracion582, AceptarGrabaLaNuevaConElNumeroSiguiente) {
    AltaDeclarantes({"11111111H"});
    ASSERT_TRUE(
        booEjecutar(strU("INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR) "
                         "VALUES ('11111111H', 2006, '2T', 57)")));
    Abrir(objNuevaCon());
    Teclear(1, strU("1234,56"));
    Teclear(2, strU("20"));
    frm->findChild<QCheckBox*>(strU("chk_0"))->setChecked(true);
    Pulsar(0);
    soporte_pruebas::ProcesarEventosPendientes();

    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
    EXPECT_FALSE(frm->booActivo);
    EXPECT_TRUE(frm->booAceptado);
    EXPECT_TRUE(!marco || marco->isHidden());
    ASSERT_TRUE(frm->DatosGrabados.Item(strU("DEC582")));
    EXPECT_EQ(strDe(objGrabada(), "CONTADOR"), strU("58"));
    EXPECT_EQ(strDe(objGrabada(), "PERIODO"), strU("1T"));
    EXPECT_EQ(strDe(objGrabada(), "EJERCICIO"), strU("2006"));
    EXPECT_EQ(strDe(objGrabada(), "IDIOMA"), strU("C"));
    EXPECT_EQ(strDe(objGrabada(), "GP1_IMPORTE_PF"), strU("246.91"));
    EXPECT_EQ(strDe(objGrabada(), "GP1_ANIO"), strU("2004"));
    EXPECT_EQ(*frm->DatosGrabados.Item(strU("DECLARANTE")), objFiler);
    EXPECT_TRUE(frm->DatosGrabados.Item(strU("OTROS")));
    EXPECT_EQ(lstFilas(), (QStringList{strU("11111111H 2006 2T 57"), strU("12345678Z 2006 1T 58")}));
    EXPECT_EQ(lstFilas("GP1_RENDIMIENTO, GP1_PORCENTAJE, GP1_IMPORTE_PF, GP10_TOTAL, COMPLEMENTARIA").last(),
              strU("1234,56 20 246,91 246,91 S"));
}

// A stored return is stored again under its own number.
TEST_F(VentanaDeclaracion582, AceptarUnaGrabadaLaActualizaConSuNumero) {
    ConjuntoValores col = colValores("12345678Z", "2006", "3T", {{"GP2_RENDIMIENTO", "100"}});
    ASSERT_TRUE(programa::clsDeclaracion().booMEM_BAS(col, true, strU("C")));
    const QString strContador = strDe(objDe(col), "CONTADOR");
    auto obj = std::make_shared<ObjetoMemoria>();
    ASSERT_TRUE(
        programa::clsDeclaracion().booBAS_MEM(*obj, objDeclarante("12345678Z"), 2006, strU("3T"), strContador.toInt()));
    Abrir(obj, "E", false);
    EXPECT_EQ(strEtiqueta("LblDato_1"), strU("3. hiruhilekoa"));
    EXPECT_EQ(txt(6).text(), strU("100,00"));
    Teclear(6, strU("300"));
    Pulsar(0);
    soporte_pruebas::ProcesarEventosPendientes();

    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
    EXPECT_TRUE(frm->booAceptado);
    EXPECT_EQ(strDe(objGrabada(), "CONTADOR"), strContador);
    EXPECT_EQ(strDe(objGrabada(), "PERIODO"), strU("3T"));
    EXPECT_EQ(strDe(objGrabada(), "IDIOMA"), strU("E"));
    EXPECT_EQ(lstFilas(), QStringList{strU("12345678Z 2006 3T ") + strContador});
    EXPECT_EQ(lstFilas("GP2_RENDIMIENTO, GP2_IMPORTE_PF").first(), strU("300 60"));
}

struct CasoValidacion {
    const char* szCaso;
    std::initializer_list<std::pair<int, const char*>> lstTecleo;
    int intFoco;
};

// A return that does not pass shows its first error once, the focus goes to that error's box, the window
// stays open as it was and nothing is stored.
TEST_F(VentanaDeclaracion582, UnErrorDeValidacionEnfocaSuCajaYNoGraba) {
    const CasoValidacion kCasos[] = {
        {"porcentaje sobre 100", {{6, "1000"}, {7, "150"}}, 7},
        {"porcentaje bajo el mínimo", {{1, "1000"}, {2, "1"}}, 2},
        {"intereses con diferencia negativa", {{1, "100"}, {32, "10"}, {34, "1"}}, 34},
    };
    for (const CasoValidacion& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        registro->Limpiar();
        Abrir(objNuevaCon());
        for (const auto& [intTxt, szTexto] : c.lstTecleo) Teclear(intTxt, strU(szTexto));
        QStringList lstAntes;
        for (const Enlace& e : kEnlaces) lstAntes << txt(e.intTxt).text();
        Pulsar(0);
        soporte_pruebas::ProcesarEventosPendientes();

        ASSERT_EQ(registro->Count(), 1) << strCajas(*registro).toStdString();
        EXPECT_EQ(registro->Ultimo().strTitulo, kAutoridad);
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Exclamacion);
        EXPECT_EQ(QApplication::focusWidget(), &txt(c.intFoco));
        EXPECT_TRUE(frm->booActivo);
        EXPECT_FALSE(frm->booAceptado);
        EXPECT_FALSE(marco->isHidden());
        EXPECT_EQ(frm->DatosGrabados.Count(), 0);
        QStringList lstDespues;
        for (const Enlace& e : kEnlaces) lstDespues << txt(e.intTxt).text();
        EXPECT_EQ(lstDespues, lstAntes);
        EXPECT_TRUE(lstFilas().isEmpty());
    }
}

}  // namespace
