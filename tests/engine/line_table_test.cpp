/*
 * Checks the table of winning lines in two ways: fixed entries pin the order in which the lines
 * are built, and a count per cell checks the whole set whatever its order.
 */
#include <gtest/gtest.h>

#include "engine/line_table.h"

namespace engine {
namespace {

LineTable Built() {
    LineTable lines{};
    BuildLineTable(lines);
    return lines;
}

TEST(LineTable, FirstLinesLine11AndLine69) {
    const LineTable lines = Built();
    // A cell holds its row in the high hex digit and its column in the low one, so 0x41 is column
    // 1, row 4.
    EXPECT_EQ(lines[0], (Line{0x11, 0x12, 0x13, 0x14}));   // 1: horizontal from (1, 1)
    EXPECT_EQ(lines[1], (Line{0x11, 0x21, 0x31, 0x41}));   // 2: vertical
    EXPECT_EQ(lines[2], (Line{0x11, 0x22, 0x33, 0x44}));   // 3: rising
    EXPECT_EQ(lines[10], (Line{0x41, 0x32, 0x23, 0x14}));  // 11: falling from (1, 4)
    EXPECT_EQ(lines[15], (Line{0x12, 0x13, 0x14, 0x15}));  // 16: first line of column 2
    EXPECT_EQ(lines[68], (Line{0x37, 0x47, 0x57, 0x67}));  // 69: vertical in column 7
}

TEST(LineTable, EveryCellLiesInItsNumberOfLines) {
    // Indexed by row, then column. The numbers add up to 276, four cells for each of the 69 lines.
    constexpr int expected[6][7] = {
        {3, 4, 5, 7, 5, 4, 3},    {4, 6, 8, 10, 8, 6, 4}, {5, 8, 11, 13, 11, 8, 5},
        {5, 8, 11, 13, 11, 8, 5}, {4, 6, 8, 10, 8, 6, 4}, {3, 4, 5, 7, 5, 4, 3},
    };
    int count[7][6] = {};
    for (const Line& line : Built()) {
        for (std::uint8_t cell : line)
            ++count[CellColumn(cell) - 1][CellRow(cell) - 1];
    }
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 7; ++c) {
            EXPECT_EQ(count[c - 1][r - 1], expected[r - 1][c - 1]) << "cell " << c << "," << r;
        }
    }
}

}  // namespace
}  // namespace engine
