// The computer's turn: its search on the search thread, the bar that follows it, its disc.

#include "game/decimal_text.h"
#include "game/game.h"
#include "text/translatable.h"

namespace game {

using namespace engine;

namespace {

// The bar steps at most once every 4 ms by the tick count, and the disc comes 4 ms after the
// last step at the earliest.
constexpr std::uint32_t kStepPauseMs = 4;
constexpr int kNextStepMs = 10;  // from the computer's disc to the next turn

}  // namespace

// Counts the computer's move and starts its search.
void Game::BeginComputerMove() {
    CancelAdvice();  // one question to the computer player at a time
    window_.SetText(Control::MessageLine, KOLOMIX_TRANSLATABLE("game", " computer zoekt .."));
    window_.SetEnabled(Control::StartButton, false);
    ClearAnalysisLabels();
    board_.SetMoveCount(static_cast<std::uint8_t>(board_.MoveCount() + 1));
    window_.SetText(Control::MoveNumberDisplay, DecimalText(board_.MoveCount()).View());
    DrawProgress(ProgressMode::Reset);
    // The first step may come at once.
    lastProgressStepAt_ = clock_.GetTickCount() - kStepPauseMs;
    window_.StartTimer(Timer::Progress, 0);
    // The analysis as it is now serves the whole move, whatever the toggle does meanwhile.
    searchedWithAnalysis_ = window_.IsAnalysisDown();
    const MoveRequest request{board_.Position(), StrengthOfLevel(level_), strategy_,
                              searchedWithAnalysis_};
    search_.Start(request);
}

// The bar follows the search step by step, each step at least kStepPauseMs after the one
// before; once the search has answered and the bar is full, the computer's disc drops.
void Game::OnProgressTimer() {
    if (gameState_ != GameState::ComputerTurn || !search_.Busy()) {
        window_.StopTimer(Timer::Progress);
        return;
    }
    const std::uint32_t now = clock_.GetTickCount();
    const std::uint32_t since = now - lastProgressStepAt_;
    if (since < kStepPauseMs) {
        window_.StartTimer(Timer::Progress, static_cast<int>(kStepPauseMs - since));
        return;
    }
    if (progressStep_ < search_.StepsMade()) {
        DrawProgress(ProgressMode::Step);
        lastProgressStepAt_ = now;
        // The next call waits out what is left of the pause, as the clock tells it.
        window_.StartTimer(Timer::Progress, 0);
        return;
    }
    if (!search_.Finished()) {
        window_.StartTimer(Timer::Progress, static_cast<int>(kStepPauseMs));
        return;
    }
    window_.StopTimer(Timer::Progress);
    PlayComputerDisc();
}

// Keeps the analysis of the search's answer and drops its disc.
void Game::PlayComputerDisc() {
    lastComputerMove_ = search_.TakeResult();
    analysisHistory_.Record(ComputerMoveNumber(), lastComputerMove_);
    if (searchedWithAnalysis_) analysisHistory_.Show(ComputerMoveNumber(), window_);
    window_.SetEnabled(Control::StartButton, true);
    discsToRedo_ = 0;
    computerWon_ = board_.PlayDisc(lastComputerMove_.column, CellCode::Computer);
    Animate(AfterAnimation::ComputerDisc);
}

// The disc has landed: the game goes on, or the computer has won.
void Game::EndComputerMove() {
    if (!computerWon_) {
        gameState_ = board_.MoveCount() == kHoles ? GameState::BoardFull : GameState::PlayerTurn;
        lastStepResult_ = StepResult::EntryPending;
        ScheduleStep(kNextStepMs);
        return;
    }
    SetFameState(FameState::Barred);
    window_.SetText(Control::MessageLine, KOLOMIX_TRANSLATABLE("game", " ... computer wint ... "));
    gameState_ = GameState::Setup;
    lastStepResult_ = StepResult::EntryPending;
}

}  // namespace game
