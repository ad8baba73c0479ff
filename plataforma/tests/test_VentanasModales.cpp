// The modal-window service: a script that works the window on screen in the user's order, nested
// windows included; the unattended answer with its line; the Qt loop; what a program installs.

#include "plataforma/VentanasModales.h"

#include "plataforma/DialogosFicheros.h"
#include "plataforma/EsperaProcesoQt.h"
#include "plataforma/Mensajes.h"
#include "plataforma/MensajesQt.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace plataforma;

namespace {

// A window with two buttons that close it and one that opens another window like it.
class DialogoPrueba : public QDialog {
public:
    DialogoPrueba(const QString& p_strNombre, const QString& p_strTitulo) {
        setObjectName(p_strNombre);
        setWindowTitle(p_strTitulo);
        auto* capa = new QVBoxLayout(this);
        for (const char* szBoton : {"cmdAceptar", "cmdCancelar", "cmdAbrir"}) {
            auto* boton = new QPushButton(QString::fromLatin1(szBoton), this);
            boton->setObjectName(QString::fromLatin1(szBoton));
            capa->addWidget(boton);
        }
        connect(Boton("cmdAceptar"), &QPushButton::clicked, this, &QDialog::accept);
        connect(Boton("cmdCancelar"), &QPushButton::clicked, this, [this]() {
            ++intCancelados;
            reject();
        });
        connect(Boton("cmdAbrir"), &QPushButton::clicked, this, [this]() {
            DialogoPrueba dlgHija(objectName() + QStringLiteral("_hija"), QString());
            intResultadoHija = dlgHija.intMostrar();
        });
    }
    QPushButton* Boton(const char* p_szNombre) { return findChild<QPushButton*>(QString::fromLatin1(p_szNombre)); }
    int intMostrar() {
        return intMostrarModal(
            *this, [this]() { Boton("cmdCancelar")->click(); }, QStringLiteral("Cancelar"));
    }
    void showEvent(QShowEvent* p_evento) override {
        ++intMostrada;
        QDialog::showEvent(p_evento);
    }

    int intMostrada = 0;
    int intCancelados = 0;
    int intResultadoHija = -1;
};

AccionVentana Pulsar(const char* p_szVentana, const char* p_szBoton) {
    return [p_szVentana, p_szBoton](QDialog& p_dlg) {
        ASSERT_EQ(p_dlg.objectName(), QString::fromLatin1(p_szVentana));
        auto* boton = p_dlg.findChild<QPushButton*>(QString::fromLatin1(p_szBoton));
        ASSERT_TRUE(boton);
        ASSERT_TRUE(boton->isVisible());
        QTest::mouseClick(boton, Qt::LeftButton);
    };
}

TEST(GuionVentanas, AccionesEnOrdenConVentanasAnidadas) {
    GuionVentanasEnUso guion;
    bool booVisibleAlActuar = false;
    guion->Actuar([&booVisibleAlActuar](QDialog& p_dlg) { booVisibleAlActuar = p_dlg.isVisible() && p_dlg.isModal(); });
    guion->Actuar(Pulsar("F_UNO", "cmdAbrir"));
    guion->Actuar(Pulsar("F_UNO_hija", "cmdAceptar"));  // taken by the window the click opened
    guion->Actuar(Pulsar("F_UNO", "cmdAceptar"));
    guion->Actuar(Pulsar("F_DOS", "cmdCancelar"));

    DialogoPrueba dlgUno(QStringLiteral("F_UNO"), QStringLiteral("Primera"));
    EXPECT_EQ(dlgUno.intMostrar(), QDialog::Accepted);
    EXPECT_TRUE(booVisibleAlActuar);
    EXPECT_EQ(dlgUno.intResultadoHija, QDialog::Accepted);
    EXPECT_FALSE(dlgUno.isVisible());
    DialogoPrueba dlgDos(QStringLiteral("F_DOS"), QStringLiteral("Segunda"));
    EXPECT_EQ(dlgDos.intMostrar(), QDialog::Rejected);
    EXPECT_EQ(dlgDos.intCancelados, 1);

    EXPECT_EQ(guion->lstNombres(), (QStringList{"F_UNO", "F_UNO_hija", "F_DOS"}));
    EXPECT_EQ(guion->Ventanas()[0].strTitulo, "Primera");
    EXPECT_EQ(guion->Ventanas()[2].strTitulo, "Segunda");
    EXPECT_EQ(guion->intDesatendidas(), 0);
    EXPECT_EQ(guion->lngAccionesPendientes(), 0);
}

// A window still open when the script runs out takes its unattended answer, and the test sees it; one
// that the answer leaves open is closed all the same.
TEST(GuionVentanas, SinGuionRespondeLaVentana) {
    GuionVentanasEnUso guion;
    guion->Actuar([](QDialog&) {});  // looks, does nothing
    DialogoPrueba dlg(QStringLiteral("F_UNO"), QStringLiteral("Primera"));
    EXPECT_EQ(dlg.intMostrar(), QDialog::Rejected);
    EXPECT_EQ(dlg.intCancelados, 1);
    EXPECT_FALSE(dlg.isVisible());

    DialogoPrueba dlgTerca(QStringLiteral("F_TERCA"), QString());
    EXPECT_EQ(intMostrarModal(
                  dlgTerca, []() {}, QStringLiteral("Nada")),
              QDialog::Rejected);
    EXPECT_FALSE(dlgTerca.isVisible());

    ASSERT_EQ(guion->Ventanas().size(), 2);
    EXPECT_TRUE(guion->Ventanas()[0].booDesatendida);
    EXPECT_EQ(guion->Ventanas()[0].strRespuesta, "Cancelar");
    EXPECT_EQ(guion->Ventanas()[1].strRespuesta, "Nada");
    EXPECT_EQ(guion->intDesatendidas(), 2);
}

// Without a user the window is never shown: its answer is given at once and written as one line, named
// by its title, or by its name where it has none.
TEST(VentanasDesatendidas, RespondenSinMostrarYEscribenUnaLinea) {
    QStringList lstLineas;
    const ServicioEnUso<IServicioVentanas, VentanasDesatendidas> servicio(
        [&lstLineas](const QString& p_str) { lstLineas.append(p_str); });
    DialogoPrueba dlg(QStringLiteral("F_RED"), QStringLiteral("Seleccione el tipo de\nInstalación"));
    EXPECT_EQ(intMostrarModal(
                  dlg, [&dlg]() { dlg.Boton("cmdAceptar")->click(); }, QStringLiteral("Continuar")),
              QDialog::Accepted);
    DialogoPrueba dlgSinTitulo(QStringLiteral("F_RUTA_BD"), QString());
    EXPECT_EQ(dlgSinTitulo.intMostrar(), QDialog::Rejected);
    EXPECT_EQ(dlgSinTitulo.intCancelados, 1);
    EXPECT_EQ(dlg.intMostrada + dlgSinTitulo.intMostrada, 0);
    EXPECT_EQ(lstLineas,
              (QStringList{"ventana: Seleccione el tipo de\\nInstalación: Continuar", "ventana: F_RUTA_BD: Cancelar"}));
}

// A window that its caller shows modeless and waits for: without a user it answers and is written as a
// modal window is, and its caller is told not to wait; the other services leave the waiting to it.
TEST(VentanasDesatendidas, UnaVentanaEsperadaRespondeYNoSeEspera) {
    QStringList lstLineas;
    QWidget ventana;
    ventana.setObjectName(QStringLiteral("F_IMPORTAR"));
    int intRespuestas = 0;
    {
        const ServicioEnUso<IServicioVentanas, VentanasDesatendidas> servicio(
            [&lstLineas](const QString& p_str) { lstLineas.append(p_str); });
        EXPECT_FALSE(ServicioVentanas().booEsperarVentana(ventana, [&] { ++intRespuestas; }, QStringLiteral("Salir")));
        ventana.setWindowTitle(QStringLiteral("Importación de datos"));
        EXPECT_FALSE(ServicioVentanas().booEsperarVentana(ventana, [&] { ++intRespuestas; }, QStringLiteral("Salir")));
    }
    EXPECT_EQ(intRespuestas, 2);
    EXPECT_EQ(lstLineas, (QStringList{"ventana: F_IMPORTAR: Salir", "ventana: Importación de datos: Salir"}));
    {
        const ServicioEnUso<IServicioVentanas, VentanasQt> servicio;
        EXPECT_TRUE(ServicioVentanas().booEsperarVentana(ventana, [&] { ++intRespuestas; }, QStringLiteral("Salir")));
    }
    {
        const ServicioEnUso<IServicioVentanas, GuionVentanas> servicio;
        EXPECT_TRUE(ServicioVentanas().booEsperarVentana(ventana, [&] { ++intRespuestas; }, QStringLiteral("Salir")));
    }
    EXPECT_EQ(intRespuestas, 2);
}

TEST(VentanasDesatendidas, SonElServicioPorDefecto) {
    std::unique_ptr<IServicioVentanas> anterior = InstalarServicioVentanas(nullptr);
    EXPECT_NE(dynamic_cast<VentanasDesatendidas*>(&ServicioVentanas()), nullptr);
    InstalarServicioVentanas(std::move(anterior));
}

// With a user the window runs its own loop until a button closes it.
TEST(VentanasQt, ExecHastaQueSeCierra) {
    const ServicioEnUso<IServicioVentanas, VentanasQt> servicio;
    DialogoPrueba dlg(QStringLiteral("F_UNO"), QStringLiteral("Primera"));
    bool booAbierta = false;
    QTimer::singleShot(0, &dlg, [&]() {
        booAbierta = dlg.isVisible() && QApplication::activeModalWidget() == &dlg;
        dlg.Boton("cmdAceptar")->click();
    });
    EXPECT_EQ(dlg.intMostrar(), QDialog::Accepted);
    EXPECT_TRUE(booAbierta);
    EXPECT_EQ(dlg.intCancelados, 0);
}

// The tests run on the offscreen platform: a program there has no user, and installs the services that
// answer by themselves.
TEST(VentanasModales, ProgramaSinUsuarioInstalaLosDesatendidos) {
    EXPECT_TRUE(booSinUsuario());
    std::unique_ptr<IServicioMensajes> mensajesAnterior = InstalarServicioMensajes(nullptr);
    std::unique_ptr<IServicioVentanas> ventanasAnterior = InstalarServicioVentanas(nullptr);
    std::unique_ptr<IDialogosFicheros> dialogosAnterior = InstalarDialogosFicheros(std::make_unique<DialogosFicherosQt>());
    std::unique_ptr<IEsperaProceso> esperaAnterior = InstalarEsperaProceso(nullptr);
    InstalarServiciosVentanas();
    EXPECT_NE(dynamic_cast<MensajesDesatendidos*>(&ServicioMensajes()), nullptr);
    EXPECT_NE(dynamic_cast<VentanasDesatendidas*>(&ServicioVentanas()), nullptr);
    EXPECT_NE(dynamic_cast<DialogosFicherosDesatendidos*>(&DialogosFicheros()), nullptr);
    // A run without a user waits for the programs it starts as one with a user does.
    EXPECT_NE(dynamic_cast<EsperaProcesoQt*>(&Servicio<IEsperaProceso>::EnUso()), nullptr);
    InstalarEsperaProceso(std::move(esperaAnterior));
    InstalarServicioMensajes(std::move(mensajesAnterior));
    InstalarServicioVentanas(std::move(ventanasAnterior));
    InstalarDialogosFicheros(std::move(dialogosAnterior));
}

}  // namespace
