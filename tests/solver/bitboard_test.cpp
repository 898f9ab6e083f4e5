/*
 * Checks column lookups on bitboards, including the outermost columns and a full one.
 */
#include "engine/solver/bitboard.h"

#include <gtest/gtest.h>

namespace solver::cells {
namespace {

TEST(BitboardTest, LowestColumnIsTheFirstColumnWithACell) {
    EXPECT_EQ(LowestColumn(Cell(0, 0)), 0);
    // The column decides, not the height: row 5 of column 2 comes before row 0 of column 4.
    EXPECT_EQ(LowestColumn(Cell(2, 5) | Cell(4, 0)), 2);
    EXPECT_EQ(LowestColumn(Cell(6, 3)), 6);
}

TEST(BitboardTest, AFullColumnHasNoNextFreeCell) {
    EXPECT_EQ(NextFreeCell(Column(3), 3), 0u);
    EXPECT_TRUE(IsFull(Column(3), 3));
    EXPECT_EQ(Playable(Column(3)), kBottom & ~BottomOf(3));
}

}  // namespace
}  // namespace solver::cells
