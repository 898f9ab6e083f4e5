/*
 * Sets up fonts, hints and push buttons for widgets; the arrow button is the plain one with a
 * glyph added.
 */
#include "ui/controls.h"

#include <QPushButton>

#include "ui/drawing/pictures.h"

namespace ui {

QFont PixelFont(const char* face, int pixelSize, bool bold) {
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void SetHintText(QWidget& widget, const QString& hint) {
    widget.setToolTip(hint);
    widget.setAccessibleDescription(hint);
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry) {
    // A non-null parent deletes the button along with itself; with a null parent that duty falls
    // to the caller.
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(true);
    return button;
}

QPushButton* MakeArrowButton(QWidget* parent, const char* name, QRect geometry, bool up) {
    QPushButton* button = MakeButton(parent, name, geometry);
    button->setIcon(ArrowGlyph(up));
    button->setIconSize(QSize(17, 10));
    return button;
}

}  // namespace ui
