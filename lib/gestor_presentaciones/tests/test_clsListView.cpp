/*
 * Drives the list utility against a real QTreeWidget in a shown window, then checks what the
 * widget, the settings file and the failure register hold. The parameterized cases run once for
 * each form: SetUp fixes the program folder and prepares the utility, then the case connects it to
 * the list, adds columns and after them rows. Clicks are sent as mouse events, so they take the
 * same path as a user's. The plain tests near the end cover a utility with no list and save a
 * picture of a filled one. The failure register is shared by everything in a test, so a case
 * clears it before counting new failures.
 */
#include "gestor_presentaciones/clsListView.h"

#include "gestor_pantallas/ConversionTwips.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Ini.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "ui_F_PRUEBA_LISTVIEW.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using gestor_presentaciones::clsListView;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// The two forms of the utility: the filing library's selection list, without a name, and the backup
// report's list, named LtCS, which shows an empty value as one blank.
struct Forma {
    // Ends the name of each generated test, so it may hold only letters, digits and underscores,
    // which is what GoogleTest accepts there.
    const char* szCaso;
    const char* szNombre;
    // Must be the object name of a QTreeWidget in the test form. The default settings file also
    // takes its name from it, as "LtCS" gives "LtCS.INI".
    const char* szControl;
    bool booVacioComoBlanco;
    // What the settings file must show before each section name: "Columna1" becomes "LtCS -
    // Columna1" for the named form and stays as it is for the other.
    const char* szPrefijo;
};
// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// Forma. Without it a failing case would print the structure as raw bytes.
void PrintTo(const Forma& p_forma, std::ostream* p_os) { *p_os << p_forma.szCaso; }
const Forma kFormas[] = {
    {"Presentacion", "", "lstPresentacion", false, ""},
    {"CopiaSeguridad", "LtCS", "LtCS", true, "LtCS - "},
};

// Values go in the order in which the columns were added, hidden ones included. Nothing here
// matches their number to the columns, and some cases pass too few or too many on purpose.
clsListView::ListaValores colFila(std::initializer_list<const char*> p_lstValores) {
    clsListView::ListaValores col;
    for (const char* sz : p_lstValores) col.Add(strU(sz));
    return col;
}

// Turning the numbers into text lets one comparison cover their count, their values and their
// order.
QStringList lstNumeros(const clsListView::ListaNumeros& p_col) {
    QStringList lst;
    for (const qint32 lng : p_col) lst << QString::number(lng);
    return lst;
}

// The window is really shown because the clicks need a laid-out list: the position of a header
// section or of a row is only meaningful after that.
class Ventana {
public:
    Ventana() {
        m_ui.setupUi(&m_frm);
        m_frm.show();
        // A constructor cannot hold an ASSERT, which returns from the function, so a window that
        // does not appear is recorded as a failure and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_frm));
    }
    // Owns every widget that setupUi creates; m_ui only points to them.
    QWidget m_frm;
    Ui::F_PRUEBA_LISTVIEW m_ui;
};

class ListView : public ::testing::TestWithParam<Forma> {
protected:
    // The folder is fixed before any case calls Conectar, because the default settings path is
    // built from it. The utility is left unconnected so that each case can choose whether the list
    // sorts.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        plataforma::FijarCarpetaPrograma(m_dir.path());
        Preparar(m_lvw);
    }
    // The program folder is global and outlives the fixture, while m_dir is deleted with it, so
    // the setting must not stay behind for the next test.
    void TearDown() override { plataforma::FijarCarpetaPrograma(QString()); }

    // Takes the utility as a parameter so that a second one, made inside a case, gets the same
    // name and the same treatment of empty values as the fixture's own.
    void Preparar(clsListView& p_lvw) const {
        p_lvw.strNombre = strU(GetParam().szNombre);
        p_lvw.FijarVacioComoBlanco(GetParam().booVacioComoBlanco);
    }
    QTreeWidget& Lista(Ventana& p_v) const { return *p_v.m_frm.findChild<QTreeWidget*>(GetParam().szControl); }
    QTreeWidget& Lista() { return Lista(m_ventana); }
    QString strSeccion(const char* p_sz) const { return strU(GetParam().szPrefijo) + strU(p_sz); }

    // The window forwards its list's column clicks, as a window with its own sorting does.
    void ReenviarClicsDeColumna() {
        // The header reports sections counted from 0 and ColumnClick takes the same number,
        // whereas OrdenarPorColumna counts from 1. The window is the context object, so the
        // connection ends with it.
        QObject::connect(Lista().header(), &QHeaderView::sectionClicked, &m_ventana.m_frm,
                         [this](int p_intSeccion) { m_lvw.ColumnClick(p_intSeccion); });
    }
    void PulsarCabecera(int p_intSeccion) {
        QHeaderView& cab = *Lista().header();
        // Aims at the middle of the section, away from the edges where a press would start a
        // resize. A section at 100 that is 80 wide is clicked at 140.
        const QPoint pos(cab.sectionViewportPosition(p_intSeccion) + cab.sectionSize(p_intSeccion) / 2, cab.height() / 2);
        // In an item view the viewport receives the mouse, not the view itself, so the event goes
        // there and the point is in its coordinates.
        QTest::mouseClick(cab.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }
    void PulsarFila(int p_intFila, Qt::KeyboardModifiers p_mod = Qt::NoModifier) {
        QTreeWidget& lst = Lista();
        // The row counts from 0 in the order shown, while the utility numbers rows from 1:
        // PulsarFila(3) selects what it calls row 4.
        QTest::mouseClick(lst.viewport(), Qt::LeftButton, p_mod, lst.visualItemRect(lst.topLevelItem(p_intFila)).center());
    }
    QStringList lstCabeceras() {
        QStringList lst;
        for (int c = 0; c < Lista().columnCount(); ++c) lst << Lista().headerItem()->text(c);
        return lst;
    }
    // Reads the rows in their present order, so after a sort it gives the sorted order. The column
    // is the list's own, from 0, with hidden columns not counted.
    QStringList lstColumna(int p_intColumna) {
        QStringList lst;
        for (int i = 0; i < Lista().topLevelItemCount(); ++i) lst << Lista().topLevelItem(i)->text(p_intColumna);
        return lst;
    }
    int intAncho(int p_intColumna) { return Lista().header()->sectionSize(p_intColumna); }
    int intPixeles(qint32 p_lngTwips) { return gestor_pantallas::twips::intPixeles(Lista(), p_lngTwips); }

    // Names and towns as a Spanish reader sorts them: accents and case keep a word in its place, and
    // "ñ" comes after "n".
    void LlenarNombres() {
        // The hidden column in the middle makes the numberings differ: "Ciudad" is the third
        // column added, section 1 of the header and column 2 for OrdenarPorColumna. ASSERT leaves
        // only this function, not the calling test.
        ASSERT_TRUE(m_lvw.booAgregarColumna("Nombre", -1, -1, true));
        ASSERT_TRUE(m_lvw.booAgregarColumna("Oculta", -1, -1, false));
        ASSERT_TRUE(m_lvw.booAgregarColumna("Ciudad", -1, -1, true));
        // The order of arrival is sorted by neither column, so a sort by either one is bound to
        // move rows.
        const std::pair<const char*, const char*> kFilas[] = {{"ñu", "Bilbao"},    {"Nube", "Álava"},
                                                              {"zeta", "vitoria"}, {"árbol", "Eibar"},
                                                              {"Avión", "durango"}, {"bote", "Zarautz"}};
        int i = 0;
        for (const auto& [szNombre, szCiudad] : kFilas)
            ASSERT_TRUE(m_lvw.booAgregarFila(colFila({szNombre, "x", szCiudad}), QStringLiteral("R%1").arg(++i)));
    }

    // Comes first among the members, so it is in place before the window and the utility are built
    // and is destroyed after both.
    plataforma::RegistroMensajesEnUso m_registro;
    QTemporaryDir m_dir;
    Ventana m_ventana;
    // Comes after the window, so it is destroyed first, while the list it is connected to still
    // exists.
    clsListView m_lvw;
};

// Gives names such as "Formas/ListView.IconosNegritaYEtiqueta/CopiaSeguridad", which a test filter
// can use to pick one form.
INSTANTIATE_TEST_SUITE_P(Formas, ListView, ::testing::ValuesIn(kFormas),
                         [](const ::testing::TestParamInfo<Forma>& p_info) { return std::string(p_info.param.szCaso); });

// Hidden columns take a key and a value of each row but no column of the list.
TEST_P(ListView, ColumnasOcultasGuardanSuClave) {
    m_lvw.Conectar(&Lista(), true, false);
    ASSERT_TRUE(m_lvw.booAgregarColumna("A", -1, -1, true));
    ASSERT_TRUE(m_lvw.booAgregarColumna("B", -1, -1, false));
    ASSERT_TRUE(m_lvw.booAgregarColumna("C", -1, -1, true));
    QStringList lstClaves, lstTitulosColumnas;
    for (const clsListView::DefinicionColumna& def : m_lvw.colColumnas()) {
        // Keys are numbered over all the columns added, so the hidden one uses up K_1 and the
        // list's second column carries K_2, not K_1.
        lstClaves << def.strKey;
        lstTitulosColumnas << def.strTitulo + (def.booVisible ? "" : "(oculta)");
    }
    EXPECT_EQ(lstClaves, (QStringList{"K_0", "K_1", "K_2"}));
    EXPECT_EQ(lstTitulosColumnas, (QStringList{"A", "B(oculta)", "C"}));
    // The key was stored as "K_1"; finding it in lower case shows that the lookup ignores case.
    EXPECT_NE(m_lvw.colColumnas().Item("k_1"), nullptr);
    ASSERT_EQ(Lista().columnCount(), 2);
    EXPECT_EQ(lstCabeceras(), (QStringList{"A", "C"}));
    EXPECT_EQ(Lista().headerItem()->data(0, clsListView::kRolClave).toString(), "K_0");
    EXPECT_EQ(Lista().headerItem()->data(1, clsListView::kRolClave).toString(), "K_2");

    ASSERT_TRUE(m_lvw.booAgregarFila(colFila({"a", "b", "c"}), "F1"));
    ASSERT_EQ(m_lvw.lngElementos(), 1);
    const QTreeWidgetItem& item = *Lista().topLevelItem(0);
    EXPECT_EQ(item.columnCount(), 2);
    EXPECT_EQ(item.text(0), "a");
    // The third value lands in the list's second column because "b" belongs to the hidden one. A
    // value's place in the row is therefore not its column in the list.
    EXPECT_EQ(item.text(1), "c");
    EXPECT_EQ(item.data(0, clsListView::kRolClave).toString(), "F1");
    // Adding a row must not select it, or the caller would take it for a choice of the user.
    EXPECT_FALSE(item.isSelected());
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_P(ListView, ClicEnCabeceraOrdenaYMarcaElTitulo) {
    // The last argument switches sorting on; with false, as in the next case, the rows stay in
    // order of arrival.
    m_lvw.Conectar(&Lista(), true, true);
    ReenviarClicsDeColumna();
    LlenarNombres();
    // Rows added to a sorted list take their place; the titles carry no mark before a click.
    EXPECT_EQ(lstColumna(0), (QStringList{"árbol", "Avión", "bote", "Nube", "ñu", "zeta"}));
    EXPECT_EQ(lstCabeceras(), (QStringList{"Nombre", "Ciudad"}));

    PulsarCabecera(1);
    // The first click on a new column sorts upwards and adds " +" to its title; a second click on
    // the same column turns the direction and the mark.
    EXPECT_EQ(lstCabeceras(), (QStringList{"Nombre", "Ciudad +"}));
    EXPECT_EQ(lstColumna(1), (QStringList{"Álava", "Bilbao", "durango", "Eibar", "vitoria", "Zarautz"}));
    PulsarCabecera(1);
    EXPECT_EQ(lstCabeceras(), (QStringList{"Nombre", "Ciudad -"}));
    EXPECT_EQ(lstColumna(1), (QStringList{"Zarautz", "vitoria", "Eibar", "durango", "Bilbao", "Álava"}));
    // Another column keeps the direction and takes the mark.
    PulsarCabecera(0);
    EXPECT_EQ(lstCabeceras(), (QStringList{"Nombre -", "Ciudad"}));
    EXPECT_EQ(lstColumna(0), (QStringList{"zeta", "ñu", "Nube", "bote", "Avión", "árbol"}));
    // Without inversion the same column keeps its direction.
    m_lvw.OrdenarPorColumna(2, false);
    // The call before this one changed the column, so only this one asks for the column already in
    // use and would turn the direction if it inverted.
    m_lvw.OrdenarPorColumna(2, false);
    EXPECT_EQ(lstCabeceras(), (QStringList{"Nombre", "Ciudad -"}));
    m_lvw.OrdenarPorColumna(2, true);
    EXPECT_EQ(lstCabeceras(), (QStringList{"Nombre", "Ciudad +"}));
    m_lvw.OrdenarPorColumna(3, true);  // a column the list does not have
    EXPECT_EQ(lstCabeceras(), (QStringList{"Nombre", "Ciudad +"}));

    PulsarCabecera(0);
    // The click before this goes back to the names and keeps the upward direction left by the last
    // valid call, so "oso" falls between "ñu" and "zeta" without any new sort being asked for.
    ASSERT_TRUE(m_lvw.booAgregarFila(colFila({"oso", "x", "Getxo"}), "R7"));
    EXPECT_EQ(lstColumna(0), (QStringList{"árbol", "Avión", "bote", "Nube", "ñu", "oso", "zeta"}));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_P(ListView, SinOrdenarNoHayMarcaNiCambianLasFilas) {
    m_lvw.Conectar(&Lista(), true, false);
    ReenviarClicsDeColumna();
    LlenarNombres();
    // Spelled out rather than read from the list, so that it also proves the rows went in at the
    // end one after another.
    const QStringList lstOrdenLlegada = {"ñu", "Nube", "zeta", "árbol", "Avión", "bote"};
    EXPECT_EQ(lstColumna(0), lstOrdenLlegada);
    PulsarCabecera(1);
    // Two clicks on purpose: the first leaves the upward direction and the second turns it, which
    // is why the rows come out downwards once sorting is switched on.
    PulsarCabecera(1);
    EXPECT_EQ(lstCabeceras(), (QStringList{"Nombre", "Ciudad"}));
    EXPECT_EQ(lstColumna(0), lstOrdenLlegada);
    // The clicks did choose the column and the direction: switching sorting on sorts by them, and
    // touches no title.
    m_lvw.booPermitirOrdenar(true);
    EXPECT_EQ(lstColumna(1), (QStringList{"Zarautz", "vitoria", "Eibar", "durango", "Bilbao", "Álava"}));
    EXPECT_EQ(lstCabeceras(), (QStringList{"Nombre", "Ciudad"}));
}

TEST_P(ListView, PrimeraColumnaSiempreALaIzquierda) {
    m_lvw.Conectar(&Lista(), true, false);
    // The mask drops the vertical part of the alignment, which would otherwise spoil the
    // comparison. The value becomes an int so that a failure prints a number.
    const auto intAlineacion = [this](int c) { return int(Lista().headerItem()->textAlignment(c) & Qt::AlignHorizontal_Mask); };
    // Asks for the right side and still gets the left, without a failure. Changing the first
    // column later through AlineacionColumna is different: it does report one.
    ASSERT_TRUE(m_lvw.booAgregarColumna("NIF", -1, clsListView::kAlineacionDerecha, true));
    ASSERT_TRUE(m_lvw.booAgregarColumna("Importe", -1, clsListView::kAlineacionDerecha, true));
    ASSERT_TRUE(m_lvw.booAgregarColumna("Provincia", -1, clsListView::kAlineacionCentro, true));
    // An alignment of -1 means none was given, and the column goes to the left.
    ASSERT_TRUE(m_lvw.booAgregarColumna("Nombre", -1, -1, true));
    EXPECT_EQ(intAlineacion(0), int(Qt::AlignLeft));
    EXPECT_EQ(intAlineacion(1), int(Qt::AlignRight));
    EXPECT_EQ(intAlineacion(2), int(Qt::AlignHCenter));
    EXPECT_EQ(intAlineacion(3), int(Qt::AlignLeft));
    EXPECT_EQ(m_registro->Count(), 0);

    m_lvw.AlineacionColumna(1, clsListView::kAlineacionCentro);
    EXPECT_EQ(intAlineacion(0), int(Qt::AlignLeft));
    // Columns count from 1 here, so 4 is the item at index 3.
    m_lvw.AlineacionColumna(4, clsListView::kAlineacionDerecha);
    EXPECT_EQ(intAlineacion(3), int(Qt::AlignRight));
    m_lvw.AlineacionColumna(5, clsListView::kAlineacionDerecha);
    // The column exists but 7 is not an alignment the method accepts, so the column stays on the
    // right.
    m_lvw.AlineacionColumna(2, 7);
    EXPECT_EQ(intAlineacion(1), int(Qt::AlignRight));
    // One notice each for moving the first column, for column 5 of four, and for alignment 7; the
    // valid change to column 4 adds none.
    EXPECT_EQ(lstTitulos(m_registro), (QStringList{"Alineacion Columna", "Alineacion Columna", "Alineacion Columna"}));
}

TEST_P(ListView, AnchosSeGuardanYSeRecuperan) {
    m_lvw.Conectar(&Lista(), true, false);
    const QString strFichero = QDir(m_dir.path()).filePath(strU(GetParam().szControl) + ".INI");
    EXPECT_EQ(m_lvw.strFicheroConfiguracion, strFichero);
    ASSERT_TRUE(m_lvw.booAgregarColumna("NIF", 1500, -1, true));
    // Its width is accepted but goes neither to the list nor to the file: "Nombre" becomes list
    // column 1 and section "Columna2".
    ASSERT_TRUE(m_lvw.booAgregarColumna("Oculta", 4000, -1, false));
    ASSERT_TRUE(m_lvw.booAgregarColumna("Nombre", 2250, -1, true));
    ASSERT_TRUE(m_lvw.booAgregarColumna("Importe", 3000, -1, true));
    EXPECT_EQ(intAncho(0), intPixeles(1500));
    EXPECT_EQ(intAncho(1), intPixeles(2250));
    // The user widens the name.
    Lista().header()->resizeSection(1, 210);
    // Passed empty, so the utility uses its own file and hands the path back through the variable.
    QString strRuta;
    m_lvw.GuardarConfiguracion(strRuta);
    EXPECT_EQ(strRuta, strFichero);
    // The "?" is the answer for a missing entry, which keeps an entry that was not written apart
    // from one written with an odd value.
    const auto strLeer = [&](const char* p_szSeccion, const char* p_szClave) {
        return plataforma::strLeerIni(strFichero, strSeccion(p_szSeccion), p_szClave, "?", 256);
    };
    EXPECT_EQ(strLeer("Configuracion", "Columnas"), "3");
    // In twips, as the list measures them.
    EXPECT_EQ(strLeer("Columna1", "Ancho"), QString::number(gestor_pantallas::twips::lngTwips(Lista(), intPixeles(1500))));
    // The expected value is worked out from the pixels because the file takes the width the list
    // really has. A twip is 1/1440 of an inch, so turning twips into whole pixels and back may not
    // give the same figure.
    EXPECT_EQ(strLeer("Columna2", "Ancho"), QString::number(gestor_pantallas::twips::lngTwips(Lista(), 210)));
    // Four columns were added but only the three visible ones have a section, so the numbering
    // stops at 3.
    EXPECT_EQ(strLeer("Columna4", "Ancho"), "?");
    // The other form's sections are not written.
    const QString strOtro = *GetParam().szNombre ? QStringLiteral("Columna1") : QStringLiteral("LtCS - Columna1");
    EXPECT_EQ(plataforma::strLeerIni(strFichero, strOtro, "Ancho", "?", 256), "?");

    // A new window and utility, with the same name and file.
    Ventana otra;
    clsListView lvw;
    Preparar(lvw);
    // Given before Conectar, which must keep a path that is already set instead of putting the
    // default one in its place.
    lvw.strFicheroConfiguracion = strFichero;
    lvw.Conectar(&Lista(otra), true, false);
    EXPECT_EQ(lvw.strFicheroConfiguracion, strFichero);
    // The starting width of 600 differs from all three saved ones, so the widths checked below can
    // only have come from the file.
    for (const char* sz : {"NIF", "Nombre", "Importe"}) ASSERT_TRUE(lvw.booAgregarColumna(sz, 600, -1, true));
    QString strVacia;
    lvw.CargarConfiguracion(strVacia);
    EXPECT_EQ(strVacia, strFichero);
    QHeaderView& cab = *Lista(otra).header();
    EXPECT_EQ(cab.sectionSize(0), intPixeles(1500));
    // The 210 pixels were saved in twips, so this also checks that the trip through the file
    // brings back the same pixel.
    EXPECT_EQ(cab.sectionSize(1), 210);
    EXPECT_EQ(cab.sectionSize(2), intPixeles(3000));
    EXPECT_EQ(m_registro->Count(), 0);
}

// What a hand edit may leave in the file changes no width, a width with a decimal comma loses its
// fraction, and a missing or empty file changes nothing.
TEST_P(ListView, AnchosNoValidosSeIgnoran) {
    m_lvw.Conectar(&Lista(), true, false);
    // All four start at the same valid width, so any entry wrongly accepted would show as a
    // change.
    for (const char* sz : {"A", "B", "C", "D"}) ASSERT_TRUE(m_lvw.booAgregarColumna(sz, 900, -1, true));
    const int intInicial = intPixeles(900);
    const QString strFichero = m_lvw.strFicheroConfiguracion;
    const std::pair<const char*, const char*> kAnchos[] = {
        {"Columna1", "0"}, {"Columna2", "-1500"}, {"Columna3", "ancho"}, {"Columna4", "2250,9"}, {"Columna5", "3000"},
    };
    QString strVacia;
    // At this point the file does not exist yet; the next load finds it present but empty. Neither
    // may touch a width.
    m_lvw.CargarConfiguracion(strVacia);
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strFichero, ""));
    m_lvw.CargarConfiguracion(strVacia);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(intAncho(c), intInicial) << c;

    for (const auto& [szSeccion, szAncho] : kAnchos)
        ASSERT_TRUE(plataforma::booEscribirIni(strFichero, strSeccion(szSeccion), "Ancho", szAncho));
    m_lvw.CargarConfiguracion(strVacia);
    EXPECT_EQ(intAncho(0), intInicial);
    EXPECT_EQ(intAncho(1), intInicial);
    EXPECT_EQ(intAncho(2), intInicial);
    // "2250,9" is read as 2250: the figure before the comma is used, while a text that does not
    // start with a number, such as "ancho", is ignored.
    EXPECT_EQ(intAncho(3), intPixeles(2250));
    // The file also has a "Columna5", but loading only sets widths of columns that exist and
    // creates none.
    EXPECT_EQ(Lista().columnCount(), 4);

    QString strOtro = QDir(m_dir.path()).filePath("no_existe.ini");
    // The utility's own file still says 2250 for this column, so if 600 survives the load, that
    // file was not used in place of the missing one.
    m_lvw.AnchoColumna(4, 600);
    m_lvw.CargarConfiguracion(strOtro);
    EXPECT_EQ(intAncho(3), intPixeles(600));
    EXPECT_EQ(strOtro, QDir(m_dir.path()).filePath("no_existe.ini"));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_P(ListView, ImportesDetectadosYValoresVacios) {
    m_lvw.Conectar(&Lista(), true, false);
    ASSERT_TRUE(m_lvw.booAgregarColumna("Clave", -1, -1, true));
    ASSERT_TRUE(m_lvw.booAgregarColumna("Valor", -1, -1, true));
    struct Caso {
        const char* szValor;
        // Goes to booAgregarFila as its last argument; with false the same "1234,5" is shown
        // exactly as given.
        bool booDetectar;
        const char* szMostrado;  // "" stands for the form's empty cell
    };
    const Caso kCasos[] = {
        {"1234,5", true, "1.234,50"},
        {"-1234,5", true, "-1.234,50"},
        {"1234567", true, "1.234.567,00"},
        {"0,5", true, "0,5"},      // starts with 0
        {"0", true, "0"},
        {"12A", true, "12A"},      // not a number as a whole
        {"1234,5", false, "1234,5"},
        {"", true, ""},
        {"", false, ""},
    };
    // An empty value is shown in the manner of the form whether or not amounts are being detected.
    const QString strVacio = GetParam().booVacioComoBlanco ? QStringLiteral(" ") : QString();
    int i = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.szValor) + (c.booDetectar ? " detectado" : ""));
        // The rows have no key, so their repeated "k" values cannot clash; -1 asks for no icon and
        // false for a plain row.
        ASSERT_TRUE(m_lvw.booAgregarFila(colFila({"k", c.szValor}), QString(), -1, false, QString(), c.booDetectar));
        const QString strEsperado = *c.szMostrado ? strU(c.szMostrado) : strVacio;
        // Relies on sorting being off: each new row is the last one, so the counter and the row's
        // index keep pace.
        EXPECT_EQ(Lista().topLevelItem(i++)->text(1), strEsperado);
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_P(ListView, FilaConClaveRepetidaOConValoresDeMas) {
    m_lvw.Conectar(&Lista(), true, false);
    for (const char* sz : {"A", "B", "C"}) ASSERT_TRUE(m_lvw.booAgregarColumna(sz, -1, -1, true));
    ASSERT_TRUE(m_lvw.booAgregarFila(colFila({"a1", "b1", "c1"}), "Clave"));
    // Keys compare without regard to case.
    EXPECT_FALSE(m_lvw.booAgregarFila(colFila({"a2", "b2", "c2"}), "CLAVE"));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, "Agregar Fila");
    EXPECT_EQ(m_registro->Ultimo().strTexto, plataforma::strFallo(plataforma::fallo::kClaveRepetida));
    // The clash is found before the row joins the list, so nothing of the second row is left
    // behind.
    EXPECT_EQ(m_lvw.lngElementos(), 1);

    // Each value without a column is one failure; the row keeps what it has.
    m_registro->Limpiar();
    EXPECT_FALSE(m_lvw.booAgregarFila(colFila({"a3", "b3", "c3", "d3", "e3"}), "Otra"));
    // Five values for three columns: "d3" and "e3" give a notice each. The result is false, yet
    // unlike a repeated key the row is added, so a false return does not mean that nothing
    // changed.
    EXPECT_EQ(lstTitulos(m_registro), (QStringList{"Agregar Fila", "Agregar Fila"}));
    ASSERT_EQ(m_lvw.lngElementos(), 2);
    EXPECT_EQ(Lista().topLevelItem(1)->text(2), "c3");
    // Rows without a key never clash.
    EXPECT_TRUE(m_lvw.booAgregarFila(colFila({"a4"}), ""));
    EXPECT_TRUE(m_lvw.booAgregarFila(colFila({"a5"}), ""));
    // With one value for three columns the item gets a single column, and this is no failure.
    // Index 3 is the fourth row, after "Clave", "Otra" and the first row without a key.
    EXPECT_EQ(Lista().topLevelItem(3)->columnCount(), 1);
}

TEST_P(ListView, IconosNegritaYEtiqueta) {
    QPixmap pixRojo(16, 16), pixVerde(16, 16);
    pixRojo.fill(Qt::red);
    pixVerde.fill(Qt::green);
    // Both icon sets are handed over before Conectar, and each is counted from 1 when a column or
    // a row asks for an icon.
    m_lvw.FijarIconosCabecera({QIcon(pixRojo)});
    m_lvw.FijarIconosFilas({QIcon(pixRojo), QIcon(pixVerde)});
    m_lvw.Conectar(&Lista(), true, false);
    ASSERT_TRUE(m_lvw.booAgregarColumna("NIF", -1, -1, true, 1));
    ASSERT_TRUE(m_lvw.booAgregarColumna("Nombre", -1, -1, true));
    // There is one header icon, so number 2 fails; even so the column is added without it, and the
    // list ends up with three.
    EXPECT_FALSE(m_lvw.booAgregarColumna("Saldo", -1, -1, true, 2));
    EXPECT_EQ(lstTitulos(m_registro), QStringList{"Agregar Columna"});
    EXPECT_EQ(Lista().columnCount(), 3);
    EXPECT_FALSE(Lista().headerItem()->icon(0).isNull());
    EXPECT_TRUE(Lista().headerItem()->icon(1).isNull());

    ASSERT_TRUE(m_lvw.booAgregarFila(colFila({"11111111H", "Ane"}), "A", 2, true, "etiqueta"));
    ASSERT_TRUE(m_lvw.booAgregarFila(colFila({"22222222J", "Jon"}), "B"));
    const QTreeWidgetItem& negrita = *Lista().topLevelItem(0);
    const QTreeWidgetItem& normal = *Lista().topLevelItem(1);
    // Icon 2 is the green one, which shows that the count starts at 1. The middle pixel is read
    // because it lies well inside the drawing.
    EXPECT_EQ(negrita.icon(0).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::green));
    EXPECT_TRUE(normal.icon(0).isNull());
    // Goes over all three columns although the row has two values: bold and colour must reach the
    // cell under "Saldo" as well.
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(negrita.font(c).bold()) << c;
        EXPECT_EQ(negrita.foreground(c).color(), QColor(0, 0, 128)) << c;
        EXPECT_FALSE(normal.font(c).bold()) << c;
    }
    EXPECT_EQ(negrita.data(0, clsListView::kRolTag).toString(), "etiqueta");
    EXPECT_EQ(normal.data(0, clsListView::kRolTag).toString(), "");

    m_registro->Limpiar();
    // There are two row icons, so 3 fails. Here the row is refused altogether, in contrast to a
    // column with a wrong icon, which stays.
    EXPECT_FALSE(m_lvw.booAgregarFila(colFila({"33333333P", "Mikel"}), "C", 3));
    EXPECT_EQ(lstTitulos(m_registro), QStringList{"Agregar Fila"});
    EXPECT_EQ(m_lvw.lngElementos(), 2);
}

TEST_P(ListView, SeleccionDelUsuarioYDelPrograma) {
    m_lvw.Conectar(&Lista(), true, false);
    ASSERT_TRUE(m_lvw.booAgregarColumna("Fila", -1, -1, true));
    for (const char* sz : {"uno", "dos", "tres", "cuatro", "cinco"}) ASSERT_TRUE(m_lvw.booAgregarFila(colFila({sz}), sz));
    clsListView::ListaNumeros col;
    // Having nothing selected is not a failure: the answer is true and the list of numbers gets no
    // entries.
    EXPECT_TRUE(m_lvw.booElementosSeleccionados(col));
    EXPECT_TRUE(col.booVacia());
    // Rows are numbered from 1, which leaves 0 free to mean that no row is selected.
    EXPECT_EQ(m_lvw.lngElementoSeleccionado(), 0);

    // Several rows at once, with the control key; the list is not emptied first.
    PulsarFila(3);
    // With the control key the click adds to the selection; a plain one would have replaced the
    // row chosen just before.
    PulsarFila(1, Qt::ControlModifier);
    col.Add(99);
    EXPECT_TRUE(m_lvw.booElementosSeleccionados(col));
    // The numbers come in row order, not in the order of the clicks: row 4 was clicked before row
    // 2. The 99 already there stays in front, so callers who want only the selection must clear
    // the list first.
    EXPECT_EQ(lstNumeros(col), (QStringList{"99", "2", "4"}));
    EXPECT_EQ(m_lvw.lngElementoSeleccionado(), 2);
    m_lvw.SeleccionarFila(5);
    // There is no row 9 in a list of five; the call changes nothing and reports nothing.
    m_lvw.SeleccionarFila(9);
    col.Clear();
    m_lvw.booElementosSeleccionados(col);
    EXPECT_EQ(lstNumeros(col), (QStringList{"2", "4", "5"}));
    m_lvw.SeleccionarTodos();
    col.Clear();
    m_lvw.booElementosSeleccionados(col);
    EXPECT_EQ(lstNumeros(col), (QStringList{"1", "2", "3", "4", "5"}));
    // The selection stays drawn as selected when the list loses the focus.
    EXPECT_EQ(Lista().palette().color(QPalette::Inactive, QPalette::Highlight),
              Lista().palette().color(QPalette::Active, QPalette::Highlight));

    m_lvw.Clear();
    EXPECT_EQ(m_lvw.lngElementos(), 0);
    EXPECT_EQ(m_lvw.lngElementoSeleccionado(), 0);
    // Clear removes the rows and keeps the columns, so rows can be added again at once.
    EXPECT_EQ(lstCabeceras(), QStringList{"Fila"});
    // The key "uno" was in use before the clearing; accepting it again shows that the keys went
    // with the rows.
    EXPECT_TRUE(m_lvw.booAgregarFila(colFila({"uno"}), "uno"));
    EXPECT_EQ(m_registro->Count(), 0);
}

// Without a control the members that report say so under their titles; the others stay silent.
TEST(ListViewSinControl, CadaMiembroSuAviso) {
    plataforma::RegistroMensajesEnUso registro;
    clsListView lvw;
    clsListView::ListaNumeros col;
    QString strFichero;
    // Each entry pairs a call with the titles it must leave in the register, in order. The calls
    // share one utility and run from top to bottom, so what an earlier one leaves behind is still
    // there for a later one.
    const std::pair<std::function<void()>, QStringList> kCasos[] = {
        {[&] { lvw.Conectar(nullptr, true, true); }, {"Conectar", "Conectar"}},
        {[&] { EXPECT_FALSE(lvw.booAgregarColumna("A", -1, -1, true)); }, {"Agregar Columna"}},
        {[&] { EXPECT_TRUE(lvw.booAgregarColumna("B", -1, -1, false)); }, {}},
        {[&] { EXPECT_FALSE(lvw.booAgregarFila(colFila({"a"}), "")); }, {"Agregar Fila"}},
        {[&] { lvw.AlineacionColumna(1, 0); }, {"Alineacion Columna"}},
        {[&] { lvw.AnchoColumna(1, 100); }, {"Alineacion Columna"}},
        {[&] { EXPECT_FALSE(lvw.booElementosSeleccionados(col)); }, {"Elementos seleccionados"}},
        {[&] { lvw.SeleccionarTodos(); }, {"Seleccionar Todos"}},
        {[&] { lvw.Imprimir("Lista", col, 1, "Courier New", 8); }, {"Imprimir"}},
        {[&] {
             // All these run as one entry that expects no title, so a notice from any of them
             // would fail it.
             lvw.OrdenarPorColumna(1, true);
             lvw.ColumnClick(0);
             lvw.booPermitirOrdenar(true);
             lvw.Clear();
             lvw.SeleccionarFila(1);
             lvw.GuardarConfiguracion(strFichero);
             lvw.CargarConfiguracion(strFichero);
             EXPECT_EQ(lvw.lngElementoSeleccionado(), 0);
             EXPECT_EQ(lvw.lngElementos(), 0);
         },
         {}},
    };
    for (const auto& [fn, lstEsperados] : kCasos) {
        // Cleared before each entry, so the titles compared come from that call alone.
        registro->Limpiar();
        fn();
        EXPECT_EQ(lstTitulos(registro), lstEsperados);
    }
    // Both columns are kept in the definitions: "A", whose call returned false for lack of a list,
    // and the hidden "B", which needs none.
    EXPECT_EQ(lvw.colColumnas().Count(), 2);
}

// The backup report's list filled as it shows it, for the eye: bold and plain rows, amounts, a sort mark.
TEST(ListViewPantalla, ListaLlena) {
    plataforma::RegistroMensajesEnUso registro;
    Ventana v;
    QTreeWidget& lst = *v.m_frm.findChild<QTreeWidget*>("LtCS");
    QPixmap pix(16, 16);
    pix.fill(QColor(0, 0, 128));
    clsListView lvw;
    lvw.strNombre = "LtCS";
    // A path that does not exist, so no saved widths can alter the picture from one run to the
    // next.
    lvw.strFicheroConfiguracion = "/nonexistent/LtCS.INI";
    lvw.FijarVacioComoBlanco(true);
    lvw.FijarIconosFilas({QIcon(pix)});
    lvw.Conectar(&lst, true, true);
    lvw.booAgregarColumna("NIF", 1500, -1, true);
    lvw.booAgregarColumna("Nombre", 3500, -1, true);
    lvw.booAgregarColumna("Provincia", 1800, clsListView::kAlineacionCentro, true);
    lvw.booAgregarColumna("Importe", 1800, clsListView::kAlineacionDerecha, true);
    const char* kFilas[][4] = {
        {"11111111H", "Zubiri Etxeberria, Ane", "Gipuzkoa", "1234,5"},
        {"22222222J", "Álvarez Pérez, Luis", "Araba", "-75"},
        {"33333333P", "Ñúñez Gil, Marta", "Bizkaia", "0"},
        {"44444444A", "Ortiz de Zárate, Jon", "", "987654,321"},
    };
    bool booPrimera = true;
    for (const auto& fila : kFilas) {
        // The first row alone gets icon 1 and bold type; the others pass -1 and false. The last
        // argument turns on the detection of amounts, so "1234,5" is shown as "1.234,50".
        lvw.booAgregarFila(colFila({fila[0], fila[1], fila[2], fila[3]}), fila[0], booPrimera ? 1 : -1, booPrimera, "", true);
        booPrimera = false;
    }
    lvw.OrdenarPorColumna(2, false);
    lvw.SeleccionarFila(3);
    EXPECT_EQ(registro->Count(), 0);
    // The folder comes from a macro defined by the build.
    const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath("F_PRUEBA_LISTVIEW.png");
    // The picture is only saved, not compared. The assertion fails if the file cannot be written,
    // for instance when the folder does not exist.
    ASSERT_TRUE(v.m_frm.grab().save(strRuta));
}

}  // namespace
