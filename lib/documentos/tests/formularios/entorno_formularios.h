#pragma once

// A run of one document for the section forms' tests: a copy of the test installation, the run's
// managers started on it, the clock fixed, the boxes recorded and the windows scripted.

#include "documentos/tests/entorno_documentos.h"

#include "documentos/PRINCIPAL.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/VentanasModales.h"
#include "programa/tests/acciones_ventanas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace pruebas_formularios {

using soporte_pruebas::strU;

template <typename C>
struct Ejecucion {
    pruebas_documentos::Instalacion inst;
    plataforma::RegistroMensajesEnUso msg;
    plataforma::GuionVentanasEnUso guion;
    plataforma::ServicioEnUso<plataforma::IReloj, plataforma::RelojFijo> reloj{QDateTime(QDate(2006, 3, 15), QTime(10, 0))};
    C ctl;

    // The run's managers on the copy; the next document's key is 1.
    bool booIniciar() {
        ctl.lngSecuencia(1);
        return inst.booValida() && pruebas_documentos::booIniciar(ctl.Var(), inst) && msg->Count() == 0;
    }
    ~Ejecucion() { documentos::PRINCIPAL::LiberarObjetosGlobales(ctl.Var()); }

    void Hoy(int p_intAnio) { reloj->Fijar(QDateTime(QDate(p_intAnio, 3, 15), QTime(10, 0))); }
    bool booSql(const QString& p_strSQL) { return inst.booEjecutar(p_strSQL); }
    QString strValor(const QString& p_strSQL) { return inst.strValor(p_strSQL); }
    void Actuar(std::initializer_list<plataforma::AccionVentana> p_lst) { acciones_ventanas::Guion(*guion, p_lst); }
};

inline QString Titulos(plataforma::RegistroMensajesEnUso& p_msg) {
    return soporte_pruebas::lstTitulos(p_msg).join(QStringLiteral(" | "));
}

// Makes the window the active one, so that the focus moves between its controls as on screen.
inline plataforma::AccionVentana Activar() {
    return [](QDialog& p_dlg) {
        p_dlg.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&p_dlg));
    };
}

// Any step on the window on screen.
inline plataforma::AccionVentana Hacer(std::function<void(QDialog&)> p_fn) { return p_fn; }

template <typename T>
T* Control(QDialog& p_dlg, const char* p_szNombre) {
    T* p = p_dlg.findChild<T*>(QString::fromLatin1(p_szNombre));
    EXPECT_TRUE(p) << p_szNombre;
    return p;
}

inline QStringList lstEntradas(const QComboBox* p_cbo) {
    QStringList lst;
    for (int i = 0; p_cbo && i < p_cbo->count(); ++i) lst << p_cbo->itemText(i);
    return lst;
}

// Picks an entry of a drop-down list with the arrow keys, as a user would.
inline void Elegir(QComboBox* p_cbo, const QString& p_strTexto) {
    ASSERT_TRUE(p_cbo);
    const int intDestino = p_cbo->findText(p_strTexto, Qt::MatchExactly);
    ASSERT_GE(intDestino, 0) << p_strTexto.toStdString();
    p_cbo->setFocus();
    while (p_cbo->currentIndex() < intDestino) QTest::keyClick(p_cbo, Qt::Key_Down);
    while (p_cbo->currentIndex() > intDestino) QTest::keyClick(p_cbo, Qt::Key_Up);
}

// A click on a check box's square, where it takes the click whatever the width of its text.
inline void Tildar(QAbstractButton* p_chk) {
    ASSERT_TRUE(p_chk);
    QTest::mouseClick(p_chk, Qt::LeftButton, {}, QPoint(6, p_chk->height() / 2));
}

// A picture of the window in the build folder, named after the window and the language.
inline plataforma::AccionVentana Foto(const QString& p_strNombre) {
    return [p_strNombre](QDialog& p_dlg) {
        const QString strRuta = QStringLiteral(DIR_ARTEFACTOS "/") + p_strNombre + QStringLiteral(".png");
        EXPECT_TRUE(p_dlg.grab().save(strRuta)) << strRuta.toStdString();
    };
}

}  // namespace pruebas_formularios
