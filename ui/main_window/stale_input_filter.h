#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <Qt>

class QEvent;

namespace ui {

// Tells apart the input that the window system queued while the program was busy.
//
// The computer's search and the drops run synchronously on the user-interface thread: presses
// and keys made meanwhile wait in the window system's queue and are delivered once control
// returns to the event loop, when the controls they were aimed at may take them again. MarkBusy
// says that the thread is blocked. The filter then answers "stale" for every mouse press and key
// press delivered until the event loop has run one full pass after the busy call returned, and
// for the release and double-click of every stale press. A pass sends the posted events first and
// then all queued window-system input, so the end of the pass is found with a posted event that
// posts itself once more: when it arrives the second time, the queue of the busy time has been
// delivered. No clock is compared, so neither a slow machine nor the event timestamps' clock
// changes the outcome.
class StaleInputFilter : public QObject {
  public:
    StaleInputFilter() = default;

    // The thread is blocked and takes no input until control returns to the event loop.
    void MarkBusy();
    // The window was just activated, perhaps by a click that is still to come: the next mouse
    // press is that click, and stale with its release, when it arrives within a second and
    // before the pointer has moved or a key was pressed (after either, it is a click of its own).
    void DropActivatingClick();
    // True when `event` is input queued while the thread was blocked, to be discarded.
    bool IsStale(const QEvent& event);

  protected:
    void customEvent(QEvent* event) override;

  private:
    // Whether a press arriving now is the click behind the activation; asked once per activation.
    bool TakeActivatingClick();

    // Passes of the event loop still to run before input is fresh again; 0 when it is fresh.
    int passesLeft_ = 0;
    bool passMarkerPosted_ = false;
    // Started by DropActivatingClick, invalid once the activating click has come or cannot come.
    QElapsedTimer activatingClick_;
    // The buttons whose press was stale: their release (and a double-click) is stale as well.
    Qt::MouseButtons staleButtons_;
};

}  // namespace ui
