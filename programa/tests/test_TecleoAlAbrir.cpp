// The main program's windows that open with the focus in a box, a combo box or a grid, worked from the
// main window after the real start-up as a user in a hurry does: keys typed at once into the control
// that has the focus, the window accepted by keys, and what was stored read back. The filer list and the
// return list (their grids), the period dialog (its year), a new return's entry window and a new filer's
// window (their first box), the NIF dialog (its box) and the filer window's pick list (its grid); a
// stored return and a stored filer are retyped in test_F_DECLARACION_LISTA.cpp.

#include "soporte_menus.h"
#include "soporte_teclado.h"
#include "soporte_ventana_principal.h"

#include "programa/F_DECLARACION582.h"
#include "programa/F_DECLARANTE.h"

#include <QApplication>

using namespace soporte_lista_declaraciones;
using namespace acciones_ventanas;
using soporte_teclado::CuandoSeAbra;
using soporte_teclado::FocoAlAbrir;
using soporte_teclado::focoAhora;
using soporte_teclado::ReactivarDueno;
using soporte_teclado::Teclear;

namespace {

class TecleoAlAbrir : public DesdeLaListaDeDeclarantes {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DesdeLaListaDeDeclarantes::SetUp());
        frmPrincipal->showNormal();
        frmPrincipal->resize(1024, 768);
        m_lngVentanasArranque = guion->Ventanas().size();
    }
    // What the focus control shows as the window opens, its picture, and the keys typed at once.
    static FocoAlAbrir focoTecleado(QWidget& p_frm, const char* p_szFoto, const char* p_szTeclas) {
        const FocoAlAbrir foco = focoAhora();
        Foto(p_frm, strU(p_szFoto));
        Teclear(strU(p_szTeclas));
        return foco;
    }
    // The entry window of the return list, once it is on screen in the active main window; after the
    // period dialog the main window is activated as a window manager would (see ReactivarDueno).
    std::function<QWidget*()> fnEntrada() {
        return [this]() -> QWidget* {
            auto* frm = frmPrincipal->findChild<programa::F_DECLARACION582*>();
            if (!frm || !frm->booActivo || !frm->isVisible()) return nullptr;
            if (frmPrincipal->isActiveWindow()) return frm;
            frmPrincipal->activateWindow();
            return nullptr;
        };
    }
    static QWidget* frmDeclaranteLista() {
        for (auto* p : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<programa::F_DECLARANTE*>(p); f && f->booActivo && f->isVisible() && f->isActiveWindow())
                return f;
        return nullptr;
    }
    static QString strColumna(const char* p_szSql) {
        gestor_datos::ListaFilas colFilas;
        programa::Globales().goBDEscritura->booRecuperarDatosSQL(strU(p_szSql), colFilas);
        QStringList lst;
        for (const gestor_datos::FilaDatos& f : colFilas) {
            QStringList lstFila;
            for (int i = 1; i <= f.Count(); ++i) lstFila << *f.Item(i);
            lst << lstFila.join(u'|');
        }
        return lst.join(u'\n');
    }
    QPointer<programa::F_DECLARACION_LISTA> frmListaDeclaraciones() {
        QPointer<programa::F_DECLARACION_LISTA> frm = frmPrincipal->findChild<programa::F_DECLARACION_LISTA*>();
        EXPECT_TRUE(frm && QTest::qWaitFor(
                               [&] {
                                   return frm && !frm->findChild<QLabel*>(strU("lblTitulo_0"))->text().endsWith(u'_') &&
                                          frm->findChild<QPushButton*>(strU("cmd_0"))->isEnabled();
                               },
                               soporte_pruebas::kMsGuardaCuelgue));
        frmPrincipal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frmPrincipal));
        soporte_pruebas::ProcesarEventosPendientes();
        return frm;
    }
};

// The filer list opens with the focus in its grid, on the first filer: Down and Alt+D open the returns of
// the second. Its return list opens with the focus in its grid too: Down and Alt+M open its second return.
TEST_F(TecleoAlAbrir, LasRejillasLlevanLasTeclasALaFilaQueSeAbre) {
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("22222222J", 2006, "2T", 5));
    FocoAlAbrir focoDeclarantes;
    bool booListaAbierta = false;
    CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA&) {
        booListaAbierta = true;
        focoDeclarantes = focoTecleado(*frmPrincipal, "TecleoAlAbrir_lista_declarantes", "<Down><Alt+D>");
    });
    soporte_menus::Elegir(*frmPrincipal, {"MnuDeclarante_0", "MnuDec_1"},
                          {"the filer list opened", [&] { return booListaAbierta; }});
    Procesar();
    EXPECT_EQ(focoDeclarantes, (FocoAlAbrir{strU("grdDeclarantes"), strU("11111111H"), {}}));
    QPointer<programa::F_DECLARACION_LISTA> frmLista = frmListaDeclaraciones();
    ASSERT_TRUE(frmLista);
    EXPECT_EQ(frmLista->findChild<QLabel*>(strU("lblDat_0"))->text(), strU(" BEGOÑA"));
    qint32 lngAbierta = -1;
    CuandoSeAbra(fnEntrada(), [&](QWidget& p_frm) {
        auto& frm = static_cast<programa::F_DECLARACION582&>(p_frm);
        lngAbierta = (*frm.Datos.Item(strU("DEC582")))->Item(strU("CONTADOR"))->lngValor();
        Teclear(strU("<Alt+C>"));
    });
    const FocoAlAbrir focoDeclaraciones = focoTecleado(*frmPrincipal, "TecleoAlAbrir_lista_declaraciones", "<Down><Alt+M>");
    Procesar();
    EXPECT_EQ(focoDeclaraciones.strControl, strU("grdDEclaraciones"));
    EXPECT_EQ(lngAbierta, 5);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// A new return from the return list by keys: the period dialog opens with the focus in the year, Tab and
// Down choose the next quarter and Alt+A takes it; the entry window opens with the focus in its first
// amount, where the figure typed at once is stored by Alt+A.
TEST_F(TecleoAlAbrir, UnaDeclaracionNuevaConSuPeriodo) {
    frmPrincipal->ListaDeclaraciones(objDeclarante(strU("22222222J")), objDeclaracion(2006, strU("1T"), 3));
    QPointer<programa::F_DECLARACION_LISTA> frmLista = frmListaDeclaraciones();
    ASSERT_TRUE(frmLista);
    FocoAlAbrir focoPeriodo, focoEntrada;
    Guion(*guion, {Mirar("F_PERIODO", [&](QDialog& p_dlg) {
              EXPECT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
              focoPeriodo = focoTecleado(p_dlg, "TecleoAlAbrir_F_PERIODO_alta", "<Tab><Down><Alt+A>");
          })});
    CuandoSeAbra(fnEntrada(), [&](QWidget& p_frm) {
        focoEntrada = focoTecleado(*p_frm.window(), "TecleoAlAbrir_F_DECLARACION582_alta", "1000<Alt+A>");
    });
    Teclear(strU("<Alt+N>"));
    Procesar();
    EXPECT_EQ(focoPeriodo, (FocoAlAbrir{strU("CboEjercicio"), strU("2006"), {}}));
    EXPECT_EQ(focoEntrada, (FocoAlAbrir{strU("txt_1"), {}, {}}));
    EXPECT_EQ(lstDeclaraciones(strU("22222222J")), (QList<Fila>{{2006, strU("1T"), 3}, {2006, strU("3T"), 4}}));
    EXPECT_EQ(strColumna("SELECT GP1_RENDIMIENTO FROM [DECLARACION 582] WHERE CONTADOR = 4"), strU("1000"));
    EXPECT_EQ(intDesatendidas(), 0);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// A stored return moved to another quarter by keys in the period dialog it opens with.
TEST_F(TecleoAlAbrir, OtroPeriodo) {
    frmPrincipal->ListaDeclaraciones(objDeclarante(strU("22222222J")), objDeclaracion(2006, strU("1T"), 3));
    QPointer<programa::F_DECLARACION_LISTA> frmLista = frmListaDeclaraciones();
    ASSERT_TRUE(frmLista);
    FocoAlAbrir focoPeriodo;
    Guion(*guion, {Mirar("F_PERIODO", [&](QDialog& p_dlg) {
              EXPECT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
              focoPeriodo = focoTecleado(p_dlg, "TecleoAlAbrir_F_PERIODO_cambio", "<Tab><Down><Alt+A>");
          })});
    Teclear(strU("<Alt+P>"));
    Procesar();
    EXPECT_EQ(focoPeriodo, (FocoAlAbrir{strU("CboEjercicio"), strU("2006"), {}}));
    EXPECT_EQ(lstDeclaraciones(strU("22222222J")), (QList<Fila>{{2006, strU("2T"), 3}}));
    EXPECT_EQ(intDesatendidas(), 0);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// The NIF dialog opens with the filer's NIF in its box: a NIF typed at once replaces it and Alt+A stores it.
TEST_F(TecleoAlAbrir, OtroNif) {
    FocoAlAbrir focoNif;
    bool booListaAbierta = false;
    CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        booListaAbierta = true;
        Teclear(strU("<Down>"));
        Guion(*guion, {Mirar("F_NIF", [&](QDialog& p_dlg) {
                  EXPECT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
                  focoNif = focoTecleado(p_dlg, "TecleoAlAbrir_F_NIF", "12345678Z<Alt+A>");
              })});
        QTest::mouseClick(p_frmLista.findChild<QPushButton*>(strU("cmd_5")), Qt::LeftButton);
        Procesar();
    });
    soporte_menus::Elegir(*frmPrincipal, {"MnuDeclarante_0", "MnuDec_1"},
                          {"the filer list opened", [&] { return booListaAbierta; }});
    Procesar();
    EXPECT_EQ(focoNif, (FocoAlAbrir{strU("Txt_0"), strU("22222222J"), strU("22222222J")}));
    EXPECT_EQ(strColumna("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF"),
              strU("11111111H|ANDER\n12345678Z|BEGOÑA"));
    EXPECT_EQ(intDesatendidas(), 0);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// A new filer by keys alone: its window opens with the focus in the NIF box; each field typed and left by
// Enter, the province taken from its pick list (F4 there, which opens with the focus in its grid; its
// beginning typed and Enter), and the filer stored by Alt+A.
TEST_F(TecleoAlAbrir, UnDeclaranteNuevo) {
    FocoAlAbrir focoDeclarante, focoLista;
    bool booListaAbierta = false;
    CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        booListaAbierta = true;
        CuandoSeAbra(frmDeclaranteLista, [&](QWidget& p_frm) {
            Guion(*guion, {Mirar("F_LISTA", [&](QDialog& p_dlg) {
                      EXPECT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
                      focoLista = focoTecleado(p_dlg, "TecleoAlAbrir_F_LISTA", "zar<Return>");
                  })});
            focoDeclarante = focoTecleado(p_frm, "TecleoAlAbrir_F_DECLARANTE_alta",
                                          "12345678Z<Return>GARCIA LOPEZ ANA<Return>CL<Return>MAYOR<Return>7<Return>"
                                          "<Return><Return><Return><Return><F4>");
            ReactivarDueno(p_frm);
            Teclear(strU("<Return>BILBAO<Return>48001<Return>944000000<Return>COMERCIO<Return>2095<Return>0611<Return>"
                         "06<Return>1234567890<Alt+A>"));
        });
        QTest::mouseClick(p_frmLista.findChild<QPushButton*>(strU("cmd_0")), Qt::LeftButton);
        Procesar();
    });
    soporte_menus::Elegir(*frmPrincipal, {"MnuDeclarante_0", "MnuDec_1"},
                          {"the filer list opened", [&] { return booListaAbierta; }});
    Procesar();
    EXPECT_EQ(focoDeclarante, (FocoAlAbrir{strU("txt_0"), {}, {}}));
    EXPECT_EQ(focoLista.strControl, strU("grdLista"));
    EXPECT_EQ(strColumna("SELECT NIF, NOMBRE, SIGLAS, CALLE, PORTAL, PROVINCIA, PRO_COD, MUNICIPIO, CP "
                         "FROM PERSONAS WHERE NIF = '12345678Z'"),
              strU("12345678Z|GARCIA LOPEZ ANA|CL|MAYOR|7|ZARVIA|48|BILBAO|48001"));
    EXPECT_EQ(strColumna("SELECT ENTIDAD, SUCURSAL, DC, CUENTA FROM DECLARANTES WHERE NIF = '12345678Z'"),
              strU("2095|0611|06|1234567890"));
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

}  // namespace
