#pragma once

#include <cstdint>

#include "engine/cell_code.h"
#include "engine/search_position.h"
#include "engine/solver/bitboard.h"

// The byte board as bitboards (engine/solver/bitboard.h), for the fast walk and the exact
// solver. The byte board counts columns and rows from 1, the bitboard from 0.
namespace engine::bit_board {

// The bit of cell (column 1..7, row 1..6).
constexpr solver::Bitboard CellBit(int column, int row) {
    return solver::cells::Cell(column - 1, row - 1);
}

// The discs of `side` (1 or 2) on the byte board.
inline solver::Bitboard DiscsOf(const SearchPosition& position, std::uint8_t side) {
    solver::Bitboard discs = 0;
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            if (position.searchBoard[SearchPosition::Index(c, r)] == side) discs |= CellBit(c, r);
        }
    }
    return discs;
}

}  // namespace engine::bit_board
