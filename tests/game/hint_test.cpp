// The hint: the side to move's best column from the exact solver, its marker blinking.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/opening_book_location.h"
#include "engine/solver/solver.h"
#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

constexpr int kPollMs = 20;    // the hint's answer is looked for this often
constexpr int kBlinkMs = 250;  // the marker shows and hides every 250 ms, for 1.5 s

// The columns 1..7 that keep the value of the position after `moves` for the side to move, from
// a solver of the test's own.
std::vector<int> BestColumns(std::string_view moves) {
    std::string error;
    // Static, so the book is loaded once and shared by all later calls in the test run.
    static const std::optional<solver::OpeningBook> book = LoadOpeningBook(error);
    EXPECT_TRUE(book) << error;
    solver::Solver solver(16, book ? &*book : nullptr);
    solver::Position position;
    std::size_t at = 0;
    EXPECT_EQ(solver::ParseMoves(moves, position, at), solver::MovesError::None);
    std::vector<int> best;
    // The solver counts columns from 0, the game from 1. Columns of equal value are all kept,
    // which is why callers test for membership.
    for (const int column : solver.Solve(position, solver::Precision::Exact).BestColumns())
        best.push_back(column + 1);
    return best;
}

// The image of the next free hole of `column`.
CellCode NextHoleOnScreen(const GameSession& s, int column) {
    // The column must have a free hole: a full one would give row 7, beyond the six images.
    const int row = s.game.GameBoard().ColumnFillOf(column) + 1;
    return s.window.screen[column - 1][row - 1];
}

class HintTest : public GameTest {
  protected:
    // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor does
    // not allow that. GameTest's constructor has already run StartUp, so the book arrives during
    // the welcome.
    HintTest() { EXPECT_EQ(game.LoadOpeningBook(), ""); }
};

TEST(Hint, NamesOneOfTheSolversBestColumnsAndBlinksItsHole) {
    const struct {
        const char* name;
        bool twoPlayers;
        bool redFirst;
        int level;
        // Discs alternate from the first mover. In "172737" the player holds 1, 2 and 3 on the
        // bottom row and the computer three discs in 7, so with the player to move column 4 wins
        // at once.
        std::string_view moves;  // the game's from its first disc; the computer's own if it began
    } cases[] = {
        {"the player beginning, level 2", false, false, 2, ""},
        {"after the computer's reply, level 5", false, false, 5, "44"},
        {"the computer began, level 9", false, true, 9, ""},
        {"a win in one", false, false, 1, "172737"},
        {"two players, blue to move", true, false, 2, "4453"},
        {"two players, red to move", true, false, 2, "44536"},
        {"two players, red began, red to move", true, true, 2, "23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        ASSERT_EQ(s.game.LoadOpeningBook(), "");
        s.ToSetUp();
        // ChangeLevel takes a difference, and a new session stands at level 2: level 9 needs +7
        // and level 1 needs -1.
        s.game.ChangeLevel(c.level - 2);
        s.game.SetTwoPlayers(c.twoPlayers);
        s.StartGame(c.redFirst);
        if (c.twoPlayers) {
            // With two players there is no reply to wait for: each click plays one disc, and the
            // 10 ms bring the other side's turn.
            for (const char column : c.moves) {
                s.ClickColumn(column - '0');
                s.window.Advance(10);
            }
        } else if (c.redFirst) {
            s.window.Advance(10);  // the player's turn after the computer's first disc
        } else {
            s.LoadMoves(c.moves);
        }
        const std::string board = s.BoardText();
        std::string moves;
        // Rebuilt from the board's history, because a first disc played by the computer is its own
        // choice and does not stand in the case's `moves`. The test's solver thus gets the
        // position the game really has.
        for (int disc = 1; disc <= s.game.GameBoard().DiscCount(); ++disc)
            moves += static_cast<char>('0' + s.game.GameBoard().MoveHistoryOf(disc));
        ASSERT_TRUE(s.game.CanHint());
        s.game.RequestHint();
        EXPECT_FALSE(s.game.CanHint());  // being worked out
        // The request itself bars the hall of fame, before any answer is there.
        EXPECT_EQ(s.game.CurrentFameState(), FameState::Barred);
        // One poll is enough however long the solver takes, since Run waits for the search before
        // it fires the timer.
        s.window.Run(kPollMs);

        const int column = s.game.BlinkingHintColumn();
        const std::vector<int> best = BestColumns(moves);
        EXPECT_NE(std::find(best.begin(), best.end(), column), best.end()) << column;
        EXPECT_EQ(s.Text(Control::MessageLine),
                  " ... tip: kolom " + std::to_string(column) + " ... ");
        EXPECT_EQ(NextHoleOnScreen(s, column), CellCode::Hover);
        // The marker changes every 250 ms from the answer on: hidden at 250, shown at 500. The
        // four periods further down reach 1500, where the blink ends.
        s.window.Run(kBlinkMs);
        EXPECT_EQ(NextHoleOnScreen(s, column), CellCode::Empty);
        s.window.Run(kBlinkMs);
        EXPECT_EQ(NextHoleOnScreen(s, column), CellCode::Hover);
        s.window.Run(4 * kBlinkMs);
        EXPECT_EQ(s.game.BlinkingHintColumn(), 0);
        EXPECT_EQ(NextHoleOnScreen(s, column), CellCode::Empty);
        EXPECT_EQ(s.BoardText(), board);  // nothing played
        EXPECT_TRUE(s.game.PlayerMayMove());
        EXPECT_TRUE(s.game.CanHint());
    }
}

TEST_F(HintTest, TheBlinkWinsOverThePointersMarkerAndGivesItBackAfterwards) {
    StartGame();
    game.RequestHint();
    window.Run(kPollMs);
    const int hint = game.BlinkingHintColumn();
    ASSERT_NE(hint, 0);
    // Any column other than the hint's will do; the board is still empty, so both have their
    // bottom hole free.
    const int pointed = hint == 1 ? 2 : 1;
    Hover(pointed);
    // The pointer's marker is held back while the hint blinks, and appears only after the six
    // periods below.
    EXPECT_EQ(NextHoleOnScreen(*this, pointed), CellCode::Empty);
    window.Run(6 * kBlinkMs);
    EXPECT_EQ(NextHoleOnScreen(*this, pointed), CellCode::Hover);
    EXPECT_EQ(NextHoleOnScreen(*this, hint), CellCode::Empty);
    // The marked column is played as ever.
    game.OnBoardClicked();
    EXPECT_EQ(game.GameBoard().ColumnFillOf(pointed), 1);
}

TEST_F(HintTest, AClickDuringTheBlinkPlaysThePointersColumnAndEndsTheBlink) {
    StartGame();
    game.RequestHint();
    window.Run(kPollMs);
    const int hint = game.BlinkingHintColumn();
    ASSERT_NE(hint, 0);
    const int pointed = hint == 7 ? 6 : 7;
    ClickColumn(pointed);
    EXPECT_EQ(game.BlinkingHintColumn(), 0);
    // The timer has to stop as well: left running, it would go on firing for a hint that is gone.
    EXPECT_EQ(window.Pending(Timer::Blink), -1);
    EXPECT_EQ(game.GameBoard().ColumnFillOf(pointed), 1);
    EXPECT_EQ(NextHoleOnScreen(*this, hint), CellCode::Empty);
}

TEST_F(HintTest, ADiscPlayedBeforeTheAnswerGivesTheHintUp) {
    StartGame();
    game.RequestHint();
    // No time has run since the request, so the answer has not been looked for yet when the disc
    // falls.
    ClickColumn(4);
    EXPECT_FALSE(game.AdviceSearch().Busy());
    // Emptied here, so that the check below sees only what is logged from the computer's reply on.
    window.TakeLog();
    ComputerReplies();
    EXPECT_EQ(game.BlinkingHintColumn(), 0);
    EXPECT_FALSE(Logged(window.TakeLog(), "blinkTimer start 250"));
    EXPECT_EQ(Text(Control::MessageLine), "... doe een zet ... ");
    EXPECT_EQ(game.CurrentFameState(), FameState::Barred);  // it was asked
}

TEST_F(HintTest, NothingOutsideAPlayersTurn) {
    const auto expectNoHint = [this](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(game.CanHint());
        // Compared with its value before the request: a refused hint must not cost the player the
        // hall of fame, whatever the state was.
        const FameState fame = game.CurrentFameState();
        game.RequestHint();
        EXPECT_FALSE(game.AdviceSearch().Busy());
        EXPECT_EQ(game.CurrentFameState(), fame);
    };
    expectNoHint("the welcome");
    ToSetUp();
    expectNoHint("the set-up");
    StartGame();
    ClickColumn(4);
    // Run and not Advance, which would carry the computer's move to its end and leave no
    // computer's turn to test.
    window.Run(10);
    ASSERT_EQ(game.CurrentState(), GameState::ComputerTurn);
    expectNoHint("the computer's turn");
    FinishMove();
    // The player's turn is entered by a step 10 ms after the computer's disc, and only then can a
    // hint be asked.
    window.Advance(10);
    EXPECT_TRUE(game.CanHint());
}

// Built on GameTest because HintTest would already have loaded a book. The variable is set only
// around the load, so other tests keep their own environment.
TEST_F(GameTest, WithoutTheBookThereIsNoHintAndTheReasonIsKept) {
    ::setenv("KOLOMIX_BOOK", "/nonexistent/kolomix.book", 1);
    const std::string error = game.LoadOpeningBook();
    ::unsetenv("KOLOMIX_BOOK");
    EXPECT_NE(error.find("/nonexistent/kolomix.book"), std::string::npos) << error;
    EXPECT_EQ(game.OpeningBookError(), error);
    StartGame();
    EXPECT_FALSE(game.CanHint());
    game.RequestHint();
    EXPECT_FALSE(game.AdviceSearch().Busy());
    // Still eligible, as the refused request does not count as a hint.
    EXPECT_EQ(game.CurrentFameState(), FameState::Eligible);
}

TEST_F(HintTest, TheHintOfTheSamePositionBlinksAgainAtOnce) {
    StartGame();
    game.RequestHint();
    // One poll and six blink periods, 1520 ms, take the first hint to its end.
    window.Run(kPollMs + 6 * kBlinkMs);
    ASSERT_EQ(game.BlinkingHintColumn(), 0);
    game.RequestHint();
    // No time runs between the request and these checks, so the column must come from the earlier
    // answer and not from a new search.
    EXPECT_FALSE(game.AdviceSearch().Busy());
    EXPECT_NE(game.BlinkingHintColumn(), 0);
}

}  // namespace
}  // namespace game
