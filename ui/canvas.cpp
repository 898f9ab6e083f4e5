#include "ui/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <cstdlib>

namespace ui {

namespace {

// A canvas's font until one is set: MS Sans Serif, 8 points at 96 dots per inch.
constexpr int kDefaultCharacterHeight = 11;

// A painter over the box: translated to its top-left corner and clipped to it.
class BoxPainter : public QPainter {
  public:
    BoxPainter(QImage& image, const QRect& box) : QPainter(&image) {
        setClipRect(box);
        translate(box.topLeft());
    }
};

}  // namespace

Canvas::Canvas(QImage& image, QRect box, QWidget* surface)
    : image_(image), box_(box.intersected(image.rect())), surface_(surface) {
    Q_ASSERT(image.format() == QImage::Format_RGB32 ||
             image.format() == QImage::Format_ARGB32_Premultiplied);
    font_.setFamily("MS Sans Serif");
    height_ = kDefaultCharacterHeight;
    ApplyHeight();
}

Canvas::Canvas(QImage& image) : Canvas(image, image.rect()) {}

void Canvas::SetPenWidth(int width) {
    penWidth_ = width < 1 ? 1 : width;
}

void Canvas::SetFont(const QFont& font) {
    font_ = font;
    if (font.pixelSize() > 0) {
        heightKind_ = HeightKind::Pixels;
        height_ = font.pixelSize();
    } else {
        heightKind_ = HeightKind::Points;
        height_ = font.pointSize();
    }
}

void Canvas::SetFontFace(const QString& family) {
    font_.setFamily(family);
    ApplyHeight();
}

void Canvas::SetFontBold(bool bold) {
    font_.setBold(bold);
    ApplyHeight();
}

void Canvas::SetFontPixelSize(int pixels) {
    heightKind_ = HeightKind::Pixels;
    height_ = pixels;
    ApplyHeight();
}

void Canvas::SetFontCellHeight(int pixels) {
    heightKind_ = HeightKind::Cell;
    height_ = pixels;
    ApplyHeight();
}

void Canvas::SetFontPointSize(int points) {
    heightKind_ = HeightKind::Points;
    height_ = points;
    ApplyHeight();
}

void Canvas::SetFontAntialias(bool antialias) {
    font_.setStyleStrategy(antialias ? QFont::PreferDefault : QFont::NoAntialias);
}

// A cell height depends on the face's ascent and descent, so it is resolved again whenever the
// face or style changes.
void Canvas::ApplyHeight() {
    switch (heightKind_) {
        case HeightKind::Pixels:
            font_.setPixelSize(height_);
            break;
        case HeightKind::Points:
            font_.setPointSize(height_);
            break;
        case HeightKind::Cell: {
            int size = height_;
            QFont probe = font_;
            for (; size > 1; --size) {
                probe.setPixelSize(size);
                const QFontMetrics metrics(probe, &image_);
                if (metrics.ascent() + metrics.descent() <= height_) break;
            }
            font_.setPixelSize(size);
            break;
        }
    }
}

void Canvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (penWidth_ == 1) {
        DrawThinLine(penPosition_, to);
    } else {
        DrawWideLine(penPosition_, to);
    }
    penPosition_ = to;
}

// Bresenham's line, every pixel but the last: consecutive lines then share no pixel and a closed
// ring of lines draws each corner exactly once.
void Canvas::DrawThinLine(QPoint from, QPoint to) {
    const QRgb color = penColor_.rgb();
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    while (x != to.x() || y != to.y()) {
        SetPixel(x, y, color);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void Canvas::DrawWideLine(QPoint from, QPoint to) {
    BoxPainter painter(image_, box_);
    painter.setPen(QPen(penColor_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);
}

void Canvas::FillRect(const QRect& rect) {
    BoxPainter painter(image_, box_);
    painter.fillRect(rect, brushColor_);
}

void Canvas::TextOut(int x, int y, const QString& text) {
    BoxPainter painter(image_, box_);
    painter.setFont(font_);
    const QFontMetrics metrics = painter.fontMetrics();
    if (brushStyle_ == BrushStyle::Solid) {
        painter.fillRect(
            QRect(x, y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()),
            brushColor_);
    }
    painter.setPen(fontColor_);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

QRgb Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(box_.top() + y));
    return row[box_.left() + x] | 0xff000000u;
}

void Canvas::SetPixel(int x, int y, QRgb color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    ScanLine(y)[x] = color | 0xff000000u;
}

void Canvas::Draw(int x, int y, const QImage& picture) {
    BoxPainter painter(image_, box_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, picture);
}

QRgb* Canvas::ScanLine(int y) {
    Q_ASSERT(y >= 0 && y < Height());
    return reinterpret_cast<QRgb*>(image_.scanLine(box_.top() + y)) + box_.left();
}

void Canvas::Flush(const QRect& rect) {
    if (surface_ == nullptr) return;
    const QRect area = rect.translated(box_.topLeft()).intersected(box_);
    if (!area.isEmpty()) surface_->repaint(area);
}

}  // namespace ui
