/*
 * Checks the game's step machine one transition at a time: a row brings a fresh session to a
 * state, applies one action, and names the state, the step result and the pending step timer that
 * must follow. The helpers before the table build the starting states, partly on top of each
 * other, and feed events to GameStep directly instead of waiting for the clock. A state is reached
 * in two stages: first its entry is pending, then a further step runs the entry and the state
 * waits. The last test covers a column choice that arrives between these stages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

// Ways to bring a fresh session to the state a row starts from.
void PlayerTurn(GameSession& s) {
    s.StartGame();
}
// Stops right after the start button, before the timer step that runs the entry; PlayerTurn above
// goes past that point. The index has to be set before the click, which reads who begins: 0 for
// the player, 1 for the computer.
void PlayerTurnPending(GameSession& s) {
    s.ToSetUp();
    s.window.firstMoveIndex = 0;
    s.game.OnStartClicked();
}
void ComputerTurnPending(GameSession& s) {
    s.ToSetUp();
    s.window.firstMoveIndex = 1;
    s.game.OnStartClicked();
}
// During a game the start button means "nieuw", so this click leads back to the set-up, whose
// entry is then pending.
void SetUpPendingAfterNieuw(GameSession& s) {
    s.StartGame();
    s.game.OnStartClicked();
}
// Forty discs are laid and the click drops disc 41 in column 4, the one column with room left. The
// hole above it is the computer's.
void LastHoleLeftToTheComputer(GameSession& s) {
    s.StartGame();
    s.LoadMoves(kDrawPlayerFirst.substr(0, 40));
    s.ClickColumn(4);
}
// The timer step begins the computer's last move and FinishMove drops disc 42. The board is then
// full, but the end message waits for the next step.
void BoardFullPending(GameSession& s) {
    LastHoleLeftToTheComputer(s);
    s.game.GameStep(GameEvent::Timer);
    s.FinishMove();
}
void BoardFullShown(GameSession& s) {
    BoardFullPending(s);
    s.game.GameStep(GameEvent::Timer);
}
// The computer has three in column 1 and the player's disc in 7 leaves that column open, so the
// coming move wins.
void ComputerCanWin(GameSession& s) {
    s.StartGame();
    s.LoadMoves("617161");
    s.ClickColumn(7);
}

// Hands over the event without moving the clock, so a row can also send one that is not due, such
// as the start button while a timer step is pending.
void Step(GameSession& s, GameEvent event) {
    s.game.GameStep(event);
}
// A step that begins the computer's move, and the move to its end: the search, the bar, the drop.
void ComputerStep(GameSession& s, GameEvent event) {
    s.game.GameStep(event);
    s.FinishMove();
}

// The way to the state and the action under test are kept apart, so that a row names exactly one
// transition.
struct Transition {
    std::string_view name;
    std::function<void(GameSession&)> from;
    std::function<void(GameSession&)> action;
    GameState state;
    // EntryPending means the state has been chosen but its entry has not run; Waiting means it
    // has.
    StepResult result;
    int timerMs;  // -1: no step pending
};

// Read a row as start, action, then state, result and timer. EntryPending mostly goes with a
// running timer, which will bring the entry by itself. After a four, and on leaving the full
// board, the set-up is pending with -1: no timer is set and the finished game stays in view until
// another event comes.
TEST(TransitionTable, EveryRowLeadsWhereItSays) {
    const Transition rows[] = {
        {"welcome shown at start-up", [](GameSession&) {}, [](GameSession& s) { s.StartUp(); },
         GameState::Welcome, StepResult::Waiting, 1000},
        {"welcome over", [](GameSession& s) { s.StartUp(); },
         [](GameSession& s) { Step(s, GameEvent::Timer); }, GameState::Setup,
         StepResult::EntryPending, 10},
        {"set-up after the welcome",
         [](GameSession& s) {
             s.StartUp();
             // Lets the welcome's full time pass, which leaves the set-up with its entry pending;
             // the action then runs that entry.
             s.window.Advance(1000);
         },
         [](GameSession& s) { Step(s, GameEvent::Timer); }, GameState::Setup, StepResult::Waiting,
         -1},
        {"set-up by nieuw", SetUpPendingAfterNieuw,
         [](GameSession& s) { Step(s, GameEvent::StartButton); }, GameState::Setup,
         StepResult::Waiting, -1},
        {"start, the player first",
         [](GameSession& s) {
             s.StartUp();
             s.ToSetUp();
         },
         [](GameSession& s) { Step(s, GameEvent::StartButton); }, GameState::PlayerTurn,
         StepResult::EntryPending, 100},
        {"start, the computer first",
         [](GameSession& s) {
             s.StartUp();
             s.ToSetUp();
             // Chosen after the set-up is shown and before the start event, since that step
             // decides whose turn comes first.
             s.window.firstMoveIndex = 1;
         },
         [](GameSession& s) { Step(s, GameEvent::StartButton); }, GameState::ComputerTurn,
         StepResult::EntryPending, 100},
        {"set-up shown, another event",
         [](GameSession& s) {
             s.StartUp();
             s.ToSetUp();
         },
         [](GameSession& s) { Step(s, GameEvent::Timer); }, GameState::Setup, StepResult::Waiting,
         -1},
        {"player's turn entry",
         [](GameSession& s) {
             s.StartUp();
             PlayerTurnPending(s);
         },
         [](GameSession& s) { Step(s, GameEvent::Timer); }, GameState::PlayerTurn,
         StepResult::Waiting, -1},
        {"player's disc",
         [](GameSession& s) {
             s.StartUp();
             PlayerTurn(s);
             // The event carries no column of its own, so the hover beforehand sets where the disc
             // falls.
             s.Hover(4);
         },
         [](GameSession& s) { Step(s, GameEvent::ColumnChosen); }, GameState::ComputerTurn,
         StepResult::EntryPending, 10},
        {"player's disc fills the board",
         [](GameSession& s) {
             s.StartUp();
             s.StartGame(true);
             s.window.Advance(10);
             // With the computer first it has the odd discs, so after 41 of them the last hole, in
             // column 4, is the player's.
             s.LoadMoves(kDrawComputerFirst.substr(0, 41), true);
             s.Hover(4);
         },
         [](GameSession& s) { Step(s, GameEvent::ColumnChosen); }, GameState::BoardFull,
         StepResult::EntryPending, 10},
        {"player's four",
         [](GameSession& s) {
             s.StartUp();
             PlayerTurn(s);
             // Three of the player's discs lie in columns 1 to 3 of the bottom row, and the hover
             // over 4 adds the fourth.
             s.LoadMoves("172737");
             s.Hover(4);
         },
         [](GameSession& s) { Step(s, GameEvent::ColumnChosen); }, GameState::Setup,
         StepResult::EntryPending, -1},
        {"nieuw in the player's turn",
         [](GameSession& s) {
             s.StartUp();
             PlayerTurn(s);
         },
         [](GameSession& s) { Step(s, GameEvent::StartButton); }, GameState::Setup,
         StepResult::EntryPending, 10},
        {"nieuw with the player's entry pending",
         [](GameSession& s) {
             s.StartUp();
             // The entry has not run yet, but "nieuw" already works and gives the same result as
             // in the row before.
             PlayerTurnPending(s);
         },
         [](GameSession& s) { Step(s, GameEvent::StartButton); }, GameState::Setup,
         StepResult::EntryPending, 10},
        {"computer's disc",
         [](GameSession& s) {
             s.StartUp();
             ComputerTurnPending(s);
         },
         [](GameSession& s) { ComputerStep(s, GameEvent::Timer); }, GameState::PlayerTurn,
         StepResult::EntryPending, 10},
        {"computer's turn ignores nieuw",
         [](GameSession& s) {
             s.StartUp();
             // The start button gives the same outcome here as the timer does in the row before:
             // the computer makes its move and no set-up comes.
             ComputerTurnPending(s);
         },
         [](GameSession& s) { ComputerStep(s, GameEvent::StartButton); }, GameState::PlayerTurn,
         StepResult::EntryPending, 10},
        {"computer's disc fills the board",
         [](GameSession& s) {
             s.StartUp();
             LastHoleLeftToTheComputer(s);
         },
         [](GameSession& s) { ComputerStep(s, GameEvent::Timer); }, GameState::BoardFull,
         StepResult::EntryPending, 10},
        {"computer's four",
         [](GameSession& s) {
             s.StartUp();
             ComputerCanWin(s);
         },
         [](GameSession& s) { ComputerStep(s, GameEvent::Timer); }, GameState::Setup,
         StepResult::EntryPending, -1},
        {"end message",
         [](GameSession& s) {
             s.StartUp();
             BoardFullPending(s);
         },
         [](GameSession& s) { Step(s, GameEvent::Timer); }, GameState::BoardFull,
         StepResult::Waiting, 100},
        {"board full to the set-up",
         [](GameSession& s) {
             s.StartUp();
             // The end message would give way by itself after its 100; the button gets to the
             // set-up sooner.
             BoardFullShown(s);
         },
         [](GameSession& s) { Step(s, GameEvent::StartButton); }, GameState::Setup,
         StepResult::EntryPending, -1},
        {"take-back",
         [](GameSession& s) {
             s.StartUp();
             ComputerCanWin(s);
             ComputerStep(s, GameEvent::Timer);
         },
         [](GameSession& s) {
             s.game.TakeBack();
             // The step timer starts once the wipes are over, so the pending 10 is there only
             // after this call.
             s.FinishMove();
         },
         GameState::PlayerTurn, StepResult::EntryPending, 10},
    };
    for (const Transition& row : rows) {
        SCOPED_TRACE(row.name);
        GameSession s;
        row.from(s);
        row.action(s);
        EXPECT_EQ(s.game.CurrentState(), row.state);
        EXPECT_EQ(s.game.CurrentStepResult(), row.result);
        // The timer is compared as well as the state, because a right state with no step pending
        // would leave the game standing still.
        EXPECT_EQ(s.window.Pending(Timer::Step), row.timerMs);
    }
}

// The choice reaches a turn whose entry is still pending. That step is spent on the entry and the
// column is dropped: two discs stay, while the move count goes from 2 to 3.
TEST_F(GameTest, AColumnChoiceArrivingWithTheEntryPlaysNothing) {
    StartGame();
    ClickColumn(4);
    window.Advance(10);  // the computer's move; the player's entry is pending
    ASSERT_EQ(game.CurrentState(), GameState::PlayerTurn);
    ASSERT_EQ(game.CurrentStepResult(), StepResult::EntryPending);

    game.GameStep(GameEvent::ColumnChosen);
    EXPECT_EQ(game.GameBoard().DiscCount(), 2);
    EXPECT_EQ(game.GameBoard().MoveCount(), 3);
    EXPECT_EQ(game.CurrentStepResult(), StepResult::Waiting);
    EXPECT_TRUE(game.PlayerMayMove());
    // The entry has now run, so no step may be left over that would run it again.
    EXPECT_EQ(window.Pending(Timer::Step), -1);

    // The same choice made once the turn is waiting does drop a disc.
    ClickColumn(4);
    EXPECT_EQ(game.GameBoard().DiscCount(), 3);
    EXPECT_EQ(game.CurrentState(), GameState::ComputerTurn);
}

}  // namespace
}  // namespace game
