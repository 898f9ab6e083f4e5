/*
 * Checks, rule by rule, whether a game may still count for the hall of fame. Each rule takes a
 * fresh session to a stage of the game, performs one action there and names the state expected
 * afterwards. Both the game's own state and the glyph last drawn in the window must match it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "game_session.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

// This and the two functions below serve as the starting stages of the rules; StartUp has already
// run when they are called.
void SetUpShown(GameSession& s) {
    s.ToSetUp();
}
void PlayersTurn(GameSession& s) {
    s.StartGame();
}
// The player completes the bottom row's four at move 7.
void CleanWin(GameSession& s) {
    s.StartGame();
    // The player's moves 1, 3 and 5 fill the bottom of columns 1 to 3 while the computer's stack
    // up in column 7, which leaves column 4 to complete the row.
    s.LoadMoves("172737");
    s.ClickColumn(4);
}

TEST(FameState, EveryRuleOfTheTable) {
    // The outcome depends on where a change happens: raising the level keeps the game eligible in
    // the set-up but bars it during play or after a win. A strategy step down from 0 has nothing
    // to change, so the win stands.
    const struct {
        std::string_view name;
        std::function<void(GameSession&)> reach;
        std::function<void(GameSession&)> action;
        FameState expected;
    } rules[] = {
        {"a clean win", PlayersTurn,
         [](GameSession& s) {
             s.LoadMoves("172737");
             s.ClickColumn(4);
         },
         FameState::Winner},
        {"a drop with the analysis down", PlayersTurn,
         [](GameSession& s) {
             s.window.analysisDown = true;
             s.ClickColumn(4);
         },
         FameState::Barred},
        {"a win with the analysis down", PlayersTurn,
         [](GameSession& s) {
             s.LoadMoves("172737");
             s.window.analysisDown = true;
             s.ClickColumn(4);
         },
         FameState::Barred},
        {"the analysis down between the player's moves", PlayersTurn,
         [](GameSession& s) {
             // The window's flag and the handler are both used, because the game reads the flag
             // through IsAnalysisDown and learns of the switch through the handler. The analysis
             // is up again before the click, so the drop itself does not bar the game.
             s.window.analysisDown = true;
             s.game.OnAnalysisToggled(true);
             s.window.analysisDown = false;
             s.game.OnAnalysisToggled(false);
             s.ClickColumn(4);
         },
         FameState::Eligible},
        {"level up in the set-up", SetUpShown, [](GameSession& s) { s.game.ChangeLevel(+1); },
         FameState::Eligible},
        {"strategy up in the set-up", SetUpShown, [](GameSession& s) { s.game.ChangeStrategy(+1); },
         FameState::Eligible},
        {"level up in the game", PlayersTurn, [](GameSession& s) { s.game.ChangeLevel(+1); },
         FameState::Barred},
        {"level changed in the game and back", PlayersTurn,
         [](GameSession& s) {
             // Returning to the old level does not restore eligibility.
             s.game.ChangeLevel(+1);
             s.game.ChangeLevel(-1);
         },
         FameState::Barred},
        {"strategy up in the game", PlayersTurn, [](GameSession& s) { s.game.ChangeStrategy(+1); },
         FameState::Barred},
        {"strategy up after a clean win", CleanWin,
         [](GameSession& s) { s.game.ChangeStrategy(+1); }, FameState::Barred},
        {"level down after a clean win", CleanWin, [](GameSession& s) { s.game.ChangeLevel(-1); },
         FameState::Barred},
        {"strategy down at 0 after a clean win", CleanWin,
         [](GameSession& s) { s.game.ChangeStrategy(-1); }, FameState::Winner},
        {"the computer's win", PlayersTurn,
         [](GameSession& s) {
             // The computer has three discs stacked in column 1. The player's click on 7 does not
             // block them, and the 10 ms let the step timer run the reply that completes the four.
             s.LoadMoves("617161");
             s.ClickColumn(7);
             s.window.Advance(10);
         },
         FameState::Barred},
        {"a take-back", CleanWin, [](GameSession& s) { s.game.TakeBack(); }, FameState::Barred},
        {"the set-up after a clean win", CleanWin, [](GameSession& s) { s.game.OnStartClicked(); },
         FameState::Eligible},
    };
    for (const auto& rule : rules) {
        // Names the rule in any failure below, since all of them share the same two checks.
        SCOPED_TRACE(rule.name);
        // A new session for each rule keeps a barred or won game from affecting the next.
        GameSession s;
        s.StartUp();
        rule.reach(s);
        rule.action(s);
        EXPECT_EQ(s.game.CurrentFameState(), rule.expected);
        EXPECT_EQ(s.window.fameGlyph, rule.expected);
    }
}

}  // namespace
}  // namespace game
