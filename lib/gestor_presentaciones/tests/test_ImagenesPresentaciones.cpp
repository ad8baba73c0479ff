// The pictures of the windows: each size drawn, with something on it, and the pictures told apart; they
// are written under the build folder to be looked at.

#include "gestor_presentaciones/ImagenesPresentaciones.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

using namespace gestor_presentaciones::ImagenesPresentaciones;

namespace {

// The share of the square that the drawing covers.
double dblCubierto(const QImage& p_img) {
    int intOpacos = 0;
    for (int y = 0; y < p_img.height(); ++y)
        for (int x = 0; x < p_img.width(); ++x) intOpacos += qAlpha(p_img.pixel(x, y)) > 0 ? 1 : 0;
    return static_cast<double>(intOpacos) / (p_img.width() * p_img.height());
}

}  // namespace

TEST(ImagenesPresentaciones, CadaImagenEnCadaTamano) {
    struct Caso {
        const char* szNombre;
        QImage (*fnImagen)(int);
        QIcon (*fnIcono)();
    };
    const Caso kCasos[] = {
        {"imprimir", imgImprimir, icoImprimir},
        {"ventana_arbol_errores", imgVentanaArbolErrores, icoVentanaArbolErrores},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szNombre);
        for (const int intLado : {16, 24, 32}) {
            SCOPED_TRACE(intLado);
            const QImage img = c.fnImagen(intLado);
            ASSERT_EQ(img.size(), QSize(intLado, intLado));
            const double dbl = dblCubierto(img);
            EXPECT_GT(dbl, 0.3);
            EXPECT_LT(dbl, 1.0);  // the corners stay clear
            EXPECT_TRUE(img.save(QDir(QStringLiteral(DIR_ARTEFACTOS))
                                     .filePath(QString::fromLatin1(c.szNombre) + QLatin1Char('_') +
                                               QString::number(intLado) + QStringLiteral(".png"))));
        }
        const QIcon ico = c.fnIcono();
        ASSERT_FALSE(ico.isNull());
        EXPECT_EQ(ico.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}}));
    }
    EXPECT_NE(imgImprimir(32), imgVentanaArbolErrores(32));
}
