// The free-text editor: captions by language, apostrophes on acceptance, the text given back on cancel,
// line breaks stored as CR LF, Tab moving on, and the limit of characters whether typed or pasted.

#include "entorno_formularios.h"

#include "documentos/F_ALEG_DOCU.h"
#include "documentos/ctlTextoLibre.h"

#include <QClipboard>
#include <QPushButton>

namespace {

using namespace pruebas_formularios;
using acciones_ventanas::Mirar;
using acciones_ventanas::Pulsar;
using documentos::ctlTextoLibre;

// Drives the real dialog through a script of window actions: the actions are queued first,
// MostrarModal then runs them against the open form, and the result is read from the form once it
// has closed. Editor bundles the script and the form for the tests that begin with a text, while
// the caption test sets the flags itself. In these scripts cmd_0 accepts and cmd_1 cancels. Two
// measures of length matter throughout: the box holds a line break as one LF, but the limit and
// the stored text count it as the two characters CR LF.
constexpr char kVentana[] = "F_ALEG_DOCU";

// The script is declared before the form, so it is in place when the form is built and outlives
// it, because members are destroyed in reverse order.
struct Editor {
    plataforma::GuionVentanasEnUso guion;
    documentos::F_ALEG_DOCU frm;
    // The two kind flags are given opposite values, so an Editor is either allegations or
    // documentation; the mixed states are covered by the caption test. Everything is set before
    // the form is shown.
    Editor(const QString& p_strTexto, bool p_booAlegacion = true, const char* p_szIdioma = "C") {
        frm.booAlegacion(p_booAlegacion);
        frm.booDocumentacion(!p_booAlegacion);
        frm.strIdioma(QString::fromLatin1(p_szIdioma));
        frm.strTexto(p_strTexto);
    }
    // The actions have to be queued before MostrarModal, since the calling code gets no further
    // turn until the dialog has closed. Results are therefore read from frm after this returns.
    void Mostrar(std::initializer_list<plataforma::AccionVentana> p_lst) {
        acciones_ventanas::Guion(*guion, p_lst);
        frm.MostrarModal();
    }
};

ctlTextoLibre* Memo(QDialog& p_dlg) { return Control<ctlTextoLibre>(p_dlg, "txtMemo_0"); }

// Both flags are kept separately, so that a row can set both or neither and show which one decides
// the caption.
struct CasoTitulos {
    bool booAlegacion;
    bool booDocumentacion;
    const char* szIdioma;
    const char* szVentana;
    const char* szAceptar;
    const char* szCancelar;
};

TEST(F_ALEG_DOCU, TitulosPorIdiomaYTexto) {
    const CasoTitulos kCasos[] = {
        {true, false, "E", "Alegazioak", "&Onartu", "&Ezeztatu"},
        {true, false, "C", "Alegaciones", "&Aceptar", "&Cancelar"},
        {false, true, "E", "Agiria", "&Onartu", "&Ezeztatu"},
        {false, true, "", "Documentación", "&Aceptar", "&Cancelar"},
        // Only "E" in capitals is Basque; the caption follows booAlegacion alone.
        {true, true, "e", "Alegaciones", "&Aceptar", "&Cancelar"},
        {false, false, "EUS", "Documentación", "&Aceptar", "&Cancelar"},
    };
    for (const CasoTitulos& c : kCasos) {
        SCOPED_TRACE(c.szVentana);
        // Each row gets a new script and a new form, so no caption or queued action carries over
        // from the row before.
        plataforma::GuionVentanasEnUso guion;
        documentos::F_ALEG_DOCU frm;
        frm.booAlegacion(c.booAlegacion);
        frm.booDocumentacion(c.booDocumentacion);
        frm.strIdioma(QString::fromLatin1(c.szIdioma));
        // The lambda may capture the row by reference because it runs inside MostrarModal, within
        // the same turn of the loop.
        guion->Actuar(Mirar(kVentana, [&](QDialog& p_dlg) {
            EXPECT_EQ(p_dlg.windowTitle(), strU(c.szVentana));
            EXPECT_EQ(Control<QPushButton>(p_dlg, "cmd_0")->text(), strU(c.szAceptar));
            EXPECT_EQ(Control<QPushButton>(p_dlg, "cmd_1")->text(), strU(c.szCancelar));
        }));
        frm.MostrarModal();
    }
}

TEST(F_ALEG_DOCU, AceptarCambiaCadaApostrofoPorComillasYGuardaLosSaltosComoCRLF) {
    Editor e(QStringLiteral("Primera l'nea\r\nSegunda"));
    // Activating the window comes first because Qt gives keyboard focus only within an active
    // window, and this script checks the focus after Enter.
    e.Mostrar({Activar(), Mirar(kVentana, [](QDialog& p_dlg) {
                   // The box shows plain line breaks.
                   EXPECT_EQ(Memo(p_dlg)->toPlainText(), QStringLiteral("Primera l'nea\nSegunda"));
                   Memo(p_dlg)->setFocus();
                   // What is typed must go after "Segunda"; the expected text depends on the
                   // cursor being at the end.
                   Memo(p_dlg)->moveCursor(QTextCursor::End);
                   // Enter is a new line here, not a move to the next control.
                   QTest::keyClick(Memo(p_dlg), Qt::Key_Return);
                   QTest::keyClicks(Memo(p_dlg), QStringLiteral("d'Artagnan 'x' "));
                   EXPECT_TRUE(Memo(p_dlg)->hasFocus());
               }),
               Pulsar(kVentana, "cmd_0")});
    EXPECT_TRUE(e.frm.booAceptar());
    // All four apostrophes become double quotes, the one given in "l'nea" as well as the three
    // typed. Both breaks, the given one and the one made with Enter, come back as CR LF, and the
    // trailing space is kept.
    EXPECT_EQ(e.frm.strTexto(), QStringLiteral("Primera l\"nea\r\nSegunda\r\nd\"Artagnan \"x\" "));
}

// Tab and Shift+Tab leave the text for the next and the previous control, as in every other box, and
// put nothing into it.
TEST(F_ALEG_DOCU, TabPasaAlControlSiguienteSinTabulador) {
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab, so the second
    // row has to send it that way.
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char* szDestino;
    } kCasos[] = {{Qt::Key_Tab, Qt::NoModifier, "cmd_0"}, {Qt::Key_Backtab, Qt::ShiftModifier, "cmd_1"}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szDestino);
        Editor e(QStringLiteral("Texto"));
        e.Mostrar({Activar(), Mirar(kVentana,
                                    [&](QDialog& p_dlg) {
                                        ctlTextoLibre* pMemo = Memo(p_dlg);
                                        pMemo->setFocus(Qt::MouseFocusReason);
                                        // With the cursor at the end, an inserted tab would show
                                        // up as "Texto" plus one character in the comparison
                                        // below.
                                        pMemo->moveCursor(QTextCursor::End);
                                        QTest::keyClick(pMemo, c.tecla, c.modificadores);
                                        EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(p_dlg, c.szDestino));
                                        EXPECT_EQ(pMemo->toPlainText(), QStringLiteral("Texto"));
                                    }),
                   Pulsar(kVentana, "cmd_0")});
        // Checked again after acceptance, so that the stored text is proved free of the tab as
        // well as the box.
        EXPECT_EQ(e.frm.strTexto(), QStringLiteral("Texto"));
    }
}

TEST(F_ALEG_DOCU, CancelarYLaCruzDevuelvenElTextoDado) {
    // The given text holds apostrophes and a CR LF on purpose: they must come back exactly as they
    // were, without the replacement made on acceptance.
    const QString strDado = QStringLiteral("El texto 'dado'\r\ncon dos l\u00edneas");
    // Closing the window by its cross must end like the cancel button: not accepted, and with the
    // same text returned.
    for (bool booCruz : {false, true}) {
        SCOPED_TRACE(booCruz);
        Editor e(strDado);
        e.Mostrar({Mirar(kVentana,
                         [](QDialog& p_dlg) {
                             Memo(p_dlg)->moveCursor(QTextCursor::End);
                             // The box is changed before leaving, so returning its contents
                             // instead of the given text would fail the comparison.
                             QTest::keyClicks(Memo(p_dlg), QStringLiteral(" y mas 'cosas'"));
                         }),
                   booCruz ? Hacer([](QDialog& p_dlg) { p_dlg.close(); }) : Pulsar(kVentana, "cmd_1")});
        EXPECT_FALSE(e.frm.booAceptar());
        EXPECT_EQ(e.frm.strTexto(), strDado);
    }
}

TEST(F_ALEG_DOCU, UnTextoVacioAceptadoEsVacio) {
    // Passing false opens the editor for documentation rather than allegations.
    Editor e(QStringLiteral("algo"), false);
    e.Mostrar({Mirar(kVentana, [](QDialog& p_dlg) { Memo(p_dlg)->clear(); }), Pulsar(kVentana, "cmd_0")});
    EXPECT_TRUE(e.frm.booAceptar());
    // QString compares null and empty as equal, so this accepts either form of empty text.
    EXPECT_EQ(e.frm.strTexto(), QString());
}

TEST(F_ALEG_DOCU, ElTecleoSeDetieneEn65000Caracteres) {
    // 64998 characters leave exactly two places, just enough for one line break.
    Editor e(QString(64998, QLatin1Char('a')));
    e.Mostrar({Activar(), Mirar(kVentana,
                                [](QDialog& p_dlg) {
                                    ctlTextoLibre* pMemo = Memo(p_dlg);
                                    pMemo->setFocus();
                                    pMemo->moveCursor(QTextCursor::End);
                                    // A line break takes two of the last two places.
                                    QTest::keyClick(pMemo, Qt::Key_Return);
                                    // The break has brought the length to 64998 + 2 = 65000, so
                                    // all three letters must be refused.
                                    QTest::keyClicks(pMemo, QStringLiteral("xyz"));
                                    EXPECT_EQ(pMemo->lngLongitud(), 65000);
                                    // Over a selection there is room again.
                                    pMemo->moveCursor(QTextCursor::Start);
                                    // Selects the first "a". Typing "b" replaces it and leaves the
                                    // length at 65000; "c" then has no selection to replace and is
                                    // refused.
                                    pMemo->moveCursor(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
                                    QTest::keyClicks(pMemo, QStringLiteral("bc"));
                                    EXPECT_EQ(pMemo->lngLongitud(), 65000);
                                }),
               Pulsar(kVentana, "cmd_0")});
    const QString strTexto = e.frm.strTexto();
    // The stored text is one "b", 64997 "a" and CR LF: 1 + 64997 + 2 = 65000. Its size agrees with
    // lngLongitud, although the box itself holds one character fewer.
    EXPECT_EQ(strTexto.size(), 65000);
    EXPECT_TRUE(strTexto.startsWith(QStringLiteral("ba")));
    EXPECT_TRUE(strTexto.endsWith(QStringLiteral("a\r\n"))) << strTexto.right(4).toStdString();
}

TEST(F_ALEG_DOCU, LoPegadoMasAllaDelLimiteSeCortaEnEl) {
    struct Caso {
        const char* szPegado;
        const char* szQueda;  // what of it the text ends with
    };
    // Ten places are left in every row. The first keeps 10 of its 20 characters; the second fills
    // them with 8 characters and a break of two; the third with 4 + 2 + 4, which leaves no room
    // for its second break.
    const Caso kCasos[] = {
        {"0123456789ABCDEFGHIJ", "0123456789"},
        // A pasted line break counts two; one that does not fit whole is left out.
        {"01234567\r\n9ABC", "01234567\n"},
        {"0123\n5678\nXYZ", "0123\n5678"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szPegado);
        Editor e(QString(64990, QLatin1Char('a')));
        e.Mostrar({Activar(), Mirar(kVentana,
                                    [&](QDialog& p_dlg) {
                                        ctlTextoLibre* pMemo = Memo(p_dlg);
                                        pMemo->setFocus();
                                        pMemo->moveCursor(QTextCursor::End);
                                        // The clipboard is shared by the whole application, so
                                        // each row has to put its own text there before Ctrl+V.
                                        QApplication::clipboard()->setText(QString::fromLatin1(c.szPegado));
                                        QTest::keyClick(pMemo, Qt::Key_V, Qt::ControlModifier);
                                        EXPECT_LE(pMemo->lngLongitud(), 65000);
                                        // Comparing the end of the text also proves the cut, since
                                        // one character too many would change the ending. The box
                                        // gives LF, so the expected endings use LF even where CR
                                        // LF was pasted.
                                        EXPECT_TRUE(pMemo->toPlainText().endsWith(QString::fromLatin1(c.szQueda)))
                                            << pMemo->toPlainText().right(12).toStdString();
                                    }),
                   Pulsar(kVentana, "cmd_0")});
        // Measured again on the stored text, where each break has grown to two characters: in the
        // third row the box holds 64999 and the stored text 65000.
        EXPECT_LE(e.frm.strTexto().size(), 65000);
    }
}

TEST(F_ALEG_DOCU, FotosEnLosDosIdiomas) {
    for (const char* szIdioma : {"C", "E"}) {
        // The language goes into both the form and the picture's name, so the two pictures stay
        // apart.
        Editor e(QStringLiteral("Texto de las alegaciones.\r\nSegunda l\u00ednea."), true, szIdioma);
        e.Mostrar({Foto(QStringLiteral("F_ALEG_DOCU_") + QString::fromLatin1(szIdioma)), Pulsar(kVentana, "cmd_1")});
    }
}

}  // namespace
