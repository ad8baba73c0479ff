// Draws the pictures of the hub windows' two picture buttons: a printer (print) and an opening folder
// (reopen a saved document). Usage: dibujar_botones_da <output folder>.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <cstdio>

namespace {

constexpr int kLado = 24;

QImage imgVacia() {
    QImage img(kLado, kLado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage imgImprimir() {
    QImage img = imgVacia();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // The sheet going in, the printer's body, and the printed sheet coming out.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 11, 8));
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
    p.setBrush(QColor(60, 170, 60));
    p.drawEllipse(QRectF(17, 11.5, 2.5, 2.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    for (int y : {17, 19}) p.drawLine(QPointF(8.5, y + 0.5), QPointF(15.5, y + 0.5));
    return img;
}

QImage imgAbrir() {
    QImage img = imgVacia();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 20), 1));
    // The folder's back with its tab, then its front opened towards the viewer.
    QPainterPath fondo;
    fondo.moveTo(2.5, 5.5);
    fondo.lineTo(9.5, 5.5);
    fondo.lineTo(11.5, 7.5);
    fondo.lineTo(19.5, 7.5);
    fondo.lineTo(19.5, 19.5);
    fondo.lineTo(2.5, 19.5);
    fondo.closeSubpath();
    p.setBrush(QColor(220, 180, 60));
    p.drawPath(fondo);
    p.setBrush(QColor(250, 215, 90));
    p.drawPolygon(QPolygonF({QPointF(5.5, 11.5), QPointF(22.5, 11.5), QPointF(19.5, 19.5), QPointF(2.5, 19.5)}));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: dibujar_botones_da <carpeta>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) return 1;
    if (!imgImprimir().save(dir.filePath(QStringLiteral("BOT_IMPRIMIR.PNG")))) return 1;
    if (!imgAbrir().save(dir.filePath(QStringLiteral("BOT_ABRIR.PNG")))) return 1;
    return 0;
}
