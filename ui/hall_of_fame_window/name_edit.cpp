#include "ui/hall_of_fame_window/name_edit.h"

#include <QFocusEvent>

namespace ui {

void NameEdit::focusInEvent(QFocusEvent* event) {
    const bool selected = hasSelectedText();
    QLineEdit::focusInEvent(event);
    // QLineEdit selects everything when tabbed into; the selection it had, if any, stays.
    if (!selected && hasSelectedText()) deselect();
}

void NameEdit::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = selectionLength();
    const bool cursorAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    // QLineEdit drops its selection when the focus moves to another control; put it back,
    // with the cursor at the end it was at.
    if (length > 0 && !hasSelectedText()) {
        if (cursorAtStart) {
            setSelection(start + length, -length);
        } else {
            setSelection(start, length);
        }
    }
}

}  // namespace ui
