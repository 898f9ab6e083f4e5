#pragma once

#include <QPixmap>

#include "game/game_window.h"

namespace ui {

// The 34 x 34 glyph of the hall-of-fame button for `state`: a blue "G" on the button's
// face, crossed out in red when the game can no longer earn an entry (FameState::Barred), framed by
// a blue square when the player may enter a name (FameState::Winner), alone otherwise
// (FameState::Eligible). Needs a QApplication (the button-face colour and the font).
QPixmap FameGlyph(game::FameState state);

}  // namespace ui
