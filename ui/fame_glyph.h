#pragma once

#include <QPixmap>

#include "game/game_window.h"

namespace ui {

// The 34 x 34 glyph of the hall-of-fame button famebtn for `state`: a blue "G" on the button's
// face, crossed out in red when the game can no longer earn an entry (hfBarred), framed by a blue
// square when the player may enter a name (hfWinner), alone otherwise (hfEligible). Needs a
// QApplication (the button-face colour and the font).
QPixmap FameGlyph(game::TFameState state);

}  // namespace ui
