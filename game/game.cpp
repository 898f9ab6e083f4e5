/*
 * Links the game's steps to the window's timers, button and animations: Animate notes what must
 * follow the drawing, and OnAnimationsDone runs it once.
 */
#include "game/game.h"

namespace game {

Game::Game(GameWindow& window, engine::TickClock& clock)
    : window_(window), clock_(clock), computer_(clock), board_(window) {}

void Game::ScheduleStep(int ms) {
    window_.StartTimer(Timer::Step, ms);
}

void Game::SetFameState(FameState state) {
    fameState_ = state;
    window_.DrawFameGlyph(state);
}

int Game::ComputerMoveNumber() const {
    const int firstMover = window_.ChosenFirstMover() == FirstMover::Computer ? 1 : 0;
    // When the computer begins, moves 1, 3 and 5 give 1, 2 and 3; otherwise moves 2 and 4 give 1
    // and 2.
    return (firstMover + board_.MoveCount()) / 2;
}

std::uint8_t Game::DrawProgress(ProgressMode mode) {
    if (mode == ProgressMode::Reset) progressStep_ = 0;
    // Painted before the count goes up, so the first step after a reset is number 0.
    window_.PaintProgress(mode, progressStep_);
    if (mode == ProgressMode::Step) ++progressStep_;
    return progressStep_;
}

void Game::OnStartClicked() {
    if (MakingMove()) return;
    GameStep(GameEvent::StartButton);
}

void Game::RecordOutcome(Outcome outcome) {
    if (outcomeRecorded_) return;
    // Set even without a recorder, so only the first outcome counts.
    outcomeRecorded_ = true;
    if (recorder_ != nullptr) recorder_->RecordGame({outcome, level_});
}

void Game::RecordWin(engine::CellCode winner) {
    const bool blue = winner == engine::CellCode::Player;
    if (twoPlayers_) return RecordOutcome(blue ? Outcome::BlueWon : Outcome::RedWon);
    RecordOutcome(blue ? Outcome::Won : Outcome::Lost);
}

void Game::Animate(AfterAnimation after) {
    animating_ = true;
    afterAnimation_ = after;
}

void Game::OnAnimationsDone() {
    if (!animating_) return;
    // Cleared before the handler runs, so that an Animate call made from it keeps its mark.
    animating_ = false;
    switch (afterAnimation_) {
        case AfterAnimation::ComputerDisc:
            EndComputerMove();
            break;
        case AfterAnimation::TakeBack:
            EndTakeBack();
            break;
    }
}

}  // namespace game
