#pragma once

#include <algorithm>

#include "position.h"
#include "transposition_table.h"

namespace solver {

// Narrows `bounds` on the score of `position` without searching, by who can still complete a
// four and by the even-row rule: when every column has an even number of empty cells, the side
// not to move can answer every disc on top of it, taking every empty cell of rows 2, 4 and 6
// (counted from 1) and leaving rows 1, 3 and 5 to the side to move. Assumes the side to move
// cannot win at once.
inline void NarrowByThreats(const Position& position, Bounds& bounds) {
    const Bitboard own = position.Own();
    const Bitboard opponent = position.Opponent();
    const Bitboard empty = cells::kBoard & ~position.All();

    // A side without a line of four cells free of the other's discs never wins.
    if (!cells::HasFour(opponent | empty)) bounds.lower = std::max(bounds.lower, 0);
    if (!cells::HasFour(own | empty)) bounds.upper = std::min(bounds.upper, 0);

    // Columns holding an odd number of discs, whose next free cell is on an odd row from 0.
    const Bitboard oddColumns = position.Playable() & cells::kOddRows;
    const Bitboard lowCells = empty & cells::kEvenRows;
    const Bitboard highCells = empty & cells::kOddRows;
    if (oddColumns == 0) {
        // The opponent answers on top: the side to move gets the low cell of every pair.
        if (!cells::HasFour(own | lowCells)) {
            bounds.upper = std::min(bounds.upper, cells::HasFour(opponent | highCells) ? -1 : 0);
        }
    } else if ((oddColumns & (oddColumns - 1)) == 0) {
        // A disc in the one odd column leaves every column even with the opponent to move; the
        // side to move then answers on top, taking that disc's cell and every high cell.
        if (!cells::HasFour(opponent | lowCells)) {
            bounds.lower = std::max(bounds.lower, cells::HasFour(own | highCells) ? 1 : 0);
        }
    }
}

}  // namespace solver
