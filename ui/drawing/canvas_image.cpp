#include "ui/drawing/canvas_image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace ui {

QImage CanvasImageFor(const QWidget& window, QSize logicalSize) {
    const qreal ratio = window.devicePixelRatio();
    QImage image(static_cast<int>(std::ceil(logicalSize.width() * ratio)),
                 static_cast<int>(std::ceil(logicalSize.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

bool RatioChanged(const QImage& image, const QWidget& window) {
    return image.devicePixelRatio() != window.devicePixelRatio();
}

void PaintCanvas(QWidget& window, const QImage& image, const QPaintEvent& event,
                 bool& rebuildQueued, const std::function<void()>& rebuild) {
    {
        QPainter painter(&window);
        painter.setClipRect(event.rect());
        // The painter draws the image at its logical size: at the window's ratio, an exact copy.
        painter.drawImage(QPoint(0, 0), image);
    }
    if (!RatioChanged(image, window) || rebuildQueued) return;
    rebuildQueued = true;
    QMetaObject::invokeMethod(
        &window,
        [&rebuildQueued, rebuild] {
            rebuildQueued = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

}  // namespace ui
