#include "ui/drawing/pictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QVector>
#include <QtMath>

namespace ui {

namespace {

// A disc as the board shows them: lit from the upper left.
void PaintDisc(QPainter& painter, QPointF center, qreal radius, QColor light, QColor dark) {
    QRadialGradient shading(center, radius, center - QPointF(radius, radius) * 0.45);
    shading.setColorAt(0, light);
    shading.setColorAt(1, dark);
    painter.setPen(QPen(dark.darker(160), 1));
    painter.setBrush(shading);
    painter.drawEllipse(center, radius, radius);
}

void PaintRedDisc(QPainter& painter, QPointF center, qreal radius) {
    PaintDisc(painter, center, radius, QColor(255, 175, 175), QColor(225, 10, 10));
}

void PaintBlueDisc(QPainter& painter, QPointF center, qreal radius) {
    PaintDisc(painter, center, radius, QColor(185, 220, 255), QColor(20, 40, 235));
}

// A transparent picture of `width` x `height` logical pixels at the device pixel ratio `ratio`:
// a painter on it draws in logical pixels at the device resolution.
QImage TransparentImage(int width, int height, qreal ratio = 1) {
    QImage image(qCeil(width * ratio), qCeil(height * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QPixmap LogoPicture(qreal ratio) {
    constexpr int kWidth = 79;
    QImage image = TransparentImage(kWidth, 19, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(17);
    const QFontMetricsF metrics(font);
    // The letters as the window's captions are painted: yellow over a black shadow 2 pixels to
    // the right and 1 below; the O's are discs, red then blue.
    const QString word = "KOLOMIX";
    const qreal discDiameter = 15;
    qreal width = 0;
    for (const QChar letter : word) {
        width += letter == 'O' ? discDiameter + 1 : metrics.horizontalAdvance(letter);
    }
    const qreal squeeze = (kWidth - 2) / width;
    const qreal baseline = 15.5;
    qreal x = 0;
    int discs = 0;
    for (const QChar letter : word) {
        if (letter == 'O') {
            const QPointF center(x + (discDiameter + 1) * squeeze / 2, 9.5);
            const qreal radius = discDiameter / 2 - 0.5;
            if (discs++ == 0) {
                PaintRedDisc(painter, center, radius);
            } else {
                PaintBlueDisc(painter, center, radius);
            }
            x += (discDiameter + 1) * squeeze;
            continue;
        }
        QPainterPath glyph;
        glyph.addText(0, 0, font, letter);
        QTransform place;
        place.translate(x, baseline);
        place.scale(squeeze, 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0));
        painter.drawPath(place.map(glyph).translated(2, 1));
        painter.setBrush(QColor(255, 255, 0));
        painter.drawPath(place.map(glyph));
        x += metrics.horizontalAdvance(letter) * squeeze;
    }
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap TakeBackGlyph() {
    QImage image = TransparentImage(26, 26);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintRedDisc(painter, QPointF(7.5, 20), 5);
    // A U-turn: from the lower right up and round to the left, ending in a head pointing left.
    QPainterPath turn;
    turn.moveTo(14, 21);
    turn.lineTo(17, 21);
    turn.arcTo(QRectF(11.5, 6, 12, 15), 270, 180);
    turn.lineTo(9, 6);
    const QColor arrow(0, 90, 200);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(arrow.darker(170), 4.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(turn);
    painter.setPen(QPen(arrow, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(turn);
    QPainterPath head;
    head.moveTo(1.5, 6);
    head.lineTo(10, 0.5);
    head.lineTo(10, 11.5);
    head.closeSubpath();
    painter.setPen(QPen(arrow.darker(170), 1));
    painter.setBrush(arrow);
    painter.drawPath(head);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap ArrowGlyph(bool up) {
    constexpr int kWidth = 17;
    constexpr int kHeight = 10;
    constexpr int kMiddle = kWidth / 2;
    QImage image = TransparentImage(kWidth, kHeight);
    const QRgb face = qRgb(255, 0, 0);
    const QRgb edge = qRgb(150, 0, 0);
    // Pixel rows from the point to the base; the half width grows evenly to the full width.
    for (int step = 0; step < kHeight; ++step) {
        const int halfWidth = (step * kMiddle + (kHeight - 1) / 2) / (kHeight - 1);
        const int y = up ? step : kHeight - 1 - step;
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = kMiddle - halfWidth; x <= kMiddle + halfWidth; ++x)
            row[x] = face;
        row[kMiddle - halfWidth] = edge;
        row[kMiddle + halfWidth] = edge;
        if (step == kHeight - 1) {
            for (int x = 0; x < kWidth; ++x)
                row[x] = edge;
        }
    }
    return QPixmap::fromImage(image);
}

QIcon KolomixIcon() {
    // The 16 colours of the standard palette; the discs use black, maroon, red, navy, blue,
    // silver and white of it.
    static const QVector<QRgb> kPalette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    enum : uchar { kBlack = 0, kMaroon = 1, kNavy = 4, kSilver = 7, kRed = 9, kBlue = 12 };
    // A game in progress, top row first: r a red disc, b a blue one.
    static const char* const kRows[6] = {"rbbrbr", "brrbrb", "rbrrbb",
                                         "bbrbrr", "rrbbrb", "brbrrb"};
    // One disc of 4 x 4 pixels: 0 black, 1 face, 2 shade, 3 highlight.
    static const char* const kDisc[4] = {"0310", "3112", "1112", "0220"};
    QImage image(32, 32, QImage::Format_Indexed8);
    image.setColorTable(kPalette);
    image.fill(kBlack);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            const bool red = kRows[row][column] == 'r';
            const uchar shades[4] = {kBlack, red ? uchar(kRed) : uchar(kBlue),
                                     red ? uchar(kMaroon) : uchar(kNavy), kSilver};
            for (int dy = 0; dy < 4; ++dy) {
                for (int dx = 0; dx < 4; ++dx) {
                    image.setPixel(1 + 5 * column + dx, 1 + 5 * row + dy,
                                   shades[kDisc[dy][dx] - '0']);
                }
            }
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace ui
