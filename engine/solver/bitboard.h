#pragma once

#include <array>
#include <bit>
#include <cstdint>

// 7 columns of 6 cells as a 64-bit word, one for the look-ahead's fast walk and the exact
// solver alike. Cell (column c, row r), both from 0, is bit 7c + r: each column takes seven
// bits, six cells from the bottom up and a spare bit above them that no disc ever occupies, so
// that a shift by 1 steps up a column, by 7 along a row, by 6 and 8 along the diagonals, and a
// line that leaves the board lands on a spare bit or outside the word, where no disc is: no
// test needs a bound.
namespace solver {

using Bitboard = std::uint64_t;

inline constexpr int kWidth = 7;
inline constexpr int kHeight = 6;
inline constexpr int kCells = kWidth * kHeight;

namespace cells {

inline constexpr int kColumnBits = kHeight + 1;

constexpr Bitboard Cell(int column, int row) {
    return Bitboard{1} << (kColumnBits * column + row);
}

inline constexpr Bitboard kBottom = [] {
    Bitboard bottom = 0;
    for (int column = 0; column < kWidth; ++column)
        bottom |= Cell(column, 0);
    return bottom;
}();
inline constexpr Bitboard kBoard = kBottom * ((Bitboard{1} << kHeight) - 1);
inline constexpr Bitboard kEvenRows = kBottom * 0b010101;  // rows 0, 2, 4 (1, 3, 5 counted from 1)
inline constexpr Bitboard kOddRows = kBottom * 0b101010;   // rows 1, 3, 5

// Per column: its bottom cell, its top cell and all its cells, looked up rather than shifted by
// a variable amount, as the fast walk asks for them at every trial disc.
struct ColumnMasks {
    std::array<Bitboard, kWidth> bottom{}, top{}, cells{};
};
inline constexpr ColumnMasks kColumnMasks = [] {
    ColumnMasks masks;
    for (int column = 0; column < kWidth; ++column) {
        masks.bottom[column] = Cell(column, 0);
        masks.top[column] = Cell(column, kHeight - 1);
        masks.cells[column] = ((Bitboard{1} << kHeight) - 1) << (kColumnBits * column);
    }
    return masks;
}();

constexpr Bitboard Column(int column) {
    return kColumnMasks.cells[column];
}
constexpr Bitboard BottomOf(int column) {
    return kColumnMasks.bottom[column];
}
constexpr Bitboard TopOf(int column) {
    return kColumnMasks.top[column];
}

// The next free cell of every column that is not full, `occupied` holding every disc.
constexpr Bitboard Playable(Bitboard occupied) {
    return (occupied + kBottom) & kBoard;
}
// The next free cell of `column`; none when the column is full, as the carry then runs into
// its spare bit.
constexpr Bitboard NextFreeCell(Bitboard occupied, int column) {
    return (occupied + BottomOf(column)) & Column(column);
}
constexpr bool IsFull(Bitboard occupied, int column) {
    return (occupied & TopOf(column)) != 0;
}

// The column of the lowest set bit of `cells`, which holds board cells only: the
// lowest-numbered column among them.
constexpr int LowestColumn(Bitboard cells) {
    return std::countr_zero(cells) / kColumnBits;
}

// The cells that complete four along the line with shift `step`: the cell two before and one
// after, or three before, a pair of discs; and the same seen from the other side. No disc lies
// above bit 47, so the pair shifted by up to 16 bits loses none and shifts back whole.
template <int step>
constexpr Bitboard CompletingAlong(Bitboard discs) {
    const Bitboard twoBefore = (discs << step) & (discs << 2 * step);
    const Bitboard twoAfter = twoBefore >> 3 * step;
    return (twoBefore & ((discs << 3 * step) | (discs >> step))) |
           (twoAfter & ((discs << step) | (discs >> 3 * step)));
}

// The cells where `discs` would complete four in a row, occupied or not: three discs right
// below, or three discs around the cell along a row or a diagonal, on one side or split 2–1.
constexpr Bitboard Completing(Bitboard discs) {
    return (((discs << 1) & (discs << 2) & (discs << 3)) | CompletingAlong<kColumnBits>(discs) |
            CompletingAlong<kColumnBits - 1>(discs) | CompletingAlong<kColumnBits + 1>(discs)) &
           kBoard;
}

// Whether `discs` hold four in a row.
constexpr bool HasFour(Bitboard discs) {
    for (const int step : {1, kColumnBits, kColumnBits - 1, kColumnBits + 1}) {
        const Bitboard pair = discs & (discs >> step);
        if (pair & (pair >> 2 * step)) return true;
    }
    return false;
}

// The board seen in a mirror: column c, spare bit included, becomes column 6 − c.
constexpr Bitboard Mirrored(Bitboard board) {
    constexpr int kStep = kColumnBits;
    constexpr Bitboard kFirst = (Bitboard{1} << kStep) - 1;
    return ((board & kFirst) << 6 * kStep) | ((board & kFirst << kStep) << 4 * kStep) |
           ((board & kFirst << 2 * kStep) << 2 * kStep) | (board & kFirst << 3 * kStep) |
           ((board & kFirst << 4 * kStep) >> 2 * kStep) |
           ((board & kFirst << 5 * kStep) >> 4 * kStep) |
           ((board & kFirst << 6 * kStep) >> 6 * kStep);
}

// The mirror image of `cells`, which lie in `column` alone: Mirrored(cells), by one shift.
constexpr Bitboard MirroredInColumn(Bitboard cells, int column) {
    const int shift = kColumnBits * (kWidth - 1 - 2 * column);
    return shift >= 0 ? cells << shift : cells >> -shift;
}

// The cells of `playable` after which the side to move does not lose at once to the other
// side's `threats`: none when two threats are playable, the block alone when one is, and never a
// cell right under a threat.
constexpr Bitboard NonLosing(Bitboard playable, Bitboard threats) {
    if (const Bitboard forced = playable & threats) {
        if (forced & (forced - 1)) return 0;
        playable = forced;
    }
    return playable & ~(threats >> 1);
}

}  // namespace cells
}  // namespace solver
