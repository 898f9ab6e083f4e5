#include "game/decimal_text.h"
#include "game/game.h"
#include "text/translatable.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLeastMoves = 3;
constexpr int kResumeMs = 10;

}  // namespace

bool Game::CanTakeBack() const {
    if (WipingTakeBack()) return true;
    if (MakingMove()) return false;
    // Between two players any disc comes back; against the computer a move of the player's.
    return twoPlayers_ ? board_.DiscCount() > 0 : board_.MoveCount() >= kLeastMoves;
}

void Game::TakeBack() {
    if (WipingTakeBack()) {
        ++takeBacksWaiting_;
        return;
    }
    if (!CanTakeBack()) return;
    CancelAdvice();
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
    // player's before it; between two players the last disc, whoever's.
    const int moves =
        twoPlayers_ || last == CellCode::Player || last == CellCode::PlayerWin ? 1 : 2;
    for (int i = 0; i < moves; ++i) {
        board_.TakeBackLastDisc();
        --discs;
    }
    discsToRedo_ += moves;
    board_.SetMoveCount(static_cast<std::uint8_t>(discs));
    Animate(AfterAnimation::TakeBack);

    gameState_ = GameState::PlayerTurn;
    lastStepResult_ = StepResult::EntryPending;
    window_.StopTimer(Timer::Step);
    // Between two players the turn's entry shows the analysis.
    if (window_.IsAnalysisDown() && !twoPlayers_)
        analysisHistory_.Show(ComputerMoveNumber(), window_);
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

// Puts back the player's disc taken back first, and the computer's reply after it if that was
// taken back too, as they were: the computer does not search again. A disc that ended the game
// ends it again.
void Game::Redo() {
    if (!CanRedo()) return;
    CancelAdvice();
    playerMayMove_ = false;
    EraseHover();
    ClearAnalysisLabels();
    window_.StopTimer(Timer::Step);

    const int playerDisc = board_.DiscCount() + 1;
    board_.SetMoveCount(static_cast<std::uint8_t>(playerDisc));
    window_.SetText(Control::MoveNumberDisplay, DecimalText(playerDisc).View());
    --discsToRedo_;
    const CellCode code = twoPlayers_ ? MoverCode() : CellCode::Player;
    if (board_.PlayDisc(board_.MoveHistoryOf(playerDisc), code, Board::Drawn::AtOnce)) {
        window_.SetText(Control::MessageLine, WinMessage(code));
        gameState_ = GameState::Setup;
        lastStepResult_ = StepResult::EntryPending;
        return;
    }
    lastStepResult_ = StepResult::EntryPending;
    if (twoPlayers_) {  // one disc at a time: the next turn is again a player's
        gameState_ = playerDisc == kHoles ? GameState::BoardFull : GameState::PlayerTurn;
        ScheduleStep(kResumeMs);
        return;
    }
    if (discsToRedo_ == 0 || playerDisc == kHoles) {
        // The computer's reply was not taken back: it is searched as ever.
        gameState_ = playerDisc == kHoles ? GameState::BoardFull : GameState::ComputerTurn;
        ScheduleStep(kResumeMs);
        return;
    }
    const int computerDisc = playerDisc + 1;
    board_.SetMoveCount(static_cast<std::uint8_t>(computerDisc));
    window_.SetText(Control::MoveNumberDisplay, DecimalText(computerDisc).View());
    --discsToRedo_;
    // The computer's turn, its disc coming as if it had just been searched.
    gameState_ = GameState::ComputerTurn;
    lastStepResult_ = StepResult::Waiting;
    if (window_.IsAnalysisDown()) analysisHistory_.Show(ComputerMoveNumber(), window_);
    computerWon_ = board_.PlayDisc(board_.MoveHistoryOf(computerDisc), CellCode::Computer);
    Animate(AfterAnimation::ComputerDisc);
}

}  // namespace game
