#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/game_source.h"

namespace engine {

// A position in column notation: seven column strings joined by '/', each that column's discs
// from the bottom up, 'X' the computer's and 'O' the player's; an empty column is an empty
// string. "XO/XOXXOO/OX//XO/XO/OX" has 16 discs.
struct ColumnPosition {
    std::array<std::array<CellCode, kRows>, kColumns> cells{};  // [column - 1][row - 1]
    std::array<std::uint8_t, kColumns> fill{};                  // [column - 1]
    int discs = 0;
};

// Parses `text` into `position`. Returns an empty string on success, otherwise what is wrong
// with the text (wrong number of columns, a character other than X and O, a column of more
// than six discs).
std::string ParseColumns(std::string_view text, ColumnPosition& position);

// A game that stands still: a parsed position with a move count and a strategy, for the
// engine's command-line tool and its tests.
class FixedGameSource : public GameSource {
  public:
    ColumnPosition position;
    std::uint8_t moveCount = 0;
    std::uint8_t strategy = 0;

    std::uint8_t ColumnFillOf(int column) const override;
    CellCode CellCodeOf(int column, int row) const override;
    std::uint8_t CurrentMoveCount() const override { return moveCount; }
    std::uint8_t CurrentStrategy() const override { return strategy; }
};

}  // namespace engine
