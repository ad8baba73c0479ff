// Records of a fixed definition: any record can be identified, read, verified and corrected; a record
// built from the values read is identified as its format and passes its checks.

#include "ayuda_arnes.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"

using namespace gestor_ficheros;

namespace {

clsProcesadorFicheros& objProcesador() {
    static clsProcesadorFicheros obj;
    static const bool booCargado = [] {
        arnes::MensajesDeUnaEntrada mensajes;
        return obj.booFormatos_Cargar(QStringLiteral(DIR_DEFINICION "/F_PRUEBA.TXT"));
    }();
    if (!booCargado) arnes::Fallo("cargar la definición");
    return obj;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    clsProcesadorFicheros& obj = objProcesador();
    arnes::MensajesDeUnaEntrada mensajes;
    const QString strRegistro = plataforma::strDeUtf8(arnes::bytEntrada(p_datos, p_lngTamano));

    ColTextos colErrores;
    obj.booVerificarRegistro(strRegistro, colErrores);
    Mascara mascara;
    QString strFormato;
    if (!obj.booFTO_MAC(strRegistro, mascara, strFormato) || strFormato.isEmpty()) return 0;
    ColPares colCambios;
    obj.strCorregirErroresFormato(strRegistro, strFormato, colCambios);

    // A record built from any values is identified as its own format and passes its own checks.
    const QString strConstruido = obj.strMAC_FTO(strFormato, mascara);
    if (strConstruido.isEmpty() || obj.booValorRechazado()) return 0;
    ARNES_COMPROBAR(obj.strFormato(strConstruido) == strFormato);
    ColTextos colErroresConstruido;
    const bool booCorrecto = obj.booVerificarRegistro(strConstruido, colErroresConstruido);
    if (!booCorrecto || colErroresConstruido.Count() > 0) {
        QStringList lst;
        for (const QString& str : colErroresConstruido) lst << str;
        std::fprintf(stderr, "[%s]\n%s\n", qPrintable(strConstruido), qPrintable(lst.join(QLatin1Char('|'))));
    }
    ARNES_COMPROBAR(booCorrecto && colErroresConstruido.Count() == 0);
    return 0;
}
