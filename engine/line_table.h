#pragma once

#include <array>
#include <cstdint>

namespace engine {

// One line of four cells, each cell a byte: column (1..7) in the low four bits, row (1..6) in
// the high four bits, so cell (3, 2) is 0x23.
using Line = std::array<std::uint8_t, 4>;

inline constexpr int kLineCount = 69;

// The 69 lines of four on which a game can be won. Line n (1..69) is element n - 1.
using LineTable = std::array<Line, kLineCount>;

inline constexpr std::uint8_t LineCell(int column, int row) {
    return static_cast<std::uint8_t>(column + 16 * row);
}
inline constexpr int CellColumn(std::uint8_t cell) {
    return cell & 0x0F;
}
inline constexpr int CellRow(std::uint8_t cell) {
    return cell >> 4;
}

// Fills the table column by column from the left and, within a column, row by row from the
// bottom; from each cell up to four lines start, in this order: horizontal, vertical, rising
// diagonal, falling diagonal.
void BuildLineTable(LineTable& lines);

}  // namespace engine
