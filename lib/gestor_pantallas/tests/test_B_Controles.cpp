/*
 * Checks the static functions of B_Controles that find a control by name and index, title it, read
 * and write its value as text, and set it up, all steered by a type code such as "TEXTBOX" or
 * "OPTION". The tests build a Ventana, call the functions on its controls and then look at the Qt
 * widgets themselves. Failures are expected as messages: a RegistroMensajesEnUso alive during the
 * call collects them, so it is created before the calls whose messages are counted.
 */
#include "gestor_pantallas/B_Controles.h"

#include "plataforma/Mensajes.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace gestor_pantallas;

namespace {

// A window with one control of every kind, some inside a frame, options as an array.
class Ventana : public QWidget {
public:
    // The layouts settle ownership: a widget added to pDatos becomes a child of fraDatos and one
    // added to pDisposicion a child of the window, so they go with the Ventana. The controls
    // therefore sit at two depths, and a search of the window's direct children alone would miss
    // most of them.
    Ventana() {
        setObjectName("F_CONTROLES");
        auto* pDisposicion = new QVBoxLayout(this);
        auto* pMenus = new QMenuBar(this);
        mnuArchivo = pMenus->addMenu("Archivo");
        mnuArchivo->setObjectName("mnuArchivo");
        mnuSalir = mnuArchivo->addAction("Salir");
        mnuSalir->setObjectName("mnuSalir");
        fraDatos = new QGroupBox(this);
        fraDatos->setObjectName("fraDatos");
        auto* pDatos = new QVBoxLayout(fraDatos);
        txtNombre = nuevo<QLineEdit>("txtNombre", pDatos);
        txtPropio = nuevo<ctlTextBox>("txtPropio", pDatos);
        lblNombre = nuevo<QLabel>("lblNombre", pDatos);
        cboLista = nuevo<QComboBox>("cboLista", pDatos);
        chkMarca = nuevo<QCheckBox>("chkMarca", pDatos);
        chkMarca->setTristate(true);
        // An array element carries its index after an underscore. The three share fraDatos as
        // parent, so Qt treats them as one exclusive group.
        optTipo0 = nuevo<QRadioButton>("optTipo_0", pDatos);
        optTipo1 = nuevo<QRadioButton>("optTipo_1", pDatos);
        optTipo2 = nuevo<QRadioButton>("optTipo_2", pDatos);
        cmdAceptar = nuevo<QPushButton>("cmdAceptar", pDisposicion);
        pDisposicion->addWidget(fraDatos);
        // The text is ten times the code kept as item data, giving 30/3, 70/7, 70/7 and 120/12, so
        // a test can tell which of the two was read. Code 7 is there twice to show which entry
        // wins.
        for (int intCodigo : {3, 7, 7, 12}) cboLista->addItem(QString::number(intCodigo * 10), intCodigo);
        // Qt selects the first entry when one is added to an empty combo box, so the selection is
        // cleared for the tests to start from none.
        cboLista->setCurrentIndex(-1);
    }
    template <typename T>
    T* nuevo(const char* p_strNombre, QBoxLayout* p_disposicion) {
        auto* p = new T();
        p->setObjectName(p_strNombre);
        p_disposicion->addWidget(p);
        return p;
    }

    QMenu* mnuArchivo;
    QAction* mnuSalir;
    QGroupBox* fraDatos;
    QLineEdit* txtNombre;
    ctlTextBox* txtPropio;
    QLabel* lblNombre;
    QComboBox* cboLista;
    QCheckBox* chkMarca;
    QRadioButton *optTipo0, *optTipo1, *optTipo2;
    QPushButton* cmdAceptar;
};

// Hands back the pointer booAsignarControl leaves in its last argument and drops the bool result,
// so a failed search shows as a null pointer.
QObject* pBuscar(Ventana& p_Form, const char* p_strNombre, qint32 p_lngIndice, const char* p_strTipo) {
    QObject* p = nullptr;
    B_Controles::booAsignarControl(&p_Form, p_strNombre, p_lngIndice, p_strTipo, p);
    return p;
}

TEST(B_Controles, NombresDeElementos) {
    EXPECT_EQ(B_Controles::strNombreElemento("optTipo", 2), QStringLiteral("optTipo_2"));
    EXPECT_EQ(B_Controles::strNombreElemento("txtNif", -1), QStringLiteral("txtNif"));
    // A name is split only where digits follow the underscore and something stands before it:
    // "col_12" gives "col" and 12, while "a_b" and "_3" stay whole with index -1, the mark of a
    // control outside an array.
    const struct { const char* strObjeto; const char* strNombre; qint32 lngIndice; } kCasos[] = {
        {"optTipo_2", "optTipo", 2}, {"col_12", "col", 12}, {"txtNombre", "txtNombre", -1},
        {"a_b", "a_b", -1}, {"_3", "_3", -1}, {"x_0", "x", 0},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.strObjeto);
        QObject obj;
        obj.setObjectName(c.strObjeto);
        QString strNombre;
        // 99 is no expected index, so a -1 found afterwards must have been written by the call.
        qint32 lngIndice = 99;
        B_Controles::ObtenerNombreIndice(&obj, strNombre, lngIndice);
        EXPECT_EQ(strNombre, QString::fromUtf8(c.strNombre));
        EXPECT_EQ(lngIndice, c.lngIndice);
    }
}

TEST(B_Controles, BuscarControl) {
    plataforma::RegistroMensajesEnUso registro;
    Ventana v;
    EXPECT_EQ(pBuscar(v, "txtNombre", -1, "TEXTBOX"), v.txtNombre);
    EXPECT_EQ(pBuscar(v, "TXTNOMBRE", -1, "TEXTBOX"), v.txtNombre);  // names compare without regard to case
    EXPECT_EQ(pBuscar(v, "optTipo", 2, "OPTION"), v.optTipo2);
    EXPECT_EQ(pBuscar(v, "optTipo", 0, "OPTION"), v.optTipo0);
    EXPECT_EQ(pBuscar(v, "mnuSalir", -1, "MENU"), v.mnuSalir);
    EXPECT_EQ(pBuscar(v, "mnuArchivo", -1, "MENU"), v.mnuArchivo);  // a menu of the menu bar
    EXPECT_EQ(pBuscar(v, "cualquiera", -1, "FORM"), &v);
    EXPECT_EQ(registro->Count(), 0);

    // "form" in small letters is not the window: a control of that name is looked for.
    QObject* p = &v;
    // p starts out pointing at the window, so the null check that follows proves that a failed
    // search clears it.
    EXPECT_FALSE(B_Controles::booAsignarControl(&v, "F_CONTROLES", -1, "form", p));
    EXPECT_EQ(p, nullptr);
    EXPECT_FALSE(B_Controles::booAsignarControl(&v, "optTipo", 5, "OPTION", p));
    // Index -1 asks for the bare name "optTipo", which no control has: the array elements are all
    // named with their suffix.
    EXPECT_FALSE(B_Controles::booAsignarControl(&v, "optTipo", -1, "OPTION", p));
    ASSERT_EQ(registro->Count(), 3);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Asignar control"));
    EXPECT_EQ(registro->Mensajes()[1].strTexto,
              QStringLiteral("No se encuentra el control 'optTipo(5)' en la ventana 'F_CONTROLES'."));
}

TEST(B_Controles, Descripciones) {
    Ventana v;
    struct Caso { const char* strTipo; QObject* pControl; std::function<QString()> fnTitulo; };
    // Blanks and case in the type code don't matter here, as " check " shows, unlike in
    // booAsignarControl. "MENU" covers both a QAction, which has a text, and a QMenu, which has a
    // title.
    const Caso kCasos[] = {
        {"LABEL", v.lblNombre, [&] { return v.lblNombre->text(); }},
        {" check ", v.chkMarca, [&] { return v.chkMarca->text(); }},
        {"OPTION", v.optTipo1, [&] { return v.optTipo1->text(); }},
        {"FORM", &v, [&] { return v.windowTitle(); }},
        {"BOTON", v.cmdAceptar, [&] { return v.cmdAceptar->text(); }},
        {"FRAME", v.fraDatos, [&] { return v.fraDatos->title(); }},
        {"MENU", v.mnuSalir, [&] { return v.mnuSalir->text(); }},
        {"MENU", v.mnuArchivo, [&] { return v.mnuArchivo->title(); }},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTipo);
        plataforma::RegistroMensajesEnUso registro;
        B_Controles::AsignarDescripcionControl(c.pControl, c.strTipo, "Título");
        EXPECT_EQ(c.fnTitulo(), QStringLiteral("Título"));
        EXPECT_EQ(registro->Count(), 0);
    }

    plataforma::RegistroMensajesEnUso registro;
    // Text boxes and combo boxes have no caption, so these codes are accepted without a message
    // and the content of the box stays "valor".
    v.txtNombre->setText("valor");
    for (const char* strTipo : {"TEXTBOX", "CUSTOM_TEXTBOX", "CUSTOM_SINO"})
        B_Controles::AsignarDescripcionControl(v.txtNombre, strTipo, "Título");
    B_Controles::AsignarDescripcionControl(v.cboLista, "COMBO", "Título");
    EXPECT_EQ(v.txtNombre->text(), QStringLiteral("valor"));
    EXPECT_EQ(registro->Count(), 0);

    // An unknown code is reported as an unknown type, quoted as it was passed. A known code that
    // doesn't fit the control is a failed access instead, with a title that begins "Control:".
    B_Controles::AsignarDescripcionControl(v.lblNombre, "grid", "Título");
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Asignar Descripcion"));
    EXPECT_EQ(registro->Ultimo().strTexto,
              QStringLiteral("No se encuentra el tipo de control 'grid' del control 'lblNombre'"));
    B_Controles::AsignarDescripcionControl(v.txtNombre, "LABEL", "Título");
    EXPECT_EQ(registro->Ultimo().strTitulo, QString::fromUtf8("Control: Asignar Descripción"));
    EXPECT_EQ(registro->Count(), 2);
}

TEST(B_Controles, ValoresDeListas) {
    plataforma::RegistroMensajesEnUso registro;
    Ventana v;
    QString strValor = "x";
    B_Controles::RecuperarValorControl(v.cboLista, "COMBO", strValor);
    EXPECT_EQ(strValor, QString());  // nothing selected
    v.cboLista->setCurrentIndex(2);
    B_Controles::RecuperarValorControl(v.cboLista, "combo", strValor);
    EXPECT_EQ(strValor, QStringLiteral("7"));

    // The writes run in this order on one combo box, so each row starts from the entry the row
    // before it left: 2, then 1, then 3, where the next three leave it, and last 0.
    const struct { const char* strValor; int intEntrada; } kEscrituras[] = {
        {"7", 1},     // the first entry with that code, though another with it was selected
        {" 12 ", 3},
        {"", 3},      // an empty text, letters or a code no entry carries leave the selection
        {"abc", 3},
        {"99", 3},
        {"3", 0},
    };
    v.cboLista->setCurrentIndex(2);
    for (const auto& e : kEscrituras) {
        SCOPED_TRACE(e.strValor);
        B_Controles::AsignarValorControl(v.cboLista, "COMBO", e.strValor);
        EXPECT_EQ(v.cboLista->currentIndex(), e.intEntrada);
    }
    EXPECT_EQ(registro->Count(), 0);
    // Codes are compared as 16-bit numbers: a larger one is refused.
    B_Controles::AsignarValorControl(v.cboLista, "COMBO", "70000");
    EXPECT_EQ(v.cboLista->currentIndex(), 0);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Control: Asignar Valor"));
}

TEST(B_Controles, MarcasYOpciones) {
    plataforma::RegistroMensajesEnUso registro;
    Ventana v;
    QString strValor;
    v.chkMarca->setCheckState(Qt::PartiallyChecked);
    B_Controles::RecuperarValorControl(v.chkMarca, "CHECK", strValor);
    EXPECT_EQ(strValor, QStringLiteral("N"));

    // Of these values only "S", with blanks and case ignored, checks the box; the empty text and
    // "SI" clear it. Option buttons below work the other way round, so the two kinds can't share
    // one rule.
    const struct { const char* strValor; Qt::CheckState estado; } kMarcas[] = {
        {"s", Qt::Checked}, {"N", Qt::Unchecked}, {" S ", Qt::Checked}, {"", Qt::Unchecked}, {"SI", Qt::Unchecked},
    };
    for (const auto& m : kMarcas) {
        SCOPED_TRACE(m.strValor);
        B_Controles::AsignarValorControl(v.chkMarca, "CHECK", m.strValor);
        EXPECT_EQ(v.chkMarca->checkState(), m.estado);
    }

    // An option button is set by anything but "N", and "N" clears even the set button of a group.
    const struct { const char* strValor; bool booMarcada; } kOpciones[] = {
        {"", true}, {"N", false}, {"x", true}, {" n ", false}, {"S", true},
    };
    for (const auto& o : kOpciones) {
        SCOPED_TRACE(o.strValor);
        B_Controles::AsignarValorControl(v.optTipo1, "OPTION", o.strValor);
        EXPECT_EQ(v.optTipo1->isChecked(), o.booMarcada);
        B_Controles::RecuperarValorControl(v.optTipo1, "OPTION", strValor);
        EXPECT_EQ(strValor, o.booMarcada ? QStringLiteral("S") : QStringLiteral("N"));
    }
    // Qt ignores setChecked(false) on the set button of an exclusive group, so clearing one takes
    // a detour around that rule; the button must be exclusive again afterwards.
    EXPECT_TRUE(v.optTipo1->autoExclusive());
    EXPECT_EQ(registro->Count(), 0);
}

TEST(B_Controles, TextosYEtiquetas) {
    plataforma::RegistroMensajesEnUso registro;
    Ventana v;
    QString strValor;
    // Writing a plain text box keeps the outer blanks and reading drops them, so the value read
    // back can differ from what the box shows.
    B_Controles::AsignarValorControl(v.txtNombre, "TEXTBOX", "  con blancos  ");
    EXPECT_EQ(v.txtNombre->text(), QStringLiteral("  con blancos  "));
    B_Controles::RecuperarValorControl(v.txtNombre, "TEXTBOX", strValor);
    EXPECT_EQ(strValor, QStringLiteral("con blancos"));

    // A value shown in a label is plain text, never markup.
    B_Controles::AsignarValorControl(v.lblNombre, "LABEL", " <b>A</b> ");
    EXPECT_EQ(v.lblNombre->textFormat(), Qt::PlainText);
    B_Controles::RecuperarValorControl(v.lblNombre, "LABEL", strValor);
    EXPECT_EQ(strValor, QStringLiteral("<b>A</b>"));

    // A ctlTextBox ends up holding "12" without the blanks, unlike the QLineEdit above, and it can
    // be read under the code CUSTOM_SINO as well.
    B_Controles::AsignarValorControl(v.txtPropio, "CUSTOM_TEXTBOX", "  12  ");
    EXPECT_EQ(v.txtPropio->text(), QStringLiteral("12"));
    B_Controles::RecuperarValorControl(v.txtPropio, "CUSTOM_SINO", strValor);
    EXPECT_EQ(strValor, QStringLiteral("12"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST(B_Controles, TiposSinLecturaNiEscritura) {
    Ventana v;
    const struct { const char* strTipo; QObject* pControl; } kCasos[] = {
        {"BOTON", v.cmdAceptar}, {"FRAME", v.fraDatos}, {"MENU", v.mnuSalir}, {"FORM", &v}, {"GRID", v.txtNombre},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.strTipo);
        plataforma::RegistroMensajesEnUso registro;
        // The earlier text must be gone even though the type is refused, so the caller isn't left
        // with a value from some other control.
        QString strValor = "previo";
        B_Controles::RecuperarValorControl(c.pControl, c.strTipo, strValor);
        EXPECT_EQ(strValor, QString());
        B_Controles::AsignarValorControl(c.pControl, c.strTipo, "S");
        ASSERT_EQ(registro->Count(), 2);
        const QString strTexto = QStringLiteral("Tipo de control no tratable: '") + c.strTipo + QLatin1Char('\'');
        EXPECT_EQ(registro->Mensajes()[0].strTitulo, QStringLiteral("Recuperar Valor"));
        EXPECT_EQ(registro->Mensajes()[0].strTexto, strTexto);
        EXPECT_EQ(registro->Mensajes()[1].strTitulo, QStringLiteral("Asignar Valor"));
        EXPECT_EQ(registro->Mensajes()[1].strTexto, strTexto);
    }
    // A control of another kind than its type code says is a failing property access.
    plataforma::RegistroMensajesEnUso registro;
    QString strValor;
    B_Controles::RecuperarValorControl(v.lblNombre, "CHECK", strValor);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Control: Recuperar valor"));
}

// Passes one fixed set of settings by position and leaves the type, alignment and length to the
// caller. InicializarSegunTipo expects these values back, for example 2 as decimals, 7 as the
// maximum of digits and "x" as forbidden, so a change here must be followed there.
void Inicializar(QObject* p_Control, const char* p_strTipo, const char* p_strAlineacion = "", qint32 p_lngLongitud = 9) {
    B_Controles::InicializarControl(p_Control, p_strTipo, p_strAlineacion, "NUMERO", true, true, p_lngLongitud,
                                    "Ayuda", 2, 7, false, true, true, true, "-/", "x");
}

TEST(B_Controles, InicializarSegunTipo) {
    plataforma::RegistroMensajesEnUso registro;
    Ventana v;

    Inicializar(v.txtNombre, "TEXTBOX", " der ");
    EXPECT_EQ(v.txtNombre->maxLength(), 9);
    EXPECT_EQ(v.txtNombre->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(v.txtNombre->toolTip(), QStringLiteral("Ayuda"));
    // The limit of 9 from the call before is still in place, so 0 has to lift it: 32767 is the
    // default maxLength of a QLineEdit.
    Inicializar(v.txtNombre, "TEXTBOX", "CEN", 0);  // no limit
    EXPECT_EQ(v.txtNombre->maxLength(), 32767);
    EXPECT_EQ(v.txtNombre->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    Inicializar(v.txtPropio, "CUSTOM_TEXTBOX", "DER");
    EXPECT_EQ(v.txtPropio->lngMaxLength(), 9);
    EXPECT_EQ(v.txtPropio->strFormato(), QStringLiteral("NUMERO"));
    EXPECT_TRUE(v.txtPropio->booSigno());
    EXPECT_TRUE(v.txtPropio->booMayusculas());
    EXPECT_EQ(v.txtPropio->lngDecimales(), 2);
    EXPECT_EQ(v.txtPropio->lngNumeroMaximoDigitos(), 7);
    EXPECT_EQ(v.txtPropio->toolTip(), QStringLiteral("Ayuda"));
    EXPECT_EQ(v.txtPropio->intAlineacion(), 1);
    EXPECT_FALSE(v.txtPropio->booCualquierCaracter());
    EXPECT_TRUE(v.txtPropio->booAlfabeticos() && v.txtPropio->booDigitos() && v.txtPropio->booEspacios());
    EXPECT_EQ(v.txtPropio->strOtrosCaracteres(), QStringLiteral("-/"));
    EXPECT_EQ(v.txtPropio->strProhibidos(), QStringLiteral("x"));
    EXPECT_EQ(registro->Count(), 0);

    // Only the tooltip for these: a yes/no box, a label, a type code in small letters.
    ctlTextBox txtSiNo;
    Inicializar(&txtSiNo, "CUSTOM_SINO");
    EXPECT_EQ(txtSiNo.toolTip(), QStringLiteral("Ayuda"));
    EXPECT_EQ(txtSiNo.lngMaxLength(), 0);
    EXPECT_EQ(txtSiNo.strFormato(), QStringLiteral("TEXTO"));
    Inicializar(v.lblNombre, "LABEL");
    EXPECT_EQ(v.lblNombre->toolTip(), QStringLiteral("Ayuda"));
    // Type codes are matched exactly in this function: "textbox" gets neither the limit of 9 nor
    // the right alignment and keeps the Qt defaults.
    QLineEdit txtMinusculas;
    Inicializar(&txtMinusculas, "textbox", "DER");
    EXPECT_EQ(txtMinusculas.maxLength(), 32767);
    EXPECT_EQ(txtMinusculas.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(txtMinusculas.toolTip(), QStringLiteral("Ayuda"));
    EXPECT_EQ(registro->Count(), 0);
}

// Each setting a control lacks is reported on its own, and the settings after it are still made.
TEST(B_Controles, InicializarPropiedadesQueFaltan) {
    plataforma::RegistroMensajesEnUso registro;
    QLineEdit txtComun;
    // A QLineEdit lacks the settings that belong to ctlTextBox, so 14 of them are reported one by
    // one. No object name was set, which is why the text shows an empty pair of quotes.
    Inicializar(&txtComun, "CUSTOM_TEXTBOX");
    EXPECT_EQ(registro->Count(), 14);
    for (const auto& m : registro->Mensajes()) EXPECT_EQ(m.strTitulo, QStringLiteral("Inicializar Control"));
    EXPECT_EQ(registro->Mensajes()[0].strTexto, QStringLiteral("El control '' no admite la propiedad 'lngMaxLength'."));

    registro->Limpiar();
    QLabel lblTexto;
    lblTexto.setObjectName("lblTexto");
    Inicializar(&lblTexto, "TEXTBOX");
    // The alignment is tried although the helper passes an empty text for it, and the tooltip,
    // which a QLabel does have, is set in spite of both failures.
    ASSERT_EQ(registro->Count(), 2);
    EXPECT_EQ(registro->Mensajes()[0].strTexto, QStringLiteral("El control 'lblTexto' no admite la propiedad 'MaxLength'."));
    EXPECT_EQ(registro->Mensajes()[1].strTexto, QStringLiteral("El control 'lblTexto' no admite la propiedad 'Alignment'."));
    EXPECT_EQ(lblTexto.toolTip(), QStringLiteral("Ayuda"));
}

}  // namespace
