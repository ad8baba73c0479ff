#pragma once

// The main window after the real start-up on a copy of the installation, with two filers and a return of
// the second, for the tests that work the filer list and the return list inside it.

#include "soporte_lista_declaraciones.h"

#include "plataforma/BaseSqlite.h"
#include "programa/F_DECLARANTE_LISTA.h"
#include "programa/Mdi.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace soporte_lista_declaraciones {

// The filer list and the return list in the main window after the real start-up.
class DesdeLaListaDeDeclarantes : public ProgramaConDeclaraciones {
protected:
    void SetUp() override {
        ASSERT_TRUE(inst.booValida());
        frmPrincipal = qobject_cast<programa::Mdi*>(programa::QH582_MAIN::Main());
        ASSERT_TRUE(frmPrincipal) << strCajas(*registro).toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmPrincipal));
        ASSERT_TRUE(QTest::qWaitFor([this] { return guion->lstNombres().contains(strU("F_ESCUDO")); }, soporte_pruebas::kMsGuardaCuelgue));
        registro->Limpiar();
        ASSERT_NO_FATAL_FAILURE(AltaDeclarante("11111111H", "ANDER"));
        ASSERT_NO_FATAL_FAILURE(AltaDeclarante("22222222J", "BEGOÑA"));
        ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("22222222J", 2006, "1T", 3));
    }
    void TearDown() override {
        if (frmPrincipal) delete frmPrincipal.data();
        ProgramaConDeclaraciones::TearDown();
    }
    qint64 lngBloqueos(const char* p_szValor) const {
        plataforma::ConexionSqlite db;
        plataforma::SentenciaSqlite sen;
        if (!db.booAbrir(inst.strFichero(strU("QH582N05.MDB"))) ||
            !db.booPreparar(strU("SELECT COUNT(*) FROM BLOQUEOS WHERE OBJETO = 'DECLARANTE' AND VALOR LIKE ?1"), &sen))
            return -1;
        sen.booEnlazarTexto(1, strU(p_szValor));
        return sen.booPaso() ? sen.lngEntero(0) : -1;
    }
    // Runs p_fn once the filer list is loaded, inside the main window's wait for it, and closes the list
    // afterwards if p_fn left it open, so that the wait always ends.
    void CuandoLaListaEste(std::function<void(programa::F_DECLARANTE_LISTA&)> p_fn) {
        auto* pReloj = new QTimer(frmPrincipal);
        QObject::connect(pReloj, &QTimer::timeout, pReloj, [pReloj, this, p_fn] {
            QPointer<programa::F_DECLARANTE_LISTA> frmLista;
            for (auto* p : frmPrincipal->findChildren<programa::F_DECLARANTE_LISTA*>())
                if (p->booActivo) frmLista = p;
            // Loaded, and not in the middle of a reload, which disables every control.
            if (!frmLista || frmLista->findChild<QLabel*>(strU("lblTitulo_0"))->text().endsWith(u'_') ||
                !frmLista->findChild<QPushButton*>(strU("cmd_0"))->isEnabled())
                return;
            pReloj->stop();
            pReloj->deleteLater();
            p_fn(*frmLista);
            if (frmLista && !frmLista->isHidden()) frmLista->close();
        });
        pReloj->start(5);
    }
    static void Procesar() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, programa::FabricaMdi> fabricaMdi;
    QPointer<programa::Mdi> frmPrincipal;
};

}  // namespace soporte_lista_declaraciones
