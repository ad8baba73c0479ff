// Definition files, then records: any definition file loads or is refused, quickly and within bounded
// memory, and records of whatever it defines can be identified, read, verified, corrected and built.

#include "ayuda_arnes.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"

#include <QBuffer>

using namespace gestor_ficheros;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    arnes::MensajesDeUnaEntrada mensajes;
    arnes::Partes partes(arnes::bytEntrada(p_datos, p_lngTamano));
    QByteArray bytDefinicion = partes.bytSiguiente();
    QBuffer buffer(&bytDefinicion);
    buffer.open(QIODevice::ReadOnly);
    clsProcesadorFicheros objProcesador;
    if (!objProcesador.booFormatos_Cargar(buffer)) return 0;

    QStringList lstRegistros;
    while (partes.booQuedan() && lstRegistros.size() < 16) lstRegistros << partes.strSiguiente();
    for (int f = 1; f <= objProcesador.colFormatos().Count() && f <= 8; ++f) {
        const QString strFormato = objProcesador.strNombreFormato(f);
        lstRegistros << objProcesador.strMAVAC_FTO(strFormato);
    }
    for (const QString& strRegistro : lstRegistros) {
        const QString strFormato = objProcesador.strFormato(strRegistro);
        Mascara mascara;
        QString strFormatoLeido;
        objProcesador.booFTO_MAC(strRegistro, mascara, strFormatoLeido);
        ColTextos colErrores;
        objProcesador.booVerificarRegistro(strRegistro, colErrores);
        if (strFormato.isEmpty()) continue;
        ColPares colCambios;
        objProcesador.strCorregirErroresFormato(strRegistro, strFormato, colCambios);
        objProcesador.strMAC_FTO(strFormato, mascara);
    }
    return 0;
}
