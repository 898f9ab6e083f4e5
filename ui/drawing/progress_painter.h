#pragma once

#include <cstdint>

#include "game/game_window.h"
#include "ui/drawing/canvas.h"

namespace ui {

// Draws the progress bar in its box of the main window (321 x 11): eleven rows, each shifted
// right by 5 - |y - 5| so that both ends are arrowheads pointing right, filled in 100 steps with a
// red top, a white middle and a blue bottom.
//
// ProgressMode::Reset draws the empty bar (grey rows in a two-pixel bevel) over whatever was there;
// ProgressMode::Repaint draws the empty bar and then the fill of the first `step` steps (0..100);
// ProgressMode::Step draws step number `step` (0..99). Every mode flushes what it drew.
void DrawProgressBar(Canvas& bar, game::ProgressMode mode, std::uint8_t step);

}  // namespace ui
