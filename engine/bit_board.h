#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/cell_code.h"
#include "engine/search_position.h"

// The position as two 64-bit masks, for the fast search. Cell (c, r) is bit 7(c - 1) + r - 1:
// each column takes seven bits, six cells from the bottom up and a guard bit above them that
// no disc ever occupies. A shift by 1 steps up a column, by 7 along a row, by 8 along the
// rising and by 6 along the falling diagonal; a line that runs off the field lands on a guard
// bit, beyond the last column or out of the word, where no disc is, so no test needs a bound.
namespace engine::bit_board {

inline constexpr int kColumnBits = kRows + 1;

constexpr std::uint64_t CellBit(int column, int row) {
    return std::uint64_t{1} << (kColumnBits * (column - 1) + row - 1);
}

constexpr std::uint64_t ColumnCells(int column) {
    return ((std::uint64_t{1} << kRows) - 1) << (kColumnBits * (column - 1));
}

// The bottom cell of every column, and every playing cell.
inline constexpr std::uint64_t kBottomCells = [] {
    std::uint64_t cells = 0;
    for (int c = 1; c <= kColumns; ++c)
        cells |= CellBit(c, 1);
    return cells;
}();
inline constexpr std::uint64_t kFieldCells = kBottomCells * ((std::uint64_t{1} << kRows) - 1);

// The next free cell of every column that is not full.
constexpr std::uint64_t NextFreeCells(std::uint64_t occupied) {
    return (occupied + kBottomCells) & kFieldCells;
}

// Per column 1..7 (element 0 unused): its bottom cell, its top cell and all its cells, so
// that the search looks them up instead of shifting by a variable amount.
struct ColumnMasks {
    std::array<std::uint64_t, kColumns + 1> bottom{}, top{}, cells{};
};
inline constexpr ColumnMasks kColumnMasks = [] {
    ColumnMasks masks;
    for (int c = 1; c <= kColumns; ++c) {
        masks.bottom[c] = CellBit(c, 1);
        masks.top[c] = CellBit(c, kRows);
        masks.cells[c] = ColumnCells(c);
    }
    return masks;
}();

// The next free cell of `column` (1..7), which is not full.
constexpr std::uint64_t NextFreeCell(std::uint64_t occupied, int column) {
    return (occupied + kColumnMasks.bottom[column]) & kColumnMasks.cells[column];
}

constexpr bool IsFull(std::uint64_t occupied, int column) {
    return (occupied & kColumnMasks.top[column]) != 0;
}

// The cells that complete four along the line with shift `step`: the cell two before and
// one after, or three before, a pair of discs; and the same seen from the other side. No disc
// lies above bit 47, so the shifts by up to 16 bits lose none.
template <int step>
constexpr std::uint64_t FourCellsAlong(std::uint64_t discs) {
    const std::uint64_t twoBefore = (discs << step) & (discs << 2 * step);
    const std::uint64_t twoAfter = twoBefore >> 3 * step;
    return (twoBefore & ((discs << 3 * step) | (discs >> step))) |
           (twoAfter & ((discs << step) | (discs >> 3 * step)));
}

// Every cell where a disc of the side holding `discs` has three discs of that side beside it
// in one line of four: horizontally, on either diagonal, or below it in its column. For an
// empty cell that is the next free one of its column this is FourInRow(side, c, r) !=
// LineDirection::None; cells above the next free one, filled cells and guard bits may be set as
// well.
constexpr std::uint64_t FourCells(std::uint64_t discs) {
    return ((discs << 1) & (discs << 2) & (discs << 3)) | FourCellsAlong<kColumnBits>(discs) |
           FourCellsAlong<kColumnBits - 1>(discs) | FourCellsAlong<kColumnBits + 1>(discs);
}

// The column (1..7) of the lowest set bit of `cells`, which holds playing cells only: the
// lowest-numbered column among them.
inline int LowestColumn(std::uint64_t cells) {
    static constexpr auto kColumnOfBit = [] {
        std::array<std::uint8_t, 64> columns{};
        for (int bit = 0; bit < 64; ++bit)
            columns[bit] = static_cast<std::uint8_t>(bit / kColumnBits + 1);
        return columns;
    }();
    return kColumnOfBit[std::countr_zero(cells)];
}

// The discs of `side` (1 or 2) on the byte board.
inline std::uint64_t DiscsOf(const SearchPosition& position, std::uint8_t side) {
    std::uint64_t discs = 0;
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            if (position.searchBoard[SearchPosition::Index(c, r)] == side) discs |= CellBit(c, r);
        }
    }
    return discs;
}

}  // namespace engine::bit_board
