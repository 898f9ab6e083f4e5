/*
 * Plays whole games through window events and a simulated clock, and checks along the way what the
 * window shows and which state the game is in. A click drops the player's disc at once, while the
 * computer's answer comes only when window.Advance lets the step timer run out, so the order of
 * clicks and advances is part of each test. Changing to a state and doing that state's entry work
 * are separate steps, and StepResult::EntryPending marks the gap between them. LoadMoves brings a
 * board close to its end, so that one or two more discs decide the game.
 */
#include <gtest/gtest.h>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

TEST_F(GameTest, TheWelcomeStandsOneSecondThenTheSetUpIsShown) {
    EXPECT_EQ(game.CurrentState(), GameState::Welcome);
    EXPECT_EQ(game.CurrentStepResult(), StepResult::Waiting);
    EXPECT_EQ(game.CurrentFameState(), FameState::Barred);
    EXPECT_EQ(Text(Control::MessageLine), "... welkom bij KOLOMIX ...");
    EXPECT_EQ(Text(Control::LevelDisplay), "2");
    EXPECT_EQ(window.hints[Control::LevelDisplay], "computer zoekt 5 zetten vooruit");
    EXPECT_EQ(window.hints[Control::StrategyDisplay], "random");
    EXPECT_EQ(window.firstMoveIndex, 0);
    EXPECT_EQ(window.Pending(Timer::Step), 1000);

    // 999 + 1 ms checks both sides of the limit: a welcome that ended a millisecond early would
    // fail the first expectation, one that ended late the second.
    window.Advance(999);
    EXPECT_EQ(game.CurrentState(), GameState::Welcome);
    window.Advance(1);
    EXPECT_EQ(game.CurrentState(), GameState::Setup);
    // The state is already Setup but its entry step has not run, which is why the welcome text
    // still stands on the next line.
    EXPECT_EQ(game.CurrentStepResult(), StepResult::EntryPending);
    EXPECT_EQ(Text(Control::MessageLine), "... welkom bij KOLOMIX ...");
    // The result is dropped on purpose: the log examined below must hold only what the entry step
    // of the set-up does.
    window.TakeLog();

    window.Advance(10);
    const auto log = window.TakeLog();
    EXPECT_EQ(game.CurrentStepResult(), StepResult::Waiting);
    EXPECT_EQ(Text(Control::MessageLine), "kies level/strategie .. en start");
    EXPECT_EQ(Text(Control::StartButton), "start");
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "0");
    for (Control control :
         {Control::StartButton, Control::LevelUpButton, Control::LevelDownButton,
          Control::StrategyUpButton, Control::StrategyDownButton, Control::FirstMoveChoice}) {
        EXPECT_TRUE(window.enabled[control]) << ControlName(control);
    }
    EXPECT_EQ(game.CurrentFameState(), FameState::Eligible);
    EXPECT_EQ(window.fameGlyph, FameState::Eligible);
    EXPECT_EQ(window.labels,
              (std::array<std::string, 7>{"  ", "  ", "  ", "  ", "  ", "  ", "  "}));
    EXPECT_TRUE(Logged(log, "board"));
    EXPECT_TRUE(Logged(log, "progress reset"));
    EXPECT_EQ(game.GameBoard().MoveCount(), 0);
    // -1 means that no step timer is running: from here only the player can move the game on.
    EXPECT_EQ(window.Pending(Timer::Step), -1);
}

TEST_F(GameTest, ThePlayerWinsAGame) {
    StartGame();
    EXPECT_EQ(Text(Control::MessageLine), "... doe een zet ... ");
    EXPECT_EQ(Text(Control::StartButton), "nieuw");
    EXPECT_TRUE(window.enabled[Control::StartButton]);
    EXPECT_FALSE(window.enabled[Control::FirstMoveChoice]);
    EXPECT_TRUE(window.enabled[Control::TakeBackButton]);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "1");
    EXPECT_TRUE(game.PlayerMayMove());

    // Three in the bottom row, open at both ends: whatever the computer answers, one end wins.
    LoadMoves("3344");
    // Columns 3, 3, 4, 4 alternate from the player, so the player holds 3 and 4 in the bottom row
    // and this fifth disc adds 5. The computer then has one disc to close two ends, columns 2 and
    // 6.
    ClickColumn(5);
    EXPECT_EQ(game.CurrentState(), GameState::ComputerTurn);
    EXPECT_EQ(window.Pending(Timer::Step), 10);
    window.Advance(10);
    const auto log = window.TakeLog();
    EXPECT_TRUE(Logged(log, "messageLine = \" computer zoekt ..\""));
    EXPECT_TRUE(Logged(log, "startButton off"));
    // Disc 6 is the computer's. The number shown is that of the move being made, so it becomes 7
    // only after the next 10 ms, when the player's turn is entered.
    EXPECT_TRUE(Logged(log, "moveNumberDisplay = \"6\""));
    EXPECT_EQ(window.progressSteps, 100);
    // The log above shows the button going off for the search, so this checks that it was switched
    // on again afterwards.
    EXPECT_TRUE(window.enabled[Control::StartButton]);
    EXPECT_EQ(game.GameBoard().DiscCount(), 6);
    EXPECT_EQ(game.CurrentState(), GameState::PlayerTurn);
    window.Advance(10);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "7");

    // The winning hole must be in the bottom row, so a column counts only while it is empty. If
    // the computer blocked 2, then 6 is still empty, because it has placed just one disc since the
    // three were made.
    ClickColumn(game.GameBoard().ColumnFillOf(2) == 0 ? 2 : 6);
    EXPECT_EQ(Text(Control::MessageLine), " ... je hebt gewonnen ... !");
    EXPECT_EQ(game.CurrentState(), GameState::Setup);
    EXPECT_EQ(game.CurrentStepResult(), StepResult::EntryPending);
    EXPECT_EQ(game.CurrentFameState(), FameState::Winner);
    EXPECT_EQ(window.fameGlyph, FameState::Winner);
    EXPECT_EQ(window.Pending(Timer::Step), -1);
    // Columns 3 to 5 belong to the four whichever end completed it, 2 to 5 or 3 to 6, so the check
    // need not know the computer's answer.
    for (int c = 3; c <= 5; ++c)
        EXPECT_EQ(game.GameBoard().CellCodeOf(c, 1), CellCode::PlayerWin) << c;
    EXPECT_EQ(ScreenText(), BoardText());

    // The finished board stands until "nieuw".
    window.Advance(60000);
    // With no timer pending, even a minute of simulated time must leave the entry of the set-up
    // undone; otherwise the winning four would be wiped from the screen.
    EXPECT_EQ(game.CurrentState(), GameState::Setup);
    EXPECT_EQ(game.GameBoard().DiscCount(), 7);
    game.OnStartClicked();
    // After a finished game the click does the pending entry work itself, with no Advance in
    // between. When a running game is abandoned, the entry is left to the timer instead.
    EXPECT_EQ(game.CurrentStepResult(), StepResult::Waiting);
    EXPECT_EQ(Text(Control::StartButton), "start");
    // The six slashes separate seven columns, all empty here.
    EXPECT_EQ(BoardText(), "//////");
    EXPECT_EQ(game.CurrentFameState(), FameState::Eligible);
}

TEST_F(GameTest, TheComputerWinsAGame) {
    StartGame();
    LoadMoves("617161");  // the computer has three in column 1
    ClickColumn(7);
    window.Advance(10);
    EXPECT_EQ(Text(Control::MessageLine), " ... computer wint ... ");
    // Columns run from left to right, split by slashes, with x for the computer: four in column 1,
    // nothing in 2 to 5, and the player's two each in 6 and 7.
    EXPECT_EQ(BoardText(), "xxxx/////OO/OO");
    EXPECT_EQ(ScreenText(), BoardText());
    EXPECT_EQ(game.CurrentState(), GameState::Setup);
    EXPECT_EQ(game.CurrentStepResult(), StepResult::EntryPending);
    EXPECT_EQ(game.CurrentFameState(), FameState::Barred);
    EXPECT_EQ(Text(Control::StartButton), "nieuw");
    EXPECT_TRUE(window.enabled[Control::StartButton]);
    EXPECT_EQ(window.Pending(Timer::Step), -1);
    EXPECT_FALSE(game.PlayerMayMove());
}

TEST_F(GameTest, TheComputerBeginsAndNieuwAbandonsTheGame) {
    ToSetUp();
    // Index 1 of the choice lets the computer begin; the choice is read when the start button is
    // clicked, so it must be set before that.
    window.firstMoveIndex = 1;
    game.OnStartClicked();
    EXPECT_EQ(game.CurrentState(), GameState::ComputerTurn);
    window.TakeLog();
    window.Advance(100);
    auto log = window.TakeLog();
    // The move number display shows the computer's move number before its search begins.
    const auto zet = std::find(log.begin(), log.end(), "moveNumberDisplay = \"1\"");
    const auto search = std::find(log.begin(), log.end(), "progress reset");
    // If the display entry is missing, zet is log.end(), which comes before nothing, so the
    // comparison fails in that case too.
    EXPECT_LT(zet, search);
    EXPECT_EQ(game.GameBoard().DiscCount(), 1);
    EXPECT_EQ(game.CurrentState(), GameState::PlayerTurn);
    window.Advance(10);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "2");

    // Alternate turns; with three discs the computer cannot have won yet.
    for (int move = 2; move <= 4; move += 2) {
        // Each round adds two discs. For move = 2 the player lays disc 2 and the computer disc 3,
        // and the display then announces move 4; the second Advance enters the player's turn,
        // without which the next click would come too early.
        ClickColumn(4);
        window.Advance(10);
        EXPECT_EQ(game.GameBoard().DiscCount(), move + 1);
        window.Advance(10);
        EXPECT_EQ(Text(Control::MoveNumberDisplay), std::to_string(move + 2));
    }
    EXPECT_GT(game.LastComputerMove().positionsSearched, 0u);  // disc 5 was searched ahead

    Hover(1);
    // The screen counts columns and rows from 0, while ColumnFillOf takes columns from 1. The
    // number of discs in a column is therefore the row index of its lowest free hole, where the
    // marker belongs.
    EXPECT_EQ(window.screen[0][game.GameBoard().ColumnFillOf(1)], CellCode::Hover);
    game.OnStartClicked();
    EXPECT_EQ(game.CurrentState(), GameState::Setup);
    // Moves are refused from the click on, although the old board stays on the screen until the
    // entry step 10 ms later.
    EXPECT_FALSE(game.PlayerMayMove());
    EXPECT_EQ(window.Pending(Timer::Step), 10);
    window.Advance(10);
    EXPECT_EQ(ScreenText(), "//////");  // the marker went with the redrawn board
    EXPECT_EQ(game.GameBoard().MoveCount(), 0);
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "0");
    EXPECT_EQ(Text(Control::StartButton), "start");
    EXPECT_EQ(game.CurrentFameState(), FameState::Eligible);
    EXPECT_TRUE(window.enabled[Control::FirstMoveChoice]);
    EXPECT_EQ(window.firstMoveIndex, 1);  // the choice carries over
}

TEST_F(GameTest, AFullBoardEndsTheGameUndecided) {
    StartGame();
    LoadMoves(kDrawPlayerFirst.substr(0, 40));
    // This is disc 41 of the 42 that fit, which leaves exactly one hole for the computer.
    ClickColumn(4);
    window.Advance(10);  // the computer's disc goes into the last hole
    EXPECT_EQ(BoardText(), kDrawPlayerFirstBoard);
    EXPECT_EQ(game.CurrentState(), GameState::BoardFull);
    EXPECT_EQ(game.CurrentStepResult(), StepResult::EntryPending);
    EXPECT_EQ(window.Pending(Timer::Step), 10);
    window.Advance(10);
    EXPECT_EQ(Text(Control::MessageLine), " ... einde spel ... ");
    EXPECT_EQ(game.CurrentStepResult(), StepResult::Waiting);
    EXPECT_EQ(window.Pending(Timer::Step), 100);
    window.Advance(100);
    EXPECT_EQ(game.CurrentState(), GameState::Setup);
    EXPECT_EQ(game.CurrentStepResult(), StepResult::EntryPending);
    // The set-up is again left unentered without a timer, so the final board and message stay
    // until the player presses the button.
    EXPECT_EQ(window.Pending(Timer::Step), -1);
    EXPECT_EQ(Text(Control::MessageLine), " ... einde spel ... ");
    EXPECT_EQ(game.CurrentFameState(), FameState::Eligible);  // a full board changes nothing
}

TEST_F(GameTest, AFourWithTheLastDiscIsAWinNotAFullBoard) {
    StartGame(/*computerFirst=*/true);
    window.Advance(10);
    LoadMoves(kTopRowLast.substr(0, 41), /*computerFirst=*/true);
    // With 41 discs loaded the count is already 42, because it includes the move about to be made.
    EXPECT_EQ(game.GameBoard().MoveCount(), 42);
    // Disc 42 completes a four and fills the board at once. The win has to take precedence, or the
    // game would pass to BoardFull and the player would not become Winner.
    ClickColumn(3);
    EXPECT_EQ(Text(Control::MessageLine), " ... je hebt gewonnen ... !");
    EXPECT_EQ(game.CurrentState(), GameState::Setup);
    EXPECT_EQ(game.CurrentFameState(), FameState::Winner);
}

}  // namespace
}  // namespace game
