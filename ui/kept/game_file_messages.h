#pragma once

#include <QString>

#include "game/saved_game.h"

namespace ui {

// What the player is told when the file at `path` does not open as a saved game: the file, the
// line where there is one, and why, in the program's language.
QString OpenFailureMessage(const QString& path, game::SavedGameError error);

// What the player is told when the game could not be saved to `path`.
QString SaveFailureMessage(const QString& path);

}  // namespace ui
