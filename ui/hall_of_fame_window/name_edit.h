#pragma once

#include <QLineEdit>

namespace ui {

// The hall-of-fame window's name field. Unlike a plain QLineEdit, entering it by the keyboard
// leaves its text unselected, and a selection stays (and is shown) when it loses the focus.
class NameEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace ui
