#include <initializer_list>

#include "game/decimal_text.h"
#include "game/game.h"

namespace game {

using namespace engine;

namespace {

constexpr int kWelcomeMs = 1000;
constexpr int kFirstTurnMs = 100;  // before the first turn, and from the end message to the set-up
constexpr int kNextStepMs = 10;    // between turns, after "nieuw", after a take-back

}  // namespace

void Game::GameStep(TGameEvent event) {
    // A pending step is cancelled whatever called us; a state that wants one re-arms it.
    window_.StopTimer(Timer::Timer1);
    switch (gameState_) {
        case gsWelcome:
            if (WelcomeStep()) {
                stepResult_ = 0;
                ScheduleStep(kWelcomeMs);
            } else {
                stepResult_ = 1;
                gameState_ = gsSetup;
                ScheduleStep(kNextStepMs);
            }
            break;
        case gsSetup:
            stepResult_ = SetupStep(event);
            if (stepResult_ == 1) {
                gameState_ = window_.FirstMoveIndex() != 0 ? gsComputerTurn : gsPlayerTurn;
                ScheduleStep(kFirstTurnMs);
            }
            break;
        case gsPlayerTurn:
            stepResult_ = PlayerStep(event);
            if (stepResult_ == 1) {
                gameState_ = board_.MoveCount() == kHoles ? gsBoardFull : gsComputerTurn;
                ScheduleStep(kNextStepMs);
            } else if (stepResult_ == 2) {
                stepResult_ = 1;
                gameState_ = gsSetup;
            }
            if (event == evStartButton) {  // "nieuw": the game is abandoned
                gameState_ = gsSetup;
                playerMayMove_ = false;
                stepResult_ = 1;
                ScheduleStep(kNextStepMs);
            }
            break;
        case gsComputerTurn:
            if (ComputerStep() == 1) {
                gameState_ = board_.MoveCount() == kHoles ? gsBoardFull : gsPlayerTurn;
                stepResult_ = 1;
                ScheduleStep(kNextStepMs);
            } else {
                gameState_ = gsSetup;
                stepResult_ = 1;
            }
            break;
        case gsBoardFull:
            if (stepResult_ == 1) {
                window_.SetText(Control::msg, " ... einde spel ... ");
                stepResult_ = 0;
                ScheduleStep(kFirstTurnMs);
            } else {
                stepResult_ = 1;
                gameState_ = gsSetup;
            }
            break;
    }
}

// Shows the welcome once per run; true when it was shown by this call.
bool Game::WelcomeStep() {
    if (!welcomePending_) return false;
    window_.SetText(Control::msg, "... welkom bij KOLOMIX ...");
    level_ = 2;
    window_.SetText(Control::level, "2");
    SetLevelHint();
    SetStrategyHint();
    window_.SetFirstMoveIndex(0);
    welcomePending_ = false;
    return true;
}

// With the set-up pending, shows it and waits (0); otherwise "start" begins the game (1).
std::uint8_t Game::SetupStep(TGameEvent event) {
    if (stepResult_ == 1) {
        board_.ClearBoard();
        for (Control control : {Control::UpBtn, Control::DownBtn, Control::StratUp,
                                Control::StratDown, Control::beginkeuze}) {
            window_.SetEnabled(control, true);
        }
        window_.SetText(Control::startBtn, "start");
        window_.SetEnabled(Control::startBtn, true);
        window_.SetText(Control::msg, "kies level/strategie .. en start");
        window_.SetText(Control::ZetDisplay, "0");
        SetFameState(hfEligible);
        ClearAnalysisLabels();
        board_.SetMoveCount(0);
        engine_.DrawProgress(pmReset);
        return 0;
    }
    if (event == evStartButton) {
        window_.SetEnabled(Control::beginkeuze, false);
        window_.SetText(Control::startBtn, "nieuw");
        engine_.UpdateSearchDepth(level_);
        return 1;
    }
    return 0;
}

// Runs the turn's entry when it is pending, then plays a chosen column if a hole is marked:
// 1 the disc was played, 2 it won, otherwise the turn waits (the entry's 0, or the result
// unchanged).
std::uint8_t Game::PlayerStep(TGameEvent event) {
    std::uint8_t result = stepResult_;
    if (stepResult_ == 1) {
        hoverCol_ = -1;
        window_.SetText(Control::msg, "... doe een zet ... ");
        window_.SetEnabled(Control::startBtn, true);
        playerMayMove_ = true;
        board_.SetMoveCount(static_cast<std::uint8_t>(board_.MoveCount() + 1));
        window_.SetEnabled(Control::TerugBtn, true);
        window_.SetText(Control::ZetDisplay, DecimalText(board_.MoveCount()).View());
        result = 0;
    }
    // A choice that arrives together with the entry finds no marked hole: it plays nothing.
    if (event == evColumnChosen && hoverCol_ != -1) {
        if (window_.IsAnalysisDown()) SetFameState(hfBarred);
        if (!board_.PlayDisc(hoverCol_, ccPlayer)) return 1;
        window_.SetText(Control::msg, " ... je hebt gewonnen ... !");
        if (fameState_ == hfEligible) SetFameState(hfWinner);
        return 2;
    }
    return result;
}

// Counts the computer's move, searches it and plays it: 1 the disc was played, 2 it won.
std::uint8_t Game::ComputerStep() {
    window_.SetText(Control::msg, " computer zoekt ..");
    window_.SetEnabled(Control::startBtn, false);
    ClearAnalysisLabels();
    board_.SetMoveCount(static_cast<std::uint8_t>(board_.MoveCount() + 1));
    window_.SetText(Control::ZetDisplay, DecimalText(board_.MoveCount()).View());
    const int column = engine_.SearchMove();
    window_.SetEnabled(Control::startBtn, true);
    if (!board_.PlayDisc(column, ccComputer)) return 1;
    SetFameState(hfBarred);
    window_.SetText(Control::msg, " ... computer wint ... ");
    return 2;
}

}  // namespace game
