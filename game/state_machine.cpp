#include <initializer_list>

#include "game/decimal_text.h"
#include "game/game.h"
#include "text/translatable.h"

namespace game {

using namespace engine;

namespace {

constexpr int kWelcomeMs = 1000;
constexpr int kFirstTurnMs = 100;  // before the first turn, and from the end message to the set-up
constexpr int kNextStepMs = 10;    // between turns, after "nieuw", after a take-back

}  // namespace

void Game::GameStep(GameEvent event) {
    // A pending step is cancelled whatever called us; a state that wants one re-arms it.
    window_.StopTimer(Timer::Step);
    switch (gameState_) {
        case GameState::Welcome:
            if (WelcomeStep()) {
                lastStepResult_ = StepResult::Waiting;
                ScheduleStep(kWelcomeMs);
            } else {
                lastStepResult_ = StepResult::EntryPending;
                gameState_ = GameState::Setup;
                ScheduleStep(kNextStepMs);
            }
            break;
        case GameState::Setup:
            lastStepResult_ = SetupStep(event);
            if (lastStepResult_ == StepResult::EntryPending) {
                // Between two players every turn is a player's, whichever colour begins.
                gameState_ = !twoPlayers_ && window_.ChosenFirstMover() == FirstMover::Computer
                                 ? GameState::ComputerTurn
                                 : GameState::PlayerTurn;
                ScheduleStep(kFirstTurnMs);
            }
            break;
        case GameState::PlayerTurn:
            lastStepResult_ = PlayerStep(event);
            if (lastStepResult_ == StepResult::EntryPending) {
                gameState_ = board_.MoveCount() == kHoles ? GameState::BoardFull
                             : twoPlayers_                ? GameState::PlayerTurn
                                                          : GameState::ComputerTurn;
                ScheduleStep(kNextStepMs);
            } else if (lastStepResult_ == StepResult::Won) {
                lastStepResult_ = StepResult::EntryPending;
                gameState_ = GameState::Setup;
            }
            if (event == GameEvent::StartButton) {  // "nieuw": the game is abandoned
                if (!twoPlayers_ && board_.DiscCount() > 0) RecordOutcome(Outcome::Abandoned);
                CancelAdvice();
                gameState_ = GameState::Setup;
                playerMayMove_ = false;
                lastStepResult_ = StepResult::EntryPending;
                ScheduleStep(kNextStepMs);
            }
            break;
        case GameState::ComputerTurn:
            // The turn's entry starts the search; the bar's timer and the end of the drop take it
            // on from there (OnProgressTimer, EndComputerMove).
            if (lastStepResult_ == StepResult::EntryPending) {
                lastStepResult_ = StepResult::Waiting;
                BeginComputerMove();
            }
            break;
        case GameState::BoardFull:
            if (lastStepResult_ == StepResult::EntryPending) {
                RecordOutcome(twoPlayers_ ? Outcome::TwoPlayersDrawn : Outcome::Drawn);
                window_.SetText(Control::MessageLine,
                                KOLOMIX_TRANSLATABLE("game", " ... einde spel ... "));
                lastStepResult_ = StepResult::Waiting;
                ScheduleStep(kFirstTurnMs);
            } else {
                lastStepResult_ = StepResult::EntryPending;
                gameState_ = GameState::Setup;
            }
            break;
    }
}

// Shows the welcome once per run; true when it was shown by this call.
bool Game::WelcomeStep() {
    if (!welcomePending_) return false;
    window_.SetText(Control::MessageLine,
                    KOLOMIX_TRANSLATABLE("game", "... welkom bij KOLOMIX ..."));
    level_ = 2;
    window_.SetText(Control::LevelDisplay, "2");
    SetLevelHint();
    SetStrategyHint();
    window_.SetFirstMover(FirstMover::Player);
    welcomePending_ = false;
    return true;
}

// With the set-up pending, shows it and waits; otherwise "start" begins the game, whose first
// turn has its entry pending.
StepResult Game::SetupStep(GameEvent event) {
    if (lastStepResult_ == StepResult::EntryPending) {
        ShowSetUp();
        return StepResult::Waiting;
    }
    if (event == GameEvent::StartButton) {
        ShowGameBegun();
        return StepResult::EntryPending;
    }
    return StepResult::Waiting;
}

// The set-up between games: an empty board and the settings free.
void Game::ShowSetUp() {
    CancelAdvice();
    board_.ClearBoard();
    for (Control control : {Control::LevelUpButton, Control::LevelDownButton,
                            Control::StrategyUpButton, Control::StrategyDownButton}) {
        window_.SetEnabled(control, !twoPlayers_);
    }
    window_.SetEnabled(Control::FirstMoveChoice, true);
    window_.SetText(Control::StartButton, KOLOMIX_TRANSLATABLE("game", "start"));
    window_.SetEnabled(Control::StartButton, true);
    window_.SetText(Control::MessageLine, SetupMessage());
    window_.SetText(Control::MoveNumberDisplay, "0");
    SetFameState(twoPlayers_ ? FameState::Barred : FameState::Eligible);
    ClearAnalysisLabels();
    analysisHistory_.ForgetPositionsAfter(-1);
    board_.SetMoveCount(0);
    discsToRedo_ = 0;
    DrawProgress(ProgressMode::Reset);
}

// A game has begun: who begins is fixed, and "start" has become "nieuw".
void Game::ShowGameBegun() {
    outcomeRecorded_ = false;
    window_.SetEnabled(Control::FirstMoveChoice, false);
    window_.SetText(Control::StartButton, KOLOMIX_TRANSLATABLE("game", "nieuw"));
}

// Runs the turn's entry when it is pending, then plays a chosen column if a hole is marked:
// EntryPending when the disc was played (the next turn's entry is pending), Won when it won,
// otherwise Waiting.
StepResult Game::PlayerStep(GameEvent event) {
    StepResult result = lastStepResult_;
    if (lastStepResult_ == StepResult::EntryPending) {
        hoverColumn_ = -1;
        window_.SetText(Control::MessageLine, TurnMessage());
        window_.SetEnabled(Control::StartButton, true);
        playerMayMove_ = true;
        // The pointer may rest on the board already: it marks its column without a move.
        if (const auto pointer = window_.PointerOnBoard()) OnBoardHover(pointer->x, pointer->y);
        board_.SetMoveCount(static_cast<std::uint8_t>(board_.MoveCount() + 1));
        window_.SetEnabled(Control::TakeBackButton, true);
        window_.SetText(Control::MoveNumberDisplay, DecimalText(board_.MoveCount()).View());
        ShowOutcomes();
        result = StepResult::Waiting;
    }
    // A choice that arrives together with the entry finds no marked hole: it plays nothing.
    if (event == GameEvent::ColumnChosen && hoverColumn_ != -1) {
        if (window_.IsAnalysisDown()) SetFameState(FameState::Barred);
        CancelAdvice();
        discsToRedo_ = 0;   // a new disc: what was taken back is gone for good
        if (twoPlayers_) {  // the labels were the outcomes of the position before it
            ClearAnalysisLabels();
            analysisHistory_.ForgetPositionsAfter(board_.DiscCount());
        }
        const CellCode code = twoPlayers_ ? MoverCode() : CellCode::Player;
        if (!board_.PlayDisc(hoverColumn_, code, Board::Drawn::AtOnce))
            return StepResult::EntryPending;
        window_.SetText(Control::MessageLine, WinMessage(code));
        RecordWin(code);
        if (fameState_ == FameState::Eligible) SetFameState(FameState::Winner);
        return StepResult::Won;
    }
    return result;
}

}  // namespace game
