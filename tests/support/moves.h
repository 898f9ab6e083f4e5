#pragma once

#include <string>
#include <string_view>

#include "game/board.h"

namespace test {

// Replaces what `board` holds by the discs of `moves`: one column digit 1..7 a disc, sides
// alternating from the one that began ("3344" with the player first: the player's disc in 3,
// the computer's in 3, the player's in 4, the computer's in 4). Each disc is played as its own
// move number, and the move after the last is counted as begun, as a turn of the game counts it.
//
// Only legal play loads: a character that is no column, a move into a full column and a move
// after a four in a row fail (a four made by the last move is the game's end, and loads).
// Returns what failed, with the move's number; empty when every move was played. The game
// logic's and the windows' tests share it, so that both read move strings the same way.
std::string LoadMoves(game::Board& board, std::string_view moves, bool computerFirst);

}  // namespace test
