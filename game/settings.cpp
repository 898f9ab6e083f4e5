#include <algorithm>
#include <array>
#include <string_view>

#include "game/decimal_text.h"
#include "game/game.h"

namespace game {

namespace {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 8;
constexpr int kMaxStrategy = 7;

// Holding a step button: the second step after 800 ms, then one every 300 ms. Any interval
// from 600 ms up is still the first wait.
constexpr int kFirstRepeatMs = 800;
constexpr int kRepeatMs = 300;
constexpr int kFirstRepeatAtLeastMs = 600;

constexpr std::array<std::string_view, kMaxStrategy + 1> kStrategyNames = {
    "random",   "expansief",           "restrictief",           "neutraal",
    "tactisch", "tactisch, expansief", "tactisch, restrictief", "tactisch, neutraal",
};

// The action of the step button with `tag`; false for a tag that names none.
bool ActionOfTag(int tag, TRepeatAction& action) {
    switch (tag) {
        case kStratUpTag:
            action = rkStrategyUp;
            return true;
        case kStratDownTag:
            action = rkStrategyDown;
            return true;
        case kUpBtnTag:
            action = rkLevelUp;
            return true;
        case kDownBtnTag:
            action = rkLevelDown;
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string_view StrategyName(int strategy) {
    if (strategy < 0 || strategy > kMaxStrategy) return {};
    return kStrategyNames[static_cast<std::size_t>(strategy)];
}

void Game::ChangeStrategy(int delta) {
    const int n = strategy_ + delta;
    if (n < 0 || n > kMaxStrategy) return;
    strategy_ = static_cast<std::uint8_t>(n);
    window_.SetText(Control::StaticText4, DecimalText(n).View());
    SetStrategyHint();
    // Once the game has started, or once a clean win would be filed under the old setting,
    // the game no longer counts for the hall of fame.
    if (gameState_ != gsSetup || fameState_ == hfWinner) SetFameState(hfBarred);
}

void Game::ChangeLevel(int delta) {
    const int n = level_ + delta;
    if (n < kMinLevel || n > kMaxLevel) return;
    level_ = static_cast<std::uint8_t>(n);
    window_.SetText(Control::level, DecimalText(n).View());
    SetLevelHint();
    engine_.UpdateSearchDepth(level_);
    if (gameState_ != gsSetup || fameState_ == hfWinner) SetFameState(hfBarred);
}

void Game::SetStrategyHint() {
    window_.SetHint(Control::StaticText4, StrategyName(strategy_));
}

void Game::SetLevelHint() {
    constexpr std::string_view kBefore = "computer zoekt ";
    constexpr std::string_view kAfter = " zetten vooruit";
    std::array<char, kBefore.size() + 2 + kAfter.size()> hint{};
    const DecimalText moves(2 * level_ + 1);
    char* end = std::copy(kBefore.begin(), kBefore.end(), hint.data());
    end = std::copy(moves.View().begin(), moves.View().end(), end);
    end = std::copy(kAfter.begin(), kAfter.end(), end);
    window_.SetHint(Control::level, {hint.data(), static_cast<std::size_t>(end - hint.data())});
}

void Game::UpDownProc(int tag) {
    if (gameState_ == gsComputerTurn) return;
    if (!ActionOfTag(tag, repeatAction_)) return;
    RunAction(repeatAction_);
    window_.StartTimer(Timer::Timer2, kFirstRepeatMs);
}

void Game::Timer2Timer() {
    // The repeat does not look at the game's state: it only runs while a button is held, and
    // a press in the computer's turn never starts it.
    RunAction(repeatAction_);
    if (window_.TimerInterval(Timer::Timer2) >= kFirstRepeatAtLeastMs) {
        window_.StartTimer(Timer::Timer2, kRepeatMs);
    }
}

void Game::ResetTimer2() {
    window_.StopTimer(Timer::Timer2);
}

void Game::UpDownKeyPress(int tag) {
    TRepeatAction action{};
    if (gameState_ == gsComputerTurn || !ActionOfTag(tag, action)) return;
    RunAction(action);
}

void Game::RunAction(TRepeatAction action) {
    switch (action) {
        case rkStrategyUp:
            ChangeStrategy(+1);
            break;
        case rkStrategyDown:
            ChangeStrategy(-1);
            break;
        case rkLevelUp:
            ChangeLevel(+1);
            break;
        case rkLevelDown:
            ChangeLevel(-1);
            break;
    }
}

}  // namespace game
