/*
 * Sets frame, palette and text properties on widgets the caller owns; both functions change a copy
 * of the widget's palette and set it back, so roles they don't name keep their colours.
 */
#include "ui/label_look.h"

#include <QPalette>

namespace ui {

void MakeSunkenLabel(QLabel& label, QColor background) {
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setLineWidth(1);
    // Without this the label does not fill itself with the Window colour set below.
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, background);
    label.setPalette(palette);
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    label.setMargin(0);
    label.setIndent(0);
    label.setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

void SetTextColor(QWidget& widget, QColor color) {
    QPalette palette = widget.palette();
    // A disabled control keeps the style's grey text, as it did.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
        palette.setColor(group, QPalette::Text, color);
    }
    widget.setPalette(palette);
}

}  // namespace ui
