/*
 * Processes pending events but holds back socket notifiers and timers; input still arrives, and
 * eventFilter swallows it.
 */
#include "ui/main_window/busy_repaint.h"

#include <QCoreApplication>

namespace ui {

void ServeRepaintsWhileBusy() {
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

}  // namespace ui
