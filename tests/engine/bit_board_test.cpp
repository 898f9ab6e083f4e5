#include <gtest/gtest.h>

#include <random>

#include "engine/bit_board.h"

namespace engine {
namespace {

using namespace bit_board;
using namespace solver::cells;

// Random columns of random discs, fours and longer runs included: the bitboards must agree
// with FourInRow on every board, not only on those that games reach.
TEST(BitBoard, CompletingCellsAreTheNextFreeCellsWhereFourInRowFindsALine) {
    std::mt19937 random(42);
    for (int trial = 0; trial < 20000; ++trial) {
        SearchPosition position;
        for (int c = 1; c <= kColumns; ++c) {
            position.searchFill[c] = static_cast<std::uint8_t>(random() % (kRows + 1));
            for (int r = 1; r <= position.searchFill[c]; ++r) {
                position.searchBoard[SearchPosition::Index(c, r)] =
                    random() % 2 == 0 ? kComputerSide : kPlayerSide;
            }
        }
        const std::uint64_t occupied =
            DiscsOf(position, kComputerSide) | DiscsOf(position, kPlayerSide);
        for (std::uint8_t side : {kComputerSide, kPlayerSide}) {
            const std::uint64_t fours = Completing(DiscsOf(position, side));
            for (int c = 1; c <= kColumns; ++c) {
                const int row = position.searchFill[c] + 1;
                ASSERT_EQ(IsFull(occupied, c - 1), row > kRows);
                if (row > kRows) continue;
                ASSERT_EQ(NextFreeCell(occupied, c - 1), CellBit(c, row));
                ASSERT_EQ((Playable(occupied) & Column(c - 1)), CellBit(c, row));
                ASSERT_EQ((fours & CellBit(c, row)) != 0,
                          position.FourInRow(side, c, row) != LineDirection::None)
                    << "trial " << trial << " side " << int(side) << " column " << c;
            }
        }
    }
}

}  // namespace
}  // namespace engine
