#include "engine/exact_position.h"

#include "engine/bit_board.h"

namespace engine {

using bit_board::CellBit;

solver::Position ExactPositionOf(const SearchPosition& position, std::uint8_t side) {
    solver::Bitboard own = 0;
    solver::Bitboard all = 0;
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= position.searchFill[c]; ++r) {
            all |= CellBit(c, r);
            if (position.searchBoard[SearchPosition::Index(c, r)] == side) own |= CellBit(c, r);
        }
    }
    return solver::Position(own, all);
}

}  // namespace engine
