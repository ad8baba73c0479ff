/*
 * Moves values between memory objects and the controls of a test window, in both directions, and
 * checks the converted results and the messages left behind. The fixture loads the object
 * definitions first, then the screen bindings, and builds the value set from those definitions. A
 * test then fills one side, calls booMEM_PAN to show values or booPAN_MEM to read them back, and
 * looks at the other side. booPAN_INI and InicializarInterfaz are checked for the format, length
 * and tooltips they leave in the controls. Tests that need other bindings load a manager of their
 * own and go on using the fixture's objects.
 */
#include "ventana_prueba.h"

#include "gestor_pantallas/clsGestorPantallas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "ui_F_PRUEBA.h"

#include <gtest/gtest.h>

using datos_pantallas::cur;
using datos_pantallas::objPrueba;
using datos_pantallas::TablasPantallas;
using datos_pantallas::VentanaPrueba;
using gestor_pantallas::clsGestorPantallas;
using gestor_pantallas::clsInterfazPantalla;
using plataforma::Moneda;
using plataforma::Variante;

namespace {

class Transferencia : public ::testing::Test {
protected:
    void SetUp() override {
        datos_pantallas::CargarObjetos(m_objObjetos);
        // A fatal failure here makes the framework skip the test body, so the tests can rely on
        // the bindings being loaded.
        ASSERT_TRUE(datos_pantallas::booCargar(m_objPantallas, datos_pantallas::tablasVentanaPrueba()));
        m_colValores = datos_pantallas::colValoresPrueba(m_objObjetos);
    }
    clsInterfazPantalla& pantalla(const char* p_strNombre = "F_PRUEBA") {
        // Item gives a pointer to the stored entry, which is itself a pointer, hence the two
        // dereferences. The name has to be one that was loaded, as nothing is checked in between.
        return **m_objPantallas.Interfaces().Item(p_strNombre);
    }
    // Writes through the object model, so a value it refuses fails here. ASSERT_TRUE in a helper
    // leaves only the helper: the calling test goes on after the failure.
    void Asignar(const char* p_strPropiedad, const Variante& p_var) {
        ASSERT_TRUE(m_objObjetos.AsignarValor("PRUEBA", p_strPropiedad, p_var, objPrueba(m_colValores)));
    }
    // Returns the value as it is now, not a reference that a later transfer could change. The
    // property must be in the object, because the pointer from Item is dereferenced at once.
    Variante valor(const char* p_strPropiedad) { return *objPrueba(m_colValores).Item(p_strPropiedad); }

    gestor_objetos::clsgestorObjetos m_objObjetos;
    clsGestorPantallas m_objPantallas;
    gestor_objetos::ConjuntoValores m_colValores;
    VentanaPrueba m_Form;
};

// A record shown in the window: each control gets the value in its screen form.
TEST_F(Transferencia, MemoriaAPantalla) {
    plataforma::RegistroMensajesEnUso registro;
    Asignar("NOMBRE", Variante("Ana López"));
    Asignar("IMPORTE", Variante(cur("1234.5")));
    Asignar("PORCENTAJE", Variante(cur("12.5")));
    Asignar("CODIGO", Variante("42"));
    Asignar("ACTIVO", Variante(true));
    Asignar("PROVINCIA", Variante(qint32(48)));
    // The date is kept as text: 5/3/06 is read day first, its year is completed to 2006, and it is
    // shown as 05-03-2006.
    Asignar("FECHA", Variante("5/3/06"));
    Asignar("DOMICILIADO", Variante(true));
    Asignar("TIPO_F", Variante(false));
    Asignar("TIPO_J", Variante(true));
    // The opposite option is marked beforehand, so the checks below hold only if the transfer
    // moves the mark to optTipo_1.
    m_Form.ui().optTipo_0->setChecked(true);

    EXPECT_TRUE(pantalla().booMEM_PAN(&m_Form, m_colValores, m_objObjetos, "C"));
    EXPECT_EQ(registro->Count(), 0);
    Ui::F_PRUEBA& ui = m_Form.ui();
    EXPECT_EQ(ui.txtNombre->text(), QStringLiteral("Ana López"));
    EXPECT_EQ(ui.txtImporte->Text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(ui.txtPorcentaje->Text(), QStringLiteral("12,50"));
    EXPECT_EQ(ui.txtCodigo->Text(), QStringLiteral("00042"));  // filled with zeros up to the property's length
    EXPECT_EQ(ui.txtActivo->Text(), QStringLiteral("S"));
    EXPECT_EQ(ui.cboProvincia->currentText(), QStringLiteral("Bizkaia"));
    EXPECT_EQ(ui.lblFecha->text(), QStringLiteral("05-03-2006"));
    EXPECT_TRUE(ui.chkDomiciliado->isChecked());
    EXPECT_FALSE(ui.optTipo_0->isChecked());
    EXPECT_TRUE(ui.optTipo_1->isChecked());

    // Zero amounts stay empty with these formats.
    Asignar("IMPORTE", Variante(Moneda()));
    // The box still shows 1.234,50 from the first transfer, so an empty text proves that a zero
    // overwrites what was there instead of being skipped.
    EXPECT_TRUE(pantalla().booMEM_PAN(&m_Form, m_colValores, m_objObjetos, "C"));
    EXPECT_EQ(ui.txtImporte->Text(), QString());
}

// What the user entered goes back into memory, converted to each property's type.
TEST_F(Transferencia, PantallaAMemoria) {
    plataforma::RegistroMensajesEnUso registro;
    Ui::F_PRUEBA& ui = m_Form.ui();
    ui.txtNombre->setText("  Juan Pérez  ");
    ui.txtImporte->Text("2.000");      // grouped without decimals: two thousand
    ui.txtPorcentaje->Text("7.5");     // the point is the decimal comma in this format
    ui.txtCodigo->Text("123");
    ui.txtActivo->Text("s");
    // The entry at index 1 stands for code 20, and it is that code, not the index, that reaches
    // the property.
    ui.cboProvincia->setCurrentIndex(1);
    ui.lblFecha->setText("1-2-2006");
    ui.chkDomiciliado->setChecked(false);
    ui.optTipo_0->setChecked(true);

    EXPECT_TRUE(pantalla().booPAN_MEM(&m_Form, m_colValores, m_objObjetos, "C"));
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_EQ(valor("NOMBRE"), Variante("Juan Pérez"));
    EXPECT_EQ(valor("IMPORTE"), Variante(cur("2000")));
    EXPECT_EQ(valor("PORCENTAJE"), Variante(cur("7.5")));
    // The zeros belong to the screen only: 123 is stored as typed, although 42 in this same
    // property is shown as 00042.
    EXPECT_EQ(valor("CODIGO"), Variante("123"));
    EXPECT_EQ(valor("ACTIVO"), Variante(true));
    EXPECT_EQ(valor("PROVINCIA"), Variante(qint32(20)));
    EXPECT_EQ(valor("FECHA"), Variante("01-02-2006"));
    EXPECT_EQ(valor("DOMICILIADO"), Variante(false));
    EXPECT_EQ(valor("TIPO_F"), Variante(true));
    EXPECT_EQ(valor("TIPO_J"), Variante(false));
}

// A value shown and read back unedited is the value it was, thousands separators and all.
TEST_F(Transferencia, IdaYVuelta) {
    plataforma::RegistroMensajesEnUso registro;
    // The amounts cover two grouping points, a negative sign, a value under one with its leading
    // zero, and three digits that need no point.
    const struct { const char* strImporte; const char* strTexto; } kImportes[] = {
        {"1234567.89", "1.234.567,89"}, {"-1234", "-1.234,00"}, {"0.05", "0,05"}, {"999", "999,00"},
    };
    for (const auto& c : kImportes) {
        SCOPED_TRACE(c.strImporte);
        Asignar("IMPORTE", Variante(cur(c.strImporte)));
        ASSERT_TRUE(pantalla().booMEM_PAN(&m_Form, m_colValores, m_objObjetos, "C"));
        EXPECT_EQ(m_Form.ui().txtImporte->Text(), QString::fromUtf8(c.strTexto));
        // Memory is zeroed while the window keeps the text, so the value compared below can only
        // have come from the control.
        Asignar("IMPORTE", Variante(Moneda()));
        ASSERT_TRUE(pantalla().booPAN_MEM(&m_Form, m_colValores, m_objObjetos, "C"));
        EXPECT_EQ(valor("IMPORTE"), Variante(cur(c.strImporte)));
    }
    EXPECT_EQ(registro->Count(), 0);
}

// Setting up the window gives each control its format, length and the property's description.
TEST_F(Transferencia, InicializacionDeControles) {
    plataforma::RegistroMensajesEnUso registro;
    Ui::F_PRUEBA& ui = m_Form.ui();
    // The language code picks the description: with E the tooltips are the Basque ones, such as
    // Izena for NOMBRE.
    m_objPantallas.InicializarInterfaz(&m_Form, m_objObjetos, "F_PRUEBA", "E");
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_EQ(ui.txtNombre->maxLength(), 20);
    EXPECT_EQ(ui.txtNombre->toolTip(), QStringLiteral("Izena"));
    EXPECT_EQ(ui.txtImporte->toolTip(), QStringLiteral("Zenbatekoa"));
    EXPECT_EQ(ui.txtImporte->intAlineacion(), 1);
    EXPECT_EQ(ui.txtPorcentaje->intAlineacion(), 2);
    EXPECT_EQ(ui.txtActivo->toolTip(), QStringLiteral("Aktiboa"));
    EXPECT_EQ(ui.txtActivo->lngMaxLength(), 0);  // a yes/no box only gets its tooltip
    EXPECT_EQ(ui.cboProvincia->toolTip(), QStringLiteral("Probintzia"));
    EXPECT_EQ(ui.optTipo_1->toolTip(), QStringLiteral("Pertsona juridikoa"));
}

// One row of the format table: the first two fields name the format and the property to bind, the
// others are what the text box must hold after booPAN_INI. Length and digits are separate limits:
// the first amount allows 21 characters but 14 digits.
struct CasoFormato {
    const char* strFormato;
    const char* strPropiedad;
    const char* strGenerico;  // as the custom text box keeps it
    qint32 lngLongitud;
    qint32 lngDecimales;
    qint32 lngMaximo;
    bool booSigno;
    bool booCualquiera;
};

// The format a binding works with is its named format completed from the property.
TEST_F(Transferencia, FormatoDeCadaEnlace) {
    const CasoFormato kCasos[] = {
        // An amount keeps its own 2 decimals and its length of 21; its digits are the property's.
        {"IMPORTE", "IMPORTE", "IMPORTE", 21, 2, 14, true, true},
        {"IMPORTE", "PORCENTAJE", "IMPORTE", 21, 2, 7, true, true},
        // Length 0 and 2 decimals with a property of 7: 8 characters, 7 digits at most.
        {"PORCENTAJE", "PORCENTAJE", "NUMERO", 8, 2, 7, false, true},
        {"NUMERO", "CANTIDAD", "NUMERO", 7, 0, 7, false, true},
        {"TEXTO", "NOMBRE", "TEXTO", 20, 0, 0, true, true},
        {"DIGITOS", "CODIGO", "TEXTO", 5, 0, 0, true, false},
        {"CODIGO_CEROS", "CODIGO", "CODIGO", 5, 0, 0, true, true},
        // Without a format: length and decimals of the property, sign and any character allowed.
        {"", "IMPORTE", "TEXTO", 14, 2, 0, true, true},
    };
    for (const CasoFormato& c : kCasos) {
        SCOPED_TRACE(std::string(c.strFormato) + " " + c.strPropiedad);
        plataforma::RegistroMensajesEnUso registro;
        // Each case gets a manager with a single binding to txtImporte and a new window, so the
        // state of the box depends on the format and the property alone.
        TablasPantallas t;
        t.lstFormatos = datos_pantallas::lstFormatosGenericos();
        t.lstInterfaces = {QStringLiteral("F_UNO|PRUEBA|%1|txtImporte|-1|CUSTOM_TEXTBOX|%2|")
                               .arg(QString::fromUtf8(c.strPropiedad), QString::fromUtf8(c.strFormato))};
        clsGestorPantallas objPantallas;
        ASSERT_TRUE(datos_pantallas::booCargar(objPantallas, t));
        VentanaPrueba objForm;
        gestor_pantallas::ctlTextBox& txt = *objForm.ui().txtImporte;
        // The sign flag starts at the opposite of the expected value, so the check below fails if
        // booPAN_INI leaves it untouched.
        txt.booSigno(!c.booSigno);
        EXPECT_TRUE((*objPantallas.Interfaces().Item("F_UNO"))->booPAN_INI(&objForm, m_objObjetos, "C"));
        EXPECT_EQ(txt.strFormato(), QString::fromUtf8(c.strGenerico));
        EXPECT_EQ(txt.lngMaxLength(), c.lngLongitud);
        EXPECT_EQ(txt.lngDecimales(), c.lngDecimales);
        EXPECT_EQ(txt.lngNumeroMaximoDigitos(), c.lngMaximo);
        EXPECT_EQ(txt.booSigno(), c.booSigno);
        EXPECT_EQ(txt.booCualquierCaracter(), c.booCualquiera);
        EXPECT_EQ(registro->Count(), 0);
    }
}

// A binding whose format is not loaded warns when loading and again at each transfer, and then works
// as a binding with a new, empty format completed from the property.
TEST_F(Transferencia, FormatoNoCargado) {
    plataforma::RegistroMensajesEnUso registro;
    TablasPantallas t;
    t.lstInterfaces = {"F_UNO|PRUEBA|CANTIDAD|txtImporte|-1|CUSTOM_TEXTBOX|INEXISTENTE|"};
    clsGestorPantallas objPantallas;
    ASSERT_TRUE(datos_pantallas::booCargar(objPantallas, t));
    // Loading succeeds despite the unknown format and leaves one warning. It is cleared so that
    // the next count belongs to booPAN_INI alone.
    ASSERT_EQ(registro->Count(), 1);
    registro->Limpiar();
    VentanaPrueba objForm;
    clsInterfazPantalla& objUno = **objPantallas.Interfaces().Item("F_UNO");
    EXPECT_TRUE(objUno.booPAN_INI(&objForm, m_objObjetos, "C"));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QString());
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("No se encuentra el formato 'INEXISTENTE'."));
    // The length 7 comes from CANTIDAD, but the digit limit stays 0, whereas the NUMERO format
    // gives this same property a limit of 7.
    EXPECT_EQ(objForm.ui().txtImporte->lngMaxLength(), 7);
    EXPECT_EQ(objForm.ui().txtImporte->lngNumeroMaximoDigitos(), 0);
    objForm.ui().txtImporte->Text("-15");
    EXPECT_TRUE(objUno.booPAN_MEM(&objForm, m_colValores, m_objObjetos, "C"));
    EXPECT_EQ(valor("CANTIDAD"), Variante(qint32(-15)));  // a new format allows the sign
}

// A control missing from the window is reported; the others are still filled.
TEST_F(Transferencia, ControlQueFalta) {
    plataforma::RegistroMensajesEnUso registro;
    // Deleting the control takes it out of the window's children, and the pointer is nulled so
    // that nothing follows it to freed memory.
    delete m_Form.ui().txtNombre;
    m_Form.ui().txtNombre = nullptr;
    Asignar("NOMBRE", Variante("Ana"));
    Asignar("IMPORTE", Variante(cur("10")));
    Asignar("ACTIVO", Variante(true));
    // One missing control turns the result false, yet it gives a single message and does not stop
    // the transfer: the amount and the flag still arrive.
    EXPECT_FALSE(pantalla().booMEM_PAN(&m_Form, m_colValores, m_objObjetos, "C"));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Asignar control"));
    EXPECT_EQ(m_Form.ui().txtImporte->Text(), QStringLiteral("10,00"));
    EXPECT_EQ(m_Form.ui().txtActivo->Text(), QStringLiteral("S"));

    m_Form.ui().txtImporte->Text("25");
    // Reading back behaves alike: 25 is stored, the result is false, and NOMBRE, with no control
    // to read, keeps the value it had.
    EXPECT_FALSE(pantalla().booPAN_MEM(&m_Form, m_colValores, m_objObjetos, "C"));
    EXPECT_EQ(valor("IMPORTE"), Variante(cur("25")));
    EXPECT_EQ(valor("NOMBRE"), Variante("Ana"));
}

// Values never go into an object the value set does not hold.
TEST_F(Transferencia, ObjetoQueNoEstaEnLosValores) {
    plataforma::RegistroMensajesEnUso registro;
    gestor_objetos::ConjuntoValores colOtros;
    auto objOtro = std::make_shared<gestor_objetos::ObjetoMemoria>();
    // The set does hold an object, but under another key, so a value written without checking the
    // name would show up in it.
    colOtros.Add(objOtro, "OTRO");
    m_Form.ui().txtNombre->setText("escrito");
    EXPECT_FALSE(pantalla().booPAN_MEM(&m_Form, colOtros, m_objObjetos, "C"));
    EXPECT_EQ(objOtro->Count(), 0);
    // One message for each of the ten properties that the first test transfers, as the transfer
    // does not stop at the first failure.
    EXPECT_EQ(registro->Count(), 10);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Transferencia"));
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("El conjunto de valores no tiene el objeto 'PRUEBA'."));

    // And showing them leaves the controls as they were.
    registro->Limpiar();
    EXPECT_FALSE(pantalla().booMEM_PAN(&m_Form, colOtros, m_objObjetos, "C"));
    EXPECT_EQ(m_Form.ui().txtNombre->text(), QStringLiteral("escrito"));
}

// Buttons, frames, menu entries and the window hold no value: binding one is reported, not failed.
TEST_F(Transferencia, TiposSinValor) {
    TablasPantallas t;
    // One binding for each control type without a value. The last names the window itself as its
    // control.
    t.lstInterfaces = {"F_OTROS|PRUEBA|CANTIDAD|cmdAceptar|-1|BOTON||", "F_OTROS|PRUEBA|DOMICILIADO|fraDatos|-1|FRAME||",
                       "F_OTROS|PRUEBA|NOMBRE|mnuSalir|-1|MENU||", "F_OTROS|PRUEBA|TIPO_F|F_PRUEBA|-1|FORM||"};
    clsGestorPantallas objPantallas;
    ASSERT_TRUE(datos_pantallas::booCargar(objPantallas, t));
    clsInterfazPantalla& objOtros = **objPantallas.Interfaces().Item("F_OTROS");
    plataforma::RegistroMensajesEnUso registro;
    // The result stays true although four messages are left, unlike with a missing control, which
    // turns it false.
    EXPECT_TRUE(objOtros.booMEM_PAN(&m_Form, m_colValores, m_objObjetos, "C"));
    ASSERT_EQ(registro->Count(), 4);
    QStringList lstTextos;
    for (const auto& m : registro->Mensajes()) {
        EXPECT_EQ(m.strTitulo, QStringLiteral("Asignar Valor"));
        lstTextos.append(m.strTexto);
    }
    // The comparison depends on order, and that is not the order of the rows above: the FORM
    // binding comes last there and is reported second.
    EXPECT_EQ(lstTextos, (QStringList{"Tipo de control no tratable: 'BOTON'", "Tipo de control no tratable: 'FORM'",
                                      "Tipo de control no tratable: 'FRAME'", "Tipo de control no tratable: 'MENU'"}));
    registro->Limpiar();
    EXPECT_TRUE(objOtros.booPAN_MEM(&m_Form, m_colValores, m_objObjetos, "C"));
    ASSERT_EQ(registro->Count(), 4);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Recuperar Valor"));
}

// Grid lines and listings keep one field per binding, also for a value the object lacks.
TEST_F(Transferencia, LineasDeGridYListados) {
    TablasPantallas t;
    t.lstFormatos = datos_pantallas::lstFormatosGenericos();
    // The three bindings share the control name and are told apart by the number after it; the
    // fields come out in that order.
    t.lstInterfaces = {"FILA|PRUEBA|NOMBRE|col|1|LABEL|TEXTO|", "FILA|PRUEBA|CODIGO|col|2|LABEL|CODIGO_CEROS|CEN",
                       "FILA|PRUEBA|IMPORTE|col|3|LABEL|IMPORTE_CERO|DER"};
    clsGestorPantallas objPantallas;
    ASSERT_TRUE(datos_pantallas::booCargar(objPantallas, t));
    clsInterfazPantalla& objFila = **objPantallas.Interfaces().Item("FILA");

    plataforma::RegistroMensajesEnUso registro;
    Asignar("CODIGO", Variante("7"));
    // NOMBRE was never assigned and gives an empty first field, CODIGO is filled up to 00007, and
    // the untouched amount appears as 0,00 because IMPORTE_CERO writes zeros, where IMPORTE leaves
    // the box empty.
    EXPECT_EQ(objFila.strMEM_GRID(m_colValores, m_objObjetos, &objPantallas, "C"), QStringLiteral("\t00007\t0,00"));
    gestor_pantallas::ListaValoresListado colListado;
    objFila.MEM_LIST(m_colValores, m_objObjetos, &objPantallas, "C", &colListado);
    ASSERT_EQ(colListado.Count(), 3);
    // Items count from 1, so the second is CODIGO.
    EXPECT_EQ(*colListado.Item(2), QStringLiteral("00007"));
    EXPECT_EQ(registro->Count(), 0);

    // With the property gone its field is empty but keeps its tab, so the amount remains in the
    // third column. The lack is reported without stopping the line.
    objPrueba(m_colValores).Remove("CODIGO");
    EXPECT_EQ(objFila.strMEM_GRID(m_colValores, m_objObjetos, &objPantallas, "C"), QStringLiteral("\t\t0,00"));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Transferencia"));
    // Emptied so that the count of 3 is what the next call adds, the field of the missing property
    // included.
    colListado.Clear();
    objFila.MEM_LIST(m_colValores, m_objObjetos, &objPantallas, "C", &colListado);
    EXPECT_EQ(colListado.Count(), 3);
    // Without a list to fill the call must simply return, so nothing is checked afterwards.
    objFila.MEM_LIST(m_colValores, m_objObjetos, &objPantallas, "C", nullptr);
}

// A screen built by hand, with its manager and name set but no bindings. With nothing to transfer
// the three calls succeed, the grid line is empty and no message appears, even when strMEM_GRID
// gets no manager.
TEST_F(Transferencia, PantallaSinEnlaces) {
    plataforma::RegistroMensajesEnUso registro;
    clsInterfazPantalla objVacia;
    objVacia.GestorPantallas(&m_objPantallas);
    objVacia.strPantalla("VACIA");
    EXPECT_TRUE(objVacia.booPAN_INI(&m_Form, m_objObjetos, "C"));
    EXPECT_TRUE(objVacia.booMEM_PAN(&m_Form, m_colValores, m_objObjetos, "C"));
    EXPECT_TRUE(objVacia.booPAN_MEM(&m_Form, m_colValores, m_objObjetos, "C"));
    EXPECT_EQ(objVacia.strMEM_GRID(m_colValores, m_objObjetos, nullptr, "C"), QString());
    EXPECT_EQ(registro->Count(), 0);
}

}  // namespace
