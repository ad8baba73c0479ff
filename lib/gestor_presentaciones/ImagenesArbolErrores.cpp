/*
 * Paints the icons with vector shapes. Each Dibujar function works in 16-unit coordinates, and
 * iconoDibujado runs it once per pixel size and gathers the results in one QIcon. The public
 * functions keep their icons in static variables made on the first call, which must come after the
 * application object exists because QPixmap needs it.
 */
#include "ImagenesArbolErrores.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace gestor_presentaciones::imagenes_arbol {

namespace {

using FnDibujo = std::function<void(QPainter&)>;

// Drawn on a 16 x 16 grid and scaled, so that each size is sharp.
QIcon iconoDibujado(const FnDibujo& p_fnDibujar) {
    QIcon ico;
    for (const int intLado : {16, 32}) {
        QPixmap pix(intLado, intLado);
        // A new pixmap has undefined contents, so it is cleared before anything is painted.
        pix.fill(Qt::transparent);
        QPainter pintor(&pix);
        pintor.setRenderHint(QPainter::Antialiasing);
        // At side 32 the factor is 2, so the point 5.5 of the grid falls on pixel 11.
        pintor.scale(intLado / 16.0, intLado / 16.0);
        p_fnDibujar(pintor);
        // The painter must let go of the pixmap before the icon takes its copy.
        pintor.end();
        ico.addPixmap(pix);
    }
    return ico;
}

// A red disc with a white cross.
void DibujarError(QPainter& p_pintor) {
    p_pintor.setPen(QPen(QColor(128, 0, 0), 1));
    p_pintor.setBrush(QColor(210, 30, 30));
    // The half units keep a one-unit outline on whole pixels: the edge at 1.5 covers 1 to 2, and
    // the one at 14.5 covers 14 to 15.
    p_pintor.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p_pintor.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p_pintor.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p_pintor.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
}

// A yellow folder.
void DibujarGrupo(QPainter& p_pintor) {
    const QColor colBorde(150, 110, 20);
    p_pintor.setPen(QPen(colBorde, 1));
    p_pintor.setBrush(QColor(236, 190, 70));
    QPainterPath pthPestana;
    pthPestana.moveTo(1.5, 4.5);
    pthPestana.lineTo(1.5, 2.5);
    pthPestana.lineTo(6, 2.5);
    pthPestana.lineTo(7.5, 4.5);
    pthPestana.closeSubpath();
    p_pintor.drawPath(pthPestana);
    p_pintor.setBrush(QColor(250, 214, 100));
    // Drawn after the tab, so that the body's top edge at 4.5 covers the tab's lower line.
    p_pintor.drawRect(QRectF(1.5, 4.5, 13, 9));
}

// A blue disc with a white "i" made of a dot and a bar.
void DibujarInformativo(QPainter& p_pintor) {
    p_pintor.setPen(QPen(QColor(0, 50, 130), 1));
    p_pintor.setBrush(QColor(40, 110, 210));
    p_pintor.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p_pintor.setPen(Qt::NoPen);
    p_pintor.setBrush(Qt::white);
    // Starts at 7 and is 2 wide, so its centre is at 8, the middle of the disc.
    p_pintor.drawEllipse(QRectF(7, 3.8, 2, 2));
    p_pintor.drawRect(QRectF(7, 6.8, 2, 5.5));
}

// A printer: grey body, a sheet coming out at the top and a printed sheet at the front.
void DibujarImpresora(QPainter& p_pintor) {
    p_pintor.setPen(QPen(QColor(60, 60, 60), 1));
    p_pintor.setBrush(Qt::white);
    p_pintor.drawRect(QRectF(4.5, 1.5, 7, 5));
    p_pintor.setBrush(QColor(150, 150, 150));
    p_pintor.drawRect(QRectF(1.5, 6.5, 13, 6));
    p_pintor.setBrush(Qt::white);
    // Comes after the body, which ends at 12.5: the sheet starts at 10.5 and so seems to come out
    // of its front.
    p_pintor.drawRect(QRectF(4.5, 10.5, 7, 4));
    p_pintor.setPen(QPen(QColor(90, 90, 90), 1));
    p_pintor.drawLine(QPointF(6, 12.5), QPointF(10, 12.5));
    p_pintor.setPen(Qt::NoPen);
    p_pintor.setBrush(QColor(40, 180, 60));
    p_pintor.drawRect(QRectF(12, 8, 1.5, 1.5));
}

// A list of lines with a red error mark.
void DibujarVentana(QPainter& p_pintor) {
    p_pintor.setPen(QPen(QColor(60, 60, 60), 1));
    p_pintor.setBrush(Qt::white);
    p_pintor.drawRect(QRectF(1.5, 1.5, 11, 13));
    p_pintor.setPen(QPen(QColor(80, 80, 160), 1));
    for (const double dblY : {4.5, 7.5, 10.5}) p_pintor.drawLine(QPointF(3.5, dblY), QPointF(10.5, dblY));
    p_pintor.setPen(QPen(QColor(128, 0, 0), 1));
    p_pintor.setBrush(QColor(210, 30, 30));
    // Painted last, over the sheet's lower right corner.
    p_pintor.drawEllipse(QRectF(8.5, 8.5, 7, 7));
}

}  // namespace

QIcon icono(qint16 p_intImagen) {
    static const QIcon kIconos[] = {iconoDibujado(DibujarError), iconoDibujado(DibujarGrupo),
                                    iconoDibujado(DibujarInformativo)};
    // Numbers start at 1 and the array at 0, so 2 gives kIconos[1], the folder. A new picture
    // needs both its place in the array and a higher limit here.
    if (p_intImagen < 1 || p_intImagen > 3) return QIcon();
    return kIconos[p_intImagen - 1];
}

QIcon iconoImprimir() {
    static const QIcon kIcono = iconoDibujado(DibujarImpresora);
    return kIcono;
}

QIcon iconoVentana() {
    static const QIcon kIcono = iconoDibujado(DibujarVentana);
    return kIcono;
}

}  // namespace gestor_presentaciones::imagenes_arbol
