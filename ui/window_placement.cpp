/*
 * Places and activates top-level windows through Qt calls alone, keeping no state of its own.
 */
#include "ui/window_placement.h"

#include <QScreen>
#include <QWidget>

namespace ui {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    // Adding the area's origin keeps the window on its own monitor: x 1920, width 1920 and a frame
    // 800 wide give 2480.
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

void ShowOnTop(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void ReturnKeyboardTo(QWidget* owner) {
    // The owner may be a child widget, so its top-level window is the one tested and activated.
    if (owner != nullptr && owner->window()->isVisible()) owner->window()->activateWindow();
}

}  // namespace ui
