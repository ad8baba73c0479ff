/*
 * Follows the start-up window from creation to unloading: texts are set through its methods and
 * read back from its labels by object name. One test gets the window from the manager and checks
 * its defaults, layout, position and picture; the other builds it directly and sets texts before
 * showing it.
 */
#include "gestor_pantallas/F_INICIO.h"

#include "gestor_pantallas/clsGestorPantallas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using gestor_pantallas::F_INICIO;

namespace {

// A missing label yields a marker text, so the comparison fails readably instead of crashing on a
// null pointer.
QString strEtiqueta(F_INICIO& p_Form, const char* p_strNombre) {
    QLabel* p = p_Form.findChild<QLabel*>(p_strNombre);
    return p ? p->text() : QStringLiteral("<no está>");
}

TEST(F_INICIO, TextosYProgreso) {
    std::unique_ptr<F_INICIO> pForm;
    // The manager is a temporary that is gone after this statement, so the window must live on
    // without it.
    gestor_pantallas::clsGestorPantallas().ObtenerPantallaInicio(pForm);
    ASSERT_TRUE(pForm);
    EXPECT_FALSE(pForm->isVisible());
    EXPECT_EQ(pForm->strCaption(), QStringLiteral("Zarviako Tenru Oltandia"));
    EXPECT_EQ(pForm->strAplicacion(), QString());
    EXPECT_EQ(pForm->strEjercicio(), QString());

    // The carriage returns must not reach the label: three lines, the middle one blank, plus the
    // year make "Pago Fraccionado\n\nModelo 582\n2006".
    pForm->strAplicacion("Pago Fraccionado\r\n\r\nModelo 582");
    pForm->strEjercicio("2006");
    pForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pForm.get()));
    EXPECT_TRUE(pForm->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(strEtiqueta(*pForm, "lblCaption"), QStringLiteral("Zarviako Tenru Oltandia"));
    // Each line of the application text on its own, the year on the line after them.
    EXPECT_EQ(strEtiqueta(*pForm, "lblAplicacion"), QStringLiteral("Pago Fraccionado\n\nModelo 582\n2006"));
    EXPECT_EQ(strEtiqueta(*pForm, "lblMensaje"), QString::fromUtf8("Iniciando Aplicación ..."));
    const QRect rectPantalla = pForm->screen()->geometry();
    EXPECT_EQ(pForm->pos(), QPoint((rectPantalla.width() - pForm->width()) / 2,
                                   (rectPantalla.height() - pForm->height()) / 2));
    EXPECT_EQ(pForm->size(), QSize(293, 327));

    // The window adds the " ..." itself, so callers pass the bare text.
    pForm->strMensaje("Cargando el gestor de objetos");
    EXPECT_EQ(strEtiqueta(*pForm, "lblMensaje"), QStringLiteral("Cargando el gestor de objetos ..."));

    // The picture of the window, kept beside the tests of the build to be looked at.
    const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(QStringLiteral("F_INICIO.png"));
    // save() returns false if the folder cannot be written, which ends the test here.
    ASSERT_TRUE(pForm->grab().save(strRuta));
    EXPECT_TRUE(QFileInfo::exists(strRuta));

    // Unloading hides the window but does not destroy it; pForm still owns it and can be asked.
    pForm->Descargar();
    EXPECT_FALSE(pForm->isVisible());
}

// Another top line can be given before the window is first shown.
TEST(F_INICIO, OtraCabecera) {
    F_INICIO objForm;
    objForm.strCaption("Otra cabecera");
    objForm.strMensaje("Abriendo base de datos de lectura");
    EXPECT_EQ(strEtiqueta(objForm, "lblCaption"), QStringLiteral("Otra cabecera"));
    EXPECT_EQ(strEtiqueta(objForm, "lblMensaje"), QStringLiteral("Abriendo base de datos de lectura ..."));
    objForm.show();
    // Showing the window must not put the initial message back over one set earlier.
    EXPECT_EQ(strEtiqueta(objForm, "lblMensaje"), QStringLiteral("Abriendo base de datos de lectura ..."));
}

}  // namespace
