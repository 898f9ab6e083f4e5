#include "ui/drawing/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

// A canvas's font until one is set: MS Sans Serif, 8 points at 96 dots per inch.
constexpr int kDefaultCharacterHeight = 11;

// A painter over the box: translated to its top-left corner and clipped to it. On an image with
// a device pixel ratio the painter is scaled by it; `deviceBox` is the box's device pixels, so
// that the clip falls on whole device pixels.
class BoxPainter : public QPainter {
  public:
    BoxPainter(QImage& image, const QRect& box, const QRect& deviceBox) : QPainter(&image) {
        const qreal ratio = image.devicePixelRatio();
        setClipRect(QRectF(deviceBox.x() / ratio, deviceBox.y() / ratio, deviceBox.width() / ratio,
                           deviceBox.height() / ratio));
        translate(box.topLeft());
    }
};

// The logical size of a picture at its own device pixel ratio.
QSize LogicalSize(const QImage& picture) {
    const qreal ratio = picture.devicePixelRatio();
    return QSize(static_cast<int>(picture.width() / ratio + 1e-9),
                 static_cast<int>(picture.height() / ratio + 1e-9));
}

}  // namespace

Canvas::Canvas(QImage& image, QRect box, QWidget* surface)
    : image_(image),
      box_(box.intersected(QRect(QPoint(0, 0), LogicalSize(image)))),
      surface_(surface) {
    Q_ASSERT(image.format() == QImage::Format_RGB32 ||
             image.format() == QImage::Format_ARGB32_Premultiplied);
    font_.setFamily("MS Sans Serif");
    height_ = kDefaultCharacterHeight;
    ApplyHeight();
}

Canvas::Canvas(QImage& image) : Canvas(image, QRect(QPoint(0, 0), LogicalSize(image))) {}

// A logical pixel covers the device pixels whose centres lie in it, as the painter's aliased
// fills do: edge v falls on device edge ceil(v * ratio - 1/2), v * ratio at a whole ratio.
int Canvas::DeviceEdge(int v) const {
    return static_cast<int>(std::ceil(v * Ratio() - 0.5));
}

QRect Canvas::DeviceRect(const QRect& rect) const {
    const QRect area = rect.translated(box_.topLeft()).intersected(box_);
    if (area.isEmpty()) return QRect();
    return QRect(QPoint(DeviceEdge(area.left()), DeviceEdge(area.top())),
                 QPoint(DeviceEdge(area.right() + 1) - 1, DeviceEdge(area.bottom() + 1) - 1));
}

int Canvas::DeviceWidth() const {
    return DeviceEdge(box_.right() + 1) - DeviceEdge(box_.left());
}

int Canvas::DeviceHeight() const {
    return DeviceEdge(box_.bottom() + 1) - DeviceEdge(box_.top());
}

qreal Canvas::LogicalY(int deviceY) const {
    return (DeviceEdge(box_.top()) + deviceY) / Ratio() - box_.top();
}

void Canvas::FillDevice(const QRect& deviceRect, QRgb color) {
    const QRgb opaque = color | 0xff000000u;
    for (int y = deviceRect.top(); y <= deviceRect.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + deviceRect.left(), row + deviceRect.right() + 1, opaque);
    }
}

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
    BoxPainter painter(image_, box_, DeviceRect(QRect(0, 0, Width(), Height())));
    painter.setPen(QPen(penColor_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);
}

void Canvas::FillRect(const QRect& rect) {
    FillDevice(DeviceRect(rect), brushColor_.rgb());
}

void Canvas::TextOut(int x, int y, const QString& text) {
    BoxPainter painter(image_, box_, DeviceRect(QRect(0, 0, Width(), Height())));
    painter.setFont(font_);
    const QFontMetrics metrics = painter.fontMetrics();
    if (brushStyle_ == BrushStyle::Solid) {
        FillRect(
            QRect(x, y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()));
    }
    painter.setPen(fontColor_);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

QRgb Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    const auto* row =
        reinterpret_cast<const QRgb*>(image_.constScanLine(DeviceEdge(box_.top() + y)));
    return row[DeviceEdge(box_.left() + x)] | 0xff000000u;
}

void Canvas::SetPixel(int x, int y, QRgb color) {
    FillDevice(DeviceRect(QRect(x, y, 1, 1)), color);
}

void Canvas::Draw(int x, int y, const QImage& picture) {
    DrawRows(x, y, picture, 0, LogicalSize(picture).height());
}

// The picture's top-left falls on a device pixel of the image; the rows cover the device rows
// that their logical rows cover on the canvas, so every part lands where the whole would.
void Canvas::DrawRows(int x, int y, const QImage& picture, int firstRow, int rowCount) {
    const QSize size = LogicalSize(picture);
    const QRect rows = QRect(x, y + firstRow, size.width(), rowCount)
                           .intersected(QRect(x, y, size.width(), size.height()));
    const QRect target = DeviceRect(rows);
    if (target.isEmpty()) return;
    const QPoint origin(DeviceEdge(box_.left() + x), DeviceEdge(box_.top() + y));
    if (picture.devicePixelRatio() == Ratio()) {
        const QImage source = picture.format() == image_.format()
                                  ? picture
                                  : picture.convertToFormat(image_.format());
        const QRect area = target.intersected(source.rect().translated(origin));
        for (int row = area.top(); row <= area.bottom(); ++row) {
            const auto* from =
                reinterpret_cast<const QRgb*>(source.constScanLine(row - origin.y()));
            auto* to = reinterpret_cast<QRgb*>(image_.scanLine(row));
            std::memcpy(to + area.left(), from + (area.left() - origin.x()),
                        sizeof(QRgb) * static_cast<std::size_t>(area.width()));
        }
        return;
    }
    // A picture at another ratio is scaled onto the device pixels its logical size covers.
    QImage devicePixels(image_.bits(), image_.width(), image_.height(), image_.bytesPerLine(),
                        image_.format());
    QPainter painter(&devicePixels);
    painter.setClipRect(target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(origin, QPoint(DeviceEdge(box_.left() + x + size.width()) - 1,
                                           DeviceEdge(box_.top() + y + size.height()) - 1)),
                      picture);
}

QRgb* Canvas::ScanLine(int deviceY) {
    Q_ASSERT(deviceY >= 0 && deviceY < DeviceHeight());
    return reinterpret_cast<QRgb*>(image_.scanLine(DeviceEdge(box_.top()) + deviceY)) +
           DeviceEdge(box_.left());
}

void Canvas::Flush(const QRect& rect) {
    if (surface_ == nullptr) return;
    QRect area = rect.translated(box_.topLeft()).intersected(box_);
    if (area.isEmpty()) return;
    // At a fractional ratio the window system rounds a logical rectangle to device pixels its own
    // way, which may leave out a device row that DeviceEdge gave it: a pixel more on every side
    // shows every device pixel drawn.
    if (Ratio() != std::floor(Ratio())) area.adjust(-1, -1, 1, 1);
    surface_->repaint(area);
}

}  // namespace ui
