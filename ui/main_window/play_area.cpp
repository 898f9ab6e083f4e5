#include "ui/main_window/play_area.h"

#include <utility>

namespace ui {

PlayArea::PlayArea(QWidget* window, std::function<void(const QPaintEvent&)> paint)
    : QWidget(window), paint_(std::move(paint)) {
    setObjectName("playArea");
    // Pointer moves without a button pressed reach the window only through an area that follows
    // them.
    setMouseTracking(true);
}

void PlayArea::paintEvent(QPaintEvent* event) {
    paint_(*event);
}

}  // namespace ui
