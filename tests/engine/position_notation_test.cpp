/*
 * Checks how a slash-separated text becomes a GamePosition, and that malformed text yields an
 * error message.
 */
#include <gtest/gtest.h>

#include "engine/position_notation.h"

namespace engine {
namespace {

TEST(ParseColumns, ReadsEachColumnFromTheBottomUp) {
    GamePosition position;
    ASSERT_EQ(ParseColumns("XO/XOXXOO/OX//XO/XO/OX", position), "");
    EXPECT_EQ(position.discs, 16);
    EXPECT_EQ(position.fill[1], 6);
    EXPECT_EQ(position.fill[3], 0);
    // Cells count columns and rows from 0, so cells[6][1] is the X on top of column 7.
    EXPECT_EQ(position.cells[0][0], CellCode::Computer);
    EXPECT_EQ(position.cells[0][1], CellCode::Player);
    EXPECT_EQ(position.cells[6][1], CellCode::Computer);
}

TEST(ParseColumns, RejectsImpossiblePositions) {
    // Among them are eight columns, three columns, seven discs in one column and an unknown
    // letter.
    const char* bad[] = {"", "//////X/", "X/O/X", "XO/XOXXOOX/////", "XA//////"};
    for (const char* text : bad) {
        GamePosition position;
        EXPECT_NE(ParseColumns(text, position), "") << text;
    }
}

}  // namespace
}  // namespace engine
