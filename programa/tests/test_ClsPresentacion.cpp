// The filing callback's selection checks and payment-method change on the managers of a start-up on a
// copy of the installation: rows as the selection window hands them (LST03, amounts in screen form) and
// the return on screen of the entry window.
#include "soporte_declaracion.h"

#include "gestor_presentaciones/F_CAMBIARFP.h"
#include "gestor_presentaciones/clsGesMSG.h"
#include "gestor_presentaciones/clsGesPresentacion.h"
#include "plataforma/VentanasModales.h"
#include "programa/ClsPresentacion.h"

#include <gtest/gtest.h>

using programa::ClsPresentacion;
using soporte_pruebas::strU;

namespace {

// A selected row: the columns the callback reads.
gestor_datos::FilaDatos fila(const QString& p_strNif, const char* p_szEjercicio = "2006", const char* p_szPeriodo = "1T",
                             const char* p_szRecargo = "", const char* p_szDemora = "", const char* p_szTotal = "10,00") {
    // The defaults make a row that passes the checks on its own: 2006 1T, 10,00 to pay, and
    // neither surcharge nor late interest. Each test changes just the column its rule looks at.
    // Amounts are texts with a decimal comma, as on screen.
    gestor_datos::FilaDatos f;
    f.Add(p_strNif, "NIF");
    f.Add(strU(p_szEjercicio), "EJERCICIO");
    f.Add(strU(p_szPeriodo), "PER_COD");
    f.Add(strU(p_szTotal), "GP10_TOTAL");
    f.Add(strU(p_szRecargo), "GP10_RECARGO");
    f.Add(strU(p_szDemora), "GP10_DEMORA");
    f.Add("2095", "ENTIDAD");
    f.Add("0001", "SUCURSAL");
    f.Add("81", "DC");
    f.Add("0123456789", "CUENTA");
    return f;
}

gestor_presentaciones::SeleccionFilas seleccion(const QList<gestor_datos::FilaDatos>& p_lst) {
    gestor_presentaciones::SeleccionFilas sel;
    // The selection keeps the addresses of the caller's rows, not copies, so the list must outlive
    // it. A list written inside the call lasts until the end of that full expression, which is
    // enough for a validation but not for a selection stored in a variable.
    for (const auto& f : p_lst) sel.append(&f);
    return sel;
}

// Expected texts come from the program's own messages, so the tests depend on the message number
// and not on its wording.
QString strVAL(qint32 p_lng) { return programa::QH582_MAIN::varObtenerMensaje("VAL", p_lng, "C"); }

}  // namespace

class ValidacionPresentacion : public soporte_declaracion::ProgramaCargado {
protected:
    // Runs the validation on a fresh error list and checks on each call that its result and the
    // list agree: true exactly when no text was added.
    QStringList lstErrores(const QList<gestor_datos::FilaDatos>& p_lstFilas, const char* p_szTipo, bool* p_booResultado = nullptr) {
        QStringList colErrores;
        const bool boo = m_obj.booValidarSeleccion(seleccion(p_lstFilas), strU(p_szTipo), colErrores);
        EXPECT_EQ(boo, colErrores.isEmpty());
        if (p_booResultado) *p_booResultado = boo;
        return colErrores;
    }
    ClsPresentacion m_obj;
};

TEST_F(ValidacionPresentacion, SeleccionVaciaYCantidad) {
    // Guards the comparisons below: were the message missing, an empty text could match another
    // empty text.
    EXPECT_FALSE(strVAL(10).isEmpty());
    EXPECT_EQ(lstErrores({}, "P"), QStringList{strVAL(10)});
    EXPECT_EQ(lstErrores({}, "I"), QStringList{strVAL(10)});
    QList<gestor_datos::FilaDatos> lst;
    // The NIFs run from 00000000A to 00000099A, all different, so the repeated-filer rule stays
    // out of the count. One hundred rows are accepted for a sending, the row added next makes 101
    // and gives message 11, and printing takes the same 101.
    for (int i = 0; i < 100; ++i) lst << fila(QStringLiteral("%1A").arg(i, 8, 10, QLatin1Char('0')));
    EXPECT_EQ(lstErrores(lst, "I"), QStringList());
    lst << fila("99999999R");
    EXPECT_EQ(lstErrores(lst, "I"), QStringList{strVAL(11)});
    EXPECT_EQ(lstErrores(lst, "P"), QStringList());
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(ValidacionPresentacion, EjercicioPeriodoYDeclarante) {
    // The two rows differ in both year and period, and message 9 comes twice.
    EXPECT_EQ(lstErrores({fila("A", "2006", "1T"), fila("B", "2005", "2T")}, "I"), QStringList({strVAL(9), strVAL(9)}));
    // Letter case and outer blanks do not count as a difference: "1t" equals "1T ", and "2006"
    // equals " 2006".
    EXPECT_EQ(lstErrores({fila("A", "2006", "1t"), fila("B", " 2006", "1T ")}, "I"), QStringList());
    // The same filer twice in a sending, next to each other or not, once.
    EXPECT_EQ(lstErrores({fila("A"), fila("B"), fila(" A ")}, "I"), QStringList{strVAL(16)});
    // Two filers are repeated here, yet the message still comes once for the whole selection.
    EXPECT_EQ(lstErrores({fila("A"), fila("A"), fila("B"), fila("B")}, "I"), QStringList{strVAL(16)});
    EXPECT_EQ(lstErrores({fila("A"), fila("B"), fila("A")}, "P"), QStringList());
}

TEST_F(ValidacionPresentacion, RecargoODemoraDeUnaSola) {
    EXPECT_EQ(lstErrores({fila("A", "2006", "1T", "0,01")}, "I"), QStringList{strVAL(12)});
    // The thousands dot and the decimal comma have to be read as an amount; this case sets the
    // late interest alone, the one before it the surcharge alone.
    EXPECT_EQ(lstErrores({fila("A", "2006", "1T", "", "1.000,00")}, "I"), QStringList{strVAL(12)});
    EXPECT_EQ(lstErrores({fila("A", "2006", "1T", "0,01")}, "P"), QStringList());
    // The rule concerns a selection of one return: the same surcharge in two rows raises nothing.
    EXPECT_EQ(lstErrores({fila("A", "2006", "1T", "0,01"), fila("B", "2006", "1T", "0,01")}, "I"), QStringList());
}

TEST_F(ValidacionPresentacion, FilaSinColumnaEsUnFallo) {
    gestor_datos::FilaDatos sinNif;
    sinNif.Add("2006", "EJERCICIO");
    sinNif.Add("1T", "PER_COD");
    bool boo = true;
    QStringList colErrores;
    // Called directly and not through lstErrores, whose check ties a false result to an error
    // text. A missing column is a failure of the run, and it is the box with its title that is
    // verified.
    boo = m_obj.booValidarSeleccion(seleccion({fila("A"), sinNif}), "I", colErrores);
    EXPECT_FALSE(boo);
    EXPECT_EQ(soporte_pruebas::lstTitulos(*registro), QStringList{"Validar Seleccion"});
}

// The entry window hands over its objects instead of list rows, and the amount has a decimal
// point, "0.01". A deferral or a debt marked "S" gives message 18, placed before message 12 for
// the surcharge; printing ignores both.
TEST_F(ValidacionPresentacion, VentanaDeLaDeclaracion) {
    gestor_objetos::ConjuntoValores col =
        colValores("12345678Z", "2006", "1T", {{"APLAZAMIENTO", "S"}, {"GP10_RECARGO", "0.01"}});
    QStringList colErrores;
    EXPECT_FALSE(m_obj.booValidarSeleccion(col, "I", colErrores, true));
    EXPECT_EQ(colErrores, QStringList({strVAL(18), strVAL(12)}));
    // Emptied by the test, so that the next check reads the texts of one call.
    colErrores.clear();
    EXPECT_TRUE(m_obj.booValidarSeleccion(col, "P", colErrores, true));
    EXPECT_TRUE(colErrores.isEmpty());
    gestor_objetos::ConjuntoValores limpia = colValores("12345678Z", "2006", "1T", {{"DEUDA", "N"}});
    EXPECT_TRUE(m_obj.booValidarSeleccion(limpia, "I", colErrores, true));
    EXPECT_TRUE(colErrores.isEmpty());
    gestor_objetos::ConjuntoValores deuda = colValores("12345678Z", "2006", "1T", {{"DEUDA", "S"}});
    EXPECT_FALSE(m_obj.booValidarSeleccion(deuda, "I", colErrores, true));
    EXPECT_EQ(colErrores, QStringList{strVAL(18)});
    EXPECT_EQ(registro->Count(), 0) << soporte_declaracion::strCajas(*registro).toStdString();
}

TEST_F(ValidacionPresentacion, FormaDePago) {
    gestor_presentaciones::clsGesPresentacion objGes;
    objGes.strBD(inst.strFichero("QH582W05.MDB"));
    objGes.strConsulta("LST03");
    objGes.strFicConfiguracion(inst.strFichero("QH582_2005.INI"));
    ASSERT_TRUE(objGes.booCargarConfiguracion(inst.strFichero("QH582R05.MDB")));
    // Loading the configuration may leave boxes of its own; cleared, the count of one below is the
    // notice's.
    registro->Limpiar();
    // Nothing to pay: the notice, and true without the window.
    plataforma::GuionVentanasEnUso guion;
    // With the total, surcharge and interest all blank there is nothing to pay. The call still
    // counts as done, but opens no window and gives the manager no saver.
    EXPECT_TRUE(m_obj.booModificarFormaPago(&objGes, fila("A", "2006", "1T", "", "", "")));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, objGes.objGestorMensajes()->strMensaje("M_MENSAJE3"));
    EXPECT_TRUE(guion->lstNombres().isEmpty());
    EXPECT_FALSE(objGes.objGrabDatosBanco());

    // Something to pay: the change window with the row's bank data and a saver; closed unchanged.
    EXPECT_FALSE(m_obj.booModificarFormaPago(&objGes, fila("12345678Z")));
    EXPECT_EQ(guion->lstNombres(), QStringList{"F_CAMBIARFP"});
    const gestor_presentaciones::F_CAMBIARFP& frm = *objGes.frmCambiarFP();
    EXPECT_TRUE(frm.booDomiciliacion());
    EXPECT_EQ(frm.strNif(), "12345678Z");
    // The four parts joined: 2095, 0001, 81 and 0123456789, each from its own column of the row.
    EXPECT_EQ(frm.strEntidad() + frm.strSucursal() + frm.strDC() + frm.strCuenta(), "20950001810123456789");
    EXPECT_EQ(frm.objGesPresentacion(), &objGes);
    EXPECT_TRUE(objGes.objGrabDatosBanco());
}

TEST_F(ValidacionPresentacion, PresentacionPendiente) {
    bool booRefresh = false;
    const gestor_datos::FilaDatos f = fila("A");
    // With no manager the run ends false, and the caller is not asked to reload its list.
    EXPECT_FALSE(m_obj.booRealizarPresentacion(seleccion({f}), "P", booRefresh, nullptr));
    EXPECT_FALSE(booRefresh);
    EXPECT_EQ(m_obj.strIdioma(), "C");
    EXPECT_FALSE(m_obj.booZarviNetMostrado());
}
