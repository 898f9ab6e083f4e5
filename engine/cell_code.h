#pragma once

#include <cstdint>

namespace engine {

// The code of one hole of the game's board, which is also the index of its disc image.
// The game's board stores these; the engine reads them when it loads a position.
enum TCellCode : std::uint8_t {
    ccEmpty = 0,
    ccHover = 1,  // the hover marker: drawn, never stored
    ccComputer = 2,
    ccPlayer = 3,
    ccComputerWin = 4,
    ccPlayerWin = 5,
};

inline constexpr int kColumns = 7;
inline constexpr int kRows = 6;
inline constexpr int kHoles = kColumns * kRows;

}  // namespace engine
