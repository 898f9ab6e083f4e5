// Redo: what the take-backs took comes back as it was, a move at a time, until a new disc.

#include <gtest/gtest.h>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

// Three moves of the player, each answered.
void ThreePairs(GameSession& s) {
    s.StartGame();
    // Three clicks and three answers make the six discs that the tests below count from, with the
    // player to move.
    for (int column : {4, 3, 5}) {
        s.ClickColumn(column);
        s.ComputerReplies();
    }
}

TEST(Redo, PutsBackEachMoveTakenBackAsItWas) {
    const struct {
        const char* name;
        int takeBacks;
        // A take-back and a redo each move two discs, the player's and the answer. Two take-backs
        // and one redo give 6 - 4 + 2 = 4 discs; a third redo after two take-backs finds nothing
        // left and stays at 6.
        int redos;
        int discsAfter;
    } cases[] = {
        {"one take-back, one redo", 1, 1, 6},
        {"two take-backs, one redo", 2, 1, 4},
        {"two take-backs, two redos", 2, 2, 6},
        {"two take-backs, three redos", 2, 3, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        ThreePairs(s);
        const std::string before = s.BoardText();
        // Taken after the computer's own moves, so that a later rise could come only from a search
        // during the take-backs or redos.
        const int searchSteps = s.window.progressSteps;
        for (int i = 0; i < c.takeBacks; ++i) {
            s.game.TakeBack();
            s.window.Advance(10);
        }
        for (int i = 0; i < c.redos; ++i) {
            s.game.Redo();
            s.window.Advance(10);
        }
        EXPECT_EQ(s.game.GameBoard().DiscCount(), c.discsAfter);
        if (c.discsAfter == 6) {
            EXPECT_EQ(s.BoardText(), before);
        }
        EXPECT_EQ(s.ScreenText(), s.BoardText());
        EXPECT_EQ(s.window.progressSteps, searchSteps);  // the computer did not search
        EXPECT_EQ(s.game.CurrentState(), GameState::PlayerTurn);
        EXPECT_TRUE(s.game.PlayerMayMove());
        // The display shows the move to come, so six discs read as 7.
        EXPECT_EQ(s.Text(Control::MoveNumberDisplay), std::to_string(c.discsAfter + 1));
        // Still barred, even where the board is again exactly as it was before the take-back.
        EXPECT_EQ(s.game.CurrentFameState(), FameState::Barred);
    }
}

TEST_F(GameTest, ANewDiscLeavesNothingToRedo) {
    ThreePairs(*this);
    game.TakeBack();
    window.Advance(10);
    // Without this the checks below could pass simply because there was nothing to redo.
    ASSERT_TRUE(game.CanRedo());
    ClickColumn(1);
    // Checked before the computer answers: the player's disc alone already drops what could be
    // redone.
    EXPECT_FALSE(game.CanRedo());
    ComputerReplies();
    const std::string board = BoardText();
    game.Redo();
    window.Advance(10);
    EXPECT_EQ(BoardText(), board);
}

TEST_F(GameTest, NothingIsRedoneWhileTheComputerMakesItsMove) {
    ThreePairs(*this);
    game.TakeBack();
    window.Advance(10);
    ClickColumn(4);
    window.Run(10);
    ASSERT_TRUE(game.MakingMove());
    game.Redo();
    window.Advance(10);
    // Four discs left by the take-back, the click and the computer's answer make 6. A redo that
    // was obeyed in between would upset this count.
    EXPECT_EQ(game.GameBoard().DiscCount(), 6);
    EXPECT_FALSE(game.CanRedo());
}

// A redone disc that won wins again.
TEST(Redo, AWinningDiscWinsAgain) {
    const struct {
        const char* name;
        std::string_view moves;
        int column;  // the player's last disc
        const char* message;
        // Columns 1 to 7 from left to right, parted by slashes: O is the player, X the computer,
        // and small letters mark the four that won.
        const char* board;
    } cases[] = {
        {"the player's four", "172737", 4, " ... je hebt gewonnen ... !", "o/o/o/o///XXX"},
        {"the computer's four", "617161", 7, " ... computer wint ... ", "xxxx/////OO/OO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        s.StartGame();
        s.LoadMoves(c.moves);
        s.ClickColumn(c.column);
        s.window.Advance(10);
        ASSERT_EQ(s.BoardText(), c.board);
        s.game.TakeBack();
        s.window.Advance(10);
        s.game.Redo();
        s.window.Advance(10);
        EXPECT_EQ(s.BoardText(), c.board);
        EXPECT_EQ(s.Text(Control::MessageLine), c.message);
        EXPECT_EQ(s.game.CurrentState(), GameState::Setup);
        EXPECT_EQ(s.game.CurrentFameState(), FameState::Barred);
    }
}

}  // namespace
}  // namespace game
