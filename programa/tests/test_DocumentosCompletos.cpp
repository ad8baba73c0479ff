// The three documents with every real part together, as a user works them: started from the main
// window's menu or from the filer list's popup, each section filled through its form, the hub closed,
// opened again and the document reopened through the saved documents list, then printed to the PDF
// device. The PDFs are read back with pdftotext and the rows stored in the documents database checked.

#include "acciones_ventanas.h"
#include "soporte_arranque.h"
#include "soporte_menus.h"
#include "tests/soporte/soporte_pruebas.h"
#include "tests/soporte/textos_caben.h"

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Impresora.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Version.h"
#include "plataforma/VentanasModales.h"
#include "programa/F_DECLARANTE_LISTA.h"
#include "programa/Mdi.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using soporte_pruebas::strU;

namespace {

namespace MAIN = programa::QH582_MAIN;
using acciones_ventanas::Escribir;
using acciones_ventanas::Mirar;
using acciones_ventanas::Pulsar;
using soporte_menus::Elegir;
using plataforma::AccionVentana;
using programa::Mdi;

const QString kMarcaAgua = strU("Ejemplar no válido para su presentación.");

// What the user sees and types in each language, and what the documents then hold.
struct Idioma {
    const char* szCodigo;
    const char* szConcepto;
    const char* szOrgano;
    const char* szPeriodo;      // the second quarter in the period lists
    const char* szFecha;        // 24/02/2006 as the print options take it
    const char* szFirma;
    const char* szAdicionales;  // the subtitle of the allegations' additional pages
    const char* szNif;          // the label of the additional pages' header
};
const Idioma kCastellano{"C", "I.R.P.F PAGO FRACCIONADO Modelo 582", "ADMINISTRACION TRIBUTOS DIRECTOS", "2º trimestre",
                         "24/02/2006", "VILLA NUEVA 24/02/2006", "Alegaciones: hojas adicionales", "NIF:"};
const Idioma kEuskera{"E", "P.F.E.Z ZATIKAKO ORDAINKETA 582 Eredua", "ZUZENEKO ZERGEN ADMINISTRAZIOA", "2. hiruhilekoa",
                      "2006/02/24", "VILLA NUEVA 2006/02/24", "Alegazioak: orri gehigarriak", "IFZ:"};

enum class Documento { Requerimiento, Rectificacion, Recurso };

// What tells the documents apart, for the user and in the database.
struct DatosDocumento {
    Documento doc;
    const char* szNombre;
    const char* szHub;
    const char* szMenu;      // the main window's command
    int intPopup;            // the filer list popup's item
    const char* szTabla;
    const char* szColumnaNif;
    int intImprimir;         // print; exit and reopen follow
};

const DatosDocumento kDocumentos[] = {
    {Documento::Requerimiento, "requerimiento", "F_REQUER", "mnuContestacion_0", 2, "REQUERIMIENTO", "CON_NIF", 4},
    {Documento::Rectificacion, "rectificacion", "F_RECTIF", "mnuEscrito_0", 1, "RECTIFICACION", "CON_NIF", 4},
    {Documento::Recurso, "recurso", "F_RECURSO", "mnuRecurso_0", 3, "RECURSO", "REC_NIF", 5},
};

// The filer the filer list hands over: in the program's database with an address of street type and
// street.
const QString kNifDeclarante = strU("11111111H");
const QString kNombreDeclarante = strU("ZUBIA ETXEA, ANE");

// Twenty allegation lines, more than the template's area holds, so that the rest goes on additional
// pages; the documentation with an apostrophe, which the editor stores as a double quote.
QStringList lstAlegacion() {
    QStringList lst{strU("SOLICITO LA ANULACION DE LA LIQUIDACION")};
    for (int i = 1; i <= 20; ++i) lst << strU("MOTIVO %1").arg(i, 2, 10, QLatin1Char('0'));
    return lst;
}
const QString kDocumentacion = strU("COPIA DEL CONTRATO D'ALQUILER");
const QString kDocumentacionGuardada = strU("COPIA DEL CONTRATO D\"ALQUILER");

// The picture of a window as the document leaves it, whose texts must also fit their controls; the name
// ends with the language's code.
void Fotografiar(QWidget& p_wgt, const QString& p_strNombre) {
    const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + QStringLiteral(".png"));
    EXPECT_TRUE(p_wgt.grab().save(strRuta)) << strRuta.toStdString();
    const QString strIdioma = p_strNombre.endsWith(QStringLiteral("_E")) ? QStringLiteral("E") : QStringLiteral("C");
    soporte_pruebas::ComprobarTextosCaben(p_wgt, p_strNombre, strIdioma);
}

template <typename T>
T* Control(QDialog& p_dlg, const QString& p_strNombre) {
    T* p = p_dlg.findChild<T*>(p_strNombre);
    EXPECT_TRUE(p) << p_dlg.objectName().toStdString() << "." << p_strNombre.toStdString();
    return p;
}

// Makes the window the active one, so that the focus moves between its controls as on screen.
AccionVentana Activar() {
    return [](QDialog& p_dlg) {
        p_dlg.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
    };
}

AccionVentana Foto(const QString& p_strNombre) {
    return [p_strNombre](QDialog& p_dlg) { Fotografiar(p_dlg, p_strNombre); };
}

// Picks an entry of a drop-down list with the arrow keys, by its text or, in a printer list, by its
// device name.
AccionVentana ElegirEnLista(const char* p_szVentana, const char* p_szLista, const QString& p_strTexto) {
    return Mirar(p_szVentana, [p_szLista, p_strTexto](QDialog& p_dlg) {
        auto* cbo = Control<QComboBox>(p_dlg, QString::fromLatin1(p_szLista));
        ASSERT_TRUE(cbo);
        int intDestino = cbo->findText(p_strTexto, Qt::MatchExactly);
        if (intDestino < 0) intDestino = cbo->findData(p_strTexto, Qt::UserRole, Qt::MatchExactly);
        ASSERT_GE(intDestino, 0) << p_strTexto.toStdString();
        cbo->setFocus();
        while (cbo->currentIndex() < intDestino) QTest::keyClick(cbo, Qt::Key_Down);
        while (cbo->currentIndex() > intDestino) QTest::keyClick(cbo, Qt::Key_Up);
    });
}

// A click on a check box's square.
AccionVentana Tildar(const char* p_szVentana, const char* p_szCasilla) {
    return Mirar(p_szVentana, [p_szCasilla](QDialog& p_dlg) {
        auto* chk = Control<QCheckBox>(p_dlg, QString::fromLatin1(p_szCasilla));
        ASSERT_TRUE(chk);
        QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(6, chk->height() / 2));
    });
}

// The editor: types the lines, Enter between them, and accepts.
void Teclear(std::vector<AccionVentana>& p_lst, const QStringList& p_lstLineas, const QString& p_strFoto) {
    p_lst.push_back(Activar());
    p_lst.push_back(Mirar("F_ALEG_DOCU", [p_lstLineas](QDialog& p_dlg) {
        auto* memo = Control<QPlainTextEdit>(p_dlg, strU("txtMemo_0"));
        ASSERT_TRUE(memo);
        memo->setFocus();
        for (qsizetype i = 0; i < p_lstLineas.size(); ++i) {
            if (i > 0) QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, p_lstLineas.at(i));
        }
    }));
    p_lst.push_back(Foto(p_strFoto));
    p_lst.push_back(Pulsar("F_ALEG_DOCU", "cmd_0"));
}

QString strTextoPdf(const QString& p_strPdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), p_strPdf, QStringLiteral("-")});
    if (!p.waitForFinished(soporte_pruebas::kMsGuardaCuelgue)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The row of the filer in the filer list, once the list has been filled; -1 before.
int intFilaDeclarante(programa::F_DECLARANTE_LISTA& p_lista) {
    auto* grd = p_lista.findChild<QTableWidget*>(strU("grdDeclarantes"));
    if (!grd || grd->property("zrmRellenoEnCurso").toBool()) return -1;
    for (int r = 0; r < grd->rowCount(); ++r)
        if (grd->item(r, 0) && grd->item(r, 0)->text() == kNifDeclarante) return r;
    return -1;
}

// Runs p_fn once the filer list is on screen with the filer listed, inside the main window's wait for
// it, and closes the list afterwards so that the wait ends. The list fills its grid while processing
// events: p_fn runs from a later check, never inside the fill.
void CuandoLaListaEste(Mdi& p_frm, std::function<void(programa::F_DECLARANTE_LISTA&)> p_fn) {
    auto* pReloj = new QTimer(&p_frm);
    auto intVeces = std::make_shared<int>(0);
    QObject::connect(pReloj, &QTimer::timeout, pReloj, [pReloj, &p_frm, p_fn, intVeces] {
        QPointer<programa::F_DECLARANTE_LISTA> frmLista = p_frm.findChild<programa::F_DECLARANTE_LISTA*>();
        const bool booLista = frmLista && frmLista->booActivo && intFilaDeclarante(*frmLista) >= 0;
        if (!booLista && ++*intVeces < 2000) return;
        pReloj->stop();
        pReloj->deleteLater();
        if (booLista) p_fn(*frmLista);
        else ADD_FAILURE() << "the filer list did not list the filer";
        if (frmLista && !frmLista->isHidden()) frmLista->close();
    });
    pReloj->start(5);
}

// The boxes shown, one a line.
QString strCajas(const plataforma::RegistroMensajes& p_reg) {
    QStringList lst;
    for (const plataforma::Mensaje& m : p_reg.Mensajes()) lst << m.strTitulo + strU(": ") + m.strTexto;
    return lst.join(strU("\n"));
}

class DocumentosCompletos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(inst.booValida());
        ASSERT_TRUE(dirPdf.isValid());
        // The program's own printers, the PDF device writing into a folder of the test.
        impresoras.emplace();
        (*impresoras)->FijarCarpetaPdf(dirPdf.path());
    }
    void TearDown() override {
        if (frm) delete frm.data();
    }

    // The start-up in the language up to the title window, which takes its unattended answer.
    bool booArrancar(const Idioma& p_idioma = kCastellano) {
        m_pIdioma = &p_idioma;
        if (!plataforma::booEscribirIni(inst.strFichero(strU("QH582_2005.ini")), strU("Opciones"), strU("Idioma"),
                                        strU(p_idioma.szCodigo)))
            return false;
        frm = qobject_cast<Mdi*>(MAIN::Main());
        return frm && QTest::qWaitForWindowActive(frm) &&
               QTest::qWaitFor([this] { return guion->lstNombres().contains(strU("F_ESCUDO")); }, soporte_pruebas::kMsGuardaCuelgue);
    }

    // The filer in the program's database, with the address the documents receive.
    static bool booAltaDeclarante() {
        auto& bd = *programa::Globales().goBDEscritura;
        return bd.booEjecutarSQL(strU("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, CALLE, PORTAL, PISO, MANO, MUNICIPIO, "
                                      "PROVINCIA, CP) VALUES ('%1', '%2', 'CL', 'NAGUSIA', '12', '3', 'IZ', 'LAUDIO', "
                                      "'ARABA', '01400')")
                                     .arg(kNifDeclarante, kNombreDeclarante),
                                 true, true) &&
               bd.booEjecutarSQL(strU("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(kNifDeclarante), true, true);
    }

    // Opens the document as the user would: from the main window's menu, or with the filer selected in the
    // filer list and its popup. The script queued before acts on the hub and the windows it opens.
    void Abrir(const DatosDocumento& p_d, bool p_booDeclarante) {
        // The menus work again once the last command's window and popup have gone.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return frm->menuBar()->isEnabled() && !QApplication::activePopupWidget() && !QApplication::activeModalWidget(); },
            soporte_pruebas::kMsGuardaCuelgue));
        if (!p_booDeclarante) {
            const qsizetype lngHubs = guion->lstNombres().count(strU(p_d.szHub));
            ASSERT_NO_FATAL_FAILURE(Elegir(
                *frm, {"mnuOtrasOpciones_0", p_d.szMenu},
                {"the document's hub opened", [&] { return guion->lstNombres().count(strU(p_d.szHub)) > lngHubs; }}));
            return;
        }
        bool booElegido = false;
        CuandoLaListaEste(*frm, [&](programa::F_DECLARANTE_LISTA& p_lista) {
            const int intFila = intFilaDeclarante(p_lista);
            ASSERT_GE(intFila, 0);
            auto* grd = p_lista.findChild<QTableWidget*>(strU("grdDeclarantes"));
            QTest::mouseClick(grd->viewport(), Qt::LeftButton, {}, grd->visualItemRect(grd->item(intFila, 0)).center());
            auto* cmd = p_lista.findChild<QPushButton*>(strU("cmd_6"));
            ASSERT_TRUE(cmd);
            QTest::mouseClick(cmd, Qt::LeftButton);
            auto* pMenu = p_lista.findChild<QMenu*>(strU("mnuOtrasOpciones"));
            ASSERT_TRUE(pMenu && QTest::qWaitFor([pMenu] { return pMenu->isVisible(); }, soporte_pruebas::kMsGuardaCuelgue));
            QAction* pItem = p_lista.findChild<QAction*>(strU("mnuDAdjuntos_%1").arg(p_d.intPopup));
            ASSERT_TRUE(pItem);
            const QRect rect = pMenu->actionGeometry(pItem);
            QTest::mouseMove(pMenu, rect.center());
            QTest::mouseClick(pMenu, Qt::LeftButton, {}, rect.center());
            booElegido = true;
        });
        ASSERT_NO_FATAL_FAILURE(Elegir(*frm, {"MnuDeclarante_0", "MnuDec_1"},
                                       {"the document was chosen in the filer list", [&] { return booElegido; }}));
        EXPECT_TRUE(booElegido);
    }

    void Guion(const std::vector<AccionVentana>& p_lst) {
        for (const AccionVentana& a : p_lst) guion->Actuar(a);
    }

    // The buttons of the hub that are enabled, in index order.
    AccionVentana MirarHabilitados(const DatosDocumento& p_d, QList<int>& p_lst) {
        const int intBotones = p_d.intImprimir + 3;
        return Mirar(p_d.szHub, [&p_lst, intBotones](QDialog& p_dlg) {
            p_lst.clear();
            for (int i = 0; i < intBotones; ++i)
                if (auto* p = Control<QAbstractButton>(p_dlg, strU("cmd_%1").arg(i)); p && p->isEnabled()) p_lst << i;
        });
    }

    // The first run: each section through its form, then exit.
    std::vector<AccionVentana> lstRellenar(const DatosDocumento& p_d, bool p_booDeclarante, const QString& p_strCaso) {
        std::vector<AccionVentana> lst;
        const char* szHub = p_d.szHub;
        auto Pulsa = [&](int i) {
            static const char* const kBotones[] = {"cmd_0", "cmd_1", "cmd_2", "cmd_3", "cmd_4", "cmd_5", "cmd_6", "cmd_7"};
            lst.push_back(Pulsar(szHub, kBotones[i]));
        };
        lst.push_back(Foto(strU(szHub) + strU("_nuevo_") + p_strCaso));
        auto Personas = [&] {
            Pulsa(p_d.doc == Documento::Recurso ? 0 : 1);
            lst.push_back(Activar());
            if (p_booDeclarante) {
                lst.push_back(Mirar("F_PERSONAS", [](QDialog& p_dlg) {
                    auto* txt = Control<QLineEdit>(p_dlg, strU("txt_4"));
                    ASSERT_TRUE(txt);
                    EXPECT_EQ(txt->text(), kNifDeclarante);
                    EXPECT_FALSE(txt->isEnabled());
                    EXPECT_EQ(Control<QLineEdit>(p_dlg, strU("txt_5"))->text(), kNombreDeclarante);
                    EXPECT_EQ(Control<QLineEdit>(p_dlg, strU("txt_6"))->text(), strU("CL NAGUSIA"));
                }));
            } else {
                // A typed NIF is put right on leaving its box.
                lst.push_back(Escribir("F_PERSONAS", "txt_4", strU("87654321x")));
                lst.push_back(Escribir("F_PERSONAS", "txt_5", strU("PEREZ LOPEZ, ANA")));
                lst.push_back(Escribir("F_PERSONAS", "txt_6", strU("CALLE MAYOR")));
                lst.push_back(Escribir("F_PERSONAS", "txt_9", strU("01005")));
                lst.push_back(Escribir("F_PERSONAS", "txt_10", strU("GASTEIZ")));
                lst.push_back(Mirar("F_PERSONAS", [](QDialog& p_dlg) {
                    EXPECT_EQ(Control<QLineEdit>(p_dlg, strU("txt_4"))->text(), strU("87654321X"));
                }));
            }
            lst.push_back(Escribir("F_PERSONAS", "txt_14", strU("22222222J")));
            lst.push_back(Escribir("F_PERSONAS", "txt_15", strU("ASESORIA LANDA")));
            lst.push_back(Escribir("F_PERSONAS", "txt_16", strU("PLAZA NUEVA")));
            lst.push_back(Escribir("F_PERSONAS", "txt_19", strU("48001")));
            lst.push_back(Escribir("F_PERSONAS", "txt_20", strU("BILBAO")));
            lst.push_back(Escribir("F_PERSONAS", "txt_21", strU("BIZKAIA")));
            lst.push_back(Foto(strU("F_PERSONAS_") + strU(p_d.szNombre) + u'_' + p_strCaso));
            lst.push_back(Pulsar("F_PERSONAS", "cmd_0"));
        };
        if (p_d.doc == Documento::Recurso) {
            Personas();
            Pulsa(1);
            const char* v = "F_IDENTIFICACION";
            lst.push_back(Activar());
            lst.push_back(Mirar(v, [this](QDialog& p_dlg) {
                auto* txt = Control<QLineEdit>(p_dlg, strU("txt_0"));
                ASSERT_TRUE(txt);
                EXPECT_EQ(txt->text(), strU(m_pIdioma->szOrgano));
                EXPECT_FALSE(txt->isEnabled());
            }));
            lst.push_back(Escribir(v, "txt_1", strU("L-2006/15")));
            lst.push_back(Escribir(v, "txt_4", strU("1234,5")));
            lst.push_back(ElegirEnLista(v, "cbo_1", strU("2006")));
            lst.push_back(ElegirEnLista(v, "cbo_2", strU(m_pIdioma->szPeriodo)));
            lst.push_back(Tildar(v, "chk_2"));
            lst.push_back(Foto(strU("F_IDENTIFICACION_") + p_strCaso));
            lst.push_back(Pulsar(v, "cmd_0"));
        } else {
            Pulsa(0);
            const char* v = p_d.doc == Documento::Requerimiento ? "F_CAB_REQ" : "F_CAB_REC";
            lst.push_back(Activar());
            if (p_d.doc == Documento::Requerimiento) lst.push_back(Escribir(v, "txt_2", strU("R-2006-77")));
            lst.push_back(ElegirEnLista(v, "cbo_1", strU("2006")));
            lst.push_back(ElegirEnLista(v, "cbo_2", strU(m_pIdioma->szPeriodo)));
            lst.push_back(Foto(strU(v) + u'_' + p_strCaso));
            lst.push_back(Pulsar(v, "cmd_0"));
            Personas();
        }
        Pulsa(2);
        Teclear(lst, lstAlegacion(), strU("F_ALEG_DOCU_alegaciones_") + strU(p_d.szNombre) + u'_' + p_strCaso);
        Pulsa(3);
        Teclear(lst, {kDocumentacion}, strU("F_ALEG_DOCU_documentacion_") + strU(p_d.szNombre) + u'_' + p_strCaso);
        if (p_d.doc == Documento::Recurso) {
            const char* v = "F_SOL_SUSPENSION";
            Pulsa(4);
            lst.push_back(Activar());
            lst.push_back(Tildar(v, "chk_1"));
            lst.push_back(Escribir(v, "txt_0", strU("1500,75")));
            lst.push_back(Foto(strU("F_SOL_SUSPENSION_") + p_strCaso));
            lst.push_back(Pulsar(v, "cmd_0"));
        }
        lst.push_back(Foto(strU(szHub) + strU("_relleno_") + p_strCaso));
        Pulsa(p_d.intImprimir + 1);
        return lst;
    }

    // The second run: reopen through the saved list, print with the options, exit.
    std::vector<AccionVentana> lstReabrirEImprimir(const DatosDocumento& p_d, bool p_booDeclarante, const QString& p_strCaso,
                                                  QList<int>& p_lstAntes, QList<int>& p_lstDespues) {
        const QString strNif = p_booDeclarante ? kNifDeclarante : strU("87654321X");
        const QString strCpo = p_booDeclarante ? strU("01400") : strU("01005");
        static const char* const kBotones[] = {"cmd_0", "cmd_1", "cmd_2", "cmd_3", "cmd_4", "cmd_5", "cmd_6", "cmd_7"};
        std::vector<AccionVentana> lst;
        lst.push_back(MirarHabilitados(p_d, p_lstAntes));
        lst.push_back(Pulsar(p_d.szHub, kBotones[p_d.intImprimir + 2]));
        lst.push_back(Mirar("F_LISTA", [](QDialog& p_dlg) {
            auto* grd = Control<QTableWidget>(p_dlg, strU("grdLista"));
            ASSERT_TRUE(grd);
            ASSERT_GT(grd->rowCount(), 0);
            QTest::mouseClick(grd->viewport(), Qt::LeftButton, {}, grd->visualRect(grd->model()->index(0, 0)).center());
            // The NIF is read whole in its column, not cut short.
            const QString strNif = grd->model()->index(0, 0).data().toString();
            const int intMargen = 2 * (grd->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grd) + 1);
            EXPECT_LE(QFontMetrics(grd->font()).horizontalAdvance(strNif) + intMargen, grd->columnWidth(0)) << strNif.toStdString();
        }));
        lst.push_back(Foto(strU("F_LISTA_") + strU(p_d.szNombre) + u'_' + p_strCaso));
        lst.push_back(Pulsar("F_LISTA", "cmd_2"));
        lst.push_back(MirarHabilitados(p_d, p_lstDespues));
        lst.push_back(Foto(strU(p_d.szHub) + strU("_reabierto_") + p_strCaso));
        // The reopened document's persons are the stored ones, the postcodes in their five digits.
        lst.push_back(Pulsar(p_d.szHub, kBotones[p_d.doc == Documento::Recurso ? 0 : 1]));
        lst.push_back(Mirar("F_PERSONAS", [strNif, strCpo](QDialog& p_dlg) {
            EXPECT_EQ(Control<QLineEdit>(p_dlg, strU("txt_4"))->text(), strNif);
            EXPECT_EQ(Control<QLineEdit>(p_dlg, strU("txt_9"))->text(), strCpo);
            EXPECT_EQ(Control<QLineEdit>(p_dlg, strU("txt_14"))->text(), strU("22222222J"));
            EXPECT_EQ(Control<QLineEdit>(p_dlg, strU("txt_19"))->text(), strU("48001"));
        }));
        lst.push_back(Pulsar("F_PERSONAS", "cmd_1"));
        lst.push_back(Pulsar(p_d.szHub, kBotones[p_d.intImprimir]));
        lst.push_back(Escribir("F_IMPRESORA", "txt_0", strU("villa nueva")));
        lst.push_back(Escribir("F_IMPRESORA", "txt_1", strU("1")));
        lst.push_back(Escribir("F_IMPRESORA", "txt_3", strU(m_pIdioma->szFecha)));
        lst.push_back(ElegirEnLista("F_IMPRESORA", "cboImpresoras", plataforma::kImpresoraPdf));
        // The PDF device's entry names the folder the documents go to.
        lst.push_back(Mirar("F_IMPRESORA", [this](QDialog& p_dlg) {
            auto* cbo = Control<QComboBox>(p_dlg, strU("cboImpresoras"));
            ASSERT_TRUE(cbo);
            EXPECT_TRUE(cbo->currentText().startsWith(strU("PDF ("))) << cbo->currentText().toStdString();
            EXPECT_EQ(cbo->toolTip(), QDir::cleanPath(dirPdf.path()));
        }));
        lst.push_back(Foto(strU("F_IMPRESORA_") + strU(p_d.szNombre) + u'_' + p_strCaso));
        lst.push_back(Pulsar("F_IMPRESORA", "Cmd_0"));
        lst.push_back(Pulsar(p_d.szHub, kBotones[p_d.intImprimir + 1]));
        return lst;
    }

    QString strDA() const { return inst.strFichero(strU("_DA/DA.MDB")); }
    QString strValor(const QString& p_strSQL) const {
        plataforma::ConexionSqlite db;
        plataforma::SentenciaSqlite sen;
        if (!db.booAbrir(strDA(), {.booSoloLectura = true}) || !db.booPreparar(p_strSQL, &sen) || !sen.booPaso())
            return strU("<sin fila>");
        return sen.strTexto(0);
    }

    // The text of each PDF the run wrote, in the order written, once every document has been written;
    // the files are kept beside the pictures.
    QStringList lstPdf(const QString& p_strNombre) const {
        EXPECT_TRUE(plataforma::ProveedorImpresoras().lstEsperarDocumentos().isEmpty());
        QStringList lst;
        const QFileInfoList lstFicheros =
            QDir(dirPdf.path()).entryInfoList({strU("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed);
        for (const QFileInfo& fi : lstFicheros) {
            lst << strTextoPdf(fi.filePath());
            const QString strCopia = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + strU("_%1.pdf").arg(lst.size()));
            QFile::remove(strCopia);
            EXPECT_TRUE(QFile::copy(fi.filePath(), strCopia)) << strCopia.toStdString();
        }
        return lst;
    }

    InstalacionPrueba inst;
    plataforma::RegistroMensajesEnUso registro;
    plataforma::GuionVentanasEnUso guion;
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, programa::FabricaMdi> fabrica;
    plataforma::ServicioEnUso<programa::IFabricaImportador, programa::FabricaImportadorSinAnterior> importador;
    QTemporaryDir dirPdf;
    std::optional<plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, plataforma::ProveedorImpresorasQt>> impresoras;
    QPointer<Mdi> frm;
    const Idioma* m_pIdioma = &kCastellano;

    void Recorrer();
};

// Each document of the language, from the menu and from the filer list: filled, closed, reopened through
// the saved list and printed. The stored rows hold what was entered; the PDFs hold the texts, the
// template's fields and the signature, with no test mark in a release build.
void DocumentosCompletos::Recorrer() {
    const Idioma& idioma = *m_pIdioma;
    const QString kConcepto = strU(idioma.szConcepto);
    const QString kOrgano = strU(idioma.szOrgano);
    ASSERT_TRUE(booAltaDeclarante());
    for (const DatosDocumento& d : kDocumentos) {
        for (bool booDeclarante : {true, false}) {
            const QString strCaso = (booDeclarante ? strU("declarante_") : strU("menu_")) + strU(idioma.szCodigo);
            SCOPED_TRACE(std::string(d.szNombre) + " " + strCaso.toStdString());
            QDir(dirPdf.path()).removeRecursively();
            QDir().mkpath(dirPdf.path());
            registro->Limpiar();
            ASSERT_TRUE(inst.booValida());
            {
                plataforma::ConexionSqlite db;
                ASSERT_TRUE(db.booAbrir(strDA()));
                ASSERT_TRUE(db.booEjecutar(strU("DELETE FROM %1; DELETE FROM PERSONAS").arg(strU(d.szTabla))));
            }

            Guion(lstRellenar(d, booDeclarante, strCaso));
            Abrir(d, booDeclarante);
            EXPECT_EQ(guion->lngAccionesPendientes(), 0);
            ASSERT_EQ(strValor(strU("SELECT COUNT(*) FROM %1").arg(strU(d.szTabla))), strU("1"));

            // The stored rows: the header or the appealed act, the persons, the texts.
            const QString strNif = booDeclarante ? kNifDeclarante : strU("87654321X");
            const QString strTabla = strU(d.szTabla);
            EXPECT_EQ(strValor(strU("SELECT %1 || '|' || REP_NIF || '|' || ORGANO || '|' || CONC_IMP || '|' || EJERCICIO "
                                    "|| '|' || PERIODO FROM %2")
                                   .arg(strU(d.szColumnaNif), strTabla)),
                      strNif + strU("|22222222J|") + kOrgano + u'|' + kConcepto + strU("|2006|2"));
            EXPECT_EQ(strValor(strU("SELECT ALEGACION FROM ") + strTabla), lstAlegacion().join(strU("\r\n")));
            EXPECT_EQ(strValor(strU("SELECT DOCUMENTACION FROM ") + strTabla), kDocumentacionGuardada);
            if (d.doc == Documento::Requerimiento) {
                EXPECT_EQ(strValor(strU("SELECT NUM_REQ FROM REQUERIMIENTO")), strU("R-2006-77"));
            }
            if (d.doc == Documento::Recurso) {
                EXPECT_EQ(strValor(strU("SELECT NUM_LIQ || '|' || IMPORTE || '|' || LIQ_ING_DEV || PROV_APRE || EMBARGOS || "
                                        "VALORACION || COMPENSA || SANCION || OTROS || '|' || DEPOSITO || AVAL || FIANZA "
                                        "|| SEGURO || '|' || IMP_GARAN FROM RECURSO")),
                          strU("L-2006/15|1234.5|NNSNNNN|NSNN|1500.75"));
            }
            EXPECT_EQ(strValor(strU("SELECT NOMBRE || '|' || IFNULL(VIA, '') || '|' || IFNULL(CPO, '') || '|' || "
                                    "IFNULL(MUNICIPIO, '') FROM PERSONAS WHERE NIF = '%1'")
                                   .arg(strNif)),
                      booDeclarante ? kNombreDeclarante + strU("|CL NAGUSIA|1400|LAUDIO")
                                    : strU("PEREZ LOPEZ, ANA|CALLE MAYOR|1005|GASTEIZ"));
            EXPECT_EQ(strValor(strU("SELECT NOMBRE FROM PERSONAS WHERE NIF = '22222222J'")), strU("ASESORIA LANDA"));
            EXPECT_EQ(strValor(strU("SELECT COUNT(*) FROM PERSONAS")), strU("2"));

            QList<int> lstAntes;
            QList<int> lstDespues;
            Guion(lstReabrirEImprimir(d, booDeclarante, strCaso, lstAntes, lstDespues));
            Abrir(d, booDeclarante);
            EXPECT_EQ(guion->lngAccionesPendientes(), 0);
            // A new hub: the first section, exit and reopen; the reopened document: every button.
            const int i = d.intImprimir;
            EXPECT_EQ(lstAntes, (QList<int>{0, i + 1, i + 2}));
            QList<int> lstTodos;
            for (int b = 0; b <= i + 2; ++b) lstTodos << b;
            EXPECT_EQ(lstDespues, lstTodos);

            const QStringList lstTextos = lstPdf(strU(d.szHub) + u'_' + strCaso);
            ASSERT_FALSE(lstTextos.isEmpty());
            const QString strTodo = lstTextos.join(u'\f');
            QStringList lstEsperados = {strU("SOLICITO LA ANULACION DE LA LIQUIDACION"), strU("MOTIVO 01"), strU("MOTIVO 20"),
                                        kDocumentacionGuardada, kOrgano, kConcepto, strNif, strU(idioma.szFirma),
                                        strU(idioma.szAdicionales), strU(idioma.szNif),
                                        strU("ASESORIA LANDA"), strU("PLAZA NUEVA"), strU("BILBAO"), strU("48001")};
            // Postcodes print with their five digits.
            if (booDeclarante) lstEsperados << kNombreDeclarante << strU("CL NAGUSIA") << strU("LAUDIO") << strU("ARABA") << strU("01400");
            else lstEsperados << strU("PEREZ LOPEZ, ANA") << strU("CALLE MAYOR") << strU("GASTEIZ") << strU("01005");
            if (d.doc == Documento::Requerimiento) lstEsperados << strU("R-2006-77");
            if (d.doc == Documento::Recurso) lstEsperados << strU("L-2006/15");
            for (const QString& str : lstEsperados)
                EXPECT_TRUE(strTodo.contains(str)) << str.toStdString() << "\n" << strTodo.toStdString();
            EXPECT_FALSE(strTodo.contains(kMarcaAgua));
            EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
        }
    }
}


TEST_F(DocumentosCompletos, CadaDocumentoRellenadoReabiertoEImpreso) {
    plataforma::VersionEnUso version(3, 1, 0);
    ASSERT_TRUE(booArrancar(kCastellano)) << strCajas(*registro).toStdString();
    Recorrer();
}

TEST_F(DocumentosCompletos, CadaDocumentoEnEuskera) {
    plataforma::VersionEnUso version(3, 1, 0);
    ASSERT_TRUE(booArrancar(kEuskera)) << strCajas(*registro).toStdString();
    Recorrer();
}

// A test build marks the template pages it prints and never the additional pages.
TEST_F(DocumentosCompletos, LaVersionDePruebasMarcaSoloLasPaginasDePlantilla) {
    plataforma::VersionEnUso version(3, 1, 1);
    ASSERT_TRUE(booArrancar()) << strCajas(*registro).toStdString();
    const DatosDocumento& d = kDocumentos[0];
    Guion(lstRellenar(d, false, strU("pruebas")));
    Abrir(d, false);
    QList<int> lstAntes;
    QList<int> lstDespues;
    Guion(lstReabrirEImprimir(d, false, strU("pruebas"), lstAntes, lstDespues));
    Abrir(d, false);
    EXPECT_EQ(guion->lngAccionesPendientes(), 0);
    const QStringList lstTextos = lstPdf(strU(d.szHub) + strU("_pruebas"));
    int intPlantillas = 0;
    int intAdicionales = 0;
    for (const QString& str : lstTextos) {
        if (str.contains(strU(kCastellano.szAdicionales))) {
            ++intAdicionales;
            EXPECT_FALSE(str.contains(kMarcaAgua)) << str.toStdString();
        } else {
            ++intPlantillas;
            EXPECT_TRUE(str.contains(kMarcaAgua)) << str.toStdString();
        }
    }
    EXPECT_EQ(intPlantillas, 1);
    EXPECT_EQ(intAdicionales, 1);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

}  // namespace
