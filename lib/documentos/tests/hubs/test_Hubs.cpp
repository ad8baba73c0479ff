// The three hub windows offscreen, run by their controllers with scripted section forms: which buttons
// each acceptance unlocks, the new-document flag the forms are given, the two texts through the
// editor, reopening through the saved documents list with and without a filer, a missing form, Enter
// as Tab, and the windows' texts in both languages with a picture of each.

#include "entorno_hubs.h"

#include "programa/tests/acciones_ventanas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace pruebas_hubs;
using soporte_pruebas::strU;

using Botones = QList<int>;

// The tests share one pattern: Responder, Pulsar, MirarHabilitados and Actuar line up steps, and
// Ejecutar then opens the hub and plays them, so the variables they fill by reference hold nothing
// until it returns. A section form's answer is given before the click that opens the form, while
// steps on the hub's own dialogs, such as the list, come after it. googletest builds a new fixture
// per test, but a loop inside a test keeps the same one.
class Hubs : public EntornoHubs {};

// In both letters button 0 is the header, 1 the persons, 2 and 3 the texts, 4 print, 5 exit and 6
// the saved list. Each section is first cancelled and then accepted, which shows that opening a
// form is not enough to unlock the next step.
TEST_F(Hubs, LasCartasDesbloqueanCabeceraPersonasYLoDemasYElAltaSoloSeDaHastaQueLaCabeceraSeGuardo) {
    for (Documento doc : {Documento::Requerimiento, Documento::Rectificacion}) {
        SCOPED_TRACE(strNombre(doc));
        // The recorded forms outlive the pass. Without this the rectification's five would follow
        // the answer's five, and the count and indexes below would be wrong.
        m_formas.lstVistas.clear();
        Botones nuevo, trasCancelar, trasCabecera, trasCancelarPersonas, listo;
        MirarHabilitados(doc, nuevo);
        Responder(Cancelar());
        Pulsar(doc, 0);
        MirarHabilitados(doc, trasCancelar);
        Responder(Cabecera(doc));
        Pulsar(doc, 0);
        MirarHabilitados(doc, trasCabecera);
        // The header is accepted a second time so that its form is seen once more after a row
        // exists; that third view is the one that must no longer be flagged as new.
        Responder(Cabecera(doc));
        Pulsar(doc, 0);
        Responder(Cancelar());
        Pulsar(doc, 1);
        MirarHabilitados(doc, trasCancelarPersonas);
        Responder(Personas(doc));
        Pulsar(doc, 1);
        MirarHabilitados(doc, listo);
        Ejecutar(doc);

        EXPECT_EQ(nuevo, (Botones{0, 5, 6}));
        EXPECT_EQ(trasCancelar, (Botones{0, 5, 6}));
        EXPECT_EQ(trasCabecera, (Botones{0, 1, 5, 6}));
        EXPECT_EQ(trasCancelarPersonas, (Botones{0, 1, 5, 6}));
        EXPECT_EQ(listo, (Botones{0, 1, 2, 3, 4, 5, 6}));

        const QList<FormaVista>& v = m_formas.lstVistas;
        // One entry per form opened: header cancelled, header accepted, header again, persons
        // cancelled, persons accepted. Looking at the enabled buttons opens no form and adds no
        // entry.
        ASSERT_EQ(v.size(), 5);
        // F_CAB_REC belongs to the rectification here. The appeal has no such header and opens
        // F_IDENTIFICACION instead.
        const QString strCabecera = doc == Documento::Requerimiento ? QStringLiteral("F_CAB_REQ") : QStringLiteral("F_CAB_REC");
        for (int i : {0, 1, 2}) {
            EXPECT_EQ(v[i].strForma, strCabecera);
            EXPECT_EQ(v[i].strModelo, QStringLiteral("582"));
            EXPECT_EQ(v[i].strIdioma, QStringLiteral("C"));
        }
        // A cancelled header keeps the document new; once stored, the header changes it.
        EXPECT_TRUE(v[0].booAlta);
        EXPECT_TRUE(v[1].booAlta);
        EXPECT_FALSE(v[2].booAlta);
        EXPECT_EQ(v[3].strForma, QStringLiteral("F_PERSONAS"));
        EXPECT_FALSE(v[3].booAlta);
        EXPECT_EQ(v[3].strTipo, doc == Documento::Requerimiento ? QStringLiteral("REQUERIMIENTO") : QStringLiteral("RECTIFICACION"));
        // Without filer data the persons form gets empty records.
        ASSERT_TRUE(v[3].booRegistros);
        EXPECT_EQ(v[3].colRecurrente.Count(), 0);
        EXPECT_EQ(v[3].colRepresentante.Count(), 0);
        // Three accepted forms after the first stored header must not add rows: they change the
        // one the header created.
        EXPECT_EQ(lngDocumentos(doc), 1);
        EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
    }
}

// The appeal has one button more than the letters: 0 is the persons, 1 the identification, 2 and 3
// the texts, 4 the suspension, 5 print, 6 exit and 7 the saved list. Here the persons form, not a
// header, creates the document.
TEST_F(Hubs, ElRecursoDesbloqueaPersonasIdentificacionYLoDemasYLaSuspensionNoDesbloqueaNada) {
    const Documento doc = Documento::Recurso;
    Botones nuevo, trasCancelar, trasPersonas, trasCancelarIdentificacion, completo, trasSuspension;
    MirarHabilitados(doc, nuevo);
    Responder(Cancelar());
    Pulsar(doc, 0);
    MirarHabilitados(doc, trasCancelar);
    Responder(Personas(doc));
    Pulsar(doc, 0);
    MirarHabilitados(doc, trasPersonas);
    Responder(Cancelar());
    Pulsar(doc, 1);
    MirarHabilitados(doc, trasCancelarIdentificacion);
    Responder(Cabecera(doc));
    Pulsar(doc, 1);
    MirarHabilitados(doc, completo);
    Responder(Suspension());
    Pulsar(doc, 4);
    // Reopening the persons after the suspension gives one more view of the new-document flag, and
    // lets the last look at the buttons compare against the state before the suspension.
    Responder(Personas(doc));
    Pulsar(doc, 0);
    MirarHabilitados(doc, trasSuspension);
    Ejecutar(doc);

    EXPECT_EQ(nuevo, (Botones{0, 6, 7}));
    EXPECT_EQ(trasCancelar, (Botones{0, 6, 7}));
    EXPECT_EQ(trasPersonas, (Botones{0, 1, 6, 7}));
    EXPECT_EQ(trasCancelarIdentificacion, (Botones{0, 1, 6, 7}));
    EXPECT_EQ(completo, (Botones{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(trasSuspension, completo);

    const QList<FormaVista>& v = m_formas.lstVistas;
    // In order: persons cancelled, persons accepted, identification cancelled, identification
    // accepted, suspension, persons again. The flag is true for the first two and false from index
    // 2 on, because the accepted persons form has stored the row by then.
    ASSERT_EQ(v.size(), 6);
    EXPECT_EQ(v[0].strForma, QStringLiteral("F_PERSONAS"));
    EXPECT_EQ(v[0].strTipo, QStringLiteral("RECURSO"));
    EXPECT_TRUE(v[0].booAlta);
    EXPECT_TRUE(v[1].booAlta);  // the cancelled persons form stored nothing
    EXPECT_EQ(v[2].strForma, QStringLiteral("F_IDENTIFICACION"));
    EXPECT_FALSE(v[2].booAlta);
    EXPECT_EQ(v[3].strModelo, QStringLiteral("582"));
    EXPECT_EQ(v[4].strForma, QStringLiteral("F_SOL_SUSPENSION"));
    EXPECT_FALSE(v[4].booAlta);
    EXPECT_FALSE(v[5].booAlta);
    EXPECT_EQ(lngDocumentos(doc), 1);
    EXPECT_EQ(strColumna(doc, "LIQ_ING_DEV", 1), QStringLiteral("S"));
    EXPECT_EQ(strColumna(doc, "AVAL", 1), QStringLiteral("N"));
    EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
}

// The editor starts from the stored text and an accepted text replaces only its own column; a
// cancelled editor stores nothing.
TEST_F(Hubs, LosTextosSeLeenDeLaBaseYAlAceptarSeGuardaSoloElSuyo) {
    for (Documento doc : {Documento::Requerimiento, Documento::Rectificacion, Documento::Recurso}) {
        SCOPED_TRACE(strNombre(doc));
        m_formas.lstVistas.clear();
        Completar(doc, QStringLiteral("PRIMERA\r\nSEGUNDA LINEA"), QStringLiteral("FACTURAS"));
        // Completar has lined up the two sections and both texts, so these are the second and
        // third visits to the allegations and the second to the documentation. The cancelled visit
        // comes before the accepted one so that the latter can show whether cancelling stored
        // anything.
        Responder(Cancelar());
        Pulsar(doc, 2);
        Responder(AceptarTexto(QStringLiteral("OTRAS ALEGACIONES")));
        Pulsar(doc, 2);
        Responder(Cancelar());
        Pulsar(doc, 3);
        Ejecutar(doc);

        const QList<FormaVista>& v = m_formas.lstVistas;
        // Four forms from Completar, at indexes 0 to 3, and the three visits after it, at 4 to 6.
        // The texts of a new document are therefore checked at 2 and 3 and the stored ones from 4
        // on.
        ASSERT_EQ(v.size(), 7);
        EXPECT_TRUE(v[2].booAlegacion);
        EXPECT_FALSE(v[2].booDocumentacion);
        EXPECT_EQ(v[2].strTexto, QString());
        EXPECT_FALSE(v[3].booAlegacion);
        EXPECT_TRUE(v[3].booDocumentacion);
        EXPECT_EQ(v[4].strTexto, QStringLiteral("PRIMERA\r\nSEGUNDA LINEA"));
        // Still the first text, since the visit at index 4 was cancelled. The replacement accepted
        // here shows up in the column below.
        EXPECT_EQ(v[5].strTexto, QStringLiteral("PRIMERA\r\nSEGUNDA LINEA"));
        EXPECT_EQ(v[6].strTexto, QStringLiteral("FACTURAS"));
        EXPECT_EQ(strColumna(doc, Datos(doc).szColumnaAlegacion, 1), QStringLiteral("OTRAS ALEGACIONES"));
        EXPECT_EQ(strColumna(doc, Datos(doc).szColumnaDocumentacion, 1), QStringLiteral("FACTURAS"));
        EXPECT_EQ(strColumna(doc, "ORGANO", 1), QStringLiteral("HACIENDA FORAL"));
        EXPECT_EQ(lngDocumentos(doc), 1);
        EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
    }
}

// A second run reopens the stored document through the list: a list left without a choice changes
// nothing; a chosen document unlocks every button, and the forms change that document.
TEST_F(Hubs, ReabrirPorLaListaDesbloqueaTodoYLasSeccionesCambianElDocumentoElegido) {
    struct Caso {
        Documento doc;
        bool booContribuyente;
    };
    for (const Caso& c : {Caso{Documento::Requerimiento, false}, Caso{Documento::Requerimiento, true},
                          Caso{Documento::Rectificacion, false}, Caso{Documento::Rectificacion, true},
                          Caso{Documento::Recurso, false}, Caso{Documento::Recurso, true}}) {
        const Documento doc = c.doc;
        SCOPED_TRACE(strNombre(doc) + (c.booContribuyente ? " with filer" : " without filer"));
        // Both cases of a document use the same table, and the keys below are fixed: 1 for the
        // other filer's row and 2 for the one stored by the first run. Rows left from the previous
        // case would shift them.
        ASSERT_TRUE(booSql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(Datos(doc).szTabla)));
        ASSERT_TRUE(booSql(QStringLiteral("DELETE FROM PERSONAS")));
        // Another filer's document, which a list restricted to the handed filer does not show.
        ASSERT_TRUE(booSql(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000001R', 'OTRO, UNO')")));
        ASSERT_TRUE(booSql(QStringLiteral("INSERT INTO %1 (SECUENCIA, ORGANO, EJERCICIO, PERIODO, %2) VALUES (1, 'OTRO', 2005, '1', '00000001R')")
                               .arg(QString::fromLatin1(Datos(doc).szTabla), QString::fromLatin1(Datos(doc).szColumnaNif))));
        Completar(doc, QStringLiteral("ALEGO"), QStringLiteral("ADJUNTO"));
        Ejecutar(doc, "C", c.booContribuyente);
        // With a filer from the list the document takes that filer's NIF; without one it takes the
        // NIF the scripted persons form enters.
        const QString strNif = c.booContribuyente ? QStringLiteral("12345678Z") : QStringLiteral("87654321X");
        ASSERT_EQ(strColumna(doc, Datos(doc).szColumnaNif, 2), strNif);

        // Drops the forms of the first run, so that index 0 is the editor and index 1 the first
        // section of the second run.
        m_formas.lstVistas.clear();
        // The saved list's button comes two after print: 4 + 2 = 6 in the letters, 5 + 2 = 7 in
        // the appeal.
        const int intReabrir = Datos(doc).intImprimir + 2;
        Botones antes, trasSalir, trasElegir;
        // Starts at -1 so that a list that did not open is told apart from one that opened empty.
        int intFilas = -1;
        MirarHabilitados(doc, antes);
        Pulsar(doc, intReabrir);
        ListaSalir();
        MirarHabilitados(doc, trasSalir);
        Pulsar(doc, intReabrir);
        // The row is found by the text HACIENDA FORAL in its cells, which the other document lacks
        // because its ORGANO is OTRO. This works whatever the order of rows and columns.
        Actuar(acciones_ventanas::Mirar("F_LISTA", [&intFilas](QDialog& p_dlg) {
            auto* grd = p_dlg.findChild<QTableWidget*>(QStringLiteral("grdLista"));
            ASSERT_TRUE(grd);
            intFilas = grd->rowCount();
            // The filer's own document is the one whose NIF is ours.
            for (int i = 0; i < grd->rowCount(); ++i)
                for (int j = 0; j < grd->columnCount(); ++j)
                    if (grd->item(i, j) && grd->item(i, j)->text() == QStringLiteral("HACIENDA FORAL")) grd->selectRow(i);
        }));
        Actuar(acciones_ventanas::Pulsar("F_LISTA", "cmd_2"));
        MirarHabilitados(doc, trasElegir);
        Responder(AceptarTexto(QStringLiteral("ALEGO MAS")));
        Pulsar(doc, 2);
        Responder(doc == Documento::Recurso ? Personas(doc) : Cabecera(doc));
        Pulsar(doc, 0);
        Ejecutar(doc, "C", c.booContribuyente);

        const Botones nuevo = doc == Documento::Recurso ? Botones{0, 6, 7} : Botones{0, 5, 6};
        EXPECT_EQ(antes, nuevo);
        EXPECT_EQ(trasSalir, nuevo);
        // Restricted to the handed filer the list shows just that filer's document; without a
        // filer it shows both rows.
        EXPECT_EQ(intFilas, c.booContribuyente ? 1 : 2);
        // Buttons are numbered from 0 to the list's, intImprimir + 2, so all of them enabled makes
        // intImprimir + 3: 7 in the letters and 8 in the appeal.
        EXPECT_EQ(trasElegir.size(), Datos(doc).intImprimir + 3);
        const QList<FormaVista>& v = m_formas.lstVistas;
        ASSERT_EQ(v.size(), 2);
        EXPECT_EQ(v[0].strTexto, QStringLiteral("ALEGO"));
        EXPECT_FALSE(v[1].booAlta);
        EXPECT_EQ(strColumna(doc, Datos(doc).szColumnaAlegacion, 2), QStringLiteral("ALEGO MAS"));
        // Row 1 was inserted without a text and must still have none: the edit went to the chosen
        // row, not to the first in the table.
        EXPECT_EQ(strColumna(doc, Datos(doc).szColumnaAlegacion, 1), QString());
        // The new run's key was 3; the chosen document took its place, so nothing else was stored.
        EXPECT_EQ(lngDocumentos(doc), 2);
        EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
    }
}

TEST_F(Hubs, ElContribuyenteDeLaListaDeDeclarantesLlegaAlFormularioDePersonas) {
    for (Documento doc : {Documento::Requerimiento, Documento::Rectificacion, Documento::Recurso}) {
        SCOPED_TRACE(strNombre(doc));
        m_formas.lstVistas.clear();
        // In the letters the persons button is locked until a header is stored, so that step comes
        // first. In the appeal it is the first button and needs nothing before it.
        if (doc != Documento::Recurso) {
            Responder(Cabecera(doc));
            Pulsar(doc, 0);
        }
        Responder(Personas(doc));
        Pulsar(doc, doc == Documento::Recurso ? 0 : 1);
        Ejecutar(doc, "C", true);
        // The persons form is the last one opened in either path, though it is the second view in
        // the letters and the first in the appeal.
        const FormaVista& v = m_formas.lstVistas.last();
        ASSERT_TRUE(v.booRegistros);
        ASSERT_TRUE(v.colRecurrente.Item(QStringLiteral("NIF")));
        EXPECT_EQ(*v.colRecurrente.Item(QStringLiteral("NIF")), QStringLiteral("12345678Z"));
        EXPECT_EQ(*v.colRecurrente.Item(QStringLiteral("NOM")), QStringLiteral("GARCIA ORTIZ, MIREN"));
        // Completed with the keys the filer list did not hand.
        EXPECT_EQ(v.colRecurrente.Count(), 12);
        EXPECT_EQ(v.colRepresentante.Count(), 0);
        EXPECT_EQ(strColumna(doc, Datos(doc).szColumnaNif, 1), QStringLiteral("12345678Z"));
    }
}

TEST_F(Hubs, SinFormularioElClicLoDiceYNadaCambia) {
    m_formas.booSinFormas = true;
    for (Documento doc : {Documento::Requerimiento, Documento::Recurso}) {
        SCOPED_TRACE(strNombre(doc));
        // The messages add up over the loop, so each pass compares with the count it started from.
        const int intAntes = m_msg->Count();
        Botones despues;
        Pulsar(doc, 0);
        MirarHabilitados(doc, despues);
        Ejecutar(doc);
        EXPECT_EQ(despues, doc == Documento::Recurso ? (Botones{0, 6, 7}) : (Botones{0, 5, 6}));
        ASSERT_EQ(m_msg->Count(), intAntes + 1);
        EXPECT_EQ(m_msg->Ultimo().strTitulo, QStringLiteral("cmd_Click"));
        // Neither opening the hub nor the failed click leaves a row behind.
        EXPECT_EQ(lngDocumentos(doc), 0);
    }
}

TEST_F(Hubs, IntroPasaAlControlSiguienteSinPulsarElBotonYEscapeNoCierra) {
    QString strAntes, strDespues;
    bool booVisibleTrasEscape = false;
    Actuar(acciones_ventanas::Mirar("F_REQUER", [&](QDialog& p_dlg) {
        auto* cmd0 = p_dlg.findChild<QAbstractButton*>(QStringLiteral("cmd_0"));
        ASSERT_TRUE(cmd0);
        // Qt reports a focus widget just for the active window, so the dialog is activated before
        // the focus is set and read.
        p_dlg.activateWindow();
        cmd0->setFocus();
        strAntes = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        QTest::keyClick(cmd0, Qt::Key_Return);
        strDespues = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        // Escape goes to the control that now has the focus. A plain QDialog would reject itself
        // on this key, which is why its visibility is read straight afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        booVisibleTrasEscape = p_dlg.isVisible();
    }));
    Ejecutar(Documento::Requerimiento);
    EXPECT_TRUE(booVisibleTrasEscape);
    EXPECT_EQ(strAntes, QStringLiteral("cmd_0"));
    EXPECT_NE(strDespues, QStringLiteral("cmd_0"));
    // An empty name also differs from cmd_0, so the check above would pass if the focus were lost;
    // this one requires that it landed on a named control.
    EXPECT_FALSE(strDespues.isEmpty());
    // Had Enter clicked cmd_0, the header form would have been recorded here.
    EXPECT_TRUE(m_formas.lstVistas.isEmpty());
}

// The placeholders become the screen definitions' texts of the language; a picture of each hub.
TEST_F(Hubs, LosTextosDeLasVentanasSonLosDeSuPantallaEnCadaIdioma) {
    struct Caso {
        Documento doc;
        const char* szIdioma;
        const char* szTitulo;
        const char* szEtiqueta0;
        const char* szSalir;
    };
    const Caso casos[] = {
        {Documento::Requerimiento, "C", "Contestación a Requerimiento", "Datos del requerimiento", "Salir"},
        {Documento::Requerimiento, "E", "Agindei erantzuna", "Agindeiaren datuak", "Irten"},
        {Documento::Rectificacion, "C", "Escrito de Rectificación", "Datos de la rectificación", "Salir"},
        {Documento::Rectificacion, "E", "Zuzentze idazkia", "Zuzenketaren datuak", "Irten"},
        {Documento::Recurso, "C", "Recurso de Reposición", "Recurrente", "Salir"},
        {Documento::Recurso, "E", "Berraztertzeko errekurtsoa", "Errekurtsogilea", "Irten"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(strNombre(c.doc) + " " + c.szIdioma);
        QString strTitulo, strEtiqueta, strSalir;
        bool booIconos = false;
        const int intImprimir = Datos(c.doc).intImprimir;
        // A failed ASSERT inside the lambda leaves just the lambda. The captured texts then stay
        // empty and booIconos false, so the comparisons after Ejecutar fail as well.
        Actuar(acciones_ventanas::Mirar(Datos(c.doc).szHub, [&](QDialog& p_dlg) {
            strTitulo = p_dlg.windowTitle();
            auto* lbl = p_dlg.findChild<QLabel*>(QStringLiteral("lbl_0"));
            auto* salir = p_dlg.findChild<QAbstractButton*>(QStringLiteral("cmd_%1").arg(intImprimir + 1));
            auto* imprimir = p_dlg.findChild<QAbstractButton*>(QStringLiteral("cmd_%1").arg(intImprimir));
            auto* abrir = p_dlg.findChild<QAbstractButton*>(QStringLiteral("cmd_%1").arg(intImprimir + 2));
            ASSERT_TRUE(lbl && salir && imprimir && abrir);
            strEtiqueta = lbl->text();
            strSalir = salir->text();
            booIconos = !imprimir->icon().isNull() && !abrir->icon().isNull();
            EXPECT_EQ(p_dlg.size(), QSize(345, 209));
        }));
        Fotografiar(QString::fromLatin1(Datos(c.doc).szHub) + QLatin1Char('_') + QString::fromLatin1(c.szIdioma));
        Ejecutar(c.doc, c.szIdioma);
        EXPECT_EQ(strTitulo, strU(c.szTitulo));
        EXPECT_EQ(strEtiqueta, strU(c.szEtiqueta0));
        EXPECT_EQ(strSalir, strU(c.szSalir));
        EXPECT_TRUE(booIconos);
    }
    EXPECT_EQ(m_msg->Count(), 0) << m_msg->Ultimo().strTexto.toStdString();
}

}  // namespace
