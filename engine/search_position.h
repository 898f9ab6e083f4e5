#pragma once

#include <array>
#include <cstdint>

#include "engine/game_position.h"

namespace engine {

// The result of FourInRow; the numbering is fixed (3 is vertical, 4 the falling diagonal).
enum class LineDirection : std::uint8_t {
    None = 0,
    Horizontal = 1,
    RisingDiagonal = 2,
    Vertical = 3,
    FallingDiagonal = 4,
};

// Side codes on the engine's board.
inline constexpr std::uint8_t kComputerSide = 1;
inline constexpr std::uint8_t kPlayerSide = 2;

// The engine's own copy of the position, with a one-cell empty border around the 7 x 6 field.
// Invariant: the border cells are 0, and in column c exactly rows 1..searchFill[c] are non-zero.
struct SearchPosition {
    // 9 columns (0..8) x 8 rows (0..7), column after column: cell (c, r) is element 8c + r, so a
    // step to a neighbour is a fixed offset (+-8 along the row, +-1 along the column, +-9 on
    // the rising and +-7 on the falling diagonal). Values: 0 empty, 1 computer, 2 player.
    std::array<std::uint8_t, 72> searchBoard{};
    // Discs in columns 1..7; entries 0 and 8 stay 0.
    std::array<std::uint8_t, 9> searchFill{};

    static constexpr int Index(int column, int row) { return 8 * column + row; }

    // Replaces the whole position, border included, by the game's current one. Winning discs
    // and the hover marker load as empty cells.
    void LoadSearchBoard(const GamePosition& game);

    // Whether a disc of `side` (1 or 2) in (column, row) makes four or more in one line with
    // the discs of `side` already on the board. The cell itself is never read, so the answer
    // is the same before and after the disc is placed. The vertical test looks downward only:
    // pass the next free cell of a column or its topmost disc.
    LineDirection FourInRow(std::uint8_t side, int column, int row) const;
};

}  // namespace engine
