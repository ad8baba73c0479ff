#include "soporte_arbol.h"

#include "gestor_presentaciones/F_ARBOL_ERRORES.h"
#include "gestor_presentaciones/ImagenesArbolErrores.h"
#include "gestor_presentaciones/ImpresoraActual.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/ListaImpresoras.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "tests/soporte/impresora_nula.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using gestor_presentaciones::ColeccionGrupos;
using gestor_presentaciones::F_ARBOL_ERRORES;
using gestor_presentaciones::clsGrupoErrores;
using pruebas_arbol::AvanceEnUso;
using pruebas_arbol::CatalogoPrueba;
using soporte_pruebas::strU;

namespace {

// What the printers were told, over all the documents of a test.
struct RegistroImpresion {
    // One name for each printer asked of the provider, exactly as the window passed it.
    QStringList lstPedidas;
    // Only the orientations asked for from outside; the landscape that the device starts in is not
    // among them.
    QList<plataforma::Orientacion> lstOrientaciones;
    QList<double> lstTamanos;
};

// The PDF device, started in landscape, that notes the orientations and font sizes it is given.
class ImpresoraPdfPrueba : public plataforma::ImpresoraQt {
public:
    explicit ImpresoraPdfPrueba(RegistroImpresion& p_r) : m_r(p_r) {
        // The base class is called by name, so the starting landscape is not noted. The window
        // then has to ask for portrait itself, and the page test can expect exactly one entry.
        ImpresoraQt::booFijarOrientacion(plataforma::Orientacion::Horizontal);
    }
    bool booFijarOrientacion(plataforma::Orientacion p_o) override {
        // The call is noted and then passed on, so the device still prints as it would without the
        // record.
        m_r.lstOrientaciones << p_o;
        return ImpresoraQt::booFijarOrientacion(p_o);
    }
    void FijarTamanoFuente(double p_dbl) override {
        m_r.lstTamanos << p_dbl;
        ImpresoraQt::FijarTamanoFuente(p_dbl);
    }

private:
    // It refers to the provider's record, so the notes outlive the printer, which is gone once the
    // print is over. The provider must outlive its printers.
    RegistroImpresion& m_r;
};

// Printers of the given names, each a PDF device writing to a file named after it in the folder; the
// first is the default. With p_booDiceCarpeta the provider tells that folder, so that the lists show the
// PDF device with it, "PDF (…)".
class ProveedorPdf : public plataforma::IProveedorImpresoras {
public:
    ProveedorPdf(QString p_strCarpeta, QStringList p_lstNombres, bool p_booDiceCarpeta = false)
        : m_strCarpeta(std::move(p_strCarpeta)),
          m_lstNombres(std::move(p_lstNombres)),
          m_booDiceCarpeta(p_booDiceCarpeta) {}
    QStringList lstImpresoras() const override { return m_lstNombres; }
    // Empty unless asked for, and then the lists show the bare device name. The notice after a
    // print has to name the folder in either case.
    QString strCarpetaDocumentosPdf() const override { return m_booDiceCarpeta ? m_strCarpeta : QString(); }
    // Gives an empty name, and not an access out of range, when the list has no printers.
    QString strPredeterminada() const override { return m_lstNombres.value(0); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString& p_strNombre) override {
        // Noted before the device is made, so the record shows which entry the window used and how
        // many documents it started.
        registro.lstPedidas << p_strNombre;
        auto imp = std::make_unique<ImpresoraPdfPrueba>(registro);
        imp->FijarFicheroPdf(strFichero(p_strNombre));
        return imp;
    }
    // Used both to write the file and to read it back. Printing again under the same name goes to
    // the same path, so a test reads its pages before the next print.
    QString strFichero(const QString& p_strNombre) const { return QDir(m_strCarpeta).filePath(p_strNombre + ".pdf"); }
    // Public so that a test can read it, and reset it between its cases.
    RegistroImpresion registro;

private:
    QString m_strCarpeta;
    QStringList m_lstNombres;
    bool m_booDiceCarpeta;
};

using ImpresorasEnUso = plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorPdf>;

// An empty parent key makes a top-level group. The type, together with the level, decides the icon
// of its node.
std::shared_ptr<clsGrupoErrores> objGrupo(const QString& p_strClave, const QString& p_strDescripcion,
                                          const QString& p_strPadre = {}, const QString& p_strTipo = "GRUPO") {
    auto obj = std::make_shared<clsGrupoErrores>();
    obj->strClave(p_strClave);
    obj->strDescripcion(p_strDescripcion);
    obj->strClavePadre(p_strPadre);
    obj->strTipoGrupo(p_strTipo);
    return obj;
}

// The pitch of the listing's fixed font as the printer set it, measured on the rule that opens the first
// page: nominally 0.6 em at 8 points, but the device rounds each advance, and over a line of 110
// characters a nominal pitch would shift the later columns.
QString strPasoFuente(const QString& p_strPdf) {
    QProcess proc;
    // With -bbox the words come with their coordinates in points; the opening rule is a single
    // word made of underscores, and the first page is enough to measure it.
    proc.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", p_strPdf, "-"});
    // The fallback is the nominal pitch, 0.6 × 8 = 4.8 points, used also when the page shows no
    // rule.
    if (!proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) || proc.exitCode() != 0) return QStringLiteral("4.8");
    static const QRegularExpression reRegla(
        QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">(_+)</word>)re"));
    const QRegularExpressionMatch m = reRegla.match(QString::fromUtf8(proc.readAllStandardOutput()));
    if (!m.hasMatch()) return QStringLiteral("4.8");
    // The width of the rule divided by its number of characters: from 50 to 530 with 100
    // underscores would give 4.8. A long rule spreads the error of its ends over many characters.
    const double dblPaso = (m.captured(2).toDouble() - m.captured(1).toDouble()) / m.captured(3).size();
    return QString::number(dblPaso, 'f', 6);
}

// The PDF's pages as pdftotext lays them out at the fixed pitch of the listing's font, each line without
// its trailing blanks and without the page's left margin, which the rule that opens each page shows; the
// empty lines at a page's end are left out.
QList<QStringList> lstPaginasPdf(const QString& p_strPdf) {
    QProcess proc;
    proc.start("pdftotext", {"-layout", "-fixed", strPasoFuente(p_strPdf), p_strPdf, "-"});
    // No pages are returned if pdftotext is not found, hangs or fails, so the test stops at its
    // check of the page count.
    if (!proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) || proc.exitCode() != 0) return {};
    QList<QStringList> lstPaginas;
    // pdftotext ends each page with a form feed, so the last piece of the split is empty; the
    // check for an empty list below drops it.
    for (const QString& strPagina : QString::fromUtf8(proc.readAllStandardOutput()).split(QLatin1Char('\f'))) {
        QStringList lst;
        for (const QString& strLinea : strPagina.split(QLatin1Char('\n'))) {
            // Only the blanks at the end are cut. Those at the start are the indentation of the
            // listing, which the tests compare.
            qsizetype n = strLinea.size();
            while (n > 0 && strLinea[n - 1] == QLatin1Char(' ')) --n;
            lst << strLinea.left(n);
        }
        while (!lst.isEmpty() && lst.last().isEmpty()) lst.removeLast();
        if (lst.isEmpty()) continue;
        // The rule starts at the left margin, so the column of its first underscore is the width
        // to remove from the lines of the page.
        const qsizetype lngMargen = lst.first().indexOf(QLatin1Char('_'));
        // The minimum keeps the cut inside lines shorter than the margin, such as the blank ones,
        // which stay as empty lines.
        for (QString& str : lst) str = str.mid(std::min(lngMargen, str.size()));
        lstPaginas << lst;
    }
    return lstPaginas;
}

// The eight header lines as read back (blanks inside a line run together), then the page's listing.
struct PaginaLeida {
    // Running the blanks together makes the texts easy to compare but loses the columns; a test
    // that checks a column reads the raw page line.
    QStringList lstCabecera;
    // Kept with its indentation and its blank lines, since both are part of what is tested.
    QStringList lstListado;
};

PaginaLeida pagina(const QStringList& p_lst) {
    PaginaLeida p;
    // Header: rule, blank, date, title and time, page, model, rule, blank.
    for (const QString& str : p_lst.mid(0, 8)) p.lstCabecera << str.simplified();
    // The header is always taken as eight lines, so a change in its height must be made here and
    // in the slice above together.
    p.lstListado = p_lst.mid(8);
    return p;
}

// Holds the replaced services and the collection that the window shows. A test fills m_colGrupos,
// then calls frmMostrar to look at the window, or lstImprimir or lstListado to read what it
// prints.
class VentanaArbol : public ::testing::Test {
protected:
    // With an empty name no printer is chosen yet and the window falls back on the default.
    // Without this, a printer chosen in one test would be preselected in the next.
    void SetUp() override { gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), QString()); }
    void TearDown() override { gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), QString()); }

    template <typename T>
    static T* hijo(QWidget& p_frm, const char* p_strNombre) {
        T* p = p_frm.findChild<T*>(QString::fromLatin1(p_strNombre));
        // An EXPECT and not an ASSERT, because googletest's fatal checks only work in functions
        // that return nothing; the message gives the name of the missing control.
        EXPECT_NE(p, nullptr) << p_strNombre;
        return p;
    }

    // The window on the tree, shown as its opener leaves it.
    std::unique_ptr<F_ARBOL_ERRORES> frmMostrar(bool p_booCatalogo = true) {
        // The catalogue, the tree and the model are set before show, because the window loads its
        // texts and nodes as it opens. Without the catalogue, the steps that need it report a
        // failure.
        auto frm = std::make_unique<F_ARBOL_ERRORES>();
        if (p_booCatalogo) frm->objGestorMensajes(&m_objCatalogo);
        frm->colErrores(m_colGrupos);
        frm->strModelo(" 582 ");
        frm->show();
        return frm;
    }

    // Prints the tree on the printer selected in the window and reads the PDF back.
    QList<QList<QString>> lstImprimir() {
        auto frm = frmMostrar();
        QTest::mouseClick(hijo<QPushButton>(*frm, "cmdImprimir"), Qt::LeftButton);
        // A wait cursor put on during the print must have been taken off by the time the click
        // returns.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Reads the file of the fixture's own "PDF" printer. Tests that put another provider in
        // use read their files themselves.
        return lstPaginasPdf(m_impresoras->strFichero("PDF"));
    }

    // The one box after a print on the PDF device: the notice, under the window's caption, of the folder
    // where the listing went.
    void ComprobarAvisoPdf(const plataforma::RegistroMensajes& p_reg) {
        // A fatal check here only leaves this helper; the calling test goes on with its next line.
        ASSERT_EQ(p_reg.Count(), 1) << p_reg.Ultimo().strTexto.toStdString();
        EXPECT_EQ(p_reg.Ultimo().strTitulo, strU("Listado de errores"));
        EXPECT_EQ(p_reg.Ultimo().strTexto,
                  strU("La lista de errores se ha guardado en PDF en la carpeta:\n") + m_dir.path());
    }

    // The listing of a one-page print, after checking its header.
    QStringList lstListado() {
        const auto lstPaginas = lstImprimir();
        EXPECT_EQ(lstPaginas.size(), 1);
        // Without this return, a failed print would take the first element of an empty list.
        if (lstPaginas.isEmpty()) return {};
        const PaginaLeida p = pagina(lstPaginas.first());
        EXPECT_EQ(p.lstCabecera.value(4), strU("Página 1/1"));
        return p.lstListado;
    }

    // Declared before m_impresoras, whose initialiser takes the folder's path; members are built
    // in this order and destroyed in reverse.
    QTemporaryDir m_dir;
    ImpresorasEnUso m_impresoras{m_dir.path(), QStringList{"PDF"}};
    // Day, month, hour, minute and second all have one digit, so the printed 05/03/2006 and
    // 09:07:05 also show that zeros are filled in.
    plataforma::RelojFijoEnUso m_reloj{QDateTime(QDate(2006, 3, 5), QTime(9, 7, 5))};
    AvanceEnUso m_avance;
    CatalogoPrueba m_objCatalogo;
    // Shared with the window. Tests with several cases clear and refill it, and open a new window
    // for each case.
    std::shared_ptr<ColeccionGrupos> m_colGrupos = std::make_shared<ColeccionGrupos>();
};

TEST_F(VentanaArbol, MuestraMilGruposDeMilDoscientos) {
    plataforma::RegistroMensajesEnUso registro;
    for (int i = 1; i <= 1200; ++i) {
        auto obj = objGrupo("G" + QString::number(i), "Grupo " + QString::number(i));
        obj->AgregarError("Formato incorrecto", "NIF", QString::number(i));
        m_colGrupos->Add(obj, obj->strClave());
    }
    auto frm = frmMostrar();
    const QTreeWidget& arbol = *hijo<QTreeWidget>(*frm, "Arbol");
    // The tree stops at 1000 groups, each with its errors below it, and the remaining 200 are left
    // out without a message.
    ASSERT_EQ(arbol.topLevelItemCount(), 1000);
    EXPECT_EQ(arbol.topLevelItem(999)->text(0), "Grupo 1000");
    EXPECT_EQ(arbol.topLevelItem(999)->child(0)->text(0), "NIF: Formato incorrecto '1000'");
    EXPECT_EQ(frm->windowTitle(), "Listado de errores");
    EXPECT_EQ(hijo<QPushButton>(*frm, "cmd_4")->text(), "&Salir");
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();

    ASSERT_EQ(m_avance->lstVentanas.size(), 1);
    const pruebas_arbol::VentanaAvance& v = m_avance->lstVentanas.first();
    // The bar is sized for the whole collection, not for the 1000 groups that get a node.
    EXPECT_EQ(v.lngMaximo, 1200);
    EXPECT_EQ(v.lngMinimo, 1);
    EXPECT_EQ(v.lngIncremento, 1);
    EXPECT_EQ(v.strTitulo, "Cargando errores");
    EXPECT_EQ(v.strCancelar, "Cancelar");
    EXPECT_TRUE(v.booMostrada);
    // The group past the limit still steps the bar before the walk stops.
    EXPECT_EQ(v.lstAvances, QStringList(1001, "Espere..."));
    EXPECT_EQ(v.lstDescargas, QList<bool>{true});

    QTest::mouseClick(hijo<QPushButton>(*frm, "cmd_4"), Qt::LeftButton);
    EXPECT_FALSE(frm->isVisible());
}

TEST_F(VentanaArbol, NodosDeGruposYDeErrores) {
    plataforma::RegistroMensajesEnUso registro;
    struct Caso {
        const char* strMensaje;
        const char* strCampo;
        const char* strValor;
        const char* strNodo;  // nullptr: no node
    };
    // The text is the field with a colon, the message and the value in quotes, leaving out the
    // parts that are missing. An error whose parts are all blank gets no node, so six of these
    // eight cases have one.
    const Caso kCasos[] = {
        {"Formato incorrecto", "NIF", "123", "NIF: Formato incorrecto '123'"},
        {"Formato incorrecto", "", "123", "Formato incorrecto '123'"},
        {"", "", "123", "'123'"},
        {"", "", "", nullptr},
        {"  ", " ", "", nullptr},
        {"Falta el dato", "NIF", "", "NIF: Falta el dato"},
        {"", "NIF", "", "NIF:"},
        {"", "NIF", "123", "NIF: '123'"},
    };
    auto g1 = objGrupo("G1", "Declarante");
    g1->booDesplegado(true);
    QStringList lstEsperados;
    for (const Caso& c : kCasos) {
        g1->AgregarError(strU(c.strMensaje), strU(c.strCampo), strU(c.strValor));
        if (c.strNodo) lstEsperados << strU(c.strNodo);
    }
    // These four cover the choice of icon: an unknown type at the top level gets none, and below
    // another group it gets icon 2. The lower-case "informativo" gets icon 3, so case does not
    // matter.
    const auto g2 = objGrupo("G2", "Sin tipo conocido", "", "OTRO");
    const auto g3 = objGrupo("G3", "Hijo sin tipo conocido", "G1", "OTRO");
    const auto g4 = objGrupo("G4", "Hijo informativo", "G1", "informativo");
    const auto g5 = objGrupo("G5", "Errores", "", "ERROR");
    for (const auto& obj : {g1, g2, g3, g4, g5}) m_colGrupos->Add(obj, obj->strClave());
    auto frm = frmMostrar();
    QTreeWidget& arbol = *hijo<QTreeWidget>(*frm, "Arbol");

    ASSERT_EQ(arbol.topLevelItemCount(), 3);
    QTreeWidgetItem& nodo1 = *arbol.topLevelItem(0);
    // The errors of a group come before its child groups: six error nodes and then G3 and G4,
    // eight in all.
    ASSERT_EQ(nodo1.childCount(), lstEsperados.size() + 2);
    QStringList lstErrores;
    for (int i = 0; i < lstEsperados.size(); ++i) {
        lstErrores << nodo1.child(i)->text(0);
        // Comparing cache keys tells whether both icons are the same shared image, without
        // comparing pixels.
        EXPECT_EQ(nodo1.child(i)->icon(0).cacheKey(), gestor_presentaciones::imagenes_arbol::icono(1).cacheKey());
        // Only nodes of groups carry a key; an empty one marks an error.
        EXPECT_TRUE(nodo1.child(i)->data(0, Qt::UserRole).toString().isEmpty());
    }
    EXPECT_EQ(lstErrores, lstEsperados);

    struct Nodo {
        QTreeWidgetItem* pNodo;
        const char* strTexto;
        const char* strClave;
        // The number of the icon, or 0 for a node that must have none.
        qint16 intImagen;
        bool booDesplegado;
    };
    // The errors take positions 0 to 5 under the first node, so G3 is at 6 and G4 at 7. Only G1
    // was marked as unfolded.
    const Nodo kNodos[] = {
        {&nodo1, "Declarante", "G1", 2, true},
        {arbol.topLevelItem(1), "Sin tipo conocido", "G2", 0, false},
        {nodo1.child(lstEsperados.size()), "Hijo sin tipo conocido", "G3", 2, false},
        {nodo1.child(lstEsperados.size() + 1), "Hijo informativo", "G4", 3, false},
        {arbol.topLevelItem(2), "Errores", "G5", 1, false},
    };
    for (const Nodo& n : kNodos) {
        SCOPED_TRACE(n.strClave);
        EXPECT_EQ(n.pNodo->text(0), n.strTexto);
        EXPECT_EQ(n.pNodo->data(0, Qt::UserRole).toString(), n.strClave);
        EXPECT_EQ(n.pNodo->isExpanded(), n.booDesplegado);
        if (n.intImagen == 0) {
            EXPECT_TRUE(n.pNodo->icon(0).isNull());
        } else {
            EXPECT_EQ(n.pNodo->icon(0).cacheKey(), gestor_presentaciones::imagenes_arbol::icono(n.intImagen).cacheKey());
        }
    }
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
}

TEST_F(VentanaArbol, UnGrupoSinNodoPadreAvisaUnaVez) {
    plataforma::RegistroMensajesEnUso registro;
    // H names a parent that does not exist, and N hangs from H. Neither gets a node, but only one
    // message appears, and the groups after them, B and its child C, are loaded as usual.
    for (const auto& obj : {objGrupo("A", "Primero"), objGrupo("H", "Huérfano", "X"), objGrupo("N", "Nieto", "H"),
                            objGrupo("B", "Segundo"), objGrupo("C", "Hijo", "B")})
        m_colGrupos->Add(obj, obj->strClave());
    auto frm = frmMostrar();
    const QTreeWidget& arbol = *hijo<QTreeWidget>(*frm, "Arbol");
    ASSERT_EQ(arbol.topLevelItemCount(), 2);
    EXPECT_EQ(arbol.topLevelItem(1)->text(0), "Segundo");
    ASSERT_EQ(arbol.topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(arbol.topLevelItem(1)->child(0)->text(0), "Hijo");
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, strU("No se encontró el elemento"));
    EXPECT_EQ(registro->Ultimo().strTitulo, "Form Load");
    EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
}

// Each step that needs the catalogue fails once; the tree is still shown.
TEST_F(VentanaArbol, SinCatalogoCadaPasoAvisaYElArbolSeMuestra) {
    plataforma::RegistroMensajesEnUso registro;
    auto obj = objGrupo("A", "Primero");
    obj->AgregarError("Formato incorrecto", "NIF", "123");
    m_colGrupos->Add(obj, "A");
    m_colGrupos->Add(objGrupo("B", "Segundo"), "B");
    auto frm = frmMostrar(false);
    const QTreeWidget& arbol = *hijo<QTreeWidget>(*frm, "Arbol");
    EXPECT_EQ(arbol.topLevelItemCount(), 2);
    // Three separate failures, all under the same title; a failing step does not stop the ones
    // after it.
    EXPECT_EQ(soporte_pruebas::lstTitulos(registro), QStringList(3, "Form Load"));
    EXPECT_EQ(registro->Ultimo().strTexto, plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido));
    // The caption keeps its initial text, because the one that replaces it comes from the
    // catalogue.
    EXPECT_EQ(frm->windowTitle(), "Listado de Errores _");
    ASSERT_EQ(m_avance->lstVentanas.size(), 1);
    // The progress window is created but not shown, although the nodes are loaded.
    EXPECT_FALSE(m_avance->lstVentanas.first().booMostrada);
}

TEST_F(VentanaArbol, LosControlesSiguenAlTamanoDeLaVentana) {
    m_colGrupos->Add(objGrupo("A", "Primero"), "A");
    auto frm = frmMostrar();
    // The order matters: the expected rectangles below are matched to the controls by position.
    QWidget* pControles[] = {hijo<QGroupBox>(*frm, "Fra"), hijo<QTreeWidget>(*frm, "Arbol"),
                             hijo<QComboBox>(*frm, "cboImpresoras"), hijo<QPushButton>(*frm, "cmdImprimir"),
                             hijo<QPushButton>(*frm, "cmd_4")};
    QList<QRect> lstAntes;
    for (QWidget* p : pControles) lstAntes << p->geometry();
    const QSize tamAntes = frm->size();
    // Both sizes are measured from the starting size, not one after the other, so the second case
    // goes from larger to smaller than the start and shows that no error builds up.
    for (const QSize& tamDelta : {QSize(120, 80), QSize(-60, -40)}) {
        SCOPED_TRACE(tamDelta.width());
        frm->resize(tamAntes + tamDelta);
        QCoreApplication::processEvents();
        // Stops here if the window did not take the size, since the positions below would then
        // fail for another reason.
        ASSERT_EQ(frm->size(), tamAntes + tamDelta);
        const int dW = tamDelta.width(), dH = tamDelta.height();
        // The frame and the tree grow; the buttons move; the printer list widens and moves down.
        const QList<QRect> lstEsperadas = {
            lstAntes[0].adjusted(0, 0, dW, dH), lstAntes[1].adjusted(0, 0, dW, dH),
            QRect(lstAntes[2].topLeft() + QPoint(0, dH), lstAntes[2].size() + QSize(dW, 0)),
            lstAntes[3].translated(dW, dH), lstAntes[4].translated(dW, dH)};
        for (int i = 0; i < lstEsperadas.size(); ++i) EXPECT_EQ(pControles[i]->geometry(), lstEsperadas[i]) << i;
    }
}

TEST_F(VentanaArbol, ListaDeImpresorasYSeleccion) {
    struct Caso {
        const char* strNombre;
        QStringList lstImpresoras;
        const char* strActual;  // nullptr: none chosen yet
        // The expected index in the combo box, where -1 means that nothing is selected.
        int intSeleccion;
    };
    // The current printer is matched without regard to case or outer blanks, so " pdf" finds "PDF"
    // at 1. When several entries match, the last one wins: "PDF" selects "pdf " at 2.
    const Caso kCasos[] = {
        {"la predeterminada al principio", {"Láser planta 2", "PDF"}, nullptr, 0},
        {"la actual sin atender a blancos ni letras", {"Láser planta 2", "PDF"}, " pdf", 1},
        {"con nombres repetidos, la última", {"PDF", "Láser", "pdf "}, "PDF", 2},
        {"ninguna instalada", {}, nullptr, -1},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        // Clears the printer left by the previous case, so that a case without one starts from the
        // default.
        gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), QString());
        // Takes the place of the fixture's provider for this case only, and must be there before
        // the window fills its list.
        ImpresorasEnUso impresoras(m_dir.path(), c.lstImpresoras);
        if (c.strActual) gestor_presentaciones::impresora_actual::Fijar(gestor_presentaciones::strLibreria(), strU(c.strActual));
        m_colGrupos->Clear();
        m_colGrupos->Add(objGrupo("A", "Primero"), "A");
        auto frm = frmMostrar();
        const QComboBox& cbo = *hijo<QComboBox>(*frm, "cboImpresoras");
        QStringList lstVistas;
        for (int i = 0; i < cbo.count(); ++i) lstVistas << cbo.itemText(i);
        EXPECT_EQ(lstVistas, c.lstImpresoras);
        EXPECT_EQ(cbo.currentIndex(), c.intSeleccion);
        // With no printers there is nothing to print on, so the button is disabled.
        EXPECT_EQ(hijo<QPushButton>(*frm, "cmdImprimir")->isEnabled(), !c.lstImpresoras.isEmpty());
    }
}

// The entry chosen in the list becomes the library's printer, for this print and the next window.
TEST_F(VentanaArbol, ImprimeEnLaImpresoraElegida) {
    ImpresorasEnUso impresoras(m_dir.path(), QStringList{"PDF", strU("Láser planta 2")});
    m_colGrupos->Add(objGrupo("A", "Primero"), "A");
    {
        // The window is destroyed at the end of this block, so the selection found in the second
        // window can only come from the printer kept by the library.
        auto frm = frmMostrar();
        hijo<QComboBox>(*frm, "cboImpresoras")->setCurrentIndex(1);
        QTest::mouseClick(hijo<QPushButton>(*frm, "cmdImprimir"), Qt::LeftButton);
    }
    // Exactly one printer was asked for, and it was not the default one.
    EXPECT_EQ(impresoras->registro.lstPedidas, QStringList{strU("Láser planta 2")});
    EXPECT_EQ(gestor_presentaciones::impresora_actual::strDispositivo(gestor_presentaciones::strLibreria()), strU("Láser planta 2"));
    EXPECT_EQ(lstPaginasPdf(impresoras->strFichero(strU("Láser planta 2"))).size(), 1);
    auto frm = frmMostrar();
    EXPECT_EQ(hijo<QComboBox>(*frm, "cboImpresoras")->currentIndex(), 1);
}

// The PDF entry, shown with its folder and not the default, is taken by its device name: the listing
// goes to the PDF device, which becomes the library's printer, and the box says where the file went.
TEST_F(VentanaArbol, LaEntradaPdfSeTomaPorSuNombreDeDispositivoYLaCajaDiceLaCarpeta) {
    // The last argument makes the provider tell its folder, so the text of the PDF entry is no
    // longer the name of its device.
    ImpresorasEnUso impresoras(m_dir.path(), QStringList{strU("Láser planta 2"), "PDF"}, true);
    m_colGrupos->Add(objGrupo("A", "Primero"), "A");
    plataforma::RegistroMensajesEnUso registro;
    {
        auto frm = frmMostrar();
        QComboBox& cbo = *hijo<QComboBox>(*frm, "cboImpresoras");
        ASSERT_EQ(cbo.currentIndex(), 0);
        // The entry is looked up by its device name, since a search by the visible text would not
        // find it.
        const int intPdf = plataforma::intIndiceDispositivo(cbo, plataforma::kImpresoraPdf);
        ASSERT_EQ(intPdf, 1);
        // Makes sure that the text and the device name really differ; if they were equal, the
        // checks below would prove nothing.
        ASSERT_NE(cbo.itemText(intPdf), plataforma::kImpresoraPdf);
        cbo.setCurrentIndex(intPdf);
        QTest::mouseClick(hijo<QPushButton>(*frm, "cmdImprimir"), Qt::LeftButton);
    }
    EXPECT_EQ(impresoras->registro.lstPedidas, QStringList{plataforma::kImpresoraPdf});
    EXPECT_EQ(gestor_presentaciones::impresora_actual::strDispositivo(gestor_presentaciones::strLibreria()),
              plataforma::kImpresoraPdf);
    EXPECT_EQ(lstPaginasPdf(impresoras->strFichero(plataforma::kImpresoraPdf)).size(), 1);
    ComprobarAvisoPdf(*registro);
}

// A printer that cannot be had, or a document that cannot be ended, is told in a box, as the other
// listings tell it, rather than printing nothing in silence.
class ImpresoraSinPapel : public soporte_pruebas::ImpresoraNula {
public:
    // The document starts and prints as usual and fails only at its end, which is the last point
    // where an error can appear.
    bool booFinDocumento() override { return false; }
    QString strUltimoError() const override { return strU("La impresora no tiene papel."); }
};

// Offers one printer for each way of failing: "Oficina" cannot be created at all, and "Sin papel"
// fails when its document ends.
class ProveedorFallido : public plataforma::IProveedorImpresoras {
public:
    QStringList lstImpresoras() const override { return {strU("Oficina"), strU("Sin papel")}; }
    QString strPredeterminada() const override { return strU("Oficina"); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString& p_strNombre) override {
        if (p_strNombre == strU("Sin papel")) return std::make_unique<ImpresoraSinPapel>();
        return nullptr;
    }
};

TEST_F(VentanaArbol, UnaImpresionQueNoSeHaceLoDiceEnUnaCaja) {
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, ProveedorFallido> impresoras;
    m_colGrupos->Add(objGrupo("A", "Primero"), "A");
    // Without a device the box shows the general printer failure; with one, it shows the text that
    // the device gives as its last error.
    const std::pair<int, QString> kCasos[] = {{0, plataforma::strFallo(plataforma::fallo::kImpresora)},
                                              {1, strU("La impresora no tiene papel.")}};
    for (const auto& [intEntrada, strTexto] : kCasos) {
        SCOPED_TRACE(intEntrada);
        auto frm = frmMostrar();
        // Created after the window is open, so that only the messages of the print are counted.
        plataforma::RegistroMensajesEnUso registro;
        hijo<QComboBox>(*frm, "cboImpresoras")->setCurrentIndex(intEntrada);
        QTest::mouseClick(hijo<QPushButton>(*frm, "cmdImprimir"), Qt::LeftButton);
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Imprimir"));
        EXPECT_EQ(registro->Ultimo().strTexto, strTexto);
        // The cursor must be restored on the failing paths too, not only after a good print.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(VentanaArbol, PaginasDeSetentaYOchoLineasConSuCabecera) {
    // A page holds 78 lines of listing, so 78 and 156 fill their pages exactly without starting an
    // empty one, and one line more opens a new page.
    const std::pair<int, int> kCasos[] = {{156, 2}, {157, 3}, {78, 1}, {79, 2}};
    for (const auto& [intLineas, intPaginas] : kCasos) {
        SCOPED_TRACE(intLineas);
        plataforma::RegistroMensajesEnUso registro;
        // The provider lasts for the whole test, so its record is emptied before each case;
        // otherwise the orientations of earlier prints would add up.
        m_impresoras->registro = {};
        m_colGrupos->Clear();
        auto obj = objGrupo("G", "Declarantes");
        QStringList lstEsperado{"Declarantes"};
        // The group itself takes the first line, so one error fewer than intLineas is added.
        for (int i = 1; i < intLineas; ++i) {
            obj->AgregarError("Error " + QString::number(i), "", "");
            lstEsperado << "  Error " + QString::number(i);
        }
        m_colGrupos->Add(obj, "G");
        const auto lstPaginas = lstImprimir();
        ASSERT_EQ(lstPaginas.size(), intPaginas);
        QStringList lstListado;
        for (int n = 0; n < intPaginas; ++n) {
            SCOPED_TRACE(n + 1);
            const PaginaLeida p = pagina(lstPaginas[n]);
            ASSERT_EQ(p.lstCabecera.size(), 8);
            EXPECT_TRUE(p.lstCabecera[0].startsWith(QString(100, '_')));
            EXPECT_EQ(p.lstCabecera[2], "Fecha 05/03/2006");
            EXPECT_EQ(p.lstCabecera[3], "Listado de errores Hora 09:07:05");
            // The total already appears on the first page, so the pages have to be counted before
            // printing starts.
            EXPECT_EQ(p.lstCabecera[4], strU("Página ") + QString::number(n + 1) + "/" + QString::number(intPaginas));
            EXPECT_EQ(p.lstCabecera[5], "Modelo 582");
            EXPECT_TRUE(p.lstCabecera[6].startsWith(QString(100, '_')));
            // Every page but the last is full; the last has the rest, for example 157 - 78 × 2 =
            // 1.
            EXPECT_EQ(p.lstListado.size(), n + 1 < intPaginas ? 78 : intLineas - 78 * (intPaginas - 1));
            lstListado << p.lstListado;
        }
        EXPECT_EQ(lstListado, lstEsperado);
        ComprobarAvisoPdf(*registro);
        EXPECT_EQ(m_impresoras->registro.lstOrientaciones, QList<plataforma::Orientacion>{plataforma::Orientacion::Vertical});
        // Compared as a set because the size may be given many times; what matters is that 8 is
        // the only one.
        EXPECT_EQ(QSet<double>(m_impresoras->registro.lstTamanos.begin(), m_impresoras->registro.lstTamanos.end()),
                  QSet<double>{8});
    }
}

TEST_F(VentanaArbol, CortesDeLasLineasLargas) {
    // Eight characters repeated 14 times make 112, cut to 110, so the text ends in "Palabr" and
    // fills the line without a blank at its edge.
    const QString strPalabras = QString("Palabra ").repeated(14).left(110);  // 110 characters, last one not blank
    struct Caso {
        const char* strNombre;
        std::function<void(ColeccionGrupos&)> fnLlenar;
        QStringList lstLineas;
    };
    // A line has 110 columns and is cut at the last blank within them, or at the full width if
    // there is none. In the second case the blank is the 110th character, so "B" passes to the
    // next line.
    const Caso kCasos[] = {
        {"una línea del ancho entero va entera",
         [&](ColeccionGrupos& col) { col.Add(objGrupo("A", strPalabras), "A"); }, {strPalabras}},
        {"un carácter más tras un blanco pasa a la línea siguiente",
         [](ColeccionGrupos& col) { col.Add(objGrupo("A", QString(109, 'A') + " B"), "A"); },
         {QString(109, 'A'), "B"}},
        {"sin blancos ni dos puntos se corta en el ancho y sigue sin sangría",
         [](ColeccionGrupos& col) { col.Add(objGrupo("A", QString(150, 'X')), "A"); }, {QString(110, 'X'), QString(40, 'X')}},
        {"tras el campo NIF las líneas siguen con 7 blancos",
         [](ColeccionGrupos& col) {
             // "  NIF: " takes 7 columns, which become the indentation of the lines that follow.
             // With 103 letters the line would be full at 110 and the next blank would fall
             // outside it, so the cut goes back to the blank after "NIF:".
             auto obj = objGrupo("A", "Declarante");
             obj->AgregarError(strU("El valor no es válido"), "NIF", QString(100, 'c'));
             obj->AgregarError(QString(103, 'a') + " " + QString(50, 'b'), "NIF", "");
             col.Add(obj, "A");
         },
         {"Declarante", strU("  NIF: El valor no es válido"), "       '" + QString(100, 'c') + "'", "  NIF:",
          "       " + QString(103, 'a'), "       " + QString(50, 'b')}},
        // The rest is exactly as wide as the room left: its cut falls at its end and leaves a blank line.
        {"un resto del ancho justo deja una línea en blanco",
         [](ColeccionGrupos& col) {
             // The 101 letters and their two quotes make 103, exactly the 110 columns less the 7
             // of indentation. With 100 letters, as in the case before, no blank line appears.
             auto obj = objGrupo("A", "Declarante");
             obj->AgregarError(strU("El valor no es válido"), "NIF", QString(101, 'c'));
             obj->AgregarError("Siguiente", "", "");
             col.Add(obj, "A");
         },
         {"Declarante", strU("  NIF: El valor no es válido"), "       '" + QString(101, 'c') + "'", "", "  Siguiente"}},
        {"volver de un nivel 2 al 0 deja una línea en blanco",
         [](ColeccionGrupos& col) {
             // Each level adds two blanks of indentation, and the jump from level 2 back to 0 adds
             // one blank line, not one for each level left.
             col.Add(objGrupo("A", "Nivel cero"), "A");
             col.Add(objGrupo("B", "Nivel uno", "A"), "B");
             col.Add(objGrupo("C", "Nivel dos", "B"), "C");
             col.Add(objGrupo("D", "Otra vez cero"), "D");
         },
         {"Nivel cero", "  Nivel uno", "    Nivel dos", "", "Otra vez cero"}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        plataforma::RegistroMensajesEnUso registro;
        m_colGrupos->Clear();
        c.fnLlenar(*m_colGrupos);
        EXPECT_EQ(lstListado(), c.lstLineas);
        ComprobarAvisoPdf(*registro);
    }
}

TEST_F(VentanaArbol, ElListadoSeTruncaTrasCincoMilNodos) {
    const QString kTruncado = strU("---------- Listado truncado por excesivo número de líneas -------------");
    // Five groups of 999 errors are 5000 nodes; one error more is the 5001st.
    for (int g = 1; g <= 5; ++g) {
        auto obj = objGrupo("G" + QString::number(g), "Grupo " + QString::number(g));
        for (int e = 1; e <= 999; ++e) obj->AgregarError("Error " + QString::number(e), "", "");
        m_colGrupos->Add(obj, obj->strClave());
    }
    // The second pass prints the same collection again with one more error, so the only difference
    // is the node that goes past the limit.
    for (const bool booUnoMas : {false, true}) {
        SCOPED_TRACE(booUnoMas);
        // Items are counted from 1, so this is the last group and the new error is the last node
        // of the listing.
        if (booUnoMas) (*m_colGrupos->Item(5))->AgregarError("Error 1000", "", "");
        const auto lstPaginas = lstImprimir();
        ASSERT_FALSE(lstPaginas.isEmpty());
        const QStringList lstUltima = pagina(lstPaginas.last()).lstListado;
        ASSERT_GE(lstUltima.size(), 2);
        EXPECT_EQ(lstUltima.last(), booUnoMas ? kTruncado : "  Error 999");
        if (booUnoMas) {
            // The extra node is not printed: the notice comes straight after the last node that
            // fits.
            EXPECT_EQ(lstUltima[lstUltima.size() - 2], "  Error 999");
        }
        // One line a node (and a blank one before each group after the first), and the truncation line.
        qsizetype lngLineas = 0;
        // Blank lines are left out of the count, so the total is that of the nodes, plus one for
        // the notice when the listing is cut.
        for (const QStringList& lst : lstPaginas)
            for (const QString& str : pagina(lst).lstListado) lngLineas += str.isEmpty() ? 0 : 1;
        EXPECT_EQ(lngLineas, booUnoMas ? 5001 : 5000);
    }
}

TEST_F(VentanaArbol, EtiquetasDeLaCabeceraSegunElIdioma) {
    struct Caso {
        const char* strIdioma;
        QStringList lstEtiquetas;  // date, time, page, model, and the start of the box after the print
    };
    const QStringList kCastellano = {"Fecha", "Hora", strU("Página"), "Modelo",
                                     strU("La lista de errores se ha guardado en PDF en la carpeta:\n")};
    const QStringList kEuskera = {"Data", "Ordua", "Orria", "Eredua",
                                  strU("Erroreen zerrenda PDF gisa gorde da karpeta honetan:\n")};
    // "C" selects Castilian whatever its case or outer blanks; the other values give Basque, even
    // the unknown "X".
    const Caso kCasos[] = {{"C", kCastellano}, {" c ", kCastellano}, {"E", kEuskera}, {"e", kEuskera}, {"X", kEuskera}};
    m_colGrupos->Add(objGrupo("A", "Primero"), "A");
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strIdioma);
        plataforma::RegistroMensajesEnUso registro;
        // Set before the window is opened by lstImprimir, so that the header and the box both use
        // this language.
        m_objCatalogo.m_strIdioma = c.strIdioma;
        const auto lstPaginas = lstImprimir();
        ASSERT_EQ(lstPaginas.size(), 1);
        const PaginaLeida p = pagina(lstPaginas.first());
        EXPECT_EQ(p.lstCabecera[2], c.lstEtiquetas[0] + " 05/03/2006");
        // Only the end is compared, because the title of the listing stands before the time on the
        // same line.
        EXPECT_TRUE(p.lstCabecera[3].endsWith(c.lstEtiquetas[1] + " 09:07:05")) << p.lstCabecera[3].toStdString();
        EXPECT_EQ(p.lstCabecera[4], c.lstEtiquetas[2] + " 1/1");
        EXPECT_EQ(p.lstCabecera[5], c.lstEtiquetas[3] + " 582");
        // Each label ends in the same column as its Castilian one (right-justified in 6).
        const QString strLineaFecha = lstPaginas.first()[2];
        // Taken from the raw page line, since the header fields have their blanks run together.
        // "Data" is a letter shorter than "Fecha", yet the date must start in the same column.
        EXPECT_EQ(strLineaFecha.indexOf("05/03/2006"), 97) << strLineaFecha.toStdString();
        EXPECT_EQ(registro->Ultimo().strTexto, c.lstEtiquetas[4] + m_dir.path());
    }
}

TEST_F(VentanaArbol, Fotografia) {
    plataforma::RegistroMensajesEnUso registro;
    // The tree for the picture has three levels of groups, errors with and without a field or
    // value, and an informative group at the top level.
    auto g1 = objGrupo("D1", "Declarante 11111111H - Uno Apellido, Nombre");
    g1->booDesplegado(true);
    g1->AgregarError("Formato incorrecto", "NIF", "123");
    g1->AgregarError("Dato obligatorio", "Domicilio", "");
    auto g2 = objGrupo("D1_DEC", "Declaraciones", "D1");
    g2->booDesplegado(true);
    auto g3 = objGrupo("D1_DEC_1", strU("Declaración 1 - ejercicio 2006"), "D1_DEC", "ERROR");
    g3->booDesplegado(true);
    g3->AgregarError("El importe no coincide con el total", "Total a ingresar", "1.234,50");
    auto g4 = objGrupo("AVISOS", "Avisos", "", "INFORMATIVO");
    g4->AgregarError(strU("Se ha presentado fuera de plazo"), "", "");
    for (const auto& obj : {g1, g2, g3, g4}) m_colGrupos->Add(obj, obj->strClave());
    auto frm = frmMostrar();
    const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath("F_ARBOL_ERRORES.png");
    // Only the saving of the picture is checked; its content is there to be looked at, not
    // compared.
    EXPECT_TRUE(frm->grab().save(strRuta)) << strRuta.toStdString();
    EXPECT_EQ(registro->Count(), 0);
}

}  // namespace
