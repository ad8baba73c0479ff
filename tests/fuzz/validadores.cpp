// Validators and text utilities: any text can be validated, split, aligned and replaced in.

#include "ayuda_arnes.h"
#include "generales/ClsValNifIntra.h"
#include "generales/FuncionesBasicas.h"
#include "generales/clsValBanco.h"
#include "generales/clsValFecha.h"
#include "generales/clsValMatricula.h"
#include "generales/clsValNIF.h"
#include "generales/clsValNumFijo.h"
#include "generales/clsValNumero.h"

#include <QStringList>

using namespace generales;
using namespace generales::FuncionesBasicas;

// Cuts the input into three texts and feeds them to every validator and text function. Most
// results are dropped, because those calls are there to show that no text makes them fail; only
// the id's round trip and the padded lengths are checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    arnes::MensajesDeUnaEntrada mensajes;
    arnes::Partes partes(arnes::bytEntrada(p_datos, p_lngTamano));
    const QString str = partes.strSiguiente();
    const QString strOtro = partes.strSiguiente();
    const QString strTercero = partes.strSiguiente();

    clsValNIF objNif;
    objNif.strValor(str);
    if (objNif.booVal_Correcto()) {
        // A valid id stays valid when validated again in the form it was given back.
        clsValNIF objOtro;
        // Uses a second object, so the result cannot lean on state left in the first.
        objOtro.strValor(objNif.strValor());
        ARNES_COMPROBAR(objOtro.booVal_Correcto());
    }
    // Asked for whether or not the id was valid, so the control characters are also computed from
    // malformed text.
    objNif.strLetra_Control();
    objNif.strDigito_Control();
    objNif.booAutoFormato(true);
    objNif.strValorNIF(str);
    objNif.strValorCIF(strOtro);

    ClsValNifIntra objIntra;
    objIntra.strCodPais(strOtro.left(2));
    objIntra.strNifIntraComunitario(str);
    objIntra.booValidarNifIntracomunitario();

    clsValFecha objFecha;
    objFecha.strValor(str);
    objFecha.strFecha();
    objFecha.strFecha_ddmmaaaa();
    objFecha.strFechaS_aaaammdd();

    clsValNumero objNumero;
    objNumero.strValor(str);
    objNumero.strValor_Decimal();
    objNumero.strEntero_con_miles();
    objNumero.strSigno();

    clsValBanco objBanco;
    objBanco.strEntidad(str);
    objBanco.strSucursal(strOtro);
    objBanco.strDC(strTercero);
    objBanco.strCuenta(str);
    objBanco.booValidar();

    clsValMatricula objMatricula;
    objMatricula.strValor(str);
    objMatricula.strMatricula();
    objMatricula.strMatriculaS();

    clsValNumFijo objFijo;
    objFijo.strValor(str);

    // Gives a width from 0 to 39, for example 5 for a text of 45 characters. The width is
    // unrelated to the size of str, so the alignments must both pad and cut: ten characters at
    // width 5 have to come back as five.
    const qint16 intLongitud = static_cast<qint16>(strOtro.size() % 40);
    ARNES_COMPROBAR(strAlinCadenaIzq(str, intLongitud).size() == intLongitud);
    ARNES_COMPROBAR(strAlinCadenaDer(str, intLongitud).size() == intLongitud);
    ARNES_COMPROBAR(strAlinCadenaCen(str, intLongitud).size() == intLongitud);
    strAlinNumeroDer(str, intLongitud);
    strAlinNumeroIzq(str, intLongitud);
    QStringList lstPartes;
    // Nothing keeps strOtro from being empty, longer than str or equal to it, and the replacement
    // below meets the same cases.
    intTrocear(str, strOtro, lstPartes);
    strSustituirString(str, strOtro, strTercero, true, -1);
    strOemToAnsi(str);
    strAnsiToOem(str);
    plataforma::Coleccion<QString> colPartes;
    // One character at most; left(1) of an empty text is empty.
    booDescomponerCadena(str, &colPartes, strOtro.left(1), false, true);
    return 0;
}
