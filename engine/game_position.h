#pragma once

#include <array>
#include <cstdint>

#include "engine/cell_code.h"

namespace engine {

// A position of the game as the computer players are asked about it: every column's discs from
// the bottom up. Winning discs count as the plain discs of their side.
struct GamePosition {
    std::array<std::array<CellCode, kRows>, kColumns> cells{};  // [column - 1][row - 1]
    std::array<std::uint8_t, kColumns> fill{};                  // [column - 1]
    int discs = 0;

    // The code of hole (column 1..7, row 1..6).
    CellCode CellCodeOf(int column, int row) const { return cells[column - 1][row - 1]; }
    // Discs in column 0..8; 0 for the border columns 0 and 8.
    std::uint8_t ColumnFillOf(int column) const {
        return column >= 1 && column <= kColumns ? fill[column - 1] : 0;
    }
};

}  // namespace engine
