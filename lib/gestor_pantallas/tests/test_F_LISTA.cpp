#include "gestor_pantallas/F_LISTA.h"

#include "gestor_pantallas/clsAdaptadorRejilla.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "plataforma/VentanasModales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <functional>
#include <string>

using gestor_pantallas::F_LISTA;
using soporte_pruebas::strU;

namespace {

almacen::ListaFilas colLista(std::initializer_list<std::array<const char*, 3>> p_items) {
    almacen::ListaFilas col;
    for (const auto& item : p_items) {
        almacen::FilaDatos fila;
        fila.Add(strU(item[0]), "CODIGO");
        fila.Add(strU(item[1]), "DES_CAS");
        fila.Add(strU(item[2]), "DES_EUS");
        col.Add(std::move(fila), "K_" + strU(item[0]));
    }
    return col;
}

const almacen::ListaFilas kProvincias = colLista({{"48", "Bizkaia", "Bizkaia"},
                                                       {"1", "Álava", "Araba"},
                                                       {"20", "Gipuzkoa", "Gipuzkoa"},
                                                       {"10", "Cáceres", "Caceres"},
                                                       {"9", "Burgos", "Burgos"},
                                                       {"100", "Extranjero", "Atzerria"}});

// Runs the action on the pick list once it is shown modally; the action closes it.
void AlMostrarse(std::function<void(F_LISTA&)> p_fnAccion) {
    auto* pTemporizador = new QTimer(qApp);
    auto intIntentos = std::make_shared<int>(0);
    QObject::connect(pTemporizador, &QTimer::timeout, [pTemporizador, intIntentos, p_fnAccion] {
        auto* pLista = qobject_cast<F_LISTA*>(QApplication::activeModalWidget());
        if (!pLista && ++*intIntentos < 500) return;
        pTemporizador->stop();
        pTemporizador->deleteLater();
        if (pLista) p_fnAccion(*pLista);
    });
    pTemporizador->start(10);
}

QStringList lstColumna(F_LISTA& p_Lista, int p_intColumna) {
    QTableWidget& grd = *p_Lista.findChild<QTableWidget*>("grdLista");
    QStringList lst;
    for (int i = 0; i < grd.rowCount(); ++i) lst << (grd.item(i, p_intColumna) ? grd.item(i, p_intColumna)->text() : "");
    return lst;
}

// A user's double click: the first press selects the cell, the second one opens it.
void DobleClic(QTableWidget& p_grd, int p_intFila, int p_intColumna) {
    const QPoint pos = p_grd.visualItemRect(p_grd.item(p_intFila, p_intColumna)).center();
    QTest::mouseClick(p_grd.viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseDClick(p_grd.viewport(), Qt::LeftButton, {}, pos);
}

template <typename T>
T* hijo(F_LISTA& p_Lista, const char* p_strNombre) {
    T* p = p_Lista.findChild<T*>(p_strNombre);
    EXPECT_NE(p, nullptr) << p_strNombre;
    return p;
}

TEST(F_LISTA, OrdenaLosCodigosComoNumerosYAceptaLaPrimeraFila) {
    // The list runs its own loop, which the test works from a timer.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    F_LISTA lista;
    lista.Lista(kProvincias);
    QStringList lstCodigos, lstPorDescripcion;
    AlMostrarse([&](F_LISTA& l) {
        lstCodigos = lstColumna(l, 0);
        hijo<QRadioButton>(l, "opt_1")->click();
        lstPorDescripcion = lstColumna(l, 1);
        hijo<QRadioButton>(l, "opt_0")->click();
        hijo<QPushButton>(l, "cmd_0")->click();
    });
    lista.MostrarModal();
    EXPECT_EQ(lstCodigos, (QStringList{"1", "9", "10", "20", "48", "100"}));
    EXPECT_EQ(lstPorDescripcion, (QStringList{"Álava", "Bizkaia", "Burgos", "Cáceres", "Extranjero", "Gipuzkoa"}));
    EXPECT_TRUE(lista.booAceptar());
    EXPECT_EQ(lista.strCodigo(), "1");
    EXPECT_EQ(lista.strDescripcion(), "Álava");
}

TEST(F_LISTA, NumerosAntesQueTextos) {
    // The list runs its own loop, which the test works from a timer.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    F_LISTA lista;
    lista.Lista(colLista({{"B", "b", "b"}, {"100", "c", "c"}, {"a", "a", "a"}, {"9", "d", "d"}, {"10", "e", "e"}}));
    QStringList lstCodigos;
    AlMostrarse([&](F_LISTA& l) {
        lstCodigos = lstColumna(l, 0);
        l.reject();
    });
    lista.MostrarModal();
    EXPECT_EQ(lstCodigos, (QStringList{"9", "10", "100", "a", "B"}));
}

TEST(F_LISTA, CancelarEscYCierreNoDevuelvenNada) {
    // The list runs its own loop, which the test works from a timer.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    const std::pair<const char*, std::function<void(F_LISTA&)>> kFormas[] = {
        {"botón cancelar", [](F_LISTA& l) { hijo<QPushButton>(l, "cmd_1")->click(); }},
        {"Esc", [](F_LISTA& l) { QTest::keyClick(&l, Qt::Key_Escape); }},
        {"cierre de la ventana", [](F_LISTA& l) { l.close(); }},
    };
    for (const auto& [strForma, fnCerrar] : kFormas) {
        SCOPED_TRACE(strForma);
        F_LISTA lista;
        lista.Lista(kProvincias);
        AlMostrarse([&, fn = fnCerrar](F_LISTA& l) {
            hijo<QTableWidget>(l, "grdLista")->selectRow(3);
            fn(l);
        });
        lista.MostrarModal();
        EXPECT_FALSE(lista.booAceptar());
        EXPECT_EQ(lista.strCodigo(), "");
        EXPECT_EQ(lista.strDescripcion(), "");
        EXPECT_FALSE(lista.isVisible());
    }
}

TEST(F_LISTA, EnterYDobleClicAceptanLaFilaSeleccionada) {
    // The list runs its own loop, which the test works from a timer.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    const std::pair<const char*, std::function<void(F_LISTA&)>> kFormas[] = {
        {"Enter", [](F_LISTA& l) {
             QTableWidget& grd = *hijo<QTableWidget>(l, "grdLista");
             grd.setFocus();
             QTest::keyClick(&grd, Qt::Key_Down);
             QTest::keyClick(&grd, Qt::Key_Down);
             QTest::keyClick(&grd, Qt::Key_Return);
         }},
        {"doble clic", [](F_LISTA& l) {
             DobleClic(*hijo<QTableWidget>(l, "grdLista"), 2, 1);
         }},
    };
    for (const auto& [strForma, fnAceptar] : kFormas) {
        SCOPED_TRACE(strForma);
        F_LISTA lista;
        lista.Lista(kProvincias);
        AlMostrarse([fn = fnAceptar](F_LISTA& l) {
            fn(l);
            if (l.isVisible()) l.reject();
        });
        lista.MostrarModal();
        EXPECT_TRUE(lista.booAceptar());
        EXPECT_EQ(lista.strCodigo(), "10");
        EXPECT_EQ(lista.strDescripcion(), "Cáceres");
    }
}

// Keys typed on the list, in words: "<Fin>", "<Inicio>", "<pausa>" (longer than a typing run) or a text
// (ASCII or Latin-1 letters).
void Teclear(QWidget& p_w, const QString& p_strTeclas) {
    for (const QString& strPalabra : p_strTeclas.split(u' ', Qt::SkipEmptyParts)) {
        if (strPalabra == "<Fin>")
            QTest::keyClick(&p_w, Qt::Key_End);
        else if (strPalabra == "<Inicio>")
            QTest::keyClick(&p_w, Qt::Key_Home);
        else if (strPalabra == "<pausa>")
            QTest::qWait(QApplication::keyboardInputInterval() + 100);
        else
            for (const QChar c : strPalabra) {
                // QTest types ASCII alone; a letter of Latin-1's upper half is the key of its capital.
                if (c.unicode() < 0x80)
                    QTest::keyClick(&p_w, c.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, &p_w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
            }
    }
}

// Places whose beginnings need accents folded and ñ kept apart from n; in code order: 1 Álava,
// 2 Albacete, 9 Burgos, 10 Cáceres, 12 Castellón, 20 Gipuzkoa, 31 Navarra, 32 Ñuñoa, 41 Nules,
// 48 Bizkaia, 100 Extranjero.
const almacen::ListaFilas kLugares = colLista({{"48", "Bizkaia", "Bizkaia"},
                                               {"1", "Álava", "Araba"},
                                               {"12", "Castellón", "Castello"},
                                               {"20", "Gipuzkoa", "Gipuzkoa"},
                                               {"41", "Nules", "Nules"},
                                               {"10", "Cáceres", "Caceres"},
                                               {"2", "Albacete", "Albacete"},
                                               {"32", "Ñuñoa", "Ñuñoa"},
                                               {"9", "Burgos", "Burgos"},
                                               {"31", "Navarra", "Nafarroa"},
                                               {"100", "Extranjero", "Atzerria"}});

// The name of a widget, or what stands for none, for a failure message.
std::string strNombre(const QWidget* p_w) {
    if (!p_w) return "no widget";
    return p_w->objectName().isEmpty() ? p_w->metaObject()->className() : p_w->objectName().toStdString();
}

TEST(F_LISTA, LetrasInicioYFinMuevenLaFilaActual) {
    // The list runs its own loop, which the test works from a timer.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    const struct {
        const char* szTeclas;
        const char* szCodigo;
    } kCasos[] = {
        {"<Fin>", "100"},
        {"<Fin> <Inicio>", "1"},
        {"b", "9"},             // the first row that begins so
        {"bi", "48"},           // letters typed together make one beginning
        {"GI", "20"},           // without regard to case
        {"al", "1"},            // nor to accents: Álava before Albacete
        {"ca", "10"},           // Cáceres before Castellón
        {"BÍ", "48"},           // an accent typed where the row has none
        {"ñ", "32"},            // ñ is not n: Navarra comes first
        {"nu", "41"},           // n is not ñ: Ñuñoa comes first
        {"48", "48"},           // no description begins so: the code does
        {"gx", "20"},           // a beginning that no row has leaves the row
        {"b <pausa> g", "20"},  // after a pause a new beginning
        {"<Fin> ex <Inicio> b", "9"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szTeclas);
        F_LISTA lista;
        lista.Lista(kLugares);
        bool booSoloSuFila = false;
        AlMostrarse([&](F_LISTA& l) {
            QTableWidget& grd = *hijo<QTableWidget>(l, "grdLista");
            // The focus goes to the first control once the list is active, which may come after it is shown.
            EXPECT_TRUE(QTest::qWaitFor([&] { return l.focusWidget() != nullptr; }, soporte_pruebas::kMsGuardaCuelgue))
                << "the list never set its focus";
            EXPECT_EQ(l.focusWidget(), &grd) << "the focus is on " << strNombre(l.focusWidget());
            Teclear(grd, strU(c.szTeclas));
            const QList<QTableWidgetItem*> lstSeleccion = grd.selectedItems();
            booSoloSuFila = lstSeleccion.size() == grd.columnCount() &&
                            std::all_of(lstSeleccion.begin(), lstSeleccion.end(),
                                        [&](QTableWidgetItem* p) { return p->row() == grd.currentRow(); });
            QTest::keyClick(&grd, Qt::Key_Return);
            if (l.isVisible()) l.reject();
        });
        lista.MostrarModal();
        EXPECT_TRUE(lista.booAceptar());
        EXPECT_EQ(lista.strCodigo(), strU(c.szCodigo));
        EXPECT_TRUE(booSoloSuFila);
    }
}

TEST(F_LISTA, ListaVaciaDejaUnaFilaSinPoderAceptar) {
    // The list runs its own loop, which the test works from a timer.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    F_LISTA lista;
    int intFilas = -1;
    bool booAceptarHabilitado = true, booListaHabilitada = true;
    AlMostrarse([&](F_LISTA& l) {
        intFilas = hijo<QTableWidget>(l, "grdLista")->rowCount();
        booAceptarHabilitado = hijo<QPushButton>(l, "cmd_0")->isEnabled();
        booListaHabilitada = hijo<QTableWidget>(l, "grdLista")->isEnabled();
        QTest::keyClick(&l, Qt::Key_Return);  // nothing to accept
        if (l.isVisible()) hijo<QPushButton>(l, "cmd_1")->click();
    });
    lista.MostrarModal();
    EXPECT_EQ(intFilas, 1);
    EXPECT_FALSE(booAceptarHabilitado);
    EXPECT_FALSE(booListaHabilitada);
    EXPECT_FALSE(lista.booAceptar());
    EXPECT_EQ(lista.strCodigo(), "");
}

TEST(F_LISTA, TextosPorIdiomaYOpcionesOcultas) {
    // The list runs its own loop, which the test works from a timer.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    struct Caso {
        const char* strIdioma;
        const char* strOpcion1;
        const char* strOpcion2;
        bool booOrdenable;
        QStringList lstTextos;  // title, accept, cancel, option 1, option 2, first description
    };
    const Caso kCasos[] = {
        {"C", "", "   ", true,
         {" Zarviako Tenru Oltandia", "&Aceptar", "&Cancelar", "Ordenar por código", "Ordenar por descripción", "Álava"}},
        {"E", "  ", "Izenaren arabera", true,
         {" Zarviako Tenru Oltandia", "&Onartu", "&Utzi", "Ordenatu kodearen arabera", "Izenaren arabera", "Araba"}},
        {"x", "Por código", "", false,
         {" Zarviako Tenru Oltandia", "&Aceptar", "&Cancelar", "Por código", "Ordenar por descripción", "Álava"}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strIdioma);
        F_LISTA lista;
        lista.strIdioma(c.strIdioma);
        lista.strDescripcionOption1(strU(c.strOpcion1));
        lista.strDescripcionOption2(strU(c.strOpcion2));
        lista.booOrdenable(c.booOrdenable);
        lista.Lista(kProvincias);
        QStringList lstTextos, lstCodigos;
        bool booOpcionesVisibles = false;
        AlMostrarse([&](F_LISTA& l) {
            lstTextos = QStringList{l.windowTitle(), hijo<QPushButton>(l, "cmd_0")->text(),
                                    hijo<QPushButton>(l, "cmd_1")->text(), hijo<QRadioButton>(l, "opt_0")->text(),
                                    hijo<QRadioButton>(l, "opt_1")->text(), lstColumna(l, 1).value(0)};
            booOpcionesVisibles = hijo<QRadioButton>(l, "opt_0")->isVisible() && hijo<QRadioButton>(l, "opt_1")->isVisible();
            lstCodigos = lstColumna(l, 0);
            l.reject();
        });
        lista.MostrarModal();
        EXPECT_EQ(lstTextos, c.lstTextos);
        EXPECT_EQ(booOpcionesVisibles, c.booOrdenable);
        // Sorted by code even without the options.
        EXPECT_EQ(lstCodigos.value(0), "1");
    }
}

TEST(F_LISTA, AnchoDeLaDescripcion) {
    // The list runs its own loop, which the test works from a timer.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    const QString strLarga = QString(80, 'W');
    for (const QString& strDescripcion : {QStringLiteral("Corta"), strLarga}) {
        SCOPED_TRACE(strDescripcion.size());
        F_LISTA lista;
        almacen::ListaFilas col = colLista({{"1", "x", "x"}});
        *col.Item(1)->Item("DES_CAS") = strDescripcion;
        lista.Lista(col);
        qint32 lngAncho = 0;
        qint32 lngMedida = 0;
        AlMostrarse([&](F_LISTA& l) {
            QTableWidget& grd = *hijo<QTableWidget>(l, "grdLista");
            lngAncho = gestor_pantallas::clsAdaptadorRejilla(&grd).lngColWidth(1);
            lngMedida = qRound(QFontMetricsF(grd.font()).horizontalAdvance(strDescripcion.toUpper()) * 1440 /
                               grd.logicalDpiX());
            l.reject();
        });
        lista.MostrarModal();
        // One pixel is 1440 / dpi twips.
        EXPECT_NEAR(lngAncho, std::max(3500, lngMedida), 16);
    }
}

// The window takes the size asked for, and the list and the buttons follow it.
TEST(F_LISTA, TamanoPedidoYControlesQueLoSiguen) {
    // The list runs its own loop, which the test works from a timer.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    F_LISTA lista;
    lista.Lista(kProvincias);
    lista.lngAncho(7500);
    lista.lngAlto(4500);
    QSize tamVentana, tamLista;
    QPoint posAceptar, posOpcion;
    AlMostrarse([&](F_LISTA& l) {
        tamVentana = l.size();
        tamLista = hijo<QTableWidget>(l, "grdLista")->size();
        posAceptar = hijo<QPushButton>(l, "cmd_0")->pos();
        posOpcion = hijo<QRadioButton>(l, "opt_1")->pos();
        l.reject();
    });
    lista.MostrarModal();
    const int intDpi = lista.logicalDpiX();
    const QSize tamPedido(qRound(7500.0 * intDpi / 1440), qRound(4500.0 * intDpi / 1440));
    EXPECT_EQ(tamVentana, tamPedido);
    const QSize dif = tamPedido - QSize(364, 236);
    EXPECT_EQ(tamLista, QSize(351, 187) + dif);
    EXPECT_EQ(posAceptar, QPoint(198 + dif.width(), 200 + dif.height()));
    EXPECT_EQ(posOpcion, QPoint(8, 212 + dif.height()));
}

// The screen manager opens this window for its pick lists unless told otherwise.
TEST(F_LISTA, DesdeElGestorDePantallas) {
    // The list runs its own loop, which the test works from a timer.
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, plataforma::VentanasQt> ventanas;
    gestor_pantallas::clsGestorPantallas objPantallas;
    for (const bool booAceptar : {true, false}) {
        SCOPED_TRACE(booAceptar);
        QString strTitulo;
        AlMostrarse([&](F_LISTA& l) {
            strTitulo = l.windowTitle();
            QTableWidget& grd = *hijo<QTableWidget>(l, "grdLista");
            const int intFila = lstColumna(l, 0).indexOf("48");
            if (booAceptar)
                DobleClic(grd, intFila, 0);
            else
                QTest::keyClick(&l, Qt::Key_Escape);
        });
        QString strCodigo = "previo", strDescripcion = "previa";
        EXPECT_EQ(objPantallas.booDesplegarListaDescripciones(kProvincias, "E", strCodigo, strDescripcion, "", 0, 0, true,
                                                              "", ""),
                  booAceptar);
        EXPECT_EQ(strTitulo, " Zarviako Tenru Oltandia");
        EXPECT_EQ(strCodigo, booAceptar ? "48" : "");
        EXPECT_EQ(strDescripcion, booAceptar ? "Bizkaia" : "");
    }
}

}  // namespace
