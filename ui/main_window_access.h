#pragma once

namespace ui {

// What the hall-of-fame and help windows do to the main window while they are shown. The main
// window implements it.
class MainWindowAccess {
  public:
    virtual ~MainWindowAccess() = default;

    // The main window takes no input (its look does not change) until enabled again.
    virtual void DisableMainWindow() = 0;
    // Enables the main window again, then shows, raises and activates it.
    virtual void EnableMainWindow() = 0;
    // Control came back because the main window was activated. Under a window manager the click
    // that activated it arrives right after the activation: it only closed the other window and
    // is not delivered to a control.
    virtual void DropActivatingClick() = 0;
};

}  // namespace ui
