// Draws the backgrounds of the documents' template pages from their print layout, so that every box
// stands where the layout prints its field: one PNG per page of DEF_IMP_DA.TXT (the Castilian pages
// 1 to 4 with Castilian texts, the Basque pages 11 to 14 with Basque ones) and the watermark BOR.BMP of
// the test builds. Usage: dibujar_fondos_da <DEF_IMP_DA.TXT> <output folder>.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cstdio>

namespace {

// The printable area of an A4 sheet on the PDF device, in twips, and the pictures' resolution.
constexpr double kAnchoTwips = 11420;
constexpr double kAltoTwips = 16360;
constexpr double kPuntosPulgada = 120;
// The print engine's listing font (Courier New 8) advances 96 twips a character.
constexpr double kTwipsCaracter = 96;
constexpr double kPasoFila = 200;

struct Campo {
    double dblY = 0;
    double dblX = 0;
    int intContador = 0;
    int intLongitud = 0;
    QString strDescripcion;
    bool booTabla = false;
};

struct Pagina {
    QString strCodigo;
    QString strFichero;
    QList<Campo> lstCampos;
};

// Rows of each text area.
int intFilas(int p_intContador) {
    switch (p_intContador) {
    case 58: case 26: return 17;
    case 59: case 27: return 6;
    case 103: return 14;
    case 111: return 16;
    default: return 1;
    }
}

const QHash<QString, QString>& hshEuskera() {
    static const QHash<QString, QString> hsh = [] {
        const char* const kPares[][2] = {
            {"Órgano", "Organoa"},
            {"Nº de requerimiento", "Agindeiaren zk."},
            {"Concepto impositivo", "Zerga kontzeptua"},
            {"Ejercicio", "Ekitaldia"},
            {"Período", "Aldia"},
            {"Contribuyente: ", "Zergaduna: "},
            {"Representante: ", "Ordezkaria: "},
            {"Recurrente: ", "Errekurtsogilea: "},
            {"NIF", "IFZ"},
            {"Apellidos y nombre", "Abizenak eta izena"},
            {"Domicilio", "Helbidea"},
            {"Número", "Zenbakia"},
            {"Piso", "Solairua"},
            {"Escalera", "Eskailera"},
            {"Puerta", "Atea"},
            {"Código postal", "Posta kodea"},
            {"Municipio", "Udalerria"},
            {"Provincia", "Probintzia"},
            {"Teléfono", "Telefonoa"},
            {"Correo electrónico", "Posta elektronikoa"},
            {"Alegaciones", "Alegazioak"},
            {"Documentación", "Agiria"},
            {"Lugar y fecha", "Tokia eta data"},
            {"Entidad", "Erakundea"},
            {"Sucursal", "Sukurtsala"},
            {"Dígito de control", "Kontrol digitua"},
            {"Número de cuenta", "Kontu zenbakia"},
            {"Liquidación a ingresar o devolver", "Ordaindu edo itzultzeko likidazioa"},
            {"Providencia de apremio", "Premiamendu probidentzia"},
            {"Embargos", "Enbargoak"},
            {"Valoración", "Balorazioa"},
            {"Compensación", "Konpentsazioa"},
            {"Sanción", "Zehapena"},
            {"Otros", "Besteak"},
            {"Nº de liquidación o expediente", "Likidazio edo espediente zk."},
            {"Importe", "Zenbatekoa"},
            {"Hojas adicionales de alegaciones", "Alegazioen orri gehigarriak"},
            {"Hojas adicionales de documentación", "Agiriaren orri gehigarriak"},
            {"Total de hojas adicionales de documentación", "Agiriaren orri gehigarriak guztira"},
            {"Depósito", "Gordailua"},
            {"Aval", "Abala"},
            {"Fianza", "Fidantza"},
            {"Seguro de caución", "Kauzio asegurua"},
            {"Importe garantizado", "Bermatutako zenbatekoa"},
        };
        QHash<QString, QString> h;
        for (const auto& par : kPares) h.insert(QString::fromUtf8(par[0]), QString::fromUtf8(par[1]));
        return h;
    }();
    return hsh;
}

// The label of a field in the page's language. A person's fields name their person before a colon,
// which the section's heading already says.
QString strEtiqueta(const QString& p_strDescripcion, bool p_booEuskera) {
    QString str = p_strDescripcion;
    const qsizetype lngDosPuntos = str.indexOf(QLatin1String(": "));
    if (lngDosPuntos >= 0) str = str.mid(lngDosPuntos + 2);
    return p_booEuskera ? hshEuskera().value(str, str) : str;
}

// The room a label has: up to the next field of its row.
double dblSitioEtiqueta(const QList<Campo>& p_lstCampos, const Campo& p_campo) {
    double dblSitio = 4000;
    for (const Campo& otro : p_lstCampos)
        if (otro.dblY == p_campo.dblY && otro.dblX > p_campo.dblX) dblSitio = qMin(dblSitio, otro.dblX - p_campo.dblX - 40);
    return dblSitio;
}

struct Seccion {
    double dblY;
    const char* szCas;
    const char* szEus;
};

// The page's title and the headings of its sections, by the page's document.
QString strTitulo(int p_intDocumento, bool p_booEuskera) {
    const char* const kTitulos[][2] = {
        {"CONTESTACIÓN A REQUERIMIENTO", "AGINDEIARI ERANTZUNA"},
        {"ESCRITO DE RECTIFICACIÓN", "ZUZENTZE IDAZKIA"},
        {"RECURSO DE REPOSICIÓN - ALEGACIONES", "BERRAZTERTZEKO ERREKURTSOA - ALEGAZIOAK"},
        {"RECURSO DE REPOSICIÓN - DOCUMENTACIÓN", "BERRAZTERTZEKO ERREKURTSOA - AGIRIA"},
    };
    return QString::fromUtf8(kTitulos[p_intDocumento - 1][p_booEuskera ? 1 : 0]);
}

QList<Seccion> lstSecciones(int p_intDocumento) {
    switch (p_intDocumento) {
    case 1:
    case 2:
        return {{900, "Datos del documento", "Agiriaren datuak"},
                {2200, "Contribuyente", "Zergaduna"},
                {4500, "Representante", "Ordezkaria"},
                {6850, "Alegaciones", "Alegazioak"},
                {10750, "Documentación", "Agiria"},
                {12650, "Firma", "Sinadura"}};
    case 3:
        return {{900, "Recurrente", "Errekurtsogilea"},
                {3640, "Representante", "Ordezkaria"},
                {5840, "Acto que se recurre", "Errekurritzen den egintza"},
                {7560, "Alegaciones", "Alegazioak"},
                {11300, "Solicitud de suspensión", "Etendura eskabidea"},
                {12500, "Firma", "Sinadura"}};
    default:
        return {{900, "Recurrente", "Errekurtsogilea"},
                {1750, "Documentación", "Agiria"},
                {12500, "Firma", "Sinadura"}};
    }
}

bool booLeerFormato(const QString& p_strFichero, QList<Pagina>& p_lstPaginas) {
    QFile fic(p_strFichero);
    if (!fic.open(QIODevice::ReadOnly)) return false;
    QStringDecoder decodificador("Windows-1252");
    const QString strTexto = decodificador(fic.readAll());
    for (QString strLinea : strTexto.split(QLatin1Char('\n'))) {
        strLinea.remove(QLatin1Char('\r'));
        const QStringList lst = strLinea.split(QLatin1Char('@'));
        const auto item = [&](int p_i) { return p_i <= lst.size() ? lst[p_i - 1].trimmed() : QString(); };
        const QString strTipo = item(1).toUpper();
        if (strTipo == QLatin1String("P")) {
            p_lstPaginas.append(Pagina{item(2), item(4), {}});
        } else if (strTipo == QLatin1String("C") && !p_lstPaginas.isEmpty()) {
            Campo c;
            c.dblY = item(3).toDouble();
            c.dblX = item(4).toDouble();
            c.intContador = item(6).toInt();
            c.intLongitud = item(14).toInt();
            c.strDescripcion = item(15);
            c.booTabla = item(16).toUpper() == QLatin1String("S");
            p_lstPaginas.last().lstCampos.append(c);
        }
    }
    return !p_lstPaginas.isEmpty();
}

QFont fuente(double p_dblPuntos, bool p_booNegrita) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(p_dblPuntos);
    f.setBold(p_booNegrita);
    return f;
}

bool booDibujarPagina(const Pagina& p_pagina, const QString& p_strCarpeta) {
    const double dblEscala = kPuntosPulgada / 1440.0;
    QImage img(static_cast<int>(kAnchoTwips * dblEscala), static_cast<int>(kAltoTwips * dblEscala), QImage::Format_RGB32);
    const int intPorMetro = static_cast<int>(kPuntosPulgada / 0.0254 + 0.5);
    img.setDotsPerMeterX(intPorMetro);
    img.setDotsPerMeterY(intPorMetro);
    img.fill(Qt::white);
    const int intCodigo = p_pagina.strCodigo.toInt();
    const bool booEuskera = intCodigo > 10;
    const int intDocumento = booEuskera ? intCodigo - 10 : intCodigo;

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Twips from here on; text sizes are in points of the picture's resolution.
    p.scale(dblEscala, dblEscala);
    const QColor colLinea(70, 90, 120);
    const QColor colEtiqueta(50, 60, 80);
    const QColor colFondoSeccion(225, 232, 242);

    // The title band.
    p.fillRect(QRectF(300, 250, kAnchoTwips - 600, 550), colFondoSeccion);
    p.setPen(QPen(colLinea, 20));
    p.drawRect(QRectF(300, 250, kAnchoTwips - 600, 550));
    const auto fijarFuente = [&](double p_dblPuntosImpresos, bool p_booNegrita) {
        // A point is 20 twips; the painter's font size is in the picture's pixels, which the scale
        // turns into twips again.
        QFont f = fuente(1, p_booNegrita);
        f.setPixelSize(qMax(1, static_cast<int>(p_dblPuntosImpresos * 20.0)));
        p.setFont(f);
    };
    fijarFuente(14, true);
    p.setPen(colEtiqueta);
    p.drawText(QRectF(300, 250, kAnchoTwips - 600, 550), Qt::AlignCenter, strTitulo(intDocumento, booEuskera));

    for (const Seccion& s : lstSecciones(intDocumento)) {
        p.fillRect(QRectF(400, s.dblY, kAnchoTwips - 800, 220), colFondoSeccion);
        fijarFuente(9, true);
        p.setPen(colEtiqueta);
        p.drawText(QRectF(500, s.dblY, kAnchoTwips - 1000, 220), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(booEuskera ? s.szEus : s.szCas));
    }

    for (const Campo& c : p_pagina.lstCampos) {
        const double dblAncho = c.intLongitud * kTwipsCaracter + 120;
        const int intFilasCampo = c.booTabla ? intFilas(c.intContador) : 1;
        const double dblAlto = intFilasCampo * kPasoFila + 60;
        const QRectF rect(c.dblX - 60, c.dblY - 30, dblAncho, dblAlto);
        p.setPen(QPen(colLinea, 12));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect);
        if (c.booTabla) {
            p.setPen(QPen(QColor(200, 205, 215), 6, Qt::DotLine));
            for (int i = 1; i < intFilasCampo; ++i)
                p.drawLine(QPointF(rect.left(), c.dblY - 30 + i * kPasoFila),
                           QPointF(rect.right(), c.dblY - 30 + i * kPasoFila));
            continue;
        }
        fijarFuente(6, false);
        p.setPen(colEtiqueta);
        const QString strEtiquetaCampo = strEtiqueta(c.strDescripcion, booEuskera);
        const double dblSitio = dblSitioEtiqueta(p_pagina.lstCampos, c);
        if (c.intLongitud == 1) {
            // A mark: its text beside the box.
            p.drawText(QRectF(rect.right() + 60, c.dblY - 120, 1250, 420), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                       strEtiquetaCampo);
        } else {
            const QString strCabe = p.fontMetrics().elidedText(strEtiquetaCampo, Qt::ElideRight,
                                                                static_cast<int>(dblSitio));
            p.drawText(QRectF(rect.left(), c.dblY - 230, dblSitio, 190), Qt::AlignLeft | Qt::AlignBottom, strCabe);
        }
    }
    // The signature's space below its place and date.
    p.setPen(QPen(colLinea, 12, Qt::DashLine));
    p.drawRect(QRectF(640, 13500, 5000, 1500));
    p.end();
    const QString strRuta = QDir(p_strCarpeta).filePath(p_pagina.strFichero);
    return img.save(strRuta, "PNG");
}

// The watermark: a grey word on white, which the engine prints with its white let through.
bool booDibujarBorrador(const QString& p_strCarpeta) {
    QImage img(400, 160, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = fuente(1, true);
    f.setPixelSize(56);
    p.setFont(f);
    p.setPen(QColor(190, 190, 190));
    p.translate(200, 80);
    p.rotate(-12);
    p.drawText(QRectF(-200, -60, 400, 120), Qt::AlignCenter, QStringLiteral("BORRADOR"));
    p.end();
    return img.save(QDir(p_strCarpeta).filePath(QStringLiteral("BOR.BMP")), "BMP");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: dibujar_fondos_da <DEF_IMP_DA.TXT> <carpeta>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString strFormato = QString::fromLocal8Bit(argv[1]);
    const QString strCarpeta = QString::fromLocal8Bit(argv[2]);
    QList<Pagina> lstPaginas;
    if (!booLeerFormato(strFormato, lstPaginas)) {
        std::fprintf(stderr, "no se puede leer %s\n", argv[1]);
        return 1;
    }
    if (!QDir().mkpath(strCarpeta)) return 1;
    for (const Pagina& pagina : lstPaginas)
        if (!booDibujarPagina(pagina, strCarpeta)) {
            std::fprintf(stderr, "no se puede escribir %s\n", qPrintable(pagina.strFichero));
            return 1;
        }
    return booDibujarBorrador(strCarpeta) ? 0 : 1;
}
