// The pictures of the online-filing prompt and of the payment notice: drawn at the sides the windows use,
// with something on them and clear corners, told apart; written under the build folder to be looked at.

#include "gestor_presentaciones/ImagenesAvisos.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace gestor_presentaciones::ImagenesPresentaciones;

namespace {

double dblCubierto(const QImage& p_img) {
    int intOpacos = 0;
    for (int y = 0; y < p_img.height(); ++y)
        for (int x = 0; x < p_img.width(); ++x) intOpacos += qAlpha(p_img.pixel(x, y)) > 0 ? 1 : 0;
    return static_cast<double>(intOpacos) / (p_img.width() * p_img.height());
}

}  // namespace

TEST(ImagenesAvisos, CadaImagenEnLosTamanosDeSusVentanas) {
    struct Caso {
        const char* szNombre;
        QImage (*fnImagen)(int);
    };
    for (const Caso& c : {Caso{"zarvinet", imgZarvinet}, Caso{"forma_pago", imgFormaPago}}) {
        SCOPED_TRACE(c.szNombre);
        for (const int intLado : {16, 32, 48}) {
            SCOPED_TRACE(intLado);
            const QImage img = c.fnImagen(intLado);
            ASSERT_EQ(img.size(), QSize(intLado, intLado));
            EXPECT_GT(dblCubierto(img), 0.3);
            EXPECT_EQ(qAlpha(img.pixel(intLado - 1, intLado - 1)), 0);
            EXPECT_TRUE(img.save(QDir(QStringLiteral(DIR_ARTEFACTOS))
                                     .filePath(QString::fromLatin1(c.szNombre) + QLatin1Char('_') +
                                               QString::number(intLado) + QStringLiteral(".png"))));
        }
    }
    EXPECT_NE(imgZarvinet(32), imgFormaPago(32));
    EXPECT_EQ(icoZarvinet().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}}));
}
