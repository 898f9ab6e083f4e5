#pragma once

#include <cstdint>

#include "engine/cell_code.h"

namespace engine {

// What the engine reads of the game: the position, the move being made and the strategy.
// The game implements it; the engine never sees the game's own types.
class GameSource {
  public:
    virtual ~GameSource() = default;

    // Discs in column 0..8; 0 for the border columns 0 and 8.
    virtual std::uint8_t ColumnFillOf(int column) const = 0;
    // The code of hole (column 1..7, row 1..6).
    virtual CellCode CellCodeOf(int column, int row) const = 0;
    // The number of the move being made (0..42).
    virtual std::uint8_t CurrentMoveCount() const = 0;
    // The user's strategy, 0..7.
    virtual std::uint8_t CurrentStrategy() const = 0;
};

}  // namespace engine
