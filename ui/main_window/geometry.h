#pragma once

#include <QRect>
#include <QSize>

namespace ui {

// The main window's client area and the boxes of its canvas that the painters draw into, in
// window pixels. The board's 7 x 6 holes of 40 pixels sit inside its 20-pixel frame.
inline constexpr QSize kMainWindowSize = QSize(473, 412);
inline constexpr QRect kBoardBox = QRect(8, 3, 320, 280);
inline constexpr QRect kProgressBox = QRect(8, 296, 321, 11);

}  // namespace ui
