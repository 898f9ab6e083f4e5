#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

// Where in a column's band a hit lies, as the cases below expect it.
struct Zone {
    bool overColumn, inHoleCentre, nextFreeHole;
};
constexpr Zone kOutside{false, false, false};
constexpr Zone kHoleEdge{true, false, false};
constexpr Zone kHoleCentre{true, true, false};
constexpr Zone kFreeHoleEdge{true, false, true};
constexpr Zone kFreeHoleCentre{true, true, true};  // where the marker goes

TEST_F(GameTest, HitTestAnswersAtTheEdges) {
    const struct {
        int x, y;
        int discsInColumnOne;
        Zone zone;
        int column, row;  // looked at only over a column
    } cases[] = {
        {20, 20, 0, kHoleEdge, 1, 6},          // top-left pixel of the grid
        {20, 20, 5, kFreeHoleEdge, 1, 6},      // ... the next free hole of column 1
        {32, 32, 0, kHoleCentre, 1, 6},        // centre zone's first pixel
        {32, 32, 5, kFreeHoleCentre, 1, 6},    // ... of the next free hole
        {48, 48, 5, kFreeHoleCentre, 1, 6},    // centre zone's last pixel
        {31, 32, 5, kFreeHoleEdge, 1, 6},      // one left of the zone
        {49, 32, 5, kFreeHoleEdge, 1, 6},      // one right of it
        {32, 31, 5, kFreeHoleEdge, 1, 6},      // one above
        {32, 49, 5, kFreeHoleEdge, 1, 6},      // one below
        {32, 32, 6, kHoleCentre, 1, 6},        // a full column is never playable
        {19, 100, 0, kOutside, 0, 0},          // the left frame
        {100, 19, 0, kOutside, 0, 0},          // the top frame
        {300, 100, 0, kOutside, 8, 5},         // the right frame
        {299, 259, 0, kFreeHoleEdge, 7, 1},    // bottom-right pixel of the grid
        {280, 240, 0, kFreeHoleCentre, 7, 1},  // centre of column 7's first hole
        {280, 270, 0, kHoleEdge, 7, 0},  // the frame strip below: over the column, never playable
        {40, 279, 0, kHoleCentre, 1, 0},
        {40, 500, 0, kHoleEdge, 1, -6},  // far below, a button held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        game.GameBoard().ClearBoard();
        for (int move = 1; move <= c.discsInColumnOne; ++move) {
            game.GameBoard().SetMoveCount(static_cast<std::uint8_t>(move));
            game.GameBoard().PlayDisc(1, move % 2 ? CellCode::Player : CellCode::Computer);
        }
        const HitResult hit = game.HitTest(c.x, c.y);
        EXPECT_EQ(hit.overColumn, c.zone.overColumn);
        EXPECT_EQ(hit.inHoleCentre, c.zone.inHoleCentre);
        EXPECT_EQ(hit.nextFreeHole, c.zone.nextFreeHole);
        EXPECT_EQ(hit.OverMarkableHole(),
                  c.zone.overColumn && c.zone.inHoleCentre && c.zone.nextFreeHole);
        if (hit.overColumn) {
            EXPECT_EQ(hit.column, c.column);
            EXPECT_EQ(hit.row, c.row);
        }
    }
}

// Pointing anywhere in a column marks the hole its disc would fall into; the marker stays in the
// column's band and goes where the pointer leaves the grid.
TEST_F(GameTest, TheMarkerStaysInItsColumnsBandAndGoesElsewhere) {
    StartGame();
    ClickColumn(4);
    ComputerReplies();
    const int row3 = game.GameBoard().ColumnFillOf(3) + 1;
    const int row4 = game.GameBoard().ColumnFillOf(4) + 1;
    const int centreY = 280 - 40 * row3;
    const struct {
        std::string_view where;
        int x, y;
        int hoverCol;
        std::vector<std::string> drawn;
    } steps[] = {
        {"column 3's next hole", 120, centreY, 3, {"cell 3," + std::to_string(row3) + " hover"}},
        {"its edge", 101, centreY - 19, 3, {}},
        {"another hole of column 3", 120, 40, 3, {}},
        {"the frame strip below column 3", 120, 275, 3, {}},
        {"anywhere in column 4",
         141,
         centreY - 19,
         4,
         {"cell 3," + std::to_string(row3) + " empty",
          "cell 4," + std::to_string(row4) + " hover"}},
        {"back to column 3",
         120,
         centreY,
         3,
         {"cell 4," + std::to_string(row4) + " empty",
          "cell 3," + std::to_string(row3) + " hover"}},
        {"the left frame", 10, centreY, -1, {"cell 3," + std::to_string(row3) + " empty"}},
        {"column 3", 120, centreY, 3, {"cell 3," + std::to_string(row3) + " hover"}},
        {"the top frame", 120, 10, -1, {"cell 3," + std::to_string(row3) + " empty"}},
        {"column 3", 120, centreY, 3, {"cell 3," + std::to_string(row3) + " hover"}},
        {"straight to column 6's next hole",
         240,
         240,
         6,
         {"cell 3," + std::to_string(row3) + " empty", "cell 6,1 hover"}},
        {"the right frame", 305, 240, -1, {"cell 6,1 empty"}},
    };
    window.TakeLog();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.where);
        game.OnBoardHover(step.x, step.y);
        EXPECT_EQ(game.HoverColumn(), step.hoverCol);
        EXPECT_EQ(window.TakeLog(), step.drawn);
    }
}

// The pointer left on the board while the computer moved marks its column as the player's turn
// begins: a click there counts without a move first.
TEST_F(GameTest, ThePointerRestingOnTheBoardMarksItsColumnAtTheTurnsStart) {
    StartGame();
    window.pointer = game::BoardPoint{200, 30};  // the top hole of column 5
    ClickColumn(4);
    ComputerReplies();
    EXPECT_EQ(game.HoverColumn(), 5);
    game.OnBoardClicked();
    EXPECT_EQ(game.GameBoard().ColumnFillOf(5), game.GameBoard().MoveHistoryOf(2) == 5 ? 2 : 1);
}

TEST_F(GameTest, AClickPlaysTheMarkedColumnWhereverItFalls) {
    StartGame();
    Hover(5);
    game.OnBoardHover(200, 60);  // another hole of column 5
    game.OnBoardClicked();
    EXPECT_EQ(game.GameBoard().ColumnFillOf(5), 1);
    EXPECT_EQ(game.GameBoard().CellCodeOf(5, 1), CellCode::Player);
}

TEST(Input, NoMarkerAndNoMoveUnlessThePlayerMayMove) {
    const struct {
        std::string_view name;
        bool computerFirst;
        std::string_view moves;  // then the player's disc in column 4
    } cases[] = {
        {"the computer's turn", true, ""},
        {"after the player's win", false, "172737"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        s.ToSetUp();
        s.window.firstMoveIndex = c.computerFirst;
        s.game.OnStartClicked();
        if (!c.computerFirst) {
            s.window.Advance(100);
            s.LoadMoves(c.moves);
            s.ClickColumn(4);
        }
        const std::string board = s.BoardText();
        s.window.TakeLog();
        s.game.OnBoardHover(120, 240);
        s.game.OnBoardClicked();
        s.game.OnColumnKey(4);
        EXPECT_TRUE(s.window.TakeLog().empty());
        EXPECT_EQ(s.BoardText(), board);
        EXPECT_FALSE(s.game.BoardTakesTypedKeys());
    }
}

// A column's key plays as a click on the column's marked hole: the same game follows, whether
// the column was marked or not, and a marker in another column is erased first.
TEST(Input, AColumnKeyPlaysAsAClickOnItsMarkedHole) {
    const struct {
        std::string_view name;
        int markedColumn;  // 0: no marker
        std::vector<std::string> erased;
    } cases[] = {
        {"no marker", 0, {}},
        {"the marker in that column", 5, {}},
        {"the marker in another column", 2, {"cell 2,1 empty"}},
    };
    GameSession clicked;
    clicked.StartUp();
    clicked.StartGame();
    clicked.ClickColumn(5);
    clicked.ComputerReplies();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession typed;
        typed.StartUp();
        typed.StartGame();
        if (c.markedColumn != 0) typed.Hover(c.markedColumn);
        typed.window.TakeLog();
        typed.game.OnColumnKey(5);
        const std::vector<std::string> log = typed.window.TakeLog();
        for (const std::string& line : c.erased)
            EXPECT_TRUE(typed.Logged(log, line)) << line;
        EXPECT_FALSE(typed.game.PlayerMayMove());
        EXPECT_EQ(typed.game.CurrentState(), GameState::ComputerTurn);
        typed.ComputerReplies();
        EXPECT_EQ(typed.BoardText(), clicked.BoardText());
        EXPECT_EQ(typed.ScreenText(), clicked.ScreenText());
    }
}

TEST_F(GameTest, AKeyOfAFullOrMissingColumnPlaysNothing) {
    StartGame();
    LoadMoves("444444");  // column 4 full, no four in a row
    Hover(3);
    const std::string board = BoardText();
    window.TakeLog();
    for (const int column : {4, 0, 8, -1}) {
        SCOPED_TRACE(column);
        game.OnColumnKey(column);
        EXPECT_TRUE(window.TakeLog().empty());
        EXPECT_EQ(BoardText(), board);
        EXPECT_TRUE(game.PlayerMayMove());
        EXPECT_EQ(game.HoverColumn(), 3);
    }
}

TEST_F(GameTest, TypedCharactersAreDiscardedWhileThePlayerMayMove) {
    EXPECT_FALSE(game.BoardTakesTypedKeys());
    StartGame();
    EXPECT_TRUE(game.BoardTakesTypedKeys());
    ClickColumn(4);
    EXPECT_FALSE(game.BoardTakesTypedKeys());
}

}  // namespace
}  // namespace game
