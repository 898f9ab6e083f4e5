/*
 * Checks the search's own copy of a position: how LoadSearchBoard fills it from a GamePosition and
 * what FourInRow then reports. The FourInRow tests write a board as column text, turn it into a
 * SearchPosition through Loaded and ask about one cell for one side. The last test loads by hand,
 * because it changes cells between parsing and loading.
 */
#include <gtest/gtest.h>

#include "engine/position_notation.h"
#include "engine/search_position.h"

namespace engine {
namespace {

// EXPECT_EQ is used because ASSERT_EQ needs a function that returns void; a bad text is reported
// and the test goes on with whatever was parsed.
SearchPosition Loaded(std::string_view columns) {
    GamePosition game;
    const std::string error = ParseColumns(columns, game);
    EXPECT_EQ(error, "") << columns;
    SearchPosition position;
    position.LoadSearchBoard(game);
    return position;
}

TEST(FourInRow, EmptyBoardHasNoFourAnywhere) {
    const SearchPosition position = Loaded("//////");
    for (std::uint8_t side : {kComputerSide, kPlayerSide}) {
        for (int c = 1; c <= 7; ++c) {
            for (int r = 1; r <= 6; ++r)
                EXPECT_EQ(position.FourInRow(side, c, r), LineDirection::None);
        }
    }
}

struct FourCase {
    const char* name;
    const char* columns;
    // 1 matches the X discs, 2 the O discs.
    std::uint8_t side;
    // Counted from 1, like the row. The cell may still be empty or already hold the side's disc;
    // both give the same answer.
    int column;
    int row;
    LineDirection expected;
};

class FourInRowCases : public testing::TestWithParam<FourCase> {};

TEST_P(FourInRowCases, ReportsTheFirstDirectionFound) {
    const FourCase& c = GetParam();
    EXPECT_EQ(Loaded(c.columns).FourInRow(c.side, c.column, c.row), c.expected);
}

// A cell that completes two fours reports one: horizontal comes before vertical, and so does the
// falling diagonal. With XXX in column 1 and an X in row 4 of columns 2 to 4, cell (1, 4)
// completes both and gives Horizontal. Vertical looks downwards only, which is enough for a disc
// that lands on top of its column.
INSTANTIATE_TEST_SUITE_P(
    Directions, FourInRowCases,
    testing::Values(
        FourCase{"HorizontalBeforeThePlacedDisc", "X/X/X////", 1, 4, 1, LineDirection::Horizontal},
        FourCase{"HorizontalAfterThePlacedDisc", "X/X/X/X///", 1, 4, 1, LineDirection::Horizontal},
        FourCase{"OtherSideSeesNothing", "X/X/X////", 2, 4, 1, LineDirection::None},
        FourCase{"RunOfFiveThroughTheMiddle", "X/X//X/X//", 1, 3, 1, LineDirection::Horizontal},
        FourCase{"HorizontalWinsOverVertical", "XXX/OOOX/OOOX/OOOX///", 1, 1, 4,
                 LineDirection::Horizontal},
        FourCase{"FallingDiagonalWinsOverVertical", "///XXX/OOX/OX/X", 1, 4, 4,
                 LineDirection::FallingDiagonal},
        FourCase{"RisingDiagonal", "X/OX/OOX////", 1, 4, 4, LineDirection::RisingDiagonal},
        FourCase{"FallingDiagonal", "OOOX/OOX/OX////", 1, 4, 1, LineDirection::FallingDiagonal},
        FourCase{"VerticalBelow", "XXX//////", 1, 1, 4, LineDirection::Vertical},
        FourCase{"VerticalAboveIsNotSeen", "OXXX//////", 1, 1, 1, LineDirection::None},
        FourCase{"ThreeOnlyIsNoFour", "XX/X/X////", 1, 4, 2, LineDirection::None},
        FourCase{"TopRightCorner", "///XXXXXO/XXXXXO/XXXXXO/XXXXX", 2, 7, 6,
                 LineDirection::Horizontal},
        FourCase{"TopLeftCorner", "OOOOO/XXXXXO/XXXXXO/XXXXXO///", 2, 1, 6,
                 LineDirection::Horizontal},
        FourCase{"RightEdgeVertical", "//////OOO", 2, 7, 4, LineDirection::Vertical},
        FourCase{"FullColumnsAtTheEdges", "XOXOXO/OXOXOX/////XOXOXO", 1, 7, 6,
                 LineDirection::None}),
    [](const testing::TestParamInfo<FourCase>& info) { return std::string(info.param.name); });

TEST(LoadSearchBoard, WinningDiscsLoadAsEmptyAndTheBorderStaysZero) {
    GamePosition game;
    ASSERT_EQ(ParseColumns("XO/O/////X", game), "");
    game.cells[0][0] = CellCode::ComputerWin;
    game.cells[1][0] = CellCode::PlayerWin;
    SearchPosition position;
    position.searchBoard.fill(7);  // whatever an earlier load left behind
    position.LoadSearchBoard(game);
    EXPECT_EQ(position.searchBoard[SearchPosition::Index(1, 1)], 0);
    EXPECT_EQ(position.searchBoard[SearchPosition::Index(1, 2)], kPlayerSide);
    EXPECT_EQ(position.searchBoard[SearchPosition::Index(2, 1)], 0);
    EXPECT_EQ(position.searchBoard[SearchPosition::Index(7, 1)], kComputerSide);
    // The fill still counts the winning disc that loaded as empty, so column 1 keeps height 2.
    EXPECT_EQ(position.searchFill[1], 2);
    EXPECT_EQ(position.searchFill[7], 1);
    // The 7 by 6 holes lie inside a ring of border cells. Since the board was filled with 7
    // beforehand, a zero here means that the load itself clears the ring.
    for (int c = 0; c <= 8; ++c) {
        for (int r = 0; r <= 7; ++r) {
            if (c == 0 || c == 8 || r == 0 || r == 7) {
                EXPECT_EQ(position.searchBoard[SearchPosition::Index(c, r)], 0) << c << "," << r;
            }
        }
    }
    EXPECT_EQ(position.searchFill[0], 0);
    EXPECT_EQ(position.searchFill[8], 0);
}

}  // namespace
}  // namespace engine
