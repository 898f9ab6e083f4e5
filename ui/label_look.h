#pragma once

#include <QColor>
#include <QLabel>

namespace ui {

// Gives a label the look of the old program's labels: a sunken border, a filled background, the
// text at the top with no margin or indent, word wrap, '&' shown as a plain character.
void MakeSunkenLabel(QLabel& label, QColor background);

// Sets the colour of the control's text while it is enabled; disabled, it keeps the style's grey.
void SetTextColor(QWidget& widget, QColor color);

}  // namespace ui
