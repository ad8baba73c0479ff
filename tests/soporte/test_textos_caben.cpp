// The text-fit check on small windows whose faults are known: each control either holds its text across
// and down, shows every item of its list, and is not covered by a control painted over it, or is named;
// a window where everything fits gives nothing.

#include "textos_caben.h"

#include "fuentes_ventana.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString strU(const char* p_sz) { return QString::fromUtf8(p_sz); }

// Width of a text in the window's font.
int intAncho(const QWidget& p_w, const char* p_sz) { return p_w.fontMetrics().horizontalAdvance(strU(p_sz)); }

// A combo box showing p_str whose field, where it draws and clips its text a pixel in from the left,
// is p_intFalta pixels short of it.
QComboBox* lisJusta(QWidget& p_w, const QString& p_str, int p_intFalta) {
    // The combo is first laid out 200 pixels wide only to measure its field. What is left over,
    // 200 - intCampo, is what the style keeps for frame and arrow, and is taken to stay the same
    // at the final width.
    auto* cbo = new QComboBox(&p_w);
    cbo->addItem(p_str);
    cbo->setGeometry(10, 10, 200, 24);
    QStyleOptionComboBox opt;
    // Copies the combo's present rectangle and state into the option, so the geometry has to be
    // set before this.
    opt.initFrom(cbo);
    opt.subControls = QStyle::SC_All;
    const int intCampo = cbo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cbo).width();
    // Leftover, plus the pixel at the left, plus the text, less the shortfall. If the field
    // measured 176 and the text 50, a shortfall of 0 gives 24 + 1 + 50 = 75 pixels and a field of
    // 51; a shortfall of 1 gives a field of 50, one pixel too few.
    cbo->resize(200 - intCampo + 1 + cbo->fontMetrics().horizontalAdvance(p_str) - p_intFalta, 24);
    return cbo;
}

// A list in report view of filers, p_intAncho wide, whose last row, after p_intAntes others, holds
// "GARCIA LOPEZ, MARIA DEL CARMEN"; its last column fills what the first leaves.
QTreeWidget* lstInforme(QWidget& p_w, int p_intAncho, int p_intAntes = 0) {
    // The tree owns the rows, which add themselves at the end as they are constructed with it as
    // parent. With p_intAntes at 20 the long name lies below the 100 pixels of height, so a check
    // that looked at visible rows alone would miss it.
    auto* lst = new QTreeWidget(&p_w);
    // Without this the top-level rows would be indented to leave room for the expanders, and the
    // first column would hold less text than its width suggests.
    lst->setRootIsDecorated(false);
    lst->setHeaderLabels({strU("NIF"), strU("Nombre")});
    for (int i = 0; i < p_intAntes; ++i) new QTreeWidgetItem(lst, {strU("F0000001"), strU("DECLARANTE")});
    new QTreeWidgetItem(lst, {strU("F0000002"), strU("GARCIA LOPEZ, MARIA DEL CARMEN")});
    lst->setGeometry(0, 0, p_intAncho, 100);
    return lst;
}

// One layout and its verdict. fnMontar runs on a fresh window of 400 by 200 before it is shown, so
// positions in the cases refer to that size. szCortado is the object name of the control at fault,
// so fnMontar has to give that same name to the control.
struct CasoVentana {
    const char* szCaso;
    // Lays out the window; the controls are its children.
    std::function<void(QWidget&)> fnMontar;
    // The control the check must name, or nullptr when everything fits.
    const char* szCortado;
};

// Where a few pixels decide the verdict, sizes are worked out from the window's font, so a case
// does not hang on the font of the machine. Many cases come in pairs that differ in one condition,
// one expected to be named and one to give nothing; changing a layout can take away what its pair
// is there to show.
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
         // Centred, the two missing pixels fall one on each side, so the text overruns both edges
         // and not just the right one.
         lbl->setAlignment(Qt::AlignCenter);
         lbl->setGeometry(10, 10, intAncho(w, "IMPRIMIR") - 2, 20);
     },
     "lblTitulo"},
    {"etiqueta de varias líneas que cabe",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Una nota larga que ocupa varias líneas de la etiqueta"), &w);
         lbl->setWordWrap(true);
         // With word wrap the height decides, not the length of the text: five line spacings are
         // enough for this note at 120 pixels wide. The next case keeps the width and leaves the
         // height of a single line.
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
         // Measured without the "&", which Qt draws as an underline and which takes no width.
         // Counting it would make the button seem too narrow.
         cmd->setGeometry(10, 10, intAncho(w, "Aceptar") + 12, 26);
     },
     nullptr},
    {"botón estrecho",
     [](QWidget& w) {
         auto* cmd = new QPushButton(strU("Cambiar &Forma de Pago"), &w);
         cmd->setObjectName(strU("cmd_1"));
         // Exactly as wide as the text, which leaves nothing for the button's own frame.
         cmd->setGeometry(10, 10, intAncho(w, "Cambiar Forma de Pago"), 26);
     },
     "cmd_1"},
    {"opción sin sitio tras su círculo",
     [](QWidget& w) {
         auto* opt = new QRadioButton(strU("Banku Helbideraketa"), &w);
         opt->setObjectName(strU("Opt_0"));
         // The text alone would fit with 4 pixels over, but the circle and the gap after it come
         // out of the same width.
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
         // Starts at x = 380 in a window 400 wide, so 80 of its 100 pixels lie outside.
         lbl->setGeometry(w.width() - 20, 10, 100, 20);
     },
     "lblFuera"},
    {"etiquetas que se tocan",
     [](QWidget& w) {
         auto* lbl1 = new QLabel(strU("Laburdura"), &w);
         lbl1->setObjectName(strU("lbl_1"));
         lbl1->setGeometry(10, 10, intAncho(w, "Laburdura") + 1, 20);
         auto* lbl2 = new QLabel(strU("Bide Publikoa"), &w);
         // QRect::right() is the last pixel inside the rectangle, so adding 1 puts the second
         // label directly against the first. Neither text is cut; the first label is named because
         // just one pixel parts its text from the next.
         lbl2->setGeometry(lbl1->geometry().right() + 1, 10, 100, 20);
     },
     "lbl_1"},
    {"etiquetas separadas por un solo blanco, que se leen como una",
     [](QWidget& w) {
         auto* lbl1 = new QLabel(strU("Solairua"), &w);
         lbl1->setObjectName(strU("lbl_7"));
         lbl1->setGeometry(10, 10, intAncho(w, "Solairua"), 20);
         auto* lbl2 = new QLabel(strU("Eskua"), &w);
         // The second label starts one blank after the first text ends. The rectangles do not
         // overlap and both texts are whole, so the fault here is the gap alone.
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
         // Siblings created later are stacked above earlier ones, so the box hides the label from
         // just after "Sol" on. findChild returns the box made on the line before, the only one in
         // the window.
         w.findChild<QLineEdit*>()->setGeometry(10 + intAncho(w, "Sol"), 10, 60, 20);
     },
     "lblSolairua"},
    {"etiqueta con guía de puntos, que corta la guía",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Formato: . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ."), &w);
         // Room for "Formato: " and 20 pixels more: what is lost is dots, and the words stay
         // whole.
         lbl->setGeometry(10, 10, intAncho(w, "Formato: ") + 20, 20);
     },
     nullptr},
    {"etiquetas en filas seguidas",
     [](QWidget& w) {
         // The second label begins at the very pixel row where the first ends. Touching is counted
         // between labels side by side, not between one row and the next.
         const int intAlto = w.fontMetrics().height();
         (new QLabel(strU("Piso"), &w))->setGeometry(10, 10, 60, intAlto);
         (new QLabel(strU("Puerta"), &w))->setGeometry(10, 10 + intAlto, 60, intAlto);
     },
     nullptr},
    {"caja de cuenta llena que no la muestra entera",
     [](QWidget& w) {
         auto* txt = new QLineEdit(&w);
         txt->setObjectName(strU("Txt_3"));
         // The text has as many characters as the box accepts, ten, and the box is exactly as wide
         // as they are, with nothing left for its frame and margins.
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
         // Narrower than ten digits would need, yet nothing is expected to be named: the length
         // the box accepts does not count against it while it holds only five.
         txt->setGeometry(10, 10, intAncho(w, "00000") + 12, 20);
     },
     nullptr},
    {"cabecera de columna estrecha",
     [](QWidget& w) {
         auto* grd = new QTableWidget(1, 2, &w);
         grd->setObjectName(strU("grdLista"));
         grd->setHorizontalHeaderLabels({strU("NIF"), strU("Inprimatua edo bidalia")});
         grd->setGeometry(0, 0, 380, 100);
         // The grid is 380 wide and has room to spare, but this column gets 60, too little for its
         // heading.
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
         // Measured in the header's font, which may differ from the window's. The 8 spare pixels
         // suit the plain heading; bold letters are wider, and the check has to allow for them
         // even though no cell is selected here.
         grd->setColumnWidth(0, intAncho(*grd->horizontalHeader(), "Zorra guztira") + 8);
     },
     "grdDEclaraciones"},
    {"celda de rejilla cortada, con la rejilla holgada",
     [](QWidget& w) {
         auto* grd = new QTableWidget(2, 2, &w);
         grd->setObjectName(strU("grdDeclarantes"));
         // Keeps the cell on one line, so that a narrow column cuts the text instead of breaking
         // it into several lines.
         grd->setWordWrap(false);
         grd->setHorizontalHeaderLabels({strU("NIF"), strU("Municipio")});
         grd->setItem(0, 1, new QTableWidgetItem(strU("BILBAO")));
         grd->setItem(1, 1, new QTableWidgetItem(strU("SANTA CRUZ DE TENERIFE")));
         grd->setGeometry(0, 0, 380, 100);
         // Exactly the width of the text, so the cell's margins push it over. The columns leave
         // part of the grid's 380 pixels unused, which sets this case apart from the later one
         // where they fill the grid and a cut cell is accepted.
         grd->setColumnWidth(1, intAncho(w, "SANTA CRUZ DE TENERIFE"));
     },
     "grdDeclarantes"},
    {"celda de lista en informe cortada, en una fila fuera de la vista",
     [](QWidget& w) {
         QTreeWidget* lst = lstInforme(w, 380, 20);
         lst->setObjectName(strU("LtCS"));
         // Must be off before the width is set: a stretched last column takes whatever the header
         // has left and would ignore the narrow width given next.
         lst->header()->setStretchLastSection(false);
         lst->setColumnWidth(1, intAncho(w, "GARCIA LOPEZ, MARIA"));
     },
     "LtCS"},
    {"celdas de lista en informe que caben",
     [](QWidget& w) { lstInforme(w, 380)->setColumnWidth(0, intAncho(w, "F0000002") + 20); },
     nullptr},
    {"celda de rejilla cortada, con las columnas ocupando todo el ancho de la rejilla",
     [](QWidget& w) { lstInforme(w, 200)->setColumnWidth(0, 100); },
     nullptr},
    {"celda de rejilla que parte sus palabras en líneas que su fila muestra",
     [](QWidget& w) {
         auto* grd = new QTableWidget(1, 2, &w);
         grd->setItem(0, 1, new QTableWidgetItem(strU("ADMINISTRACION TRIBUTOS DIRECTOS")));
         grd->setGeometry(0, 0, 380, 100);
         // Wide enough for the longest word, so the text breaks between words and no word is cut.
         grd->setColumnWidth(1, intAncho(w, "ADMINISTRACION") + 20);
         // Row heights are worked out from the column widths, so this comes after the width is
         // set. Called earlier, the row would not be tall enough for the broken lines.
         grd->resizeRowsToContents();
     },
     nullptr},
    {"importe de rejilla partido en dos líneas",
     [](QWidget& w) {
         auto* grd = new QTableWidget(1, 2, &w);
         grd->setObjectName(strU("grdDEclaraciones"));
         grd->setItem(0, 1, new QTableWidgetItem(strU("1.234.567,89")));
         grd->setGeometry(0, 0, 380, 100);
         // Three quarters of the amount's width: an amount 80 pixels wide gets a column of 60.
         grd->setColumnWidth(1, intAncho(w, "1.234.567,89") * 3 / 4);
         // The row grows to show both lines, so nothing is hidden from view. The grid is named all
         // the same, since a figure split in two can be misread.
         grd->resizeRowsToContents();
     },
     "grdDEclaraciones"},
    {"celda cortada de una rejilla que se desplaza a lo ancho",
     [](QWidget& w) {
         // Six columns at their default width come to more than 380 pixels, so the grid scrolls
         // sideways. Here a cut cell is accepted, unlike in a grid with room to spare.
         auto* grd = new QTableWidget(1, 6, &w);
         grd->setItem(0, 1, new QTableWidgetItem(strU("SANTA CRUZ DE TENERIFE")));
         grd->setGeometry(0, 0, 380, 100);
         grd->setColumnWidth(1, 40);
     },
     nullptr},
    {"etiqueta de una línea más baja que su letra",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Ejercicio"), &w);
         lbl->setObjectName(strU("lblBaja"));
         // The width is ample; half the font's height cuts the letters from top to bottom. The
         // next case gives the full height, the least that is accepted.
         lbl->setGeometry(10, 10, 100, w.fontMetrics().height() / 2);
     },
     "lblBaja"},
    {"etiqueta de una línea tan alta como su letra",
     [](QWidget& w) { (new QLabel(strU("Ejercicio"), &w))->setGeometry(10, 10, 100, w.fontMetrics().height()); },
     nullptr},
    {"botón más bajo que su letra",
     [](QWidget& w) {
         auto* cmd = new QPushButton(strU("&Imprimir"), &w);
         cmd->setObjectName(strU("cmdBajo"));
         cmd->setGeometry(10, 10, 120, 6);
     },
     "cmdBajo"},
    {"casilla más baja que su letra",
     [](QWidget& w) {
         auto* chk = new QCheckBox(strU("Complementaria"), &w);
         chk->setObjectName(strU("chkBaja"));
         chk->setGeometry(10, 10, intAncho(w, "Complementaria") + 40, 5);
     },
     "chkBaja"},
    {"lista desplegable estrecha para su elemento actual",
     [](QWidget& w) {
         auto* cbo = new QComboBox(&w);
         cbo->setObjectName(strU("cboImpresora"));
         cbo->addItem(strU("PDF (/home/asesor/ZRM/QH582/2006/PDF)"));
         cbo->setGeometry(10, 10, 60, 24);
     },
     "cboImpresora"},
    {"lista desplegable cuyo elemento más largo no cabe, aunque sí el actual",
     [](QWidget& w) {
         auto* cbo = new QComboBox(&w);
         cbo->setObjectName(strU("cboPeriodo"));
         // The first item added to an empty combo becomes the current one, so "1T" is what shows
         // and fits. The second is measured as well, because the user can choose it.
         cbo->addItems({strU("1T"), strU("Primer trimestre del ejercicio")});
         cbo->setGeometry(10, 10, 60, 24);
     },
     "cboPeriodo"},
    {"lista desplegable editable cuyo texto no cabe",
     [](QWidget& w) {
         auto* cbo = new QComboBox(&w);
         cbo->setObjectName(strU("cboEditable"));
         // Has to come before setEditText, which does nothing on a combo that is not editable. The
         // text then lives in the inner edit box and the list stays empty, so measuring the items
         // alone would find no fault.
         cbo->setEditable(true);
         cbo->setEditText(strU("Kontuaren Zenbakia eta Entitatea"));
         cbo->setGeometry(10, 10, 80, 24);
     },
     "cboEditable"},
    {"lista desplegable baja para su letra",
     [](QWidget& w) {
         auto* cbo = new QComboBox(&w);
         cbo->setObjectName(strU("cboBaja"));
         cbo->addItem(strU("1T"));
         cbo->setGeometry(10, 10, 100, 6);
     },
     "cboBaja"},
    {"lista desplegable cuyo texto llega justo al borde de su campo",
     [](QWidget& w) { lisJusta(w, strU("(Guztiak)"), 0); },
     nullptr},
    {"lista desplegable cuyo texto pasa un pixel del borde de su campo",
     [](QWidget& w) { lisJusta(w, strU("(Guztiak)"), 1)->setObjectName(strU("cboSeleccion_0")); },
     "cboSeleccion_0"},
    {"lista desplegable cuyos elementos caben",
     [](QWidget& w) {
         auto* cbo = new QComboBox(&w);
         cbo->addItems({strU("1T"), strU("2T"), strU("3T"), strU("4T")});
         // The hint depends on the contents, so it is asked for after the items are added.
         cbo->setGeometry(10, 10, cbo->sizeHint().width(), cbo->sizeHint().height());
     },
     nullptr},
    {"lista cuyo elemento más largo no cabe",
     [](QWidget& w) {
         auto* lis = new QListWidget(&w);
         lis->setObjectName(strU("lstFicheros"));
         lis->addItems({strU("QH582.MDB"), strU("QH582_2005_20060415_103000_copia_de_seguridad.zip"), strU("A")});
         // With the bar off, the end of the long name cannot be scrolled to, and the list is
         // named. The next case keeps Qt's default, a bar when needed, and gives nothing.
         lis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
         lis->setGeometry(10, 10, 120, 100);
     },
     "lstFicheros"},
    {"lista que se desplaza a lo ancho hasta su elemento más largo",
     [](QWidget& w) {
         auto* lis = new QListWidget(&w);
         lis->addItems({strU("QH582.MDB"), strU("QH582_2005_20060415_103000_copia_de_seguridad.zip"), strU("A")});
         lis->setGeometry(10, 10, 120, 100);
     },
     nullptr},
    {"lista cuyos elementos caben",
     [](QWidget& w) {
         auto* lis = new QListWidget(&w);
         lis->addItems({strU("QH582.MDB"), strU("ZRM.INI")});
         lis->setGeometry(10, 10, 200, 100);
     },
     nullptr},
    {"etiqueta tapada por un panel hermano alzado encima",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Periodo"), &w);
         lbl->setObjectName(strU("lblTapada"));
         lbl->setGeometry(10, 10, 100, 20);
         auto* pnl = new QFrame(&w);
         // A plain QFrame paints no background of its own. Without this the label would show
         // through the panel and nothing would be covered. The panel starts after "Per", so the
         // rest of "Periodo" is hidden.
         pnl->setAutoFillBackground(true);
         pnl->setGeometry(10 + intAncho(w, "Per"), 0, 100, 40);
     },
     "lblTapada"},
    {"etiqueta sobre un panel hermano que queda debajo",
     [](QWidget& w) {
         // Same pieces as the case before, but the panel is created first and so lies under the
         // label.
         auto* pnl = new QFrame(&w);
         pnl->setAutoFillBackground(true);
         pnl->setGeometry(0, 0, 200, 40);
         (new QLabel(strU("Periodo"), &w))->setGeometry(10, 10, 100, 20);
     },
     nullptr},
    {"etiqueta bajo un contenedor hermano alzado que no pinta nada sobre ella",
     [](QWidget& w) {
         (new QLabel(strU("Declarante"), &w))->setGeometry(10, 10, 100, 20);
         // Both the page and the frame lie over the label, but neither paints there: the page has
         // no background, its button starts at y = 50 while the label ends at 30, and a QFrame has
         // no border unless given one. Overlapping rectangles alone must not count as covering.
         auto* pag = new QWidget(&w);
         pag->setGeometry(0, 0, 300, 100);
         (new QPushButton(strU("Aceptar"), pag))->setGeometry(10, 50, 100, 26);
         auto* fra = new QFrame(&w);
         fra->setGeometry(0, 0, 300, 100);
     },
     nullptr},
    {"etiqueta tapada por una barra de otro contenedor alzado encima",
     [](QWidget& w) {
         auto* pag1 = new QWidget(&w);
         pag1->setGeometry(0, 0, 200, 100);
         auto* lbl = new QLabel(strU("Declarante"), pag1);
         lbl->setObjectName(strU("lblBajoBarra"));
         lbl->setGeometry(10, 10, 100, 20);
         // The label and the bar are not siblings. What decides is the order of their containers:
         // pag2 is created after pag1, so all that it paints lies above the label.
         auto* pag2 = new QWidget(&w);
         pag2->setGeometry(0, 0, 200, 100);
         (new QProgressBar(pag2))->setGeometry(10 + intAncho(w, "Decl"), 10, 100, 20);
     },
     "lblBajoBarra"},
    {"etiqueta de una ventana hija del espacio de trabajo tapada por un hermano alzado encima",
     [](QWidget& w) {
         auto* mdi = new QMdiArea(&w);
         mdi->setGeometry(0, 0, 400, 200);
         auto* frm = new QWidget;
         auto* lbl = new QLabel(strU("Declarante"), frm);
         lbl->setObjectName(strU("lblEnHija"));
         lbl->setGeometry(10, 10, 100, 20);
         (new QProgressBar(frm))->setGeometry(10 + intAncho(w, "Decl"), 10, 100, 20);
         // addSubWindow wraps frm in a QMdiSubWindow and takes ownership of it, which is why frm
         // is created without a parent. The geometry is that of the wrapper, title bar included.
         mdi->addSubWindow(frm)->setGeometry(0, 0, 300, 150);
     },
     "lblEnHija"},
    {"ventanas hijas del espacio de trabajo una sobre otra",
     [](QWidget& w) {
         auto* mdi = new QMdiArea(&w);
         mdi->setGeometry(0, 0, 400, 200);
         // Both child windows get the same place, so the second hides the first one's label.
         // Nothing is expected to be named: covering counts within one child window, not between
         // two.
         for (const char* szTexto : {"Declarante", "Declaraciones"}) {
             auto* frm = new QWidget;
             (new QLabel(strU(szTexto), frm))->setGeometry(10, 10, 100, 20);
             mdi->addSubWindow(frm)->setGeometry(0, 0, 300, 150);
         }
     },
     nullptr},
    {"etiqueta dentro de un marco, que la contiene y no la tapa",
     [](QWidget& w) {
         // The label is a child of the frame, and children are painted over their parent, so the
         // frame cannot hide it.
         auto* fra = new QGroupBox(strU("Declarante"), &w);
         fra->setGeometry(0, 0, 300, 100);
         (new QLabel(strU("NIF"), fra))->setGeometry(10, 30, 60, 20);
     },
     nullptr},
    {"etiqueta rodeada por un marco hermano alzado, sin tocar sus líneas",
     [](QWidget& w) {
         (new QLabel(strU("NIF"), &w))->setGeometry(20, 40, 60, 20);
         (new QGroupBox(strU("Declarante"), &w))->setGeometry(0, 0, 300, 100);
     },
     nullptr},
    {"etiqueta cruzada por la línea de un marco hermano alzado",
     [](QWidget& w) {
         auto* lbl = new QLabel(strU("Apellidos y nombre"), &w);
         lbl->setObjectName(strU("lblCruzada"));
         // The frame's left line falls just after "Apellidos" and runs through the text. In the
         // case before, the label lies wholly inside the frame, clear of its lines and title, and
         // the unpainted inside hides nothing.
         lbl->setGeometry(20, 40, 200, 20);
         (new QGroupBox(strU("Declarante"), &w))->setGeometry(20 + intAncho(w, "Apellidos"), 0, 300, 100);
     },
     "lblCruzada"},
    {"controles apilados de los que solo se ve la etiqueta",
     [](QWidget& w) {
         (new QLabel(strU("Periodo"), &w))->setGeometry(10, 10, 100, 20);
         auto* pnl = new QFrame(&w);
         pnl->setAutoFillBackground(true);
         pnl->setGeometry(10, 10, 100, 20);
         // The panel has the label's exact rectangle and would cover it whole; hidden, it must not
         // count.
         pnl->hide();
     },
     nullptr},
    {"columna oculta",
     [](QWidget& w) {
         auto* grd = new QTableWidget(1, 2, &w);
         grd->setHorizontalHeaderLabels({strU("N"), strU("Inprimatua edo bidalia")});
         grd->setGeometry(0, 0, 380, 100);
         // The column is hidden by a width of 0 and not through setColumnHidden, so its long
         // heading has to be passed over on the width alone.
         grd->setColumnWidth(1, 0);
         grd->setColumnWidth(0, 40);
     },
     nullptr},
};

// Runs the cases one by one, each with a window of its own whose children are destroyed with it at
// the end of the turn. The check comes after show, since it skips what is not visible. A case that
// expects a fault compares just the first message, so further messages do not make it fail.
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
        // first() may not be called on an empty list, so this is reported here and the remaining
        // cases still run.
        if (lst.isEmpty()) {
            ADD_FAILURE() << "nothing named, " << c.szCortado << " expected";
            continue;
        }
        // The " (" after the name makes the match exact: without it, a message about "cmd_10"
        // would pass for "cmd_1".
        EXPECT_TRUE(lst.first().startsWith(strU(c.szCortado) + strU(" ("))) << lst.join(u'\n').toStdString();
    }
}

// A hidden control is not measured: a window shows some controls only in some states.
TEST(TextosCaben, LoOcultoNoCuenta) {
    QWidget w;
    w.resize(200, 100);
    auto* lbl = new QLabel(strU("Un texto que no cabe de ninguna manera"), &w);
    lbl->setGeometry(10, 10, 30, 20);
    // Hidden explicitly, the label stays hidden when its window is shown; otherwise show would
    // bring it up too.
    lbl->hide();
    w.show();
    EXPECT_TRUE(soporte_pruebas::lstTextosQueNoCaben(w).isEmpty());
}

// The type check: a window's font reaches every control but one whose style sheet was set before the
// window took its font, which Qt leaves in the type it had; a control's own font and what it holds, and
// a box open over the window, are not named.
TEST(FuentesVentana, ElControlQueNoTomaLaFuenteDeSuVentana) {
    QFont fnt = QApplication::font();
    // An unusual size, so that a control left in the application's font can be told from one that
    // took the window's.
    fnt.setPointSizeF(6.75);
    // The two turns differ only in whether the combo's style sheet is set before or after
    // w.setFont. The first must give nothing and the second must name the combo.
    for (const bool booHojaAntes : {false, true}) {
        SCOPED_TRACE(booHojaAntes);
        QWidget w;
        auto* cbo = new QComboBox(&w);
        cbo->setObjectName(strU("cboImpresoras"));
        cbo->addItem(strU("PDF"));
        auto* lblPropia = new QLabel(strU("Grande"), &w);
        QFont fntPropia = fnt;
        fntPropia.setPointSizeF(12);
        lblPropia->setFont(fntPropia);
        // Takes the 12 points of the label that holds it, not the window's font, so it must be
        // accepted along with its parent.
        new QLabel(strU("dentro de la grande"), lblPropia);
        // A dialog is a window in its own right even with w as parent, so w's font does not pass
        // into it. Its label follows the dialog's 12 points.
        auto* dlg = new QDialog(&w);
        dlg->setFont(fntPropia);
        new QLabel(strU("en la caja"), dlg);
        if (booHojaAntes) cbo->setStyleSheet(strU("QComboBox { background-color: white; }"));
        w.setFont(fnt);
        if (!booHojaAntes) cbo->setStyleSheet(strU("QComboBox { background-color: white; }"));
        w.show();
        const QStringList lst = soporte_pruebas::lstFuentesDistintas(w);
        if (!booHojaAntes) {
            EXPECT_TRUE(lst.isEmpty()) << lst.join(u'\n').toStdString();
            continue;
        }
        ASSERT_FALSE(lst.isEmpty());
        EXPECT_TRUE(lst.first().startsWith(strU("cboImpresoras (QComboBox) in "))) << lst.join(u'\n').toStdString();
    }
}

}  // namespace
