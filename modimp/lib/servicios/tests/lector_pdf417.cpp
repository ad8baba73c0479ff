/*
 * Reads a PDF417 bitmap back with ZXing, so that tests can compare symbols with what an
 * independent decoder sees. booLeido stays false when the image does not load or holds no valid
 * symbol.
 */
#include "lector_pdf417.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QImage>

LecturaPDF417 lecLeerPDF417(const QString& p_strFicheroBMP) {
    LecturaPDF417 lec;
    const QImage img = QImage(p_strFicheroBMP, "BMP").convertToFormat(QImage::Format_Grayscale8);
    // Converting a null image gives a null image, so this one test also covers a failed load.
    if (img.isNull()) return lec;
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    // The line length is passed because QImage pads rows to 4 bytes: 10 grey pixels take 12.
    const ZXing::Result res = ZXing::ReadBarcode(
        ZXing::ImageView(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                         static_cast<int>(img.bytesPerLine())),
        hints);
    if (!res.isValid()) return lec;
    lec.booLeido = true;
    const ZXing::ByteArray& bytes = res.bytes();
    lec.bytDatos = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    lec.intIndice = res.sequenceIndex();
    lec.intSegmentos = res.sequenceSize();
    lec.strIdFichero = QString::fromStdString(res.sequenceId());
    lec.strNivel = QString::fromStdString(res.ecLevel());
    return lec;
}
