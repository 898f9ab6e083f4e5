#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

// The main window's pictures that the game does not compute from its state, drawn in code at
// their own sizes. Each needs a QGuiApplication.

// The logo (79 x 19): the word KOLOMIX in yellow captions with black shadows, the two O's a red
// and a blue disc, on a transparent background; drawn at the device pixel ratio `ratio`.
QPixmap LogoPicture(qreal ratio = 1);

// The four looks of the analysis toggle's light bulb (30 x 30 each).
enum class BulbState {
    Up,        // unlit
    Disabled,  // outline only, grey
    Pressed,   // outline only, while the mouse holds it
    Down,      // lit yellow with a red outline
};
QPixmap BulbPicture(BulbState state);
// The four bulbs as one icon: Normal/Off up, Normal/On down, Disabled disabled, Selected pressed
// (the button paints its pressed state with the Selected mode).
QIcon AnalysisButtonGlyph();

// The take-back glyph (26 x 26): an arrow turning back to the left over a red disc.
QPixmap TakeBackGlyph();

// A red triangle (17 x 10) pointing up or down, for the level and strategy step buttons.
QPixmap ArrowGlyph(bool up);

// The window icon (32 x 32, 16 colours): six rows of red and blue discs on black.
QIcon KolomixIcon();

}  // namespace ui
