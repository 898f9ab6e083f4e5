#include "ui/support/recording_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTest>

namespace test {

RecordingSurface::RecordingSurface(QSize size, QRgb fill) : image_(size, QImage::Format_RGB32) {
    image_.fill(fill);
    setFixedSize(size);
}

bool RecordingSurface::ShowExposed() {
    show();
    if (!QTest::qWaitForWindowExposed(this)) return false;
    painted_.clear();
    return true;
}

void RecordingSurface::paintEvent(QPaintEvent* event) {
    painted_.push_back(event->rect());
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
    if (onPaint_) onPaint_();
}

}  // namespace test
