#include "gestor_pantallas/BFG_FOR.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "tests/soporte/caja_delante.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using gestor_pantallas::ctlTextBox;

namespace {

struct Configuracion {
    const char* strFormato = "TEXTO";
    bool booSigno = false;
    bool booMayusculas = false;
    bool booCualquiera = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    const char* strOtros = "";
    const char* strProhibidos = "";
};

void Configurar(ctlTextBox& p_txt, const Configuracion& c, qint32 p_lngMaxLength = 50) {
    p_txt.lngMaxLength(p_lngMaxLength);
    p_txt.strFormato(QString::fromUtf8(c.strFormato));
    p_txt.booSigno(c.booSigno);
    p_txt.booMayusculas(c.booMayusculas);
    p_txt.booCualquierCaracter(c.booCualquiera);
    p_txt.booAlfabeticos(c.booAlfabeticos);
    p_txt.booDigitos(c.booDigitos);
    p_txt.booEspacios(c.booEspacios);
    p_txt.strOtrosCaracteres(QString::fromUtf8(c.strOtros));
    p_txt.strProhibidos(QString::fromUtf8(c.strProhibidos));
}

// Types each character as a key with that text, as the keyboard does (also outside ASCII).
void Teclear(ctlTextBox& p_txt, const QString& p_strTexto) {
    for (const QChar chr : p_strTexto) {
        const int intTecla = chr.unicode() < 128 ? int(chr.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent pulsar(QEvent::KeyPress, intTecla, Qt::NoModifier, QString(chr));
        QCoreApplication::sendEvent(&p_txt, &pulsar);
        QKeyEvent soltar(QEvent::KeyRelease, intTecla, Qt::NoModifier, QString(chr));
        QCoreApplication::sendEvent(&p_txt, &soltar);
    }
}

void Salir(ctlTextBox& p_txt, Qt::FocusReason p_motivo = Qt::TabFocusReason) {
    QFocusEvent evento(QEvent::FocusOut, p_motivo);
    QCoreApplication::sendEvent(&p_txt, &evento);
}

struct CasoTecleo {
    const char* strCaso;
    Configuracion cfg;
    const char* strTecleado;
    const char* strEsperado;
};

TEST(ctlTextBox, FiltroDeTeclas) {
    const CasoTecleo kCasos[] = {
        {"importe sin signo", {"IMPORTE"}, "-1.234,56", "1.234,56"},
        {"importe con signo", {"IMPORTE", true}, "-12a", "-12"},
        {"numero", {"NUMERO"}, "12x,5 ", "12,5"},
        {"codigo", {"CODIGO"}, "12,a3", "123"},
        {"fecha sin restricción", {"FECHA"}, "01/02*2006<", "01/022006"},
        {"hora", {"HORA"}, "12:30", "12:30"},
        {"siempre prohibidos", {"TEXTO"}, "Hola [mundo] 'x' \"y\" |*>", "Hola mundo x y "},
        {"sólo ñ fuera de ASCII", {"TEXTO"}, "café ñoño €", "caf ñoño "},
        {"mayúsculas y letras", {"TEXTO", false, true, false, true}, "ñandú 1b", "ÑANDB"},
        {"ninguna clase: sin restricción", {"TEXTO", false, false, false}, "a1 ?", "a1 ?"},
        {"dígitos y blancos", {"TEXTO", false, false, false, false, true, true}, "12 34-5", "12 345"},
        {"letras y otros", {"TEXTO", false, false, false, true, false, false, "-/"}, "ab-c/d.e", "ab-c/de"},
        {"otros distinguen mayúsculas", {"TEXTO", false, false, false, false, false, false, "x"}, "xX", "x"},
        {"prohibidos en todo formato", {"CODIGO", false, false, true, false, false, false, "", "3"}, "1234", "124"},
        {"prohibido tras pasar a mayúsculas", {"TEXTO", false, true, true, false, false, false, "", "A"}, "banana", "BNN"},
        // The letters flag is looked at only without "any character".
        {"cualquier carácter manda", {"TEXTO", false, false, true, false, true}, "ab1", "ab1"},
    };
    for (const CasoTecleo& c : kCasos) {
        SCOPED_TRACE(c.strCaso);
        ctlTextBox txt;
        Configurar(txt, c.cfg);
        Teclear(txt, QString::fromUtf8(c.strTecleado));
        EXPECT_EQ(txt.text(), QString::fromUtf8(c.strEsperado));
    }
}

TEST(ctlTextBox, CaracteresAceptados) {
    const struct { Configuracion cfg; const char* strAceptados; } kCasos[] = {
        {{"NUMERO", true}, "0123456789,.-"},
        {{"IMPORTE"}, "0123456789,."},
        {{"CODIGO", true}, "0123456789"},
        {{"HORA"}, ""},
        {{"TEXTO", false, false, false, true, true, true, "-"},
         "0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz -"},
        {{"TEXTO", false, false, true, true, true}, ""},
    };
    for (const auto& c : kCasos) {
        ctlTextBox txt;
        Configurar(txt, c.cfg);
        EXPECT_EQ(txt.strCaracteresAceptados(), QString::fromUtf8(c.strAceptados));
    }
}

TEST(ctlTextBox, LongitudMaxima) {
    ctlTextBox txt;
    Teclear(txt, "abc");  // never configured: its length is 0
    EXPECT_EQ(txt.text(), QString());
    txt.Text("abc");                // the program's texts are not cut
    EXPECT_EQ(txt.text(), QStringLiteral("abc"));
    txt.selectAll();
    Teclear(txt, "zy");   // over a selection one character goes in
    EXPECT_EQ(txt.text(), QStringLiteral("z"));

    txt.lngMaxLength(3);
    txt.clear();
    Teclear(txt, "12345");
    EXPECT_EQ(txt.text(), QStringLiteral("123"));
    txt.setSelection(1, 1);
    Teclear(txt, "x");
    EXPECT_EQ(txt.text(), QStringLiteral("1x3"));
}

TEST(ctlTextBox, EnterNoEntra) {
    ctlTextBox txt;
    Configurar(txt, {});
    txt.Text("ab");
    txt.end(false);
    QTest::keyClick(&txt, Qt::Key_Return);
    QKeyEvent salto(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier, QStringLiteral("\n"));
    QCoreApplication::sendEvent(&txt, &salto);
    EXPECT_TRUE(salto.isAccepted());
    QTest::keyClick(&txt, Qt::Key_Backspace);
    EXPECT_EQ(txt.text(), QStringLiteral("a"));
}

// Pasting is typing many characters at once: what could not be typed is not pasted either.
TEST(ctlTextBox, PegarFiltra) {
    ctlTextBox txt;
    Configurar(txt, {}, 6);
    txt.Text("ab");
    txt.end(false);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("c<d>|e\tfé'ghij"));
    QTest::keyClick(&txt, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(txt.text(), QStringLiteral("abcdef"));

    ctlTextBox txtCodigo;
    Configurar(txtCodigo, {"CODIGO"});
    QGuiApplication::clipboard()->setText("12-34 5");
    QTest::keyClick(&txtCodigo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(txtCodigo.text(), QStringLiteral("12345"));
    EXPECT_FALSE(txtCodigo.acceptDrops());
}

// The paste of the context menu and the text of an input method go through the same filter.
TEST(ctlTextBox, MenuYMetodoDeEntradaFiltran) {
    QWidget ventana;
    auto* txt = new ctlTextBox(&ventana);
    Configurar(*txt, {"CODIGO"});
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QGuiApplication::clipboard()->setText("1a<2");
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2), txt->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(txt, &evento);
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(pMenu, nullptr);
    QAction* pPegar = pMenu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(pPegar, nullptr);
    pPegar->trigger();
    pMenu->close();
    EXPECT_EQ(txt->text(), QStringLiteral("12"));

    QInputMethodEvent metodo;
    metodo.setCommitString(QString::fromUtf8("3é4x"));
    QCoreApplication::sendEvent(txt, &metodo);
    EXPECT_EQ(txt->text(), QStringLiteral("1234"));
}

struct CasoCorte {
    const char* strFormato;
    qint32 lngMaximo;
    qint32 lngDecimales;
    const char* strTexto;
    const char* strEsperado;
};

// Leaving a number keeps its rightmost integer digits and its first decimals; no rounding.
TEST(ctlTextBox, CorteDeNumerosAlSalir) {
    const CasoCorte kCasos[] = {
        {"NUMERO", 5, 2, "123456,789", "456,78"},
        {"NUMERO", 5, 2, "12,5", "12,5"},
        {"NUMERO", 5, 2, "1.234", "1,23"},      // a single point is the decimal separator
        {"NUMERO", 5, 2, "1.234,5", "234,5"},   // the thousands point is dropped
        {"NUMERO", 10, 2, "1.234,56", "1.234,56"},
        {"IMPORTE", 10, 2, ",125", "0,12"},
        {"IMPORTE", 10, 2, "-,125", "-0,12"},
        {"IMPORTE", 4, 0, "12345,6", "2345"},
        {"NUMERO", 0, 0, "123456,789", "123456,789"},  // never configured: never cut
        {"NUMERO", 2, 2, "123,456", "123,456"},         // no integer digits left to keep: no cut
        {"TEXTO", 5, 2, "123456,789", "123456,789"},
        {"NUMERO", 5, 2, "   ", ""},
    };
    for (const CasoCorte& c : kCasos) {
        SCOPED_TRACE(std::string(c.strFormato) + " " + c.strTexto);
        ctlTextBox txt;
        txt.strFormato(c.strFormato);
        txt.lngNumeroMaximoDigitos(c.lngMaximo);
        txt.lngDecimales(c.lngDecimales);
        txt.setText(QString::fromUtf8(c.strTexto));
        Salir(txt);
        EXPECT_EQ(txt.Text(), QString::fromUtf8(c.strEsperado));
    }
}

// Switching to another window or opening a menu is not leaving the field.
TEST(ctlTextBox, OtraVentanaNoEsSalir) {
    ctlTextBox txt;
    txt.strFormato("NUMERO");
    txt.lngNumeroMaximoDigitos(3);
    txt.setText("12345");
    Salir(txt, Qt::ActiveWindowFocusReason);
    Salir(txt, Qt::PopupFocusReason);
    EXPECT_EQ(txt.text(), QStringLiteral("12345"));
    Salir(txt);
    EXPECT_EQ(txt.text(), QStringLiteral("345"));
}

TEST(ctlTextBox, ColoresDeFoco) {
    QWidget ventana;
    auto* txt = new ctlTextBox(&ventana);
    auto* txtOtro = new ctlTextBox(&ventana);
    txtOtro->move(0, 40);
    txt->Text("Bilbao");
    EXPECT_EQ(txt->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(txt->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    // The window gives the focus to its first box, which shows it as any box that gets it.
    ASSERT_TRUE(txt->hasFocus());
    EXPECT_EQ(txt->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(txtOtro->palette().color(QPalette::Base), QColor(255, 255, 255));

    txt->setText("Donostia");
    txt->Enfocar();
    EXPECT_TRUE(txt->hasFocus());
    EXPECT_EQ(txt->strValorGotFocus(), QStringLiteral("Donostia"));
    EXPECT_EQ(txt->selectedText(), QStringLiteral("Donostia"));
    EXPECT_EQ(txt->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(txt->palette().color(QPalette::Active, QPalette::Text), QColor(255, 255, 255));

    txtOtro->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(txt->hasSelectedText());
    EXPECT_EQ(txt->cursorPosition(), 0);
    EXPECT_EQ(txt->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(txt->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(txtOtro->strValorGotFocus(), QString());
    EXPECT_EQ(txtOtro->palette().color(QPalette::Base), QColor(0, 0, 255));
}

// The box's own edit menu is part of the field: while it is open, and once it has closed with Escape,
// the box shows the focus colour and keeps its selection, and no other box takes the colour.
TEST(ctlTextBox, SuPropioMenuConservaElColorDeFoco) {
    const QColor kAzul(0, 0, 255), kBlanco(255, 255, 255);
    QWidget ventana;
    auto* txt = new ctlTextBox(&ventana);
    auto* txtOtro = new ctlTextBox(&ventana);
    txtOtro->move(0, 40);
    txt->setText("Bilbao");
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    txt->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(txt->palette().color(QPalette::Base), kAzul);
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2), txt->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(txt, &evento);
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(pMenu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pMenu));
    const struct {
        const char* szMomento;
        std::function<void()> fnAntes;
    } kMomentos[] = {
        {"menu open", [] {}},
        {"menu closed with Escape", [&] { QTest::keyClick(pMenu, Qt::Key_Escape); }},
    };
    for (const auto& m : kMomentos) {
        SCOPED_TRACE(m.szMomento);
        m.fnAntes();
        soporte_pruebas::ProcesarEventosPendientes();
        EXPECT_EQ(txt->palette().color(QPalette::Base), kAzul);
        EXPECT_EQ(txt->palette().color(QPalette::Active, QPalette::Text), kBlanco);
        EXPECT_EQ(txt->selectedText(), QStringLiteral("Bilbao"));
        EXPECT_EQ(txtOtro->palette().color(QPalette::Base), kBlanco);
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(txt->hasFocus());
}

// A box in front (a message box, a pick list) takes the colour away with the focus; the program may move
// the focus to another field before its window is active again: then that field shows the colour and
// is entered, and the one that had it is left.
TEST(ctlTextBox, ElColorDeFocoSigueAlFocoTrasOtraVentana) {
    const QColor kAzul(0, 0, 255), kBlanco(255, 255, 255);
    QWidget ventana;
    auto* txtAntes = new ctlTextBox(&ventana);
    auto* txtDespues = new ctlTextBox(&ventana);
    txtDespues->move(0, 40);
    txtAntes->strFormato("NUMERO");
    txtAntes->lngDecimales(0);
    txtAntes->lngNumeroMaximoDigitos(3);
    txtAntes->setText("12345");
    txtDespues->setText("Bilbao");
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    const struct {
        const char* szCaso;
        bool booMoverFoco;  // the program focuses the other field while the box is in front
    } kCasos[] = {{"the same field", false}, {"another field", true}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        txtAntes->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(txtAntes->palette().color(QPalette::Base), kAzul);
        soporte_pruebas::CajaDelante caja;
        caja.Tapar();
        EXPECT_EQ(txtAntes->palette().color(QPalette::Base), kBlanco);
        EXPECT_EQ(txtAntes->text(), QStringLiteral("12345"));  // not left yet
        if (c.booMoverFoco) txtDespues->setFocus(Qt::OtherFocusReason);
        caja.Destapar(ventana);
        ctlTextBox* pEnfocada = c.booMoverFoco ? txtDespues : txtAntes;
        ctlTextBox* pOtra = c.booMoverFoco ? txtAntes : txtDespues;
        ASSERT_EQ(QApplication::focusWidget(), pEnfocada);
        EXPECT_EQ(pEnfocada->palette().color(QPalette::Base), kAzul);
        EXPECT_EQ(pEnfocada->palette().color(QPalette::Active, QPalette::Text), kBlanco);
        EXPECT_EQ(pOtra->palette().color(QPalette::Base), kBlanco);
        EXPECT_FALSE(pOtra->hasSelectedText());
        if (c.booMoverFoco) {
            EXPECT_EQ(txtDespues->selectedText(), QStringLiteral("Bilbao"));
            EXPECT_EQ(txtDespues->strValorGotFocus(), QStringLiteral("Bilbao"));
            EXPECT_EQ(txtAntes->text(), QStringLiteral("345"));
        } else {
            EXPECT_EQ(txtAntes->selectedText(), QStringLiteral("12345"));
        }
    }
}

// Every way the focus comes into a field, in a window of two fields and a button: the field it reaches
// holds its whole text selected, white on blue, and took that text as its value on entering; the other
// field is white with no selection. A window that fills its fields after giving the focus (as an entry
// window does while it loads) is one of the ways. Coming back from another window or from the field's own
// menu is not entering it again: what the user had typed stays as it was, caret and all.
TEST(ctlTextBox, CadaManeraDeLlegarElFocoSeleccionaElTexto) {
    const QColor kAzul(0, 0, 255), kBlanco(255, 255, 255), kNegro(0, 0, 0);
    struct Ventana {
        QWidget frm;
        ctlTextBox* txtA = new ctlTextBox(&frm);
        ctlTextBox* txtB = new ctlTextBox(&frm);
        Ventana() {
            txtB->move(0, 40);
            for (ctlTextBox* txt : {txtA, txtB}) txt->lngMaxLength(50);
        }
        bool booMostrar() {
            frm.show();
            frm.activateWindow();
            return QTest::qWaitForWindowActive(&frm);
        }
    };
    const struct {
        const char* szCaso;
        // What brings the focus to txtA (or to txtB with booAlOtro); txtA holds "Bilbao", txtB "Donostia".
        std::function<void(Ventana&)> fnLlevar;
        bool booAlOtro = false;
    } kCasos[] = {
        {"the window opens with the focus in the field, filled before",
         [](Ventana& v) {
             v.txtA->Text("Bilbao");
             v.txtB->Text("Donostia");
             v.txtA->setFocus();
             ASSERT_TRUE(v.booMostrar());
         }},
        {"the window opens with the focus in the field and fills it afterwards",
         [](Ventana& v) {
             ASSERT_TRUE(v.booMostrar());
             ASSERT_TRUE(v.txtA->hasFocus());
             v.txtA->Text("Bilbao");
             v.txtB->Text("Donostia");
         }},
        {"the window puts the focus in the field before it is shown, then fills it",
         [](Ventana& v) {
             v.txtA->Enfocar();
             v.txtA->Text("Bilbao");
             v.txtB->Text("Donostia");
             ASSERT_TRUE(v.booMostrar());
         }},
        {"the focus put back on the field after a box",
         [](Ventana& v) {
             ASSERT_TRUE(v.booMostrar());
             v.txtA->Text("Bilbao");
             v.txtB->Text("Donostia");
             v.txtB->setFocus(Qt::TabFocusReason);
             soporte_pruebas::CajaDelante caja;
             caja.Tapar();
             v.txtA->Enfocar();
             caja.Destapar(v.frm);
         }},
        {"Tab",
         [](Ventana& v) {
             ASSERT_TRUE(v.booMostrar());
             v.txtA->Text("Bilbao");
             v.txtB->Text("Donostia");
             QTest::keyClick(v.txtA, Qt::Key_Tab);
         },
         true},
        {"Shift+Tab",
         [](Ventana& v) {
             ASSERT_TRUE(v.booMostrar());
             v.txtA->Text("Bilbao");
             v.txtB->Text("Donostia");
             v.txtB->setFocus(Qt::TabFocusReason);
             QTest::keyClick(v.txtB, Qt::Key_Backtab, Qt::ShiftModifier);
         }},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        Ventana v;
        c.fnLlevar(v);
        soporte_pruebas::ProcesarEventosPendientes();
        ctlTextBox* txt = c.booAlOtro ? v.txtB : v.txtA;
        ctlTextBox* txtOtro = c.booAlOtro ? v.txtA : v.txtB;
        const QString strTexto = txt->text();
        ASSERT_TRUE(txt->hasFocus());
        EXPECT_EQ(txt->selectedText(), strTexto);
        EXPECT_EQ(txt->selectionStart(), 0);
        EXPECT_EQ(txt->strValorGotFocus(), strTexto);
        EXPECT_EQ(txt->palette().color(QPalette::Base), kAzul) << txt->palette().color(QPalette::Base).name().toStdString();
        EXPECT_EQ(txt->palette().color(QPalette::Active, QPalette::Text), kBlanco);
        EXPECT_FALSE(txtOtro->hasSelectedText());
        EXPECT_EQ(txtOtro->palette().color(QPalette::Base), kBlanco);
        EXPECT_EQ(txtOtro->palette().color(QPalette::Active, QPalette::Text), kNegro);
        // Typed at once, the text replaces what the field held.
        Teclear(*txt, QStringLiteral("Irun"));
        EXPECT_EQ(txt->text(), QStringLiteral("Irun"));
    }

    // Back from another window or from the field's own menu, the field keeps what was typed and where.
    const struct {
        const char* szCaso;
        std::function<void(Ventana&)> fnIrYVolver;
    } kVueltas[] = {
        {"another window in front and gone",
         [](Ventana& v) {
             soporte_pruebas::CajaDelante caja;
             caja.Tapar();
             caja.Destapar(v.frm);
         }},
        {"the field's own menu closed with Escape",
         [](Ventana& v) {
             QContextMenuEvent evento(QContextMenuEvent::Keyboard, QPoint(2, 2), v.txtA->mapToGlobal(QPoint(2, 2)));
             QCoreApplication::sendEvent(v.txtA, &evento);
             auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(pMenu, nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(pMenu));
             QTest::keyClick(pMenu, Qt::Key_Escape);
         }},
    };
    for (const auto& c : kVueltas) {
        SCOPED_TRACE(c.szCaso);
        Ventana v;
        v.txtA->Text("Bilbao");
        ASSERT_TRUE(v.booMostrar());
        ASSERT_TRUE(v.txtA->hasFocus());
        Teclear(*v.txtA, QStringLiteral("Gas"));
        c.fnIrYVolver(v);
        soporte_pruebas::ProcesarEventosPendientes();
        ASSERT_TRUE(v.txtA->hasFocus());
        EXPECT_FALSE(v.txtA->hasSelectedText());
        EXPECT_EQ(v.txtA->cursorPosition(), 3);
        EXPECT_EQ(v.txtA->palette().color(QPalette::Base), kAzul);
        Teclear(*v.txtA, QStringLiteral("teiz"));
        EXPECT_EQ(v.txtA->text(), QStringLiteral("Gasteiz"));
    }
}

// Once the user has typed in the field, a value the program writes there is not selected: the user's
// next keys go where the caret is, as after any write.
TEST(ctlTextBox, UnaEscrituraTrasTeclearNoSelecciona) {
    QWidget ventana;
    auto* txt = new ctlTextBox(&ventana);
    txt->lngMaxLength(50);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    ASSERT_TRUE(txt->hasFocus());
    Teclear(*txt, QStringLiteral("Ei"));
    txt->Text("Eibar");
    EXPECT_FALSE(txt->hasSelectedText());
    EXPECT_EQ(txt->strValorGotFocus(), QString());
}

// A command chosen by its access key while the focus is in a number field leaves the field first, as a
// click does: the command reads the number as the field keeps it once left, not the figure typed beyond
// its digits.
TEST(ctlTextBox, UnaTeclaDeAccesoDejaElCampoAntesDelComando) {
    QWidget ventana;
    auto* txt = new ctlTextBox(&ventana);
    txt->lngMaxLength(20);
    txt->strFormato("IMPORTE");
    txt->lngNumeroMaximoDigitos(13);
    txt->lngDecimales(2);
    auto* cmd = new QPushButton(QStringLiteral("&Aceptar"), &ventana);
    cmd->move(0, 40);
    QStringList lstLeido;
    QObject::connect(cmd, &QPushButton::clicked, [&] { lstLeido << txt->Text(); });
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    ASSERT_TRUE(txt->hasFocus());
    Teclear(*txt, QStringLiteral("42000,129"));
    QTest::keyClick(txt, Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lstLeido.isEmpty(); }, soporte_pruebas::kMsGuardaCuelgue));
    EXPECT_EQ(lstLeido, QStringList{QStringLiteral("42000,12")});
    EXPECT_EQ(txt->text(), QStringLiteral("42000,12"));
    EXPECT_TRUE(cmd->hasFocus());
}

TEST(ctlTextBox, Propiedades) {
    ctlTextBox txt;
    QSignalSpy espia(&txt, &ctlTextBox::Change);
    txt.Text("  con blancos  ");
    EXPECT_EQ(txt.text(), QStringLiteral("con blancos"));
    EXPECT_EQ(espia.count(), 1);
    txt.setText("  tecleado ");
    EXPECT_EQ(txt.Text(), QStringLiteral("tecleado"));
    EXPECT_EQ(espia.count(), 2);

    const struct { const char* strEscrito; const char* strFormato; } kFormatos[] = {
        {" importe ", "IMPORTE"}, {"Numero", "NUMERO"}, {"codigo", "CODIGO"}, {"fecha", "FECHA"},
        {"HORA", "HORA"}, {"moneda", "TEXTO"}, {"", "TEXTO"},
    };
    for (const auto& f : kFormatos) {
        txt.strFormato(f.strEscrito);
        EXPECT_EQ(txt.strFormato(), QString::fromUtf8(f.strFormato));
    }

    const struct { const char* strCodigo; const char* strLeido; qint32 lngCodigo; } kCodigos[] = {
        {" ab1 ", "AB1", 0}, {"48", "48", 48}, {" 12.5", "12.5", 12}, {"13.5x", "13.5X", 14},
        {"99999999999", "99999999999", 0}, {"", "", 0},
    };
    for (const auto& c : kCodigos) {
        SCOPED_TRACE(c.strCodigo);
        txt.strCodigo(c.strCodigo);
        EXPECT_EQ(txt.strCodigo(), QString::fromUtf8(c.strLeido));
        EXPECT_EQ(txt.lngCodigo(), c.lngCodigo);
    }

    txt.lngBackColor(255 | (255 << 8) | (192 << 16));
    EXPECT_EQ(txt.palette().color(QPalette::Base), QColor(255, 255, 192));
    txt.Enabled(true);
    EXPECT_EQ(txt.palette().color(QPalette::Base), QColor(255, 255, 255));
    txt.Enabled(false);
    EXPECT_FALSE(txt.Enabled());

    txt.intAlineacion(2);
    EXPECT_EQ(txt.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    txt.intAlineacion(7);  // not an alignment: nothing changes
    EXPECT_EQ(txt.intAlineacion(), 2);
    txt.booTabStop(false);
    EXPECT_FALSE(txt.booTabStop());
    EXPECT_EQ(txt.focusPolicy(), Qt::ClickFocus);
    txt.booTabStop(true);
    EXPECT_EQ(txt.focusPolicy(), Qt::StrongFocus);
}

TEST(BFG_FOR, TrocearNumero) {
    const struct { const char* strNumero; const char* strSigno; const char* strEntero; const char* strDecimal; } kCasos[] = {
        {"-1.234,56", "-", "1234", "56"}, {"1.5", "", "1", "5"}, {"1.234.567", "", "1234567", ""},
        {"12,3,4", "", "12", "34"},       {"+,5", "+", "", "5"},  {"12-", "", "12", ""},
        {"0,00", "", "0", "00"},          {"abc", "", "", ""},    {"   ", "", "", ""},
        {" -007.50 ", "-", "007", "50"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.strNumero);
        QString strSigno = "x", strEntero = "x", strDecimal = "x";
        gestor_pantallas::BFG_FOR::voidTrocearNumero(c.strNumero, strSigno, strEntero, strDecimal);
        EXPECT_EQ(strSigno, QString::fromUtf8(c.strSigno));
        EXPECT_EQ(strEntero, QString::fromUtf8(c.strEntero));
        EXPECT_EQ(strDecimal, QString::fromUtf8(c.strDecimal));
    }
}

}  // namespace
