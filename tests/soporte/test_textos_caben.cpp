// The text-fit check on small windows whose faults are known: each control either holds its text or is
// named, and a window where everything fits gives nothing.

#include "textos_caben.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString strU(const char* p_sz) { return QString::fromUtf8(p_sz); }

// Width of a text in the window's font.
int intAncho(const QWidget& p_w, const char* p_sz) { return p_w.fontMetrics().horizontalAdvance(strU(p_sz)); }

struct CasoVentana {
    const char* szCaso;
    // Lays out the window; the controls are its children.
    std::function<void(QWidget&)> fnMontar;
    // The control the check must name, or nullptr when everything fits.
    const char* szCortado;
};

const CasoVentana kCasos[] = {
    {"etiqueta holgada",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Sucursal"), &w);
         lbl->setGeometry(10, 10, intAncho(w, "Sucursal") + 4, 20);
     },
     nullptr},
    {"etiqueta corta",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Kontuaren Zenbakia"), &w);
         lbl->setObjectName(strU("lblCorta"));
         lbl->setGeometry(10, 10, intAncho(w, "Kontuaren Zenbakia") - 3, 20);
     },
     "lblCorta"},
    {"etiqueta centrada que no cabe por ninguno de sus lados",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("IMPRIMIR"), &w);
         lbl->setObjectName(strU("lblTitulo"));
         lbl->setAlignment(Qt::AlignCenter);
         lbl->setGeometry(10, 10, intAncho(w, "IMPRIMIR") - 2, 20);
     },
     "lblTitulo"},
    {"etiqueta de varias líneas que cabe",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Una nota larga que ocupa varias líneas de la etiqueta"), &w);
         lbl->setWordWrap(true);
         lbl->setGeometry(10, 10, 120, 5 * w.fontMetrics().lineSpacing());
     },
     nullptr},
    {"etiqueta de varias líneas baja",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Una nota larga que ocupa varias líneas de la etiqueta"), &w);
         lbl->setObjectName(strU("lblNota"));
         lbl->setWordWrap(true);
         lbl->setGeometry(10, 10, 120, w.fontMetrics().height() + 2);
     },
     "lblNota"},
    {"botón con su atajo, que no cuenta",
     [](QWidget& w) {
         auto* cmd = new QPushButton(strU("&Aceptar"), &w);
         cmd->setGeometry(10, 10, intAncho(w, "Aceptar") + 12, 26);
     },
     nullptr},
    {"botón estrecho",
     [](QWidget& w) {
         auto* cmd = new QPushButton(strU("Cambiar &Forma de Pago"), &w);
         cmd->setObjectName(strU("cmd_1"));
         cmd->setGeometry(10, 10, intAncho(w, "Cambiar Forma de Pago"), 26);
     },
     "cmd_1"},
    {"opción sin sitio tras su círculo",
     [](QWidget& w) {
         auto* opt = new QRadioButton(strU("Banku Helbideraketa"), &w);
         opt->setObjectName(strU("Opt_0"));
         opt->setGeometry(10, 10, intAncho(w, "Banku Helbideraketa") + 4, 20);
     },
     "Opt_0"},
    {"casilla que cabe",
     [](QWidget& w) {
         auto* chk = new QCheckBox(strU("Complementaria"), &w);
         chk->setGeometry(10, 10, intAncho(w, "Complementaria") + 40, 20);
     },
     nullptr},
    {"marco cuyo título no cabe",
     [](QWidget& w) {
         auto* fra = new QGroupBox(strU("Solicitud de Aplazamiento"), &w);
         fra->setObjectName(strU("fra_0"));
         fra->setGeometry(10, 10, intAncho(w, "Solicitud de Aplazamiento") - 10, 60);
     },
     "fra_0"},
    {"control que sale de la ventana",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Entitatea"), &w);
         lbl->setObjectName(strU("lblFuera"));
         lbl->setGeometry(w.width() - 20, 10, 100, 20);
     },
     "lblFuera"},
    {"etiquetas que se tocan",
     [](QWidget& w) {
         auto* lbl1 = new QLabel(strU("Laburdura"), &w);
         lbl1->setObjectName(strU("lbl_1"));
         lbl1->setGeometry(10, 10, intAncho(w, "Laburdura") + 1, 20);
         auto* lbl2 = new QLabel(strU("Bide Publikoa"), &w);
         lbl2->setGeometry(lbl1->geometry().right() + 1, 10, 100, 20);
     },
     "lbl_1"},
    {"etiquetas separadas por un solo blanco, que se leen como una",
     [](QWidget& w) {
         auto* lbl1 = new QLabel(strU("Solairua"), &w);
         lbl1->setObjectName(strU("lbl_7"));
         lbl1->setGeometry(10, 10, intAncho(w, "Solairua"), 20);
         auto* lbl2 = new QLabel(strU("Eskua"), &w);
         lbl2->setGeometry(10 + intAncho(w, "Solairua "), 10, 60, 20);
     },
     "lbl_7"},
    {"etiquetas separadas por más de dos blancos",
     [](QWidget& w) {
         (new QLabel(strU("Eskailera"), &w))->setGeometry(10, 10, intAncho(w, "Eskailera") + 2, 20);
         (new QLabel(strU("Solairua"), &w))->setGeometry(14 + intAncho(w, "Eskailera  "), 10, 60, 20);
     },
     nullptr},
    {"etiqueta bajo una caja",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Solairua"), &w);
         lbl->setObjectName(strU("lblSolairua"));
         lbl->setGeometry(10, 10, 100, 20);
         new QLineEdit(&w);
         w.findChild<QLineEdit*>()->setGeometry(10 + intAncho(w, "Sol"), 10, 60, 20);
     },
     "lblSolairua"},
    {"etiqueta con guía de puntos, que corta la guía",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Formato: . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ."), &w);
         lbl->setGeometry(10, 10, intAncho(w, "Formato: ") + 20, 20);
     },
     nullptr},
    {"etiquetas en filas seguidas",
     [](QWidget& w) {
         const int intAlto = w.fontMetrics().height();
         (new QLabel(strU("Piso"), &w))->setGeometry(10, 10, 60, intAlto);
         (new QLabel(strU("Puerta"), &w))->setGeometry(10, 10 + intAlto, 60, intAlto);
     },
     nullptr},
    {"caja de cuenta llena que no la muestra entera",
     [](QWidget& w) {
         auto* txt = new QLineEdit(&w);
         txt->setObjectName(strU("Txt_3"));
         txt->setMaxLength(10);
         txt->setText(strU("0000000000"));
         txt->setGeometry(10, 10, intAncho(w, "0000000000"), 20);
     },
     "Txt_3"},
    {"caja de cuenta a medio llenar",
     [](QWidget& w) {
         auto* txt = new QLineEdit(&w);
         txt->setMaxLength(10);
         txt->setText(strU("00000"));
         txt->setGeometry(10, 10, intAncho(w, "00000") + 12, 20);
     },
     nullptr},
    {"cabecera de columna estrecha",
     [](QWidget& w) {
         auto* grd = new QTableWidget(1, 2, &w);
         grd->setObjectName(strU("grdLista"));
         grd->setHorizontalHeaderLabels({strU("NIF"), strU("Inprimatua edo bidalia")});
         grd->setGeometry(0, 0, 380, 100);
         grd->setColumnWidth(1, 60);
     },
     "grdLista"},
    {"cabecera que resalta en negrita la columna de la selección",
     [](QWidget& w) {
         auto* grd = new QTableWidget(1, 1, &w);
         grd->setObjectName(strU("grdDEclaraciones"));
         grd->setHorizontalHeaderLabels({strU("Zorra guztira")});
         grd->horizontalHeader()->setHighlightSections(true);
         grd->setGeometry(0, 0, 380, 100);
         grd->setColumnWidth(0, intAncho(*grd->horizontalHeader(), "Zorra guztira") + 8);
     },
     "grdDEclaraciones"},
    {"columna oculta",
     [](QWidget& w) {
         auto* grd = new QTableWidget(1, 2, &w);
         grd->setHorizontalHeaderLabels({strU("N"), strU("Inprimatua edo bidalia")});
         grd->setGeometry(0, 0, 380, 100);
         grd->setColumnWidth(1, 0);
         grd->setColumnWidth(0, 40);
     },
     nullptr},
};

TEST(TextosCaben, NombraCadaControlCortadoYNadaMas) {
    for (const CasoVentana& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        QWidget w;
        w.resize(400, 200);
        c.fnMontar(w);
        w.show();
        const QStringList lst = soporte_pruebas::lstTextosQueNoCaben(w);
        if (!c.szCortado) {
            EXPECT_TRUE(lst.isEmpty()) << lst.join(u'\n').toStdString();
            continue;
        }
        ASSERT_FALSE(lst.isEmpty());
        EXPECT_TRUE(lst.first().startsWith(strU(c.szCortado) + strU(" ("))) << lst.join(u'\n').toStdString();
    }
}

// A hidden control is not measured: a window shows some controls only in some states.
TEST(TextosCaben, LoOcultoNoCuenta) {
    QWidget w;
    w.resize(200, 100);
    auto* lbl = new QLabel(strU("Un texto que no cabe de ninguna manera"), &w);
    lbl->setGeometry(10, 10, 30, 20);
    lbl->hide();
    w.show();
    EXPECT_TRUE(soporte_pruebas::lstTextosQueNoCaben(w).isEmpty());
}

}  // namespace
