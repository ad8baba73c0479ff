// A path in a box too narrow for it: shortened in its middle, its file's name whole, and shown again as
// its label grows or shrinks.

#include "plataforma/RutaVisible.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

using namespace plataforma;
using soporte_pruebas::strU;

TEST(RutaVisible, CortadaEnMedioConElNombreEntero) {
    const QFontMetrics fm(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QString strRuta = strU("/home/usuario/ZRM/MOD_582/2006/Copias/Copia de Seguridad 582 2006.ZRM");
    const QString strPunta = strU("…/Copia de Seguridad 582 2006.ZRM");
    const QString strWindows = strU("C:\\ZRM\\MOD_582\\2006\\Copia de Seguridad 582 2006.ZRM");
    const QString strSinCarpeta = strU("Copia de Seguridad 582 2006.ZRM");
    // What a label draws, as the windows' text-fit check measures it.
    const auto Ancho = [&fm](const QString& p_str) {
        return std::max(fm.horizontalAdvance(p_str),
                        fm.boundingRect(QRect(0, 0, 0, fm.height()), Qt::AlignLeft, p_str).width());
    };
    struct Caso {
        const char* szNombre;
        QString strRuta;
        int intAncho;
        QString strInicio;  // what the shown text begins with
        QString strFin;     // and ends with
        bool booMinimo;     // cut at its start's last character that fits
    };
    const Caso casos[] = {
        {"whole when it fits", strRuta, Ancho(strRuta), strRuta, strRuta, false},
        {"its start and its name", strRuta, Ancho(strU("/home/usuario/…/Copia de Seguridad 582 2006.ZRM")),
         strU("/home/usuario/"), strPunta, true},
        {"only its name", strRuta, Ancho(strPunta), strPunta, strPunta, true},
        {"backslashes", strWindows, Ancho(strU("C:\\ZRM\\…\\Copia de Seguridad 582 2006.ZRM")), strU("C:\\ZRM\\"),
         strU("…\\Copia de Seguridad 582 2006.ZRM"), true},
        // Without room for its name Qt's own middle cut keeps both ends.
        {"a name too long by itself", strRuta, Ancho(strPunta) - 10, strU("/home"), strU("2006.ZRM"), false},
        {"no folder", strSinCarpeta, Ancho(strSinCarpeta) - 10, strU("Copia"), strU("2006.ZRM"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        const QString str = strRutaVisible(c.strRuta, fm, c.intAncho);
        EXPECT_TRUE(str.startsWith(c.strInicio)) << str.toStdString();
        EXPECT_TRUE(str.endsWith(c.strFin)) << str.toStdString();
        EXPECT_LE(Ancho(str), c.intAncho) << str.toStdString();
        if (!c.booMinimo) continue;
        // Shortened by as little as the box asks: one more character of its start would not fit.
        const qsizetype lngCorte = str.indexOf(u'…');
        EXPECT_GT(Ancho(c.strRuta.left(lngCorte + 1) + str.mid(lngCorte)), c.intAncho) << str.toStdString();
    }
}

TEST(RutaVisible, LaEtiquetaLaMuestraDeNuevoAlCambiarDeAncho) {
    QLabel lbl;
    lbl.show();
    const QString strRuta = strU("/home/usuario/ZRM/MOD_582/2006/Copias/Copia de Seguridad 582 2006.ZRM");
    const int intEntera = lbl.fontMetrics().horizontalAdvance(strRuta);
    lbl.resize(intEntera / 2, 16);
    MostrarRuta(lbl, strRuta);
    EXPECT_TRUE(lbl.text().endsWith(strU("…/Copia de Seguridad 582 2006.ZRM"))) << lbl.text().toStdString();
    EXPECT_EQ(lbl.toolTip(), strRuta);
    lbl.resize(intEntera + 4, 16);
    EXPECT_EQ(lbl.text(), strRuta);
    lbl.resize(intEntera / 2, 16);
    EXPECT_TRUE(lbl.text().contains(u'…')) << lbl.text().toStdString();
    // A second path replaces the first, and follows the width as well.
    const QString strOtra = strU("/tmp/otra/Copia.ZRM");
    MostrarRuta(lbl, strOtra);
    EXPECT_EQ(lbl.text(), strOtra);
    EXPECT_EQ(lbl.toolTip(), strOtra);
    lbl.resize(lbl.fontMetrics().horizontalAdvance(strU("…/Copia.ZRM")) + 2, 16);
    EXPECT_TRUE(lbl.text().endsWith(strU("…/Copia.ZRM"))) << lbl.text().toStdString();
}
