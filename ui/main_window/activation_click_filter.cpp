#include "ui/main_window/activation_click_filter.h"

#include <QEvent>
#include <QMouseEvent>

namespace ui {

namespace {

// Under load the window manager replays the click many event-loop passes later, but a person's
// next deliberate click comes later still.
constexpr qint64 kActivatingClickMilliseconds = 1000;
// The window system activates a window at once on the press that it passed on; a person's click
// that raised the window over it and a click that then activates the window come further apart.
constexpr qint64 kClickFirstMilliseconds = 300;

}  // namespace

void ActivationClickFilter::DropActivatingClick() {
    const bool clickCame = clickFirst_.isValid() && clickFirst_.elapsed() < kClickFirstMilliseconds;
    clickFirst_.invalidate();
    if (clickCame) {
        activatingClick_.invalidate();
    } else {
        activatingClick_.start();
    }
}

bool ActivationClickFilter::TakeActivatingClick() {
    if (!activatingClick_.isValid()) return false;
    const bool inTime = activatingClick_.elapsed() < kActivatingClickMilliseconds;
    activatingClick_.invalidate();
    return inTime;
}

bool ActivationClickFilter::IsActivatingClick(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const Qt::MouseButton button = static_cast<const QMouseEvent&>(event).button();
            if (TakeActivatingClick()) droppedButtons_ |= button;
            return droppedButtons_.testFlag(button);
        }
        // A release is dropped only when its press was: a button held since before the
        // activation must still end its repeat.
        case QEvent::MouseButtonRelease: {
            const Qt::MouseButton button = static_cast<const QMouseEvent&>(event).button();
            if (!droppedButtons_.testFlag(button)) return false;
            droppedButtons_.setFlag(button, false);
            return true;
        }
        // The activating click follows its activation with no move between: the window manager
        // holds the pointer from the press until it replays it.
        case QEvent::MouseMove:
            if (event.spontaneous()) activatingClick_.invalidate();
            return false;
        case QEvent::KeyPress:
            activatingClick_.invalidate();
            return false;
        default:
            return false;
    }
}

}  // namespace ui
