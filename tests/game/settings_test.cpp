/*
 * Checks how the level and strategy controls step: by a held button that repeats, by a key and by
 * direct calls, in the set-up and during a game. A session starts at level 2 and strategy 0, and
 * the tests count from there. They move time on with Advance and read the values, the display
 * texts, the hints and the window's log. Where the log must show that nothing happened, TakeLog
 * empties it before the action. The last test covers the analysis labels.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

TEST_F(GameTest, HoldingLevelUpStepsAtOnceAfter800MsThenEvery300Ms) {
    ToSetUp();
    // Down to 1 first, so that the press and the six repeats up to level 8 are all seen.
    game.ChangeLevel(-1);
    ASSERT_EQ(game.Level(), 1);

    game.StepButtonPressed(RepeatAction::LevelUp);
    EXPECT_EQ(game.CurrentRepeatAction(), RepeatAction::LevelUp);
    // The press itself gives level 2; repeat n falls at 800 + 300 * (n - 1) ms, so the sixth, at
    // 2300 ms, reaches 8. The entries at 799 and 1099 ms lie just before a repeat, and 5000 shows
    // that holding on at the top changes nothing.
    const struct {
        int msSincePress;
        int level;
    } expected[] = {{0, 2},    {799, 2},  {800, 3},  {1099, 3}, {1100, 4},
                    {1400, 5}, {1700, 6}, {2000, 7}, {2300, 8}, {5000, 8}};
    int now = 0;
    for (const auto& e : expected) {
        // The table counts from the press but Advance takes a span: from 799 to 800 it moves 1 ms.
        window.Advance(e.msSincePress - now);
        now = e.msSincePress;
        EXPECT_EQ(game.Level(), e.level) << e.msSincePress << " ms";
    }
    EXPECT_EQ(Text(Control::LevelDisplay), "8");
    game.StopRepeating();
    EXPECT_EQ(window.Pending(Timer::Repeat), -1);
    EXPECT_EQ(game.CurrentFameState(), FameState::Eligible);  // all in the set-up
}

TEST_F(GameTest, StepButtonsDoNothingInTheComputersTurn) {
    ToSetUp();
    window.firstMoveIndex = 1;
    game.OnStartClicked();  // the pause before the computer's search
    window.TakeLog();
    // Both the held button and the key are tried for each action; a refused press must not start
    // the repeat timer either.
    for (RepeatAction action : {RepeatAction::StrategyUp, RepeatAction::StrategyDown,
                                RepeatAction::LevelUp, RepeatAction::LevelDown}) {
        game.StepButtonPressed(action);
        game.StepButtonKey(action);
    }
    EXPECT_TRUE(window.TakeLog().empty());
    EXPECT_EQ(game.Level(), 2);
    EXPECT_EQ(game.Strategy(), 0);
    EXPECT_EQ(window.Pending(Timer::Repeat), -1);
}

// One step up from strategy 0 and one down from level 2; unlike a press, a key leaves no repeat
// timer to be stopped.
TEST_F(GameTest, AKeyOnAStepButtonStepsOnceWithoutRepeat) {
    ToSetUp();
    game.StepButtonKey(RepeatAction::StrategyUp);
    game.StepButtonKey(RepeatAction::LevelDown);
    EXPECT_EQ(game.Strategy(), 1);
    EXPECT_EQ(game.Level(), 1);
    EXPECT_EQ(window.Pending(Timer::Repeat), -1);
}

TEST(Settings, StepsBeyondTheEndsChangeNothing) {
    const struct {
        std::string_view name;
        RepeatAction
            action;  // pressed until the end is reached in the set-up, and once more in the game
    } cases[] = {
        {"level 8 up", RepeatAction::LevelUp},
        {"level 1 down", RepeatAction::LevelDown},
        {"strategy 7 up", RepeatAction::StrategyUp},
        {"strategy 0 down", RepeatAction::StrategyDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.StartUp();
        s.ToSetUp();
        // Eight steps reach the end from the start values: level 2 needs six to get to 8, strategy
        // 0 needs seven to get to 7.
        for (int i = 0; i < 8; ++i)
            s.game.StepButtonKey(c.action);
        s.game.OnStartClicked();
        // Runs the entry of the player's turn, due 100 ms after the start, so that its output is
        // not in the log examined below.
        s.window.Advance(100);
        s.window.TakeLog();
        s.game.StepButtonKey(c.action);
        s.game.StepButtonPressed(c.action);
        // Holding for 2000 ms covers five repeats, at 800, 1100, 1400, 1700 and 2000 ms.
        s.window.Advance(2000);
        s.game.StopRepeating();
        // The repeat timer may run at the end of the range; any other line would mean that a
        // refused step still had an effect.
        for (const std::string& line : s.window.TakeLog()) {
            EXPECT_TRUE(line.starts_with("repeatTimer") || line.starts_with("[")) << line;
        }
        EXPECT_EQ(s.game.CurrentFameState(), FameState::Eligible);
    }
}

TEST_F(GameTest, TheHintsNameTheLevelAndTheStrategy) {
    ToSetUp();
    constexpr std::string_view kNames[] = {
        "random",   "expansief",           "restrictief",           "neutraal",
        "tactisch", "tactisch, expansief", "tactisch, restrictief", "tactisch, neutraal"};
    // Strategy 0 is checked as the set-up shows it, without a step; each later pass steps once.
    for (int strategy = 0; strategy <= 7; ++strategy) {
        if (strategy > 0) {
            game.ChangeStrategy(+1);
            EXPECT_EQ(Text(Control::StrategyDisplay), std::to_string(strategy));
        }
        EXPECT_EQ(window.hints[Control::StrategyDisplay], kNames[strategy]);
        EXPECT_EQ(StrategyName(strategy), kNames[strategy]);
    }
    for (int i = 0; i < 6; ++i)
        game.ChangeLevel(+1);
    EXPECT_EQ(window.hints[Control::LevelDisplay], "computer zoekt 17 zetten vooruit");
    game.ChangeLevel(-1);
    EXPECT_EQ(window.hints[Control::LevelDisplay], "computer zoekt 15 zetten vooruit");
}

TEST_F(GameTest, TheAnalysisLabelsFollowTheToggle) {
    ToSetUp();
    game.OnAnalysisToggled(true);
    EXPECT_TRUE(window.labelsVisible);
    game.OnAnalysisToggled(false);
    EXPECT_FALSE(window.labelsVisible);
    // Besides being hidden, the seven labels must each hold two blanks again.
    EXPECT_EQ(window.labels,
              (std::array<std::string, 7>{"  ", "  ", "  ", "  ", "  ", "  ", "  "}));
}

}  // namespace
}  // namespace game
