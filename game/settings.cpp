#include <algorithm>
#include <array>
#include <string_view>

#include "game/decimal_text.h"
#include "game/game.h"
#include "game/setting_limits.h"
#include "text/translatable.h"

namespace game {

namespace {

constexpr int kDeepestSearchLevel = 8;

// Holding a step button: the second step after 800 ms, then one every 300 ms.
constexpr int kFirstRepeatMs = 800;
constexpr int kRepeatMs = 300;

constexpr std::array<std::string_view, kHighestStrategy + 1> kStrategyNames = {
    KOLOMIX_TRANSLATABLE("game", "random"),
    KOLOMIX_TRANSLATABLE("game", "expansief"),
    KOLOMIX_TRANSLATABLE("game", "restrictief"),
    KOLOMIX_TRANSLATABLE("game", "neutraal"),
    KOLOMIX_TRANSLATABLE("game", "tactisch"),
    KOLOMIX_TRANSLATABLE("game", "tactisch, expansief"),
    KOLOMIX_TRANSLATABLE("game", "tactisch, restrictief"),
    KOLOMIX_TRANSLATABLE("game", "tactisch, neutraal"),
};

}  // namespace

std::string_view StrategyName(int strategy) {
    if (strategy < 0 || strategy > kHighestStrategy) return {};
    return kStrategyNames[static_cast<std::size_t>(strategy)];
}

void Game::ChangeStrategy(int delta) {
    if (twoPlayers_) return;  // nobody plays by it
    const int n = strategy_ + delta;
    if (n < 0 || n > kHighestStrategy) return;
    strategy_ = static_cast<std::uint8_t>(n);
    window_.SetText(Control::StrategyDisplay, DecimalText(n).View());
    SetStrategyHint();
    // Once the game has started, or once a clean win would be filed under the old setting,
    // the game no longer counts for the hall of fame.
    if (gameState_ != GameState::Setup || fameState_ == FameState::Winner)
        SetFameState(FameState::Barred);
}

int Game::MaxLevel() const {
    return computer_.HasOpeningBook() ? engine::kPerfectLevel : kDeepestSearchLevel;
}

void Game::ChangeLevel(int delta) {
    if (twoPlayers_) return;
    const int n = level_ + delta;
    if (n < kLowestLevel || n > MaxLevel()) return;
    level_ = static_cast<std::uint8_t>(n);
    window_.SetText(Control::LevelDisplay, DecimalText(n).View());
    SetLevelHint();
    if (gameState_ != GameState::Setup || fameState_ == FameState::Winner)
        SetFameState(FameState::Barred);
}

void Game::SetStrategyHint() {
    window_.SetHint(Control::StrategyDisplay, StrategyName(strategy_));
}

// The hint is one text with the number of moves in place of %1, so that a translation can put
// the number where its language wants it.
void Game::SetLevelHint() {
    if (level_ == engine::kPerfectLevel) {
        window_.SetHint(Control::LevelDisplay,
                        KOLOMIX_TRANSLATABLE("game", "computer speelt foutloos"));
        return;
    }
    constexpr std::string_view kHint =
        KOLOMIX_TRANSLATABLE("game", "computer zoekt %1 zetten vooruit");
    constexpr std::size_t kNumberAt = kHint.find("%1");
    std::array<char, kHint.size()> hint{};
    const DecimalText moves(2 * level_ + 1);
    char* end = std::copy_n(kHint.begin(), kNumberAt, hint.data());
    end = std::copy(moves.View().begin(), moves.View().end(), end);
    end = std::copy(kHint.begin() + kNumberAt + 2, kHint.end(), end);
    window_.SetHint(Control::LevelDisplay,
                    {hint.data(), static_cast<std::size_t>(end - hint.data())});
}

void Game::StepButtonPressed(RepeatAction action) {
    if (MakingMove()) return;
    repeatAction_ = action;
    RunAction(repeatAction_);
    repeatInFirstWait_ = true;
    window_.StartTimer(Timer::Repeat, kFirstRepeatMs);
}

void Game::OnRepeatTimer() {
    // The repeat runs while a button is held, one pressed before the computer's turn included:
    // while a move is being made it changes nothing, and it steps again once the move is over.
    if (!MakingMove()) RunAction(repeatAction_);
    if (repeatInFirstWait_) {
        repeatInFirstWait_ = false;
        window_.StartTimer(Timer::Repeat, kRepeatMs);
    }
}

void Game::StopRepeating() {
    window_.StopTimer(Timer::Repeat);
}

void Game::StepButtonKey(RepeatAction action) {
    if (MakingMove()) return;
    RunAction(action);
}

void Game::RunAction(RepeatAction action) {
    switch (action) {
        case RepeatAction::StrategyUp:
            ChangeStrategy(+1);
            break;
        case RepeatAction::StrategyDown:
            ChangeStrategy(-1);
            break;
        case RepeatAction::LevelUp:
            ChangeLevel(+1);
            break;
        case RepeatAction::LevelDown:
            ChangeLevel(-1);
            break;
    }
}

}  // namespace game
