#include <gtest/gtest.h>

#include <random>

#include "engine/bit_board.h"

namespace engine {
namespace {

using namespace bit_board;

// Random columns of random discs, fours and longer runs included: the fast search's bitboards
// must agree with FourInRow on every board, not only on those that games reach.
TEST(BitBoard, FourCellsAreTheNextFreeCellsWhereFourInRowFindsALine) {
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
            const std::uint64_t fours = FourCells(DiscsOf(position, side));
            for (int c = 1; c <= kColumns; ++c) {
                const int row = position.searchFill[c] + 1;
                ASSERT_EQ(IsFull(occupied, c), row > kRows);
                if (row > kRows) continue;
                ASSERT_EQ(NextFreeCell(occupied, c), CellBit(c, row));
                ASSERT_EQ((NextFreeCells(occupied) & ColumnCells(c)), CellBit(c, row));
                ASSERT_EQ((fours & CellBit(c, row)) != 0,
                          position.FourInRow(side, c, row) != LineDirection::None)
                    << "trial " << trial << " side " << int(side) << " column " << c;
            }
        }
    }
}

TEST(BitBoard, LowestColumnIsTheFirstColumnWithACell) {
    EXPECT_EQ(LowestColumn(CellBit(1, 1)), 1);
    EXPECT_EQ(LowestColumn(CellBit(3, 6) | CellBit(5, 1)), 3);
    EXPECT_EQ(LowestColumn(CellBit(7, 4)), 7);
}

}  // namespace
}  // namespace engine
