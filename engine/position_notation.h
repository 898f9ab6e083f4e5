#pragma once

#include <string>
#include <string_view>

#include "engine/game_position.h"

namespace engine {

// Column notation: seven column strings joined by '/', each that column's discs from the bottom
// up, 'X' the computer's and 'O' the player's; an empty column is an empty string.
// "XO/XOXXOO/OX//XO/XO/OX" has 16 discs.
// Parses `text` into `position`. Returns an empty string on success, otherwise what is wrong
// with the text (wrong number of columns, a character other than X and O, a column of more
// than six discs).
std::string ParseColumns(std::string_view text, GamePosition& position);

}  // namespace engine
