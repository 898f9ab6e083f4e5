// The computer's turn with its search on a thread of its own: the bar that follows it, and what
// input does while the move is being made.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

// The player's disc in column 4, and the computer's move up to the middle of its bar.
void IntoTheComputersBar(GameSession& s) {
    const int before = s.window.progressSteps;
    s.ClickColumn(4);
    s.window.Run(10);  // the computer's step: the search starts
    while (s.window.progressSteps < before + 20)
        ASSERT_TRUE(s.window.FireNext());
}

TEST_F(GameTest, TheBarShowsEveryStepAtLeastFourMillisecondsApartAndThenTheDiscDrops) {
    StartGame();
    LoadMoves("4433");
    const std::size_t drops = window.dropTimes.size();
    ClickColumn(5);
    window.Advance(10);

    EXPECT_EQ(window.progressSteps, kProgressSteps);
    ASSERT_EQ(window.progressStepTimes.size(), std::size_t(kProgressSteps));
    for (std::size_t i = 1; i < window.progressStepTimes.size(); ++i)
        EXPECT_GE(window.progressStepTimes[i] - window.progressStepTimes[i - 1], 4u) << i;
    ASSERT_EQ(window.dropTimes.size(), drops + 1);
    EXPECT_GE(window.dropTimes.back() - window.progressStepTimes.back(), 4u);
    EXPECT_EQ(game.GameBoard().DiscCount(), 6);
}

// While the computer searches and its disc drops, a disc, "nieuw", a take-back and the level and
// strategy controls are not acted on, then or later.
TEST(ComputerTurn, InputThatWouldChangeTheGameIsNotTakenThenOrLater) {
    const struct {
        std::string_view name;
        std::function<void(GameSession&)> input;
    } inputs[] = {
        {"a click on the board", [](GameSession& s) { s.ClickColumn(3); }},
        {"a column's key", [](GameSession& s) { s.game.OnColumnKey(3); }},
        {"nieuw", [](GameSession& s) { s.game.OnStartClicked(); }},
        {"take-back", [](GameSession& s) { s.game.TakeBack(); }},
        {"a step button pressed",
         [](GameSession& s) { s.game.StepButtonPressed(RepeatAction::LevelUp); }},
        {"a step button's key",
         [](GameSession& s) { s.game.StepButtonKey(RepeatAction::StrategyUp); }},
    };
    for (const bool duringTheDrop : {false, true}) {
        for (const auto& in : inputs) {
            SCOPED_TRACE(std::string(in.name) + (duringTheDrop ? ", during the drop" : ""));
            GameSession s;
            s.StartUp();
            s.StartGame();
            s.ClickColumn(4);
            s.ComputerReplies();
            IntoTheComputersBar(s);
            if (duringTheDrop) {
                while (s.window.dropTimes.size() < 2)
                    ASSERT_TRUE(s.window.FireNext());
            }
            ASSERT_TRUE(s.game.MakingMove());
            in.input(s);
            s.window.Advance(10);  // the drop, and the player's turn

            EXPECT_EQ(s.game.CurrentState(), GameState::PlayerTurn);
            EXPECT_EQ(s.game.GameBoard().DiscCount(), 4);
            EXPECT_EQ(s.Text(Control::MoveNumberDisplay), "5");
            EXPECT_EQ(s.game.Level(), 2);
            EXPECT_EQ(s.game.Strategy(), 0);
            EXPECT_EQ(s.window.Pending(Timer::Repeat), -1);
            EXPECT_EQ(s.game.CurrentFameState(), FameState::Eligible);
            s.window.Advance(2000);
            EXPECT_EQ(s.game.GameBoard().DiscCount(), 4);
        }
    }
}

// A step button held since before the computer's turn changes nothing during it, and steps
// again once the move is over.
TEST_F(GameTest, AHeldStepButtonWaitsOutTheComputersMove) {
    StartGame();
    game.StepButtonPressed(RepeatAction::LevelUp);
    ASSERT_EQ(game.Level(), 3);
    ClickColumn(4);
    window.Run(10);
    while (game.MakingMove()) {
        ASSERT_TRUE(window.FireNext());
        ASSERT_EQ(game.Level(), 3);
    }
    window.Advance(800);
    EXPECT_GT(game.Level(), 3);
    game.StopRepeating();
}

// The analysis switched on during a search serves from the next computer move: the search under
// way keeps what it began with.
TEST_F(GameTest, TheAnalysisToggledDuringTheSearchServesFromTheNextMove) {
    StartGame();
    ClickColumn(4);
    ComputerReplies();
    IntoTheComputersBar(*this);
    window.analysisDown = true;
    game.OnAnalysisToggled(true);
    window.Advance(10);
    EXPECT_EQ(game.LastComputerMove().analysis, AnalysisRecord{});

    ClickColumn(4);
    ComputerReplies();
    EXPECT_NE(game.LastComputerMove().analysis, AnalysisRecord{});
}

// Every take-back pressed during a take-back's wipe is carried out after it.
TEST_F(GameTest, TakeBacksPressedDuringAWipeFollowIt) {
    StartGame();
    for (int column : {4, 4, 3, 3}) {
        ClickColumn(column);
        ComputerReplies();
    }
    ASSERT_EQ(game.GameBoard().DiscCount(), 8);
    game.TakeBack();
    ASSERT_TRUE(game.MakingMove());
    game.TakeBack();
    game.TakeBack();
    window.Advance(10);
    EXPECT_EQ(game.GameBoard().DiscCount(), 2);
    EXPECT_EQ(game.CurrentState(), GameState::PlayerTurn);
    EXPECT_TRUE(game.PlayerMayMove());
    EXPECT_EQ(Text(Control::MoveNumberDisplay), "3");
}

}  // namespace
}  // namespace game
