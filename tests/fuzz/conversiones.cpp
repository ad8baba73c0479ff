// Number and date conversions: any text can be read; what reads as an amount or a date writes back to
// a text that reads as the same value.

#include "ayuda_arnes.h"
#include "conversiones/FuncConversionYColecciones.h"
#include "plataforma/ConversionRegional.h"

using conversiones::FuncConversionYColecciones;
using namespace plataforma;

// Feeds one fuzz input to the number, date and boolean conversions. The first NUL-ended part
// supplies small settings (a length, decimals, flags) and the second the text to convert; further
// parts are ignored. Amounts and dates that can be read are written and read again, and a
// difference aborts the run. The other results are dropped, so those calls serve to show crashes
// and hangs on odd text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    arnes::MensajesDeUnaEntrada mensajes;
    arnes::Partes partes(arnes::bytEntrada(p_datos, p_lngTamano));
    const QByteArray bytAjustes = partes.bytSiguiente();
    const QString str = partes.strSiguiente();
    // Folds setting byte p_i into 0..p_intMaximo: with a maximum of 40, byte 42 gives 42 % 41 = 1.
    // A missing byte gives 0, so a short or empty first part still runs. Without the unsigned
    // cast, a byte above 127 could give a negative setting.
    const auto ajuste = [&](int p_i, int p_intMaximo) {
        return bytAjustes.size() > p_i ? static_cast<unsigned char>(bytAjustes[p_i]) % (p_intMaximo + 1) : 0;
    };
    const qint32 lngLongitud = ajuste(0, 40);
    const qint16 intDecimales = static_cast<qint16>(ajuste(1, 6));

    Moneda cur;
    if (regional::booLeerMoneda(str, &cur)) {
        Moneda curOtra;
        // The value must survive, not the spelling: str may hold the same amount in another form.
        ARNES_COMPROBAR(regional::booLeerMoneda(regional::strMoneda(cur), &curOtra));
        ARNES_COMPROBAR(curOtra == cur);
    }
    double dbl = 0;
    if (regional::booLeerNumero(str, &dbl)) regional::strDoble(dbl);
    FechaHora fec;
    if (regional::booLeerFecha(str, &fec)) {
        const QString strFecha = regional::strFecha(fec);
        FechaHora fecOtra;
        ARNES_COMPROBAR(regional::booLeerFecha(strFecha, &fecOtra));
        // Compares the written texts, so a part of the value that the text leaves out does not
        // count as a difference.
        ARNES_COMPROBAR(regional::strFecha(fecOtra) == strFecha);
    }
    bool boo = false;
    regional::booLeerBooleano(str, &boo);

    const FuncConversionYColecciones conv;
    conv.strBAS_MEM_String(str, lngLongitud, QStringLiteral("TXT"));
    conv.lngBAS_MEM_Long(str, lngLongitud);
    conv.curPAN_MEM_Currency(str, intDecimales);
    conv.lngPAN_MEM_Long(str);
    conv.strPAN_MEM_String(str, lngLongitud, QString());
    conv.strPAN_MEM_Boolean(str);
    // One text goes through each type code, as what suits one type is odd input for another. With
    // a maximum of 1, an odd flag byte means true.
    for (const char* strTipo : {"TXT", "NUM", "CUR", "FEC", "BOO", "COD"})
        conv.varPAN_MEM(str, QString::fromLatin1(strTipo), lngLongitud, intDecimales, QString(), ajuste(2, 1) == 1,
                        ajuste(3, 1) == 1);
    conv.strMEM_PAN_String(str, lngLongitud, QString(), ajuste(2, 1) == 1, ajuste(3, 1) == 1, ajuste(4, 1) == 1);
    conv.strPonerSeparadoresMiles(str);
    QString strSigno, strEntera, strDecimal;
    conv.SepararNumeroEnPartes(str, QStringLiteral(","), strSigno, strEntera, strDecimal, intDecimales);
    conv.curFormarCurrency(strSigno, strEntera, strDecimal);
    qint32 lngA = 0, lngB = 0, lngC = 0;
    FuncConversionYColecciones::DescomponerFecha(str, lngA, lngB, lngC);
    FuncConversionYColecciones::DescomponerHora(str, lngA, lngB, lngC);
    FuncConversionYColecciones::strFormatearFecha(str);
    FuncConversionYColecciones::strNormalizarFecha(str);
    FuncConversionYColecciones::strFechaBAS_MEM(str);
    FuncConversionYColecciones::strNormalizarHora(str);
    FuncConversionYColecciones::strInvertirFecha(str);
    FuncConversionYColecciones::strQuitarPuntoDecimal(str);

    // An amount of the database (with "." as the point) reads back from what it writes.
    const Moneda curBas = conv.curBAS_MEM_Currency(str, intDecimales);
    // Writing and rereading share a scale of 4, whatever intDecimales the first reading used.
    const QString strBas = conv.strMEM_BAS_Currency(curBas, 4);
    ARNES_COMPROBAR(conv.curBAS_MEM_Currency(strBas, 4) == curBas);
    conv.strMEM_FIC_Currency(curBas, intDecimales);
    conv.strMEM_PAN_Currency(curBas, ajuste(2, 1) == 1, intDecimales, ajuste(3, 1) == 1);
    return 0;
}
