#include "ui/busy_repaint.h"

#include <QCoreApplication>

namespace ui {

void ServeRepaintsWhileBusy() {
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

}  // namespace ui
