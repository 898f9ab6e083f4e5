/*
 * Draws a light bulb in each of its button states and gathers the pictures into one icon. A
 * picture is painted from back to front on a transparent square: rays if lit, then the glass, the
 * filament if the glass is filled, and the screw base. The glass outline is the same in every
 * state; only pens, fills and extras differ.
 */
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/drawing/pictures.h"

namespace ui {

namespace {

constexpr int kSize = 30;

// The glass: a round top narrowing into the neck that sits in the screw base.
QPainterPath GlassOutline() {
    QPainterPath glass;
    glass.moveTo(11.5, 20);
    glass.cubicTo(11.5, 16.5, 6, 14.5, 6, 10);
    // Starts at (6, 10), where the curve before ended; the negative sweep runs clockwise over the
    // top to (24, 10), where the next curve begins.
    glass.arcTo(QRectF(6, 1.5, 18, 17), 180, -180);
    glass.cubicTo(24, 14.5, 18.5, 16.5, 18.5, 20);
    glass.closeSubpath();
    return glass;
}

// The screw base under the glass: three threads and the contact below.
void PaintBase(QPainter& painter, const QPen& outline, bool filled) {
    painter.setPen(outline);
    for (int thread = 0; thread < 3; ++thread) {
        const QRectF band(11, 20.5 + 2.5 * thread, 8, 2.5);
        if (filled) {
            // The gradient runs across the band, with its highlight at 0.4 of the width, x = 14.2,
            // so the thread looks round.
            QLinearGradient metal(band.topLeft(), band.topRight());
            metal.setColorAt(0, QColor(150, 150, 150));
            metal.setColorAt(0.4, QColor(235, 235, 235));
            metal.setColorAt(1, QColor(120, 120, 120));
            painter.setBrush(metal);
        } else {
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawRoundedRect(band, 1, 1);
    }
    painter.setBrush(filled ? QBrush(QColor(70, 70, 70)) : QBrush(Qt::NoBrush));
    // Angles count in sixteenths of a degree: this is the lower half of the ellipse, from y 27.5
    // to 29, overlapping the last thread, which ends at 28.
    painter.drawChord(QRectF(12.5, 26, 5, 3), 0, -180 * 16);
}

// The filament, seen through the glass.
void PaintFilament(QPainter& painter, const QColor& color) {
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    QPainterPath wire;
    wire.moveTo(13, 20);
    wire.lineTo(13, 13);
    wire.lineTo(14, 11);
    wire.lineTo(15, 13);
    wire.lineTo(16, 11);
    wire.lineTo(17, 13);
    wire.lineTo(17, 20);
    painter.drawPath(wire);
}

// The rays keep to the margins beside the glass, which spans x from 6 to 24.
void PaintRays(QPainter& painter) {
    painter.setPen(QPen(QColor(255, 170, 0), 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(2, 10), QPointF(4, 10));
    painter.drawLine(QPointF(26, 10), QPointF(28, 10));
    painter.drawLine(QPointF(3.5, 2.5), QPointF(5, 4));
    painter.drawLine(QPointF(26.5, 2.5), QPointF(25, 4));
}

}  // namespace

QPixmap BulbPicture(BulbState state) {
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath glass = GlassOutline();
    switch (state) {
        case BulbState::Up: {
            // The focal point lies up and to the left of the centre, which moves the highlight
            // there.
            QRadialGradient unlit(QPointF(15, 10), 10, QPointF(12, 6));
            unlit.setColorAt(0, QColor(255, 255, 255));
            unlit.setColorAt(1, QColor(185, 190, 200));
            painter.setPen(QPen(QColor(90, 90, 100), 1.2));
            painter.setBrush(unlit);
            painter.drawPath(glass);
            PaintFilament(painter, QColor(120, 110, 100));
            PaintBase(painter, QPen(QColor(80, 80, 80), 0.8), true);
            break;
        }
        case BulbState::Disabled:
        // Both states are bare outlines without filament or fill and differ only in the line's
        // grey.
        case BulbState::Pressed: {
            const QColor line =
                state == BulbState::Disabled ? QColor(150, 150, 150) : QColor(40, 40, 40);
            painter.setPen(QPen(line, 1.2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(glass);
            PaintBase(painter, QPen(line, 0.8), false);
            break;
        }
        case BulbState::Down: {
            PaintRays(painter);
            QRadialGradient lit(QPointF(15, 10), 10, QPointF(13, 8));
            lit.setColorAt(0, QColor(255, 255, 220));
            lit.setColorAt(0.5, QColor(255, 245, 60));
            lit.setColorAt(1, QColor(255, 200, 0));
            painter.setPen(QPen(QColor(220, 0, 0), 1.5));
            painter.setBrush(lit);
            painter.drawPath(glass);
            PaintFilament(painter, QColor(255, 120, 0));
            PaintBase(painter, QPen(QColor(80, 80, 80), 0.8), true);
            break;
        }
    }
    // Painting has to finish before the image is read for the pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon AnalysisButtonGlyph() {
    QIcon icon;
    icon.addPixmap(BulbPicture(BulbState::Up), QIcon::Normal, QIcon::Off);
    icon.addPixmap(BulbPicture(BulbState::Down), QIcon::Normal, QIcon::On);
    // Registered for off and on alike, so that Qt need not substitute another picture when the
    // button is checked.
    for (const QIcon::State toggle : {QIcon::Off, QIcon::On}) {
        icon.addPixmap(BulbPicture(BulbState::Disabled), QIcon::Disabled, toggle);
        icon.addPixmap(BulbPicture(BulbState::Pressed), QIcon::Selected, toggle);
    }
    return icon;
}

}  // namespace ui
