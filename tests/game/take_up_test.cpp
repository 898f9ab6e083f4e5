// A game taken up again from its file: the settings, the discs without a search, and the game
// going on where it stood.

#include <gtest/gtest.h>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

// The fields of a saved game are level, strategy, first mover, two players or not, and the moves
// as column digits. The first mover decides whose disc each digit is: "4455667" gives the player
// the bottom four when the player began, and the computer the same four when the computer did.
TEST(TakeUp, LaysOutTheGameAndGoesOnWhereItStood) {
    const struct {
        const char* name;
        SavedGame saved;
        GameState state;  // once the step after the discs has run
        const char* board;
        const char* message;
        // A game still going shows the turn to come, so four discs give 5. A finished game shows
        // its last move, so seven discs with a four give 7 and a full board gives 42.
        const char* moveNumber;
    } cases[] = {
        {"the player to move",
         {5, 3, FirstMover::Player, false, "4453"},
         GameState::PlayerTurn,
         "//X/OX/O//",
         "... doe een zet ... ",
         "5"},
        {"the player to move, the computer began",
         {1, 6, FirstMover::Computer, false, "445"},
         GameState::PlayerTurn,
         "///XO/X//",
         "... doe een zet ... ",
         "4"},
        {"the player's four",
         {3, 4, FirstMover::Player, false, "4455667"},
         GameState::Setup,
         "///oX/oX/oX/o",
         " ... je hebt gewonnen ... !",
         "7"},
        {"the computer's four",
         {3, 4, FirstMover::Computer, false, "4455667"},
         GameState::Setup,
         "///xO/xO/xO/x",
         " ... computer wint ... ",
         "7"},
        {"two players, red to move",
         {4, 2, FirstMover::Player, true, "443"},
         GameState::PlayerTurn,
         "//O/OX///",
         "... rood is aan zet ...",
         "4"},
        {"two players, red began, blue to move",
         {4, 2, FirstMover::Computer, true, "4"},
         GameState::PlayerTurn,
         "///X///",
         "... blauw is aan zet ...",
         "2"},
        {"two players, red's four",
         {4, 2, FirstMover::Computer, true, "4455667"},
         GameState::Setup,
         "///xO/xO/xO/x",
         " ... rood wint ... !",
         "7"},
        {"a full board",
         {2, 0, FirstMover::Player, false, std::string(kDrawPlayerFirst)},
         GameState::BoardFull,
         "OXXOOX/OXOXXX/OXXOOO/XOOOXO/XOOXXX/XXOXXO/OOXXOO",
         " ... einde spel ... ",
         "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        s.ToSetUp();
        ASSERT_TRUE(s.game.TakeUp(c.saved));
        // Runs the step that follows the laying out. Until then the state, message and move number
        // of the table are not due.
        s.window.Run(10);
        EXPECT_EQ(s.game.CurrentState(), c.state);
        EXPECT_EQ(s.BoardText(), c.board);
        EXPECT_EQ(s.ScreenText(), c.board);
        EXPECT_TRUE(s.window.dropTimes.empty());  // laid out, not dropped
        EXPECT_EQ(s.window.progressSteps, 0);     // nothing searched
        EXPECT_EQ(s.Text(Control::MessageLine), c.message);
        EXPECT_EQ(s.Text(Control::MoveNumberDisplay), c.moveNumber);
        EXPECT_EQ(s.Text(Control::LevelDisplay), std::to_string(c.saved.level));
        EXPECT_EQ(s.Text(Control::StrategyDisplay), std::to_string(c.saved.strategy));
        EXPECT_EQ(s.window.ChosenFirstMover(), c.saved.firstMover);
        EXPECT_FALSE(s.window.enabled[Control::FirstMoveChoice]);
        EXPECT_EQ(s.Text(Control::StartButton), "nieuw");
        EXPECT_EQ(s.game.CurrentFameState(), FameState::Barred);
        // A finished or full game is laid out like the others but must not accept a disc.
        EXPECT_EQ(s.game.PlayerMayMove(), c.state == GameState::PlayerTurn);
        // What would be saved now equals what was read, so taking a game up and saving it again
        // loses nothing, whether it is finished or not.
        EXPECT_EQ(s.game.GameOnBoard(), c.saved);
    }
}

TEST_F(GameTest, TheComputerToMoveSearchesAsAtAnyOfItsTurns) {
    ToSetUp();
    // Three discs with the player first make the fourth move the computer's.
    ASSERT_TRUE(game.TakeUp({2, 0, FirstMover::Player, false, "445"}));
    // Run(10) begins the computer's move and leaves it under way, so the computer's turn can still
    // be seen; FinishMove below carries it to its end.
    window.Run(10);
    EXPECT_EQ(game.CurrentState(), GameState::ComputerTurn);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "4");
    FinishMove();
    window.Advance(10);
    EXPECT_EQ(game.CurrentState(), GameState::PlayerTurn);
    EXPECT_EQ(game.GameBoard().DiscCount(), 4);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "5");
    // The fourth move is the search's own choice, so the check covers just the three discs that
    // were taken up.
    EXPECT_EQ(game.GameOnBoard().moves.substr(0, 3), "445");
}

TEST_F(GameTest, AGameSavedAndTakenUpIsTheSameGame) {
    StartGame();
    game.ChangeLevel(+1);
    game.ChangeStrategy(+2);
    // Three discs of the player and three answers: too few for a four on either side, so the game
    // is still open when it is saved.
    for (int column : {4, 3, 4}) {
        ClickColumn(column);
        ComputerReplies();
    }
    const std::string board = BoardText();
    SavedGame read;
    // The game passes through its text form and back, so writing and parsing are tested together
    // with the taking up.
    ASSERT_FALSE(ParseSavedGame(SavedGameText(game.GameOnBoard()), read).Failed());

    // A second session starts with its own level, strategy and board, so whatever matches below
    // came from the saved text.
    GameSession again;
    again.StartUp();
    again.ToSetUp();
    ASSERT_TRUE(again.game.TakeUp(read));
    again.window.Run(10);
    EXPECT_EQ(again.BoardText(), board);
    EXPECT_EQ(again.game.Level(), game.Level());
    EXPECT_EQ(again.game.Strategy(), game.Strategy());
    EXPECT_EQ(again.game.CurrentState(), GameState::PlayerTurn);
    EXPECT_EQ(again.Text(Control::MoveNumberDisplay), Text(Control::MoveNumberDisplay));
    EXPECT_EQ(again.game.GameOnBoard(), game.GameOnBoard());
}

TEST_F(GameTest, AGameTakenUpGoesOnWithTakeBacksAndDiscs) {
    ToSetUp();
    ASSERT_TRUE(game.TakeUp({3, 4, FirstMover::Player, false, "4455667"}));
    game.TakeBack();  // the player's four: its last disc alone
    FinishMove();
    window.Advance(10);
    // The winning disc in column 7 was the player's, so it goes alone and six discs stay, in
    // capitals now that there is no four.
    EXPECT_EQ(BoardText(), "///OX/OX/OX/");
    EXPECT_TRUE(game.PlayerMayMove());
    ClickColumn(1);
    ComputerReplies();
    EXPECT_EQ(game.GameBoard().DiscCount(), 8);
    // Playing on, like the take-back before it, does not lift the bar on the fame.
    EXPECT_EQ(game.CurrentFameState(), FameState::Barred);
}

TEST_F(GameTest, ALevelTheControlDoesNotReachIsItsHighest) {
    ToSetUp();
    // A level above the control's range does not make the game refused; it is lowered to the
    // highest. No moves at all is a valid game too: it stands at move 1 with the first mover to
    // play.
    ASSERT_TRUE(game.TakeUp({9, 1, FirstMover::Player, false, ""}));
    EXPECT_EQ(game.Level(), game.MaxLevel());
    window.Run(10);
    EXPECT_EQ(game.CurrentState(), GameState::PlayerTurn);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "1");
}

TEST_F(GameTest, NothingIsTakenUpDuringTheComputersTurnNorFromIllegalMoves) {
    StartGame(true);
    window.Advance(10);
    ASSERT_TRUE(game.PlayerMayMove());
    const std::string board = BoardText();
    // Seven discs do not fit in a column of six. The refusal is complete: board and level stay as
    // they were, although the level 5 offered was valid by itself.
    EXPECT_FALSE(game.TakeUp({5, 3, FirstMover::Player, false, "4444444"}));
    EXPECT_FALSE(game.TakeUp({5, 3, FirstMover::Player, false, "44x"}));
    EXPECT_EQ(BoardText(), board);
    EXPECT_EQ(game.Level(), 2);

    ClickColumn(1);
    // Run(10) starts the computer's answer without finishing it, which is the moment this refusal
    // is about.
    window.Run(10);
    ASSERT_TRUE(game.MakingMove());
    // These moves are legal, so the computer's move under way is the reason for the refusal.
    EXPECT_FALSE(game.TakeUp({5, 3, FirstMover::Player, false, "4453"}));
    EXPECT_EQ(game.Level(), 2);
    FinishMove();
    // The interrupted move still ends normally: the computer's opening, the player's disc and the
    // answer make three.
    EXPECT_EQ(game.GameBoard().DiscCount(), 3);
}

TEST_F(GameTest, SettingsAppliedBetweenGamesOnly) {
    ToSetUp();
    EXPECT_TRUE(game.ApplySettings(6, 5));
    EXPECT_EQ(Text(Control::LevelDisplay), "6");
    EXPECT_EQ(Text(Control::StrategyDisplay), "5");
    EXPECT_EQ(game.CurrentFameState(), FameState::Eligible);
    EXPECT_TRUE(game.ApplySettings(9, 8));  // beyond the control: its highest, and as it was
    EXPECT_EQ(game.Level(), game.MaxLevel());
    // The two settings treat a value out of range differently: level 9 becomes the highest level,
    // while strategy 8 is dropped and 5 stays.
    EXPECT_EQ(game.Strategy(), 5);
    game.OnStartClicked();
    window.Advance(100);
    // A game has begun, so the call reports false and changes nothing.
    EXPECT_FALSE(game.ApplySettings(2, 0));
    EXPECT_EQ(game.Strategy(), 5);
}

}  // namespace
}  // namespace game
