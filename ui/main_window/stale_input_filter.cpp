#include "ui/main_window/stale_input_filter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

namespace ui {

namespace {

// Marks one pass of the event loop: posted to the filter itself.
const QEvent::Type kPassMarker = static_cast<QEvent::Type>(QEvent::registerEventType());

// The pass during which the busy call returns may deliver the marker before the queued input;
// the pass after it comes after all of that input.
constexpr int kPassesAfterBusy = 2;

// A window manager moves the focus first and only then replays the click to the window it
// activated, as its own process finds time: under load that is many passes later, but a
// person's next deliberate click comes later still.
constexpr qint64 kActivatingClickMilliseconds = 1000;

}  // namespace

void StaleInputFilter::MarkBusy() {
    passesLeft_ = kPassesAfterBusy;
    if (passMarkerPosted_) return;
    passMarkerPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kPassMarker));
}

void StaleInputFilter::DropActivatingClick() {
    MarkBusy();
    activatingClick_.start();
}

bool StaleInputFilter::TakeActivatingClick() {
    if (!activatingClick_.isValid()) return false;
    const bool inTime = activatingClick_.elapsed() < kActivatingClickMilliseconds;
    activatingClick_.invalidate();
    return inTime;
}

void StaleInputFilter::customEvent(QEvent* event) {
    if (event->type() != kPassMarker) return;
    passMarkerPosted_ = false;
    if (--passesLeft_ > 0) {
        passMarkerPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(kPassMarker));
    }
}

bool StaleInputFilter::IsStale(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const Qt::MouseButton button = static_cast<const QMouseEvent&>(event).button();
            if (TakeActivatingClick() || passesLeft_ > 0) staleButtons_ |= button;
            return staleButtons_.testFlag(button);
        }
        // A release is stale only when its press was: a button held since before the busy time
        // must still end its repeat.
        case QEvent::MouseButtonRelease: {
            const Qt::MouseButton button = static_cast<const QMouseEvent&>(event).button();
            if (!staleButtons_.testFlag(button)) return false;
            staleButtons_.setFlag(button, false);
            return true;
        }
        // The activating click follows its activation with no move between: the window manager
        // holds the pointer from the press until it replays it.
        case QEvent::MouseMove:
            if (event.spontaneous()) activatingClick_.invalidate();
            return false;
        case QEvent::KeyPress:
            activatingClick_.invalidate();
            return passesLeft_ > 0;
        default:
            return false;
    }
}

}  // namespace ui
