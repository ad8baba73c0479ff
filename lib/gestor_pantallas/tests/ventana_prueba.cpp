/*
 * Builds a small test window and the text tables that describe its controls. The constructor
 * creates the form and fills its combo box, and tablasVentanaPrueba returns rows that refer to the
 * same controls by name and index, so renaming a control means changing both.
 */
#include "ventana_prueba.h"

#include "ui_F_PRUEBA.h"

namespace datos_pantallas {

VentanaPrueba::VentanaPrueba() : m_ui(std::make_unique<Ui::F_PRUEBA>()) {
    m_ui->setupUi(this);
    m_ui->cboProvincia->addItem(QStringLiteral("Araba"), 1);
    m_ui->cboProvincia->addItem(QStringLiteral("Gipuzkoa"), 20);
    m_ui->cboProvincia->addItem(QStringLiteral("Bizkaia"), 48);
    // Qt selects the first entry added to an empty combo box; -1 takes that back, so the window
    // starts with no province chosen.
    m_ui->cboProvincia->setCurrentIndex(-1);
}

// Defined here because unique_ptr needs the complete Ui::F_PRUEBA to delete it, and the header
// only declares that class.
VentanaPrueba::~VentanaPrueba() = default;

TablasPantallas tablasVentanaPrueba() {
    TablasPantallas t;
    t.lstFormatos = lstFormatosGenericos();
    // The number after the control name is its index: -1 for a single control, 0 and 1 for the two
    // optTipo buttons.
    t.lstInterfaces = {
        "F_PRUEBA|PRUEBA|NOMBRE|txtNombre|-1|TEXTBOX||",
        "F_PRUEBA|PRUEBA|IMPORTE|txtImporte|-1|CUSTOM_TEXTBOX|IMPORTE|DER",
        "F_PRUEBA|PRUEBA|PORCENTAJE|txtPorcentaje|-1|CUSTOM_TEXTBOX|PORCENTAJE|CEN",
        "F_PRUEBA|PRUEBA|CODIGO|txtCodigo|-1|CUSTOM_TEXTBOX|CODIGO_CEROS|",
        "F_PRUEBA|PRUEBA|ACTIVO|txtActivo|-1|CUSTOM_SINO||",
        "F_PRUEBA|PRUEBA|PROVINCIA|cboProvincia|-1|COMBO||",
        "F_PRUEBA|PRUEBA|FECHA|lblFecha|-1|LABEL|FECHA|",
        "F_PRUEBA|PRUEBA|DOMICILIADO|chkDomiciliado|-1|CHECK||",
        "F_PRUEBA|PRUEBA|TIPO_F|optTipo|0|OPTION||",
        "F_PRUEBA|PRUEBA|TIPO_J|optTipo|1|OPTION||",
    };
    t.lstDefiniciones = {
        "F_PRUEBA|F_PRUEBA|-1|Ventana de prueba|Proba leihoa|FORM",
        "F_PRUEBA|lblNombre|-1|Nombre y apellidos|Izen-abizenak|LABEL",
        "F_PRUEBA|chkDomiciliado|-1|Domiciliación|Helbideratzea|CHECK",
        "F_PRUEBA|optTipo|0|Persona física|Pertsona fisikoa|OPTION",
        "F_PRUEBA|optTipo|1|Persona jurídica|Pertsona juridikoa|OPTION",
        "F_PRUEBA|cmdAceptar|-1|Aceptar|Onartu|BOTON",
        "F_PRUEBA|fraDatos|-1|Datos|Datuak|FRAME",
        "F_PRUEBA|mnuSalir|-1|Salir|Irten|MENU",
        "F_PRUEBA|txtNombre|-1|no se ve|ez da ikusten|TEXTBOX",
    };
    return t;
}

}  // namespace datos_pantallas
