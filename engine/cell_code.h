#pragma once

#include <cstdint>

namespace engine {

// The code of one hole of the game's board, which is also the index of its disc image.
// The game's board stores these; the engine reads them when it loads a position.
enum class CellCode : std::uint8_t {
    Empty = 0,
    Hover = 1,  // the hover marker: drawn, never stored
    Computer = 2,
    Player = 3,
    ComputerWin = 4,
    PlayerWin = 5,
};

inline constexpr int kColumns = 7;
inline constexpr int kRows = 6;
inline constexpr int kHoles = kColumns * kRows;

}  // namespace engine
