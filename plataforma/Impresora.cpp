#include "Impresora.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace plataforma {

namespace {

constexpr double kPulgadaMetros = 0.0254;
constexpr int kPuntosPulgadaPantalla = 96;

// The resolution, in dots per metre, that a PNG (its pHYs chunk in metres) or a BMP (its header's
// pixels per metre) gives; 0 for each axis it does not give, and for other formats.
QPair<int, int> parResolucionFichero(const QByteArray& p_bytCabecera) {
    const auto lng32 = [&](qsizetype p_i, bool p_booGrande) -> qint64 {
        if (p_i < 0 || p_i + 4 > p_bytCabecera.size()) return -1;
        const uchar* p = reinterpret_cast<const uchar*>(p_bytCabecera.constData()) + p_i;
        return p_booGrande ? qint64(qFromBigEndian<quint32>(p)) : qint64(qFromLittleEndian<qint32>(p));
    };
    if (p_bytCabecera.startsWith("\x89PNG\r\n\x1a\n")) {
        for (qsizetype i = 8; i + 8 <= p_bytCabecera.size();) {
            const qint64 lngLongitud = lng32(i, true);
            const QByteArray bytTipo = p_bytCabecera.mid(i + 4, 4);
            if (lngLongitud < 0 || bytTipo == "IDAT") break;
            if (bytTipo == "pHYs" && lngLongitud >= 9 && i + 17 <= p_bytCabecera.size()) {
                if (p_bytCabecera[i + 16] != 1) break;  // an aspect ratio alone
                return {int(qMin<qint64>(lng32(i + 8, true), INT_MAX)), int(qMin<qint64>(lng32(i + 12, true), INT_MAX))};
            }
            i += 12 + lngLongitud;
        }
        return {0, 0};
    }
    if (p_bytCabecera.startsWith("BM") && lng32(14, false) >= 40) {
        return {int(qMax<qint64>(lng32(38, false), 0)), int(qMax<qint64>(lng32(42, false), 0))};
    }
    return {0, 0};
}

}  // namespace

QImage imgLeerImagen(const QString& p_strFichero, QString* p_strError) {
    QFile fic(p_strFichero);
    if (!fic.open(QIODevice::ReadOnly)) {
        if (p_strError) *p_strError = QStringLiteral("No se puede leer la imagen %1: %2").arg(p_strFichero, fic.errorString());
        return {};
    }
    // The resolution sits in the first chunks of a PNG and in the header of a BMP.
    const QByteArray bytCabecera = fic.peek(64 * 1024);
    QImageReader lector(&fic);
    lector.setDecideFormatFromContent(true);
    QImage img = lector.read();
    if (img.isNull()) {
        if (p_strError) *p_strError = QStringLiteral("No se puede leer la imagen %1: %2").arg(p_strFichero, lector.errorString());
        return {};
    }
    const QPair<int, int> par = parResolucionFichero(bytCabecera);
    const QString strFormato = QString::fromLatin1(lector.format()).toLower();
    const bool booConocido = strFormato == QStringLiteral("png") || strFormato == QStringLiteral("bmp");
    // Other formats keep what their reader made of them.
    if (booConocido) {
        const int intPantalla = qRound(kPuntosPulgadaPantalla / kPulgadaMetros);
        img.setDotsPerMeterX(par.first > 0 ? par.first : intPantalla);
        img.setDotsPerMeterY(par.second > 0 ? par.second : intPantalla);
    }
    return img;
}

std::unique_ptr<IImpresora> ProveedorImpresorasRegistro::Crear(const QString& p_strNombre) {
    m_lstPedidas.append(p_strNombre);
    return nullptr;
}

template <>
std::unique_ptr<IProveedorImpresoras> Servicio<IProveedorImpresoras>::Defecto() {
    return std::make_unique<ProveedorImpresorasRegistro>();
}

}  // namespace plataforma
