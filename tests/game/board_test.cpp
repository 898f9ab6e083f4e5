/*
 * Plays discs on a Board whose view only records the drawing calls, then checks the cells the
 * board holds and, in some tests, the calls it made. In the fixture, Play builds up a position and
 * clears the log, PlayNext makes the move under test, and Row reads a row back as text. The last
 * test uses no fixture and loads move strings through test::LoadMoves instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/position_notation.h"
#include "game/board.h"
#include "support/moves.h"

namespace game {
namespace {

using namespace engine;

struct DrawCall {
    char kind;  // 'c' DrawCell, 'a' AnimateCell, 'b' DrawBoard
    int column;
    int row;
    CellCode code;
    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

class RecordingView : public BoardView {
  public:
    std::vector<DrawCall> calls;
    void DrawCell(int c, int r, CellCode code) override { calls.push_back({'c', c, r, code}); }
    void AnimateCell(int c, int r, CellCode code) override { calls.push_back({'a', c, r, code}); }
    // A full redraw concerns no single hole, so fixed filler values let it compare equal with ==.
    void DrawBoard() override { calls.push_back({'b', 0, 0, CellCode::Empty}); }
};

class BoardTest : public testing::Test {
  protected:
    BoardTest() {
        board.ClearBoard();
        // ClearBoard itself draws, so its call is dropped and a test sees only its own moves.
        view.calls.clear();
    }

    // Plays the discs of a position in column notation row by row from the bottom, as moves
    // 1, 2, ...; then forgets the drawing that took.
    void Play(std::string_view columns) {
        GamePosition position;
        // A failed assertion here leaves Play alone; the calling test is marked failed but carries
        // on.
        ASSERT_EQ(ParseColumns(columns, position), "");
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 1; c <= kColumns; ++c) {
                // Short columns are skipped: "XO/X/X//O//" plays columns 1, 2, 3, 5 and then 1
                // again as moves 1 to 5. The colours come from the text and need not alternate.
                if (position.fill[c - 1] >= r) PlayNext(c, position.cells[c - 1][r - 1]);
            }
        }
        view.calls.clear();
    }

    bool PlayNext(int column, CellCode code) {
        // The count goes up first, so that PlayDisc runs with the new disc's own move number.
        board.SetMoveCount(static_cast<std::uint8_t>(board.MoveCount() + 1));
        return board.PlayDisc(column, code);
    }

    std::string Row(int r) const {
        std::string row;
        // The cell code's numeric value is the index, so the string must follow the enumerators'
        // order. Capitals are plain discs, small letters those of a marked line.
        for (int c = 1; c <= kColumns; ++c)
            row += ".?XOxo"[static_cast<int>(board.CellCodeOf(c, r))];
        return row;
    }

    // Declared before the board, which is built on it, so that it is constructed first and
    // destroyed last.
    RecordingView view;
    Board board{view};
};

TEST_F(BoardTest, DiscsFallToTheNextFreeHole) {
    EXPECT_FALSE(PlayNext(3, CellCode::Player));
    EXPECT_EQ(board.CellCodeOf(3, 1), CellCode::Player);
    // Play does not clear the board: these four land on the disc already there, and the next one
    // fills row 6 as move 6.
    Play("//XOXO////");
    EXPECT_FALSE(PlayNext(3, CellCode::Computer));
    EXPECT_EQ(board.ColumnFillOf(3), 6);
    EXPECT_EQ(board.CellCodeOf(3, 6), CellCode::Computer);
    EXPECT_EQ(board.DiscCount(), 6);
    EXPECT_EQ(board.MoveHistoryOf(6), 3);
    // Columns just outside 1..7 answer 0.
    EXPECT_EQ(board.ColumnFillOf(0), 0);
    EXPECT_EQ(board.ColumnFillOf(8), 0);
}

TEST_F(BoardTest, ThePlayersDiscIsDrawnAtOnceTheComputersDrops) {
    PlayNext(2, CellCode::Player);
    PlayNext(5, CellCode::Computer);
    EXPECT_EQ(view.calls, (std::vector<DrawCall>{{'c', 2, 1, CellCode::Player},
                                                 {'a', 5, 1, CellCode::Computer}}));
}

TEST_F(BoardTest, ARunOfFiveIsMarkedWhole) {
    Play("O/O//O/O/X/");
    EXPECT_TRUE(PlayNext(3, CellCode::Player));
    EXPECT_EQ(Row(1), "oooooX.");
    EXPECT_EQ(view.calls.front(), (DrawCall{'c', 3, 1, CellCode::Player}));
    EXPECT_EQ(view.calls[1], (DrawCall{'c', 3, 1, CellCode::PlayerWin}));  // the new disc first
}

TEST_F(BoardTest, OnlyTheReportedDirectionIsMarked) {
    // (1, 4) completes the row of four and the column of four at once.
    Play("XXX/OOOX/OOOX/OOOX///");
    EXPECT_TRUE(PlayNext(1, CellCode::Computer));
    // The row is marked and the column is not: the disc below, at (1, 3), keeps its capital in the
    // next check.
    EXPECT_EQ(Row(4), "xxxx...");
    EXPECT_EQ(Row(3), "XOOO...");
}

TEST_F(BoardTest, AVerticalWinMarksTheNewDiscAndThoseBelow) {
    Play("XOOO//////");
    EXPECT_TRUE(PlayNext(1, CellCode::Player));
    EXPECT_EQ(board.CellCodeOf(1, 1), CellCode::Computer);
    for (int r = 2; r <= 5; ++r)
        EXPECT_EQ(board.CellCodeOf(1, r), CellCode::PlayerWin) << r;
}

TEST_F(BoardTest, TheMarkingStopsAtAnEmptyHole) {
    Play("O/O/O///O/");
    EXPECT_TRUE(PlayNext(4, CellCode::Player));
    // Column 5 is empty, so the player's disc in column 6 stays unmarked.
    EXPECT_EQ(Row(1), "oooo.O.");
}

TEST_F(BoardTest, TakeBackRevertsTheLineAndWipesTheLastDisc) {
    Play("XO/X/X//O//");
    EXPECT_TRUE(PlayNext(4, CellCode::Computer));
    EXPECT_EQ(Row(1), "xxxxO..");
    // The line is turned back while its fourth disc still stands; taking that disc back then
    // touches one hole only.
    board.RevertWinningLine();
    EXPECT_EQ(Row(1), "XXXXO..");
    view.calls.clear();
    board.TakeBackLastDisc();
    EXPECT_EQ(view.calls, (std::vector<DrawCall>{{'a', 4, 1, CellCode::Empty}}));
    EXPECT_EQ(Row(1), "XXX.O..");
    EXPECT_EQ(board.ColumnFillOf(4), 0);
}

TEST_F(BoardTest, ClearBoardEmptiesEveryHoleAndRedraws) {
    Play("XO/X/O////");
    board.ClearBoard();
    EXPECT_EQ(view.calls, (std::vector<DrawCall>{{'b', 0, 0, CellCode::Empty}}));
    EXPECT_EQ(board.DiscCount(), 0);
    for (int r = 1; r <= kRows; ++r)
        EXPECT_EQ(Row(r), ".......");
}

// The last disc and the computer's last disc, from moves played as a game plays them; rows
// count from the bottom.
TEST(LastDisc, IsTheTopOfTheLastMovesColumnAndTheComputersIsItsLastDiscOnTheBoard) {
    const struct {
        const char* moves;
        // Decides whose the odd moves are. In "1727374" column 7 gets moves 2, 4 and 6, so with
        // false the computer's last disc is (7, 3).
        bool computerFirst;
        std::optional<Hole> last;
        std::optional<Hole> computersLast;
    } cases[] = {
        {"", false, std::nullopt, std::nullopt},
        {"4", false, Hole{4, 1}, std::nullopt},
        {"4", true, Hole{4, 1}, Hole{4, 1}},
        {"44", false, Hole{4, 2}, Hole{4, 2}},
        {"443", false, Hole{3, 1}, Hole{4, 2}},
        // The computer's disc lower in a column than the player's on top of it.
        {"344", false, Hole{4, 2}, Hole{4, 1}},
        // The player's four, then the computer's: its winning disc counts as its disc.
        {"1727374", false, Hole{4, 1}, Hole{7, 3}},
        {"1727374", true, Hole{4, 1}, Hole{4, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        RecordingView view;
        Board board(view);
        board.ClearBoard();
        ASSERT_EQ(test::LoadMoves(board, c.moves, c.computerFirst), "");
        EXPECT_EQ(board.LastDisc(), c.last);
        EXPECT_EQ(board.LastComputerDisc(), c.computersLast);
    }
}

}  // namespace
}  // namespace game
