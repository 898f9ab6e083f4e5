#pragma once

class QWidget;

namespace ui {

// Moves a top-level window so that its frame stands in the middle of its screen.
void CentreOnScreen(QWidget& window);

// Shows a top-level window above the program's other windows and asks for it to be activated.
// Without a window manager a window shown again keeps its old place in the stacking order,
// which may be behind the main window.
void ShowOnTop(QWidget& window);

// After a modal dialog over `owner` has closed, gives the keyboard back to owner's window.
// Without a window manager nobody else does: the keys would go nowhere until the next click.
void ReturnKeyboardTo(QWidget* owner);

}  // namespace ui
