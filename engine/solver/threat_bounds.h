#pragma once

#include <algorithm>

#include "position.h"
#include "transposition_table.h"

namespace solver {

// Narrows `bounds` on the score of `position` without searching, by who can still complete a
// four and by follow-up: a side that answers every disc right on top of it, in a column whose
// empty cells pair up from its next free cell, gets the upper cell of every pair, and the
// other side the lower. `opponentThreats` are OpponentThreats(position), which the search has
// at hand already. Assumes the side to move cannot win at once.
inline void NarrowByThreats(const Position& position, Bitboard opponentThreats, Bounds& bounds) {
    const Bitboard own = position.Own();
    const Bitboard opponent = position.Opponent();
    const Bitboard empty = cells::kBoard & ~position.All();

    // A side without a line of four cells free of the other's discs never wins.
    if (!cells::HasFour(opponent | empty)) bounds.lower = std::max(bounds.lower, 0);
    if (!cells::HasFour(own | empty)) bounds.upper = std::min(bounds.upper, 0);

    // Follow-up needs every column but one to hold an even number of empty cells: those are
    // the columns whose next free cell lies on an even row from 0.
    const Bitboard oddColumns = position.Playable() & cells::kOddRows;
    if (oddColumns & (oddColumns - 1)) return;
    const Bitboard oddColumn = oddColumns ? cells::Column(cells::LowestColumn(oddColumns)) : 0;
    // In every column, the empty cells on the rows of its next free cell, the second above it
    // and so on: the lower cell of every pair; and the upper ones.
    const Bitboard lowerCells =
        empty & ((cells::kEvenRows & ~oddColumn) | (cells::kOddRows & oddColumn));
    const Bitboard upperCells = empty & ~lowerCells;

    if (oddColumns == 0) {
        // The opponent answers on top everywhere: the side to move gets the lower cells.
        if (!cells::HasFour(own | lowerCells)) {
            bounds.upper = std::min(bounds.upper, cells::HasFour(opponent | upperCells) ? -1 : 0);
        }
    } else {
        // A disc in the one odd column leaves every column even with the opponent to move; the
        // side to move then answers on top, taking that disc's cell and every upper cell.
        const Bitboard opponentCells = (lowerCells & ~oddColumn) | (upperCells & oddColumn);
        if (!cells::HasFour(opponent | opponentCells)) {
            bounds.lower =
                std::max(bounds.lower, cells::HasFour(own | (empty & ~opponentCells)) ? 1 : 0);
        }
    }

    // A threat that follow-up gives its side ends the game there at the latest: the cells above
    // it never matter, which also lets the top cell of an odd column go unpaired. The side to
    // move plays first in its threat's column, taking the lower cells there, then answers on
    // top everywhere; the opponent answers on top everywhere, taking the upper cells. Either
    // wins when the other side cannot complete a four with its `discs`, the lower cells of the
    // other columns and its `cellsInColumn` below the threat. The threat's column must be the odd
    // one, if any.
    const auto threatWins = [&](Bitboard threats, Bitboard discs, Bitboard cellsInColumn) {
        while (threats) {
            const Bitboard column = cells::Column(cells::LowestColumn(threats));
            const Bitboard below = column & ((threats & -threats) - 1);
            threats &= ~column;
            if (oddColumn && column != oddColumn) continue;
            if (!cells::HasFour(discs | (lowerCells & ~column) | (cellsInColumn & below)))
                return true;
        }
        return false;
    };
    if (threatWins(OwnThreats(position) & lowerCells, opponent, upperCells)) {
        bounds.lower = std::max(bounds.lower, 1);
    }
    if (threatWins(opponentThreats & upperCells, own, lowerCells)) {
        bounds.upper = std::min(bounds.upper, -1);
    }
}

}  // namespace solver
