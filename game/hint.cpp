// The solver's work for the side to move beside the window: the hint, with its blinking marker,
// and the exact outcomes that the analysis shows between two players.

#include <algorithm>

#include "game/decimal_text.h"
#include "game/game.h"
#include "text/translatable.h"

namespace game {

using namespace engine;

namespace {

// How often the window's thread looks whether the solver has answered.
constexpr int kAdvicePollMs = 20;
// The marker shows and hides every 250 ms, three times: 1.5 s in all.
constexpr int kBlinkMs = 250;
constexpr int kBlinkPhases = 6;

// `position` with the sides' discs exchanged.
GamePosition WithSidesExchanged(GamePosition position) {
    for (auto& column : position.cells) {
        for (CellCode& code : column) {
            if (code == CellCode::Player || code == CellCode::PlayerWin) {
                code = CellCode::Computer;
            } else if (code == CellCode::Computer || code == CellCode::ComputerWin) {
                code = CellCode::Player;
            }
        }
    }
    return position;
}

// The message that names the hint's column; the window translates it with the number in place.
std::string HintMessage(int column) {
    constexpr std::string_view kMessage = KOLOMIX_TRANSLATABLE("game", " ... tip: kolom %1 ... ");
    std::string message(kMessage);
    message.replace(message.find("%1"), 2, DecimalText(column).View());
    return message;
}

}  // namespace

std::string Game::LoadOpeningBook() {
    openingBookError_ = computer_.LoadOpeningBook();
    return openingBookError_;
}

bool Game::CanHint() const {
    return computer_.HasOpeningBook() && gameState_ == GameState::PlayerTurn && playerMayMove_ &&
           !MakingMove() && !hintWanted_;
}

void Game::RequestHint() {
    if (!CanHint()) return;
    SetFameState(FameState::Barred);
    if (hintColumn_ != 0) {  // known already: it blinks again
        StartBlink();
        return;
    }
    hintWanted_ = true;
    StartAdvice();
}

// Starts what the side to move is waiting for, the hint before the analysis, unless the solver
// is still busy with the one before.
void Game::StartAdvice() {
    if (advice_.Busy()) return;
    const CellCode mover = twoPlayers_ ? MoverCode() : CellCode::Player;
    const GamePosition position = board_.Position();
    if (hintWanted_) {
        // The computer player is asked as if the side to move were the computer.
        adviceKind_ = Advice::Hint;
        advice_.Start({mover == CellCode::Player ? WithSidesExchanged(position) : position,
                       StrengthOfLevel(kPerfectLevel), strategy_, false, Question::Hint});
    } else if (OutcomesWanted()) {
        adviceKind_ = Advice::Outcomes;
        advice_.Start({mover == CellCode::Computer ? WithSidesExchanged(position) : position,
                       StrengthOfLevel(kPerfectLevel), strategy_, false, Question::Outcomes});
    } else {
        return;
    }
    window_.StartTimer(Timer::Advice, kAdvicePollMs);
}

void Game::OnAdviceTimer() {
    if (!advice_.Busy()) {
        window_.StopTimer(Timer::Advice);
        return;
    }
    if (!advice_.Finished()) return;
    window_.StopTimer(Timer::Advice);
    const MoveResult answer = advice_.TakeResult();
    switch (adviceKind_) {
        case Advice::Hint:
            hintWanted_ = false;
            hintColumn_ = answer.column;
            window_.SetText(Control::MessageLine, HintMessage(hintColumn_));
            StartBlink();
            break;
        case Advice::Outcomes:
            analysisHistory_.RecordPosition(board_.DiscCount(), answer.exactReplies);
            if (window_.IsAnalysisDown())
                analysisHistory_.ShowPosition(board_.DiscCount(), window_);
            break;
    }
    StartAdvice();
}

// The position is about to change, or the game to end: what the solver works out for it is of no
// use, and the blink stops.
void Game::CancelAdvice() {
    advice_.Stop();
    window_.StopTimer(Timer::Advice);
    hintWanted_ = false;
    EndBlink(false);
    hintColumn_ = 0;
}

// The pointer's marker, if drawn, gives way to the blink.
void Game::StartBlink() {
    if (hoverColumn_ != -1 && !Blinking() &&
        board_.CellCodeOf(hoverColumn_, hoverRow_) == CellCode::Empty) {
        window_.DrawCell(hoverColumn_, hoverRow_, CellCode::Empty);
    }
    blinkPhase_ = 0;
    DrawHintMarker(true);
    window_.StartTimer(Timer::Blink, kBlinkMs);
}

void Game::OnBlinkTimer() {
    if (!Blinking()) {
        window_.StopTimer(Timer::Blink);
        return;
    }
    if (++blinkPhase_ < kBlinkPhases) {
        DrawHintMarker(blinkPhase_ % 2 == 0);
        return;
    }
    EndBlink(true);
}

void Game::DrawHintMarker(bool on) {
    const int row = board_.ColumnFillOf(hintColumn_) + 1;
    window_.DrawCell(hintColumn_, row, on ? CellCode::Hover : CellCode::Empty);
}

// Erases the hint's marker; the pointer's comes back where it points, if asked.
void Game::EndBlink(bool restorePointerMarker) {
    if (!Blinking()) return;
    window_.StopTimer(Timer::Blink);
    DrawHintMarker(false);
    blinkPhase_ = -1;
    if (restorePointerMarker) DrawPointerMarker();
}

}  // namespace game
