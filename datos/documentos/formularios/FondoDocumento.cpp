/*
 * Reads a print layout into pages of fields, composes each page as rectangles and texts in twips,
 * and paints that composition as a picture. booLeerFormato fills the pages, fonComponer turns one
 * into a Fondo, and imgDibujar paints it without deciding any position of its own. Labels are
 * placed by looking at the boxes around them, so the whole list of boxes has to exist before the
 * first label is composed. Text is measured and painted with the same fntTexto, which keeps the
 * widths used for placing in step with what is drawn.
 */
#include "FondoDocumento.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace fondos_documentos {

namespace {

constexpr double kPuntosEtiqueta = 6;
// A label above its box: its line ends this far above the field's Y.
constexpr double kAltoEtiqueta = 190;
// Measured from the field's Y, not from its box, which starts 30 above it. A label therefore runs
// from Y - 230 to Y - 40 and leaves 10 twips clear over the frame.
constexpr double kSobreCampo = 230;
// The room between a label and the next box on its row, and between a mark and its text.
constexpr double kHolgura = 40;
constexpr double kSeparacion = 60;
// The widest a mark's text may be when no box on its row cuts it shorter; beyond this it wraps.
constexpr double kAnchoTextoMarca = 1250;

// Basque labels by their Castilian text, built on the first call and shared afterwards. The lookup
// is exact, accents included, so a description reworded in the layout needs its key changed here
// too.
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
    // Cuts after the first colon and space: "Contribuyente: NIF" becomes "NIF", which a Basque
    // page then shows as "IFZ". The cut comes before the lookup, so one entry serves every person.
    const qsizetype lngDosPuntos = str.indexOf(QLatin1String(": "));
    if (lngDosPuntos >= 0) str = str.mid(lngDosPuntos + 2);
    // A label without a translation falls back to its Castilian text instead of coming out empty.
    return p_booEuskera ? hshEuskera().value(str, str) : str;
}

// A heading in both languages and the Y of the top of its band, in twips.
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
    // The rows above follow the document's number, which counts from 1, so the number must be
    // within 1 to 4 and the order of the rows must not change.
    return QString::fromUtf8(kTitulos[p_intDocumento - 1][p_booEuskera ? 1 : 0]);
}

// The bands stand at fixed heights that are not derived from the fields, so moving a section's
// fields in the layout means moving its Y here as well.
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
    // Document 4, the documentation pages of the appeal, comes here.
    default:
        return {{900, "Recurrente", "Errekurtsogilea"},
                {1750, "Documentación", "Agiria"},
                {12500, "Firma", "Sinadura"}};
    }
}

// The frame stands 60 twips out from the printed characters at each side and 30 above and below. A
// one-row field of 10 characters at X 1000, Y 2000 gives a box at 940, 1970, 1080 wide and 260
// high.
QRectF rectCaja(const Campo& p_campo) {
    return QRectF(p_campo.dblX - 60, p_campo.dblY - 30, p_campo.intLongitud * kTwipsCaracter + 120,
                  intFilas(p_campo) * kPasoFila + 60);
}

// Where a field's label goes: above its box, as wide as the row leaves it up to the next box or the
// bands' edge, when it fits there clear of every other box; otherwise on the box's left, ending at it
// (below a text area, whose frame leaves no room above).
Texto txtEtiqueta(const Fondo& p_fondo, qsizetype p_lngCaja, const QString& p_strTexto) {
    const Caja& caja = p_fondo.lstCajas[p_lngCaja];
    Texto t;
    t.strTexto = p_strTexto;
    t.dblPuntos = kPuntosEtiqueta;
    const QRectF& rect = caja.rect;
    // Two boxes share a row when their heights overlap at all, even if their tops differ; boxes
    // that merely touch do not count.
    const auto booEnFila = [&](const Caja& p_otra) {
        return p_otra.rect.top() < rect.bottom() && p_otra.rect.bottom() > rect.top();
    };
    double dblDerecha = kBordeDerecho;
    for (const Caja& otra : p_fondo.lstCajas)
        if (otra.rect.left() > rect.left() && booEnFila(otra)) dblDerecha = std::min(dblDerecha, otra.rect.left() - kHolgura);
    // Adding 30 undoes the frame's margin and gives the field's Y back, from which kSobreCampo is
    // measured.
    const QRectF rectArriba(rect.left(), rect.top() + 30 - kSobreCampo, dblDerecha - rect.left(), kAltoEtiqueta);
    const double dblAncho = QFontMetricsF(fntTexto(t.dblPuntos, false)).horizontalAdvance(p_strTexto);
    bool booArriba = true;
    // The room to the right was cut only by boxes on the same row. This looks at all the others,
    // chiefly the one above, whose frame may reach down into the label's place.
    for (qsizetype i = 0; i < p_fondo.lstCajas.size(); ++i)
        if (i != p_lngCaja && p_fondo.lstCajas[i].rect.intersects(rectArriba)) booArriba = false;
    // The left place starts at the sheet's edge or just after the nearest box before this one on
    // its row, whichever is further right.
    double dblIzquierda = kBordeIzquierdo + 100;
    for (const Caja& otra : p_fondo.lstCajas)
        if (otra.rect.right() < rect.left() && booEnFila(otra)) dblIzquierda = std::max(dblIzquierda, otra.rect.right() + kHolgura);
    const QRectF rectIzquierda(dblIzquierda, rect.top(), rect.left() - kSeparacion - dblIzquierda, rect.height());
    // A text too wide for the place above moves left only if it fits there: 600 twips with 500
    // above and 900 on the left goes left. If neither holds it, it stays above as long as that
    // place is clear.
    if (dblAncho > rectArriba.width() && dblAncho <= rectIzquierda.width()) booArriba = false;
    if (booArriba) {
        t.rect = rectArriba;
        t.intBanderas = Qt::AlignLeft | Qt::AlignBottom;
    } else {
        t.rect = rectIzquierda;
        t.intBanderas = Qt::AlignRight | Qt::AlignVCenter;
    }
    return t;
}

// A mark's text stands beside its box, up to the next box of its row, in two lines at most.
Texto txtMarca(const Fondo& p_fondo, const Caja& p_caja, const QString& p_strTexto) {
    Texto t;
    t.strTexto = p_strTexto;
    t.dblPuntos = kPuntosEtiqueta;
    const QRectF& rect = p_caja.rect;
    const double dblIzquierda = rect.right() + kSeparacion;
    // The text ends at the first of three limits: its greatest width, the bands' edge, or a little
    // before the next box on the row.
    double dblDerecha = std::min(dblIzquierda + kAnchoTextoMarca, kBordeDerecho);
    for (const Caja& otra : p_fondo.lstCajas)
        if (otra.rect.left() > rect.left() && otra.rect.top() < rect.bottom() && otra.rect.bottom() > rect.top())
            dblDerecha = std::min(dblDerecha, otra.rect.left() - kHolgura);
    // Taller than the box, to hold two lines. For a one-row box, 260 high, its middle falls 10
    // twips from the box's own, so a single centred line looks level with the mark.
    t.rect = QRectF(dblIzquierda, rect.top() - 90, dblDerecha - dblIzquierda, 420);
    t.intBanderas = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    return t;
}

}  // namespace

int intFilas(const Campo& p_campo) {
    // Outside text areas the counter is not looked at, so an ordinary field that happens to have
    // one of these numbers keeps a single row.
    if (!p_campo.booTabla) return 1;
    switch (p_campo.intContador) {
    // 17 rows make a box of 17 x 200 + 60 = 3460 twips. The number of rows sets both the frame's
    // height and the dotted lines drawn inside it.
    case 58: case 26: return 17;
    case 59: case 27: return 6;
    case 103: return 14;
    case 111: return 16;
    default: return 1;
    }
}

// Pages are added after those the list already holds, so it must come in empty for the result to
// speak of this file alone.
bool booLeerFormato(const QString& p_strFichero, QList<Pagina>& p_lstPaginas) {
    QFile fic(p_strFichero);
    if (!fic.open(QIODevice::ReadOnly)) return false;
    QStringDecoder decodificador("Windows-1252");
    const QString strTexto = decodificador(fic.readAll());
    for (QString strLinea : strTexto.split(QLatin1Char('\n'))) {
        strLinea.remove(QLatin1Char('\r'));
        const QStringList lst = strLinea.split(QLatin1Char('@'));
        // Positions count from 1. One past the end of a short record gives an empty text, which
        // then reads as 0 in the numeric fields.
        const auto item = [&](int p_i) { return p_i <= lst.size() ? lst[p_i - 1].trimmed() : QString(); };
        const QString strTipo = item(1).toUpper();
        if (strTipo == QLatin1String("P")) {
            // A P record opens a page, and the C records after it belong to that page until the
            // next P. A C record before the first P is passed over, as is any other type of
            // record.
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

// 6 points become a pixel size of 120. The lower bound of 1 is there because Qt takes no pixel
// size of zero or less.
QFont fntTexto(double p_dblPuntos, bool p_booNegrita) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // A point is 20 twips; the painter's font size is in the picture's pixels, which its scale turns
    // into twips again.
    f.setPixelSize(std::max(1, static_cast<int>(p_dblPuntos * 20.0)));
    f.setBold(p_booNegrita);
    return f;
}

Fondo fonComponer(const Pagina& p_pagina) {
    Fondo fondo;
    const int intCodigo = p_pagina.strCodigo.toInt();
    // Codes above 10 are the Basque pages, 10 more than their Castilian twins: 13 is document 3 in
    // Basque.
    const bool booEuskera = intCodigo > 10;
    const int intDocumento = booEuskera ? intCodigo - 10 : intCodigo;

    // 300 twips are left free on each side, so the title stays centred on the sheet whatever its
    // width.
    fondo.rectTitulo = QRectF(300, 250, kAnchoTwips - 600, 550);
    fondo.lstTextos.append(Texto{strTitulo(intDocumento, booEuskera), fondo.rectTitulo, Qt::AlignCenter, 14, true});
    for (const Seccion& s : lstSecciones(intDocumento)) {
        fondo.lstBandas.append(QRectF(kBordeIzquierdo, s.dblY, kBordeDerecho - kBordeIzquierdo, 220));
        fondo.lstTextos.append(Texto{QString::fromUtf8(booEuskera ? s.szEus : s.szCas),
                                     QRectF(kBordeIzquierdo + 100, s.dblY, kBordeDerecho - kBordeIzquierdo - 200, 220),
                                     Qt::AlignVCenter | Qt::AlignLeft, 9, true});
    }
    // One box for each field, text areas included, in the fields' order: the loop below uses the
    // same index for both lists, and the placing of labels needs all the boxes to be there.
    for (const Campo& c : p_pagina.lstCampos) fondo.lstCajas.append(Caja{c.intContador, rectCaja(c), intFilas(c)});
    for (qsizetype i = 0; i < p_pagina.lstCampos.size(); ++i) {
        const Campo& c = p_pagina.lstCampos[i];
        // A text area gets no label of its own, but its box still counts as an obstacle for the
        // labels of others.
        if (c.booTabla) continue;
        const QString strTexto = strEtiqueta(c.strDescripcion, booEuskera);
        // A field one character long is a mark to be ticked, and its text goes on its right.
        fondo.lstTextos.append(c.intLongitud == 1 ? txtMarca(fondo, fondo.lstCajas.at(i), strTexto)
                                                  : txtEtiqueta(fondo, i, strTexto));
    }
    // The signature's space below its place and date.
    fondo.rectFirma = QRectF(640, 13500, 5000, 1500);
    return fondo;
}

QImage imgDibujar(const Fondo& p_fondo) {
    // 120 / 1440 is a twelfth of a pixel per twip, so the sheet comes out as 951 x 1363 pixels,
    // the fractions being dropped.
    const double dblEscala = kPuntosPulgada / 1440.0;
    QImage img(static_cast<int>(kAnchoTwips * dblEscala), static_cast<int>(kAltoTwips * dblEscala), QImage::Format_RGB32);
    // The resolution is written into the picture so that its size on paper can be worked out from
    // it: 120 dots an inch are 4724 a metre.
    const int intPorMetro = static_cast<int>(kPuntosPulgada / 0.0254 + 0.5);
    img.setDotsPerMeterX(intPorMetro);
    img.setDotsPerMeterY(intPorMetro);
    img.fill(Qt::white);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Twips from here on.
    p.scale(dblEscala, dblEscala);
    const QColor colLinea(70, 90, 120);
    const QColor colEtiqueta(50, 60, 80);
    const QColor colFondoSeccion(225, 232, 242);

    // Painted from back to front: the fills first, then the frames, and the texts over them. A
    // band filled after the texts would cover its own heading.
    p.fillRect(p_fondo.rectTitulo, colFondoSeccion);
    p.setPen(QPen(colLinea, 20));
    p.drawRect(p_fondo.rectTitulo);
    for (const QRectF& rect : p_fondo.lstBandas) p.fillRect(rect, colFondoSeccion);
    for (const Caja& caja : p_fondo.lstCajas) {
        p.setPen(QPen(colLinea, 12));
        p.setBrush(Qt::NoBrush);
        p.drawRect(caja.rect);
        p.setPen(QPen(QColor(200, 205, 215), 6, Qt::DotLine));
        // Starts at 1 because the frame is already the top of the first row: 17 rows take 16
        // lines, and a one-row box none.
        for (int i = 1; i < caja.intFilas; ++i)
            p.drawLine(QPointF(caja.rect.left(), caja.rect.top() + i * kPasoFila),
                       QPointF(caja.rect.right(), caja.rect.top() + i * kPasoFila));
    }
    p.setPen(colEtiqueta);
    for (const Texto& t : p_fondo.lstTextos) {
        p.setFont(fntTexto(t.dblPuntos, t.booNegrita));
        p.drawText(t.rect, t.intBanderas, t.strTexto);
    }
    p.setPen(QPen(colLinea, 12, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(p_fondo.rectFirma);
    p.end();
    return img;
}

}  // namespace fondos_documentos
