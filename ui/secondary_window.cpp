#include "ui/secondary_window.h"

#include <QHideEvent>
#include <QShowEvent>

#include "ui/window_placement.h"

namespace ui {

SecondaryWindow::SecondaryWindow(MainWindowAccess& mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      mainWindow_(&mainWindow) {}

void SecondaryWindow::HideAndReturn() {
    if (givingBack_) return;
    givingBack_ = true;
    hide();
    if (mainWindow_ != nullptr) mainWindow_->EnableMainWindow();
    givingBack_ = false;
}

void SecondaryWindow::HideAndReturnOnActivation() {
    HideAndReturn();
    if (mainWindow_ != nullptr) mainWindow_->DropActivatingClick();
}

void SecondaryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    CentreOnScreen(*this);
    PrepareForShow();
    activateWindow();
}

void SecondaryWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) HideAndReturn();
}

}  // namespace ui
