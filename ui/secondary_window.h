#pragma once

#include <QWidget>

#include "ui/main_window_access.h"

namespace ui {

// A window that the main window shows over itself (the help and hall-of-fame windows), blocking
// its own input meanwhile. Every show by the program centres it on its screen and activates it;
// whenever it is hidden by the program or its close box, it gives control back to the main
// window. The window system's own hiding (minimising, another desktop) gives nothing back.
class SecondaryWindow : public QWidget {
    Q_OBJECT

  public:
    // Hides the window and gives control back to the main window (enables, shows, raises and
    // activates it), once: the hide event of its own hide() gives nothing back a second time.
    // After ForgetMainWindow it only hides.
    void HideAndReturn();

  protected:
    // A top-level window with a title bar and a close box, but no minimise or maximise box; of
    // the dialog type, as only those tell the window system the window they are transient for.
    // `mainWindow` must stay valid while the window can be shown or hidden.
    explicit SecondaryWindow(MainWindowAccess& mainWindow, QWidget* parent = nullptr);

    // Called at every show by the program, after the window is centred and before it is
    // activated.
    virtual void PrepareForShow() = 0;
    // For destruction at program end, when the main window may already be gone.
    void ForgetMainWindow() { mainWindow_ = nullptr; }
    // HideAndReturn for the activation of the main window, whose click is then dropped.
    void HideAndReturnOnActivation();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    MainWindowAccess* mainWindow_;
    bool givingBack_ = false;  // set while HideAndReturn runs
};

}  // namespace ui
