#pragma once

#include <QString>

#include "game/game.h"

namespace ui {

// The hint's tooltip when no hint can be given in this run, as the opening book could not be
// read: "tip niet beschikbaar: " and why; empty when the book was read.
QString HintUnavailableReason(const game::Game& game);

}  // namespace ui
