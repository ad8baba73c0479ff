// The filer entry window over the started program: what leaving each field does, the pick lists,
// Enter, accepting and cancelling, a filer shown in the window's language, and the captions of both
// languages with a picture of each.

#include "soporte_declarante.h"
#include "tests/soporte/caja_delante.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_pantallas/F_LISTA.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "programa/F_DECLARANTE.h"
#include "programa/VarGlobal.h"
#include "programa/clsDeclarante.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using gestor_objetos::ConjuntoValores;
using gestor_objetos::ObjetoMemoria;
using gestor_pantallas::ctlTextBox;
using plataforma::Icono;
using programa::F_DECLARANTE;
using soporte_declarante::kValido;
using soporte_declarante::strCajas;
using soporte_pruebas::strU;

const QString kNif = strU("12345678Z");
const QString kAutoridad = strU("Zarviako Tenru Oltandia");
// The blue background of the box that has the focus, as lngBackColor gives it (blue in the high byte).
constexpr qint32 kColorFoco = 0xFF0000;

// Runs the action on the pick list once it is shown modally; the action closes it.
void AlMostrarseLaLista(std::function<void(gestor_pantallas::F_LISTA&)> p_fnAccion) {
    auto* pTemporizador = new QTimer(qApp);
    auto intIntentos = std::make_shared<int>(0);
    QObject::connect(pTemporizador, &QTimer::timeout, [pTemporizador, intIntentos, p_fnAccion] {
        auto* pLista = qobject_cast<gestor_pantallas::F_LISTA*>(QApplication::activeModalWidget());
        if (!pLista && ++*intIntentos < 500) return;
        pTemporizador->stop();
        pTemporizador->deleteLater();
        if (pLista) p_fnAccion(*pLista);
    });
    pTemporizador->start(10);
}

class VentanaDeclarante : public soporte_declarante::ProgramaEnMarcha {
protected:
    // Opens the window as the filer list does: language, the filer for a change, modeless.
    std::unique_ptr<F_DECLARANTE> frmAbrir(const char* p_szIdioma, ConjuntoValores p_Datos = {},
                                           QWidget* p_dueno = nullptr) {
        auto frm = std::make_unique<F_DECLARANTE>(p_dueno);
        frm->strIdioma = strU(p_szIdioma);
        frm->Datos = std::move(p_Datos);
        frm->show();
        frm->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        return frm;
    }
    // The filer as the filer list loads it for a change.
    ConjuntoValores colCargado(const QString& p_strNif = kNif) {
        auto obj = std::make_shared<ObjetoMemoria>();
        EXPECT_TRUE(programa::clsDeclarante().booBAS_MEM(*obj, p_strNif));
        return colConjunto(obj);
    }
    static ctlTextBox& txt(F_DECLARANTE& p_frm, int p_intIndex) {
        auto* p = p_frm.findChild<ctlTextBox*>(strU("txt_%1").arg(p_intIndex));
        EXPECT_NE(p, nullptr) << p_intIndex;
        return *p;
    }
    template <typename T>
    static T& control(F_DECLARANTE& p_frm, const char* p_szNombre) {
        auto* p = p_frm.findChild<T*>(strU(p_szNombre));
        EXPECT_NE(p, nullptr) << p_szNombre;
        return *p;
    }
    // Goes into the field as a user does, and replaces its text by typing.
    static void Teclear(ctlTextBox& p_txt, const QString& p_strTexto) {
        p_txt.setFocus(Qt::MouseFocusReason);
        p_txt.selectAll();
        QTest::keyClick(&p_txt, Qt::Key_Delete);
        QTest::keyClicks(&p_txt, p_strTexto);
    }
    static void Pulsar(F_DECLARANTE& p_frm, const char* p_szBoton) {
        QPushButton& cmd = control<QPushButton>(p_frm, p_szBoton);
        QTest::mouseClick(&cmd, Qt::LeftButton);
    }
    // Every field of a valid filer, typed.
    static void TeclearValido(F_DECLARANTE& p_frm, const soporte_declarante::Valores& p_cambios = {}) {
        const char* const kPropiedades[] = {"NIF",      "NOMBRE",    "SIGLAS",  "CALLE",     "PORTAL",    "LETRA",
                                            "ESCALERA", "PISO",      "MANO",    "PROVINCIA", "MUNICIPIO", "CP",
                                            "TELEFONO", "ACTIVIDAD", "ENTIDAD", "SUCURSAL",  "DC",        "CUENTA"};
        for (int i = 0; i < 18; ++i) {
            QString strValor;
            for (const soporte_declarante::Valores* pValores : {&kValido, &p_cambios}) {
                for (const auto& [szPropiedad, szValor] : *pValores)
                    if (qstrcmp(szPropiedad, kPropiedades[i]) == 0) strValor = strU(szValor);
            }
            if (!strValor.isEmpty()) Teclear(txt(p_frm, i), strValor);
        }
    }
    std::string strRegistro() const { return strCajas(*registro).toStdString(); }
};

// ---- Leaving a field ----

TEST_F(VentanaDeclarante, AlSalirDeCadaCampo) {
    const struct {
        const char* szIdioma;
        int intCampo;
        const char* szTexto;
        bool booTeclear;  // false: the text reaches the field without typing
        const char* szEsperado;
    } kCasos[] = {
        {"C", 11, "48", true, "48000"},  // a province number alone: its general postcode
        {"C", 11, "1", true, "01000"},
        {"C", 11, "48001", true, "48001"},
        {"C", 11, "ABC", true, ""},   // letters cannot be typed ...
        {"C", 11, "ABC", false, ""},  // ... and are emptied when they get there otherwise
        {"C", 11, "0", true, ""},
        {"C", 4, "007", true, "7"},  // the street number keeps its number
        {"C", 4, "12B", true, "12"},
        {"C", 4, "0", true, ""},
        {"C", 0, "1234567l", true, "01234567L"},  // a short NIF completed with zeros, in capitals
        {"C", 0, " 1234567l ", false, "01234567L"},
        {"C", 0, "x123l", true, "X0000123L"},
        {"C", 9, "VELORIA", true, "ZARVIA"},  // the territory's other name, which is then valid
        {"E", 9, "VELORIA", true, "ZARVIA"},
        {"C", 9, "zarv", true, "ZARVIA"},  // completed from the list in the language
        {"C", 9, "guip", true, "GUIPUZCOA"},
        {"E", 9, "gip", true, "GIPUZKOA"},
        {"C", 9, "GIPUZKOA", true, ""},  // the other language's name
        {"E", 9, "GUIPUZCOA", true, ""},
        {"C", 9, "ATLANTIDA", true, ""},
        {"C", 2, "cl", true, "CL"},
        {"C", 2, "XX", true, ""},  // a street type the list does not hold
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::string(c.szIdioma) + " txt_" + std::to_string(c.intCampo) + " '" + c.szTexto + "'");
        auto frm = frmAbrir(c.szIdioma);
        ctlTextBox& campo = txt(*frm, c.intCampo);
        if (c.booTeclear) {
            Teclear(campo, strU(c.szTexto));
        } else {
            campo.setFocus(Qt::MouseFocusReason);
            campo.setText(strU(c.szTexto));
        }
        QTest::keyClick(&campo, Qt::Key_Tab);
        EXPECT_EQ(campo.Text(), strU(c.szEsperado));
        EXPECT_NE(frm->focusWidget(), &campo);
    }
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

TEST_F(VentanaDeclarante, UnNifQueYaExisteSeVaciaAlSalirDelCampo) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    auto frm = frmAbrir("C");
    ctlTextBox& txtNif = txt(*frm, 0);
    Teclear(txtNif, strU("87654321X"));
    QTest::keyClick(&txtNif, Qt::Key_Tab);
    EXPECT_EQ(txtNif.Text(), strU("87654321X"));
    EXPECT_EQ(registro->Count(), 0) << strRegistro();

    Teclear(txtNif, strU("12345678z"));
    QTest::keyClick(&txtNif, Qt::Key_Tab);
    ASSERT_EQ(registro->Count(), 1) << strRegistro();
    EXPECT_EQ(registro->Ultimo().strTitulo, kAutoridad);
    EXPECT_EQ(registro->Ultimo().strTexto, strU("Ya existe un declarante con ese NIF."));
    EXPECT_EQ(registro->Ultimo().icono, Icono::Informacion);
    EXPECT_EQ(txtNif.Text(), QString());
    EXPECT_EQ(frm->focusWidget(), &txtNif);
}

// ---- Pick lists ----

TEST_F(VentanaDeclarante, LasListasEscribenNombreOCodigoYElCodigo) {
    const struct {
        const char* szIdioma;
        const char* szBoton;
        int intCampo;
        const char* szCodigo;  // nullptr: the list is cancelled
        const char* szTexto;
        const char* szCodigoCampo;
    } kCasos[] = {
        {"C", "cmdL_1", 9, "20", "GUIPUZCOA", "20"},
        {"E", "cmdL_1", 9, "20", "GIPUZKOA", "20"},
        {"C", "cmdL_0", 2, "CL", "CL", "CL"},
        {"C", "cmdL_1", 9, nullptr, "ALAVA", ""},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::string(c.szIdioma) + " " + c.szBoton + " " + (c.szCodigo ? c.szCodigo : "cancelada"));
        auto frm = frmAbrir(c.szIdioma);
        ctlTextBox& campo = txt(*frm, c.intCampo);
        Teclear(campo, strU("ALAVA"));
        QString strTitulo;
        AlMostrarseLaLista([&](gestor_pantallas::F_LISTA& l) {
            strTitulo = l.windowTitle();
            if (!c.szCodigo) {
                QTest::keyClick(&l, Qt::Key_Escape);
                return;
            }
            QTableWidget& grd = *l.findChild<QTableWidget*>(strU("grdLista"));
            for (int i = 0; i < grd.rowCount(); ++i) {
                if (grd.item(i, 0) && grd.item(i, 0)->text() == strU(c.szCodigo)) grd.setCurrentCell(i, 0);
            }
            l.findChild<QPushButton*>(strU("cmd_0"))->click();
        });
        Pulsar(*frm, c.szBoton);
        EXPECT_TRUE(strTitulo.contains(kAutoridad)) << strTitulo.toStdString();
        EXPECT_EQ(campo.Text(), strU(c.szTexto));
        EXPECT_EQ(campo.strCodigo(), strU(c.szCodigoCampo));
        if (c.szCodigo) {
            EXPECT_EQ(frm->focusWidget(), &campo);
            // The chosen box shows the focus colour while it has the focus, and loses it with the focus.
            EXPECT_EQ(campo.lngBackColor(), kColorFoco);
            QTest::keyClick(&campo, Qt::Key_Tab);
            ASSERT_NE(frm->focusWidget(), &campo);
            EXPECT_EQ(campo.lngBackColor(), 0xFFFFFF);
            if (auto* pOtro = qobject_cast<ctlTextBox*>(frm->focusWidget())) {
                EXPECT_EQ(pOtro->lngBackColor(), kColorFoco);
            }
        }
    }
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

// By keys alone: Enter from field to field up to the one with the list, F4 or Alt+Down opens it, the
// typed beginning or End finds the row and Enter takes it.
TEST_F(VentanaDeclarante, LaListaSeEligeSoloConTeclas) {
    const struct {
        int intCampo;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char* szTeclas;  // "<Fin>" is End
        const char* szTexto;
        const char* szCodigo;
    } kCasos[] = {
        {9, Qt::Key_F4, Qt::NoModifier, "gui", "GUIPUZCOA", "20"},
        {9, Qt::Key_Down, Qt::AltModifier, "<Fin>", "MELILLA", "52"},
        {2, Qt::Key_F4, Qt::NoModifier, "pla", "PZ", "PZ"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::to_string(c.intCampo) + " " + c.szTeclas);
        auto frm = frmAbrir("C");
        ctlTextBox& campo = txt(*frm, c.intCampo);
        for (int i = 0; i < 20 && frm->focusWidget() != &campo; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(frm->focusWidget(), &campo);
        bool booListaConElFoco = false;
        AlMostrarseLaLista([&](gestor_pantallas::F_LISTA& l) {
            // The list becomes the active window a moment after it shows.
            const auto booFocoEnLaLista = [&l] {
                const QWidget* p = QApplication::focusWidget();
                return p && p->objectName() == strU("grdLista") && p->window() == &l;
            };
            booListaConElFoco = QTest::qWaitFor(booFocoEnLaLista, soporte_pruebas::kMsGuardaCuelgue);
            QWidget* pFoco = QApplication::focusWidget();
            if (!booListaConElFoco) {
                l.reject();
                return;
            }
            if (qstrcmp(c.szTeclas, "<Fin>") == 0)
                QTest::keyClick(pFoco, Qt::Key_End);
            else
                QTest::keyClicks(pFoco, strU(c.szTeclas));
            // The row found is in sight.
            l.grab().save(strU(DIR_ARTEFACTOS "/F_LISTA_teclas_%1_%2.png").arg(c.intCampo).arg(strU(c.szTeclas).remove(u'<').remove(u'>')));
            QTest::keyClick(pFoco, Qt::Key_Return);
            if (l.isVisible()) l.reject();
        });
        QTest::keyClick(&campo, c.tecla, c.modificadores);
        EXPECT_TRUE(booListaConElFoco);
        EXPECT_EQ(campo.Text(), strU(c.szTexto));
        EXPECT_EQ(campo.strCodigo(), strU(c.szCodigo));
        EXPECT_EQ(frm->focusWidget(), &campo);
    }
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

// ---- Keys ----

TEST_F(VentanaDeclarante, EnterPasaAlCampoSiguienteSinSaltoDeLinea) {
    auto frm = frmAbrir("C");
    Teclear(txt(*frm, 1), strU("GARCIA"));
    QTest::keyClick(&txt(*frm, 1), Qt::Key_Return);
    EXPECT_EQ(frm->focusWidget(), &txt(*frm, 2));
    EXPECT_EQ(txt(*frm, 1).text(), strU("GARCIA"));
    // The pick button beside the street type is not a stop on the way.
    QTest::keyClick(&txt(*frm, 2), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(frm->focusWidget(), &txt(*frm, 3));

    // From the last field Enter goes to the accept button without pressing it.
    Teclear(txt(*frm, 17), strU("12"));
    QTest::keyClick(&txt(*frm, 17), Qt::Key_Return);
    EXPECT_EQ(frm->focusWidget(), &control<QPushButton>(*frm, "cmd_0"));
    EXPECT_EQ(txt(*frm, 17).text(), strU("12"));
    EXPECT_TRUE(frm->booActivo);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

// ---- Accept and cancel ----

TEST_F(VentanaDeclarante, AceptarGrabaElDeclaranteNuevo) {
    auto frm = frmAbrir("C");
    EXPECT_TRUE(frm->booActivo);
    TeclearValido(*frm, {{"NIF", "12345678z"}, {"PORTAL", "007"}, {"PROVINCIA", "VELORIA"}, {"CP", "48"}});
    Pulsar(*frm, "cmd_0");
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
    EXPECT_FALSE(frm->booActivo);
    EXPECT_FALSE(frm->isVisible());

    ASSERT_TRUE(frm->DatosGrabados.Item(strU("DECLARANTE")));
    EXPECT_EQ(strPropiedad(**frm->DatosGrabados.Item(strU("DECLARANTE")), "NIF"), kNif);
    const struct {
        const char* szColumna;
        const char* szValor;
    } kColumnas[] = {{"NOMBRE", "GARCIA LOPEZ ANA"}, {"SIGLAS", "CL"},  {"PORTAL", "7"},
                     {"PROVINCIA", "ZARVIA"},        {"PRO_COD", "48"}, {"CP", "48000"}};
    for (const auto& col : kColumnas) {
        EXPECT_EQ(strValor(strU("SELECT %1 FROM PERSONAS WHERE NIF = ?").arg(strU(col.szColumna)), kNif),
                  strU(col.szValor))
            << col.szColumna;
    }
    EXPECT_EQ(strValor(strU("SELECT CUENTA FROM DECLARANTES WHERE NIF = ?"), kNif), strU("1234567890"));
}

TEST_F(VentanaDeclarante, UnErrorDejaLaVentanaAbiertaConElFocoEnSuCampo) {
    auto frm = frmAbrir("C");
    TeclearValido(*frm, {{"NOMBRE", "PEREZ"}});
    Pulsar(*frm, "cmd_0");
    ASSERT_EQ(registro->Count(), 1) << strRegistro();
    EXPECT_EQ(registro->Ultimo().strTitulo, kAutoridad);
    EXPECT_EQ(registro->Ultimo().icono, Icono::Exclamacion);
    EXPECT_TRUE(registro->Ultimo().strTexto.startsWith(strU("Campo: Apellidos y nombre o razón social")))
        << strRegistro();
    EXPECT_EQ(frm->focusWidget(), &txt(*frm, 1));
    EXPECT_TRUE(frm->booActivo);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_TRUE(frm->DatosGrabados.booVacia());
    EXPECT_EQ(intFilas(strU("PERSONAS"), kNif), 0);

    Pulsar(*frm, "cmd_1");
    EXPECT_FALSE(frm->booActivo);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_TRUE(frm->DatosGrabados.booVacia());
    EXPECT_EQ(intFilas(strU("PERSONAS"), kNif), 0);
    EXPECT_EQ(registro->Count(), 1) << strRegistro();
}

// A check that fails on acceptance, taken by its access key from the bank's first box (so that the box
// keeps the focus until the check): once the window is active again after the message box, the box of
// the error has the focus and the focus colour, and no other box keeps it. The box in front stands for
// the real message box, which takes the activation away.
TEST_F(VentanaDeclarante, TrasElAvisoDeUnaComprobacionSoloLaCajaEnfocadaTieneElColorDeFoco) {
    const struct {
        soporte_declarante::Valores cambios;
        int intCajaError;
        const char* szAviso;
    } kCasos[] = {
        {{{"NIF", "12345678A"}}, 0, "Campo: NIF"},
        {{{"NOMBRE", "PEREZ"}}, 1, "Campo: Apellidos y nombre o razón social"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.intCajaError);
        soporte_pruebas::CajaDelante caja;
        plataforma::ServicioEnUso<plataforma::IServicioMensajes, soporte_pruebas::RegistroConPaso> cajas;
        cajas->fnAlMostrar = [&] { caja.Tapar(); };
        auto frm = frmAbrir("C");
        TeclearValido(*frm, c.cambios);
        ctlTextBox& txtEntidad = txt(*frm, 14);
        Teclear(txtEntidad, strU("2095"));
        const QKeySequence tecla = QKeySequence::mnemonic(control<QPushButton>(*frm, "cmd_0").text());
        // Through the window system, as a key pressed at the keyboard comes, so that the access key is found.
        QTest::keyClick(frm->windowHandle(), tecla[0].key(), Qt::AltModifier);
        // The key presses the button, whose click follows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return cajas->Count() > 0; }, soporte_pruebas::kMsGuardaCuelgue));
        ASSERT_EQ(cajas->Count(), 1) << strCajas(*cajas).toStdString();
        EXPECT_TRUE(cajas->Ultimo().strTexto.startsWith(strU(c.szAviso))) << strCajas(*cajas).toStdString();
        ASSERT_TRUE(caja.booTapada());
        caja.Destapar(*frm);
        ctlTextBox& txtError = txt(*frm, c.intCajaError);
        ASSERT_EQ(QApplication::focusWidget(), &txtError);
        for (ctlTextBox* pCaja : frm->findChildren<ctlTextBox*>())
            EXPECT_EQ(pCaja->lngBackColor() == kColorFoco, pCaja == &txtError) << pCaja->objectName().toStdString();
        frm->grab().save(QStringLiteral(DIR_ARTEFACTOS "/F_DECLARANTE_AVISO_%1.png").arg(c.intCajaError));
        Pulsar(*frm, "cmd_1");
    }
}

// Another workstation writing the data database when the user accepts: once the store's wait runs out
// the data layer asks Retry or Cancel. A run without a user takes Cancel, which leaves the window open
// with what was typed and nothing stored, so that accepting again after the other has finished stores it.
TEST_F(VentanaDeclarante, OtroPuestoEscribiendoYCancelarDejaLoTecleado) {
    auto frm = frmAbrir("C");
    TeclearValido(*frm);
    plataforma::ConexionSqlite conOtroPuesto;
    ASSERT_TRUE(conOtroPuesto.booAbrir(Dtb()->strRuta()));
    ASSERT_TRUE(conOtroPuesto.booComenzar());
    // How long the store waits is the two-workstation tests' concern; here the other holds until released.
    Dtb()->fijarEspera(0);
    Pulsar(*frm, "cmd_0");
    ASSERT_EQ(registro->Count(), 1) << strRegistro();
    EXPECT_EQ(registro->Ultimo().strTexto, strU("La base de datos está bloqueada por otro usuario."));
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("(Declarante) MEM->BAS"));
    EXPECT_EQ(registro->Ultimo().botones, plataforma::Botones::ReintentarCancelar);
    EXPECT_EQ(registro->Ultimo().respuestaDefecto(), plataforma::Respuesta::Cancelar);
    EXPECT_TRUE(frm->booActivo);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_TRUE(frm->DatosGrabados.booVacia());
    EXPECT_EQ(txt(*frm, 0).Text(), kNif);
    EXPECT_EQ(txt(*frm, 1).Text(), strU("GARCIA LOPEZ ANA"));
    EXPECT_EQ(txt(*frm, 17).Text(), strU("1234567890"));
    EXPECT_EQ(intFilas(strU("PERSONAS"), kNif), 0);

    ASSERT_TRUE(conOtroPuesto.booDeshacer());
    registro->Limpiar();
    Pulsar(*frm, "cmd_0");
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(intFilas(strU("PERSONAS"), kNif), 1);
    EXPECT_EQ(intFilas(strU("DECLARANTES"), kNif), 1);
}

TEST_F(VentanaDeclarante, CerrarLaVentanaNoGraba) {
    auto frm = frmAbrir("C");
    TeclearValido(*frm);
    frm->close();
    EXPECT_FALSE(frm->booActivo);
    EXPECT_TRUE(frm->DatosGrabados.booVacia());
    EXPECT_EQ(intFilas(strU("PERSONAS"), kNif), 0);
}

// A filer stored with the Castilian name of its province, changed in a Basque window: the Basque name
// is shown and stored, which the validation in Basque requires.
TEST_F(VentanaDeclarante, ElDeclaranteSeMuestraEnElIdiomaDeLaVentana) {
    ASSERT_NO_FATAL_FAILURE(Grabar(kValido, {{"PROVINCIA", "ALAVA"}, {"PRO_COD", "1"}, {"CP", "01001"}}));
    auto frm = frmAbrir("E", colCargado());
    ctlTextBox& txtNif = txt(*frm, 0);
    EXPECT_EQ(txtNif.Text(), kNif);
    EXPECT_FALSE(txtNif.isEnabled());
    EXPECT_EQ(txtNif.lngBackColor(), gestor_pantallas::clsGestorPantallas::kColorDeshabilitado);
    EXPECT_EQ(txt(*frm, 1).Text(), strU("GARCIA LOPEZ ANA"));
    EXPECT_EQ(txt(*frm, 9).Text(), strU("ARABA"));
    EXPECT_EQ(txt(*frm, 11).Text(), strU("01001"));

    Pulsar(*frm, "cmd_0");
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
    EXPECT_FALSE(frm->booActivo);
    EXPECT_EQ(strValor(strU("SELECT PROVINCIA FROM PERSONAS WHERE NIF = ?"), kNif), strU("ARABA"));
    EXPECT_EQ(strValor(strU("SELECT PRO_COD FROM PERSONAS WHERE NIF = ?"), kNif), strU("1"));
    ASSERT_TRUE(frm->DatosGrabados.Item(strU("DECLARANTE")));
    EXPECT_EQ(strPropiedad(**frm->DatosGrabados.Item(strU("DECLARANTE")), "PROVINCIA"), strU("ARABA"));
}

TEST_F(VentanaDeclarante, SeCentraSobreQuienLaAbre) {
    QWidget dueno;
    dueno.setGeometry(40, 60, 900, 700);
    dueno.show();
    auto frm = frmAbrir("C", {}, &dueno);
    EXPECT_LE((frm->geometry().center() - dueno.geometry().center()).manhattanLength(), 2)
        << frm->geometry().center().x() << "," << frm->geometry().center().y();
}

// ---- Captions ----

TEST_F(VentanaDeclarante, TextosDeLosDosIdiomasYSuImagen) {
    ASSERT_NO_FATAL_FAILURE(Grabar());
    const struct {
        const char* szIdioma;
        const char* szTitulo;
        const char* szNif;
        const char* szAviso;
        const char* szAceptar;
        const char* szCancelar;
    } kCasos[] = {
        {"C", "Datos del Declarante", "Nif",
         "Solo se podrán domiciliar las declaraciones presentadas a través de internet", "&Aceptar", "&Cancelar"},
        {"E", "Aitortzailearen datuak", "IFZ",
         "Interneten bidez aurkeztutako aitorpenak bakarrik helbideratu ahal izango dira", "&Onartu", "&Utzi"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szIdioma);
        auto frm = frmAbrir(c.szIdioma, colCargado());
        EXPECT_EQ(frm->windowTitle(), strU(c.szTitulo));
        EXPECT_EQ(control<QLabel>(*frm, "lbl_0").text(), strU(c.szNif));
        EXPECT_EQ(control<QLabel>(*frm, "lbl_14").text(), strU(c.szAviso));
        EXPECT_EQ(control<QPushButton>(*frm, "cmd_0").text(), strU(c.szAceptar));
        EXPECT_EQ(control<QPushButton>(*frm, "cmd_1").text(), strU(c.szCancelar));
        // No caption of the design is left.
        for (const QLabel* lbl : frm->findChildren<QLabel*>())
            EXPECT_FALSE(lbl->text().endsWith(u'_')) << lbl->objectName().toStdString();
        for (const QPushButton* cmd : frm->findChildren<QPushButton*>()) EXPECT_FALSE(cmd->text().endsWith(u'_'));
        const QString strRuta = QDir(strU(DIR_ARTEFACTOS)).filePath(strU("F_DECLARANTE_%1.png").arg(strU(c.szIdioma)));
        EXPECT_TRUE(frm->grab().save(strRuta)) << strRuta.toStdString();
    }
    EXPECT_EQ(registro->Count(), 0) << strRegistro();
}

}  // namespace
