#include "game/game.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLeastMoves = 3;
constexpr int kResumeMs = 10;

}  // namespace

void Game::TakeBack() {
    if (animating_ && afterAnimation_ == AfterAnimation::TakeBack) {
        ++takeBacksWaiting_;
        return;
    }
    if (board_.MoveCount() < kLeastMoves || MakingMove()) return;
    // The player may not move again before the resumed turn's entry has run, and a marker
    // drawn for the position being taken back must not outlive it.
    playerMayMove_ = false;
    EraseHover();
    window_.SetEnabled(Control::TakeBackButton, false);
    ClearAnalysisLabels();
    if (gameState_ == GameState::Setup)
        board_.RevertWinningLine();  // a finished game is on the board

    // Count the discs actually on the board: a click that arrives after the computer's move
    // but before the player's turn has counted the next one still finds the right moves.
    int discs = board_.DiscCount();
    const int lastColumn = board_.MoveHistoryOf(discs);
    const CellCode last = board_.CellCodeOf(lastColumn, board_.ColumnFillOf(lastColumn));
    // Back to the player's turn: the player's last disc alone, or the computer's with the
    // player's before it.
    const int moves = last == CellCode::Player || last == CellCode::PlayerWin ? 1 : 2;
    for (int i = 0; i < moves; ++i) {
        board_.TakeBackLastDisc();
        --discs;
    }
    board_.SetMoveCount(static_cast<std::uint8_t>(discs));
    Animate(AfterAnimation::TakeBack);

    gameState_ = GameState::PlayerTurn;
    lastStepResult_ = StepResult::EntryPending;
    window_.StopTimer(Timer::Step);
    if (window_.IsAnalysisDown()) analysisHistory_.Show(ComputerMoveNumber(), window_);
    SetFameState(FameState::Barred);
}

// The wipes are over: the player's turn resumes, unless another take-back was pressed meanwhile.
void Game::EndTakeBack() {
    if (takeBacksWaiting_ > 0) {
        --takeBacksWaiting_;
        TakeBack();
        return;
    }
    ScheduleStep(kResumeMs);
}

}  // namespace game
