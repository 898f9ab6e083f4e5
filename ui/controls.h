#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace ui {

// A font of `face` with a character height of `pixelSize` pixels.
QFont PixelFont(const char* face, int pixelSize, bool bold = false);

// Shows `hint` when the pointer rests on `widget`, and gives it to screen readers as the
// widget's description.
void SetHintText(QWidget& widget, const QString& hint);

// A push button named `name` at `geometry` that Enter clicks while it has the focus.
QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry);

// A button with the red triangle pointing up or down, at its own size of 17 x 10.
QPushButton* MakeArrowButton(QWidget* parent, const char* name, QRect geometry, bool up);

}  // namespace ui
