#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;

void SetUpShown(GameSession& s) {
    s.ToSetUp();
}
void PlayersTurn(GameSession& s) {
    s.StartGame();
}
// The player completes the bottom row's four at move 7.
void CleanWin(GameSession& s) {
    s.StartGame();
    s.LoadMoves("172737");
    s.ClickColumn(4);
}

TEST(FameState, EveryRuleOfTheTable) {
    const struct {
        std::string_view name;
        std::function<void(GameSession&)> reach;
        std::function<void(GameSession&)> action;
        TFameState expected;
    } rules[] = {
        {"a clean win", PlayersTurn,
         [](GameSession& s) {
             s.LoadMoves("172737");
             s.ClickColumn(4);
         },
         hfWinner},
        {"a drop with the analysis down", PlayersTurn,
         [](GameSession& s) {
             s.window.analysisDown = true;
             s.ClickColumn(4);
         },
         hfBarred},
        {"a win with the analysis down", PlayersTurn,
         [](GameSession& s) {
             s.LoadMoves("172737");
             s.window.analysisDown = true;
             s.ClickColumn(4);
         },
         hfBarred},
        {"the analysis down between the player's moves", PlayersTurn,
         [](GameSession& s) {
             s.window.analysisDown = true;
             s.game.AnalyseBtnToggled(true);
             s.window.analysisDown = false;
             s.game.AnalyseBtnToggled(false);
             s.ClickColumn(4);
         },
         hfEligible},
        {"level up in the set-up", SetUpShown, [](GameSession& s) { s.game.ChangeLevel(+1); },
         hfEligible},
        {"strategy up in the set-up", SetUpShown, [](GameSession& s) { s.game.ChangeStrategy(+1); },
         hfEligible},
        {"level up in the game", PlayersTurn, [](GameSession& s) { s.game.ChangeLevel(+1); },
         hfBarred},
        {"level changed in the game and back", PlayersTurn,
         [](GameSession& s) {
             s.game.ChangeLevel(+1);
             s.game.ChangeLevel(-1);
         },
         hfBarred},
        {"strategy up in the game", PlayersTurn, [](GameSession& s) { s.game.ChangeStrategy(+1); },
         hfBarred},
        {"strategy up after a clean win", CleanWin,
         [](GameSession& s) { s.game.ChangeStrategy(+1); }, hfBarred},
        {"level down after a clean win", CleanWin, [](GameSession& s) { s.game.ChangeLevel(-1); },
         hfBarred},
        {"strategy down at 0 after a clean win", CleanWin,
         [](GameSession& s) { s.game.ChangeStrategy(-1); }, hfWinner},
        {"the computer's win", PlayersTurn,
         [](GameSession& s) {
             s.LoadMoves("617161");
             s.ClickColumn(7);
             s.window.Advance(10);
         },
         hfBarred},
        {"a take-back", CleanWin, [](GameSession& s) { s.game.TerugBtnClick(); }, hfBarred},
        {"the set-up after a clean win", CleanWin, [](GameSession& s) { s.game.startBtnClick(); },
         hfEligible},
    };
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.name);
        GameSession s;
        s.StartUp();
        rule.reach(s);
        rule.action(s);
        EXPECT_EQ(s.game.FameState(), rule.expected);
        EXPECT_EQ(s.window.fameGlyph, rule.expected);
    }
}

}  // namespace
}  // namespace game
