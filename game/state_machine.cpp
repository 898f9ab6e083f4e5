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
                stepResult_ = 0;
                ScheduleStep(kWelcomeMs);
            } else {
                stepResult_ = 1;
                gameState_ = GameState::Setup;
                ScheduleStep(kNextStepMs);
            }
            break;
        case GameState::Setup:
            stepResult_ = SetupStep(event);
            if (stepResult_ == 1) {
                gameState_ =
                    window_.FirstMoveIndex() != 0 ? GameState::ComputerTurn : GameState::PlayerTurn;
                ScheduleStep(kFirstTurnMs);
            }
            break;
        case GameState::PlayerTurn:
            stepResult_ = PlayerStep(event);
            if (stepResult_ == 1) {
                gameState_ =
                    board_.MoveCount() == kHoles ? GameState::BoardFull : GameState::ComputerTurn;
                ScheduleStep(kNextStepMs);
            } else if (stepResult_ == 2) {
                stepResult_ = 1;
                gameState_ = GameState::Setup;
            }
            if (event == GameEvent::StartButton) {  // "nieuw": the game is abandoned
                gameState_ = GameState::Setup;
                playerMayMove_ = false;
                stepResult_ = 1;
                ScheduleStep(kNextStepMs);
            }
            break;
        case GameState::ComputerTurn:
            if (ComputerStep() == 1) {
                gameState_ =
                    board_.MoveCount() == kHoles ? GameState::BoardFull : GameState::PlayerTurn;
                stepResult_ = 1;
                ScheduleStep(kNextStepMs);
            } else {
                gameState_ = GameState::Setup;
                stepResult_ = 1;
            }
            break;
        case GameState::BoardFull:
            if (stepResult_ == 1) {
                window_.SetText(Control::MessageLine,
                                KOLOMIX_TRANSLATABLE("game", " ... einde spel ... "));
                stepResult_ = 0;
                ScheduleStep(kFirstTurnMs);
            } else {
                stepResult_ = 1;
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
    window_.SetFirstMoveIndex(0);
    welcomePending_ = false;
    return true;
}

// With the set-up pending, shows it and waits (0); otherwise "start" begins the game (1).
std::uint8_t Game::SetupStep(GameEvent event) {
    if (stepResult_ == 1) {
        board_.ClearBoard();
        for (Control control :
             {Control::LevelUpButton, Control::LevelDownButton, Control::StrategyUpButton,
              Control::StrategyDownButton, Control::FirstMoveChoice}) {
            window_.SetEnabled(control, true);
        }
        window_.SetText(Control::StartButton, KOLOMIX_TRANSLATABLE("game", "start"));
        window_.SetEnabled(Control::StartButton, true);
        window_.SetText(Control::MessageLine,
                        KOLOMIX_TRANSLATABLE("game", "kies level/strategie .. en start"));
        window_.SetText(Control::MoveNumberDisplay, "0");
        SetFameState(FameState::Eligible);
        ClearAnalysisLabels();
        board_.SetMoveCount(0);
        engine_.DrawProgress(ProgressMode::Reset);
        return 0;
    }
    if (event == GameEvent::StartButton) {
        window_.SetEnabled(Control::FirstMoveChoice, false);
        window_.SetText(Control::StartButton, KOLOMIX_TRANSLATABLE("game", "nieuw"));
        engine_.UpdateSearchDepth(level_);
        return 1;
    }
    return 0;
}

// Runs the turn's entry when it is pending, then plays a chosen column if a hole is marked:
// 1 the disc was played, 2 it won, otherwise the turn waits (the entry's 0, or the result
// unchanged).
std::uint8_t Game::PlayerStep(GameEvent event) {
    std::uint8_t result = stepResult_;
    if (stepResult_ == 1) {
        hoverColumn_ = -1;
        window_.SetText(Control::MessageLine, KOLOMIX_TRANSLATABLE("game", "... doe een zet ... "));
        window_.SetEnabled(Control::StartButton, true);
        playerMayMove_ = true;
        board_.SetMoveCount(static_cast<std::uint8_t>(board_.MoveCount() + 1));
        window_.SetEnabled(Control::TakeBackButton, true);
        window_.SetText(Control::MoveNumberDisplay, DecimalText(board_.MoveCount()).View());
        result = 0;
    }
    // A choice that arrives together with the entry finds no marked hole: it plays nothing.
    if (event == GameEvent::ColumnChosen && hoverColumn_ != -1) {
        if (window_.IsAnalysisDown()) SetFameState(FameState::Barred);
        if (!board_.PlayDisc(hoverColumn_, CellCode::Player)) return 1;
        window_.SetText(Control::MessageLine,
                        KOLOMIX_TRANSLATABLE("game", " ... je hebt gewonnen ... !"));
        if (fameState_ == FameState::Eligible) SetFameState(FameState::Winner);
        return 2;
    }
    return result;
}

// Counts the computer's move, searches it and plays it: 1 the disc was played, 2 it won.
std::uint8_t Game::ComputerStep() {
    window_.SetText(Control::MessageLine, KOLOMIX_TRANSLATABLE("game", " computer zoekt .."));
    window_.SetEnabled(Control::StartButton, false);
    ClearAnalysisLabels();
    board_.SetMoveCount(static_cast<std::uint8_t>(board_.MoveCount() + 1));
    window_.SetText(Control::MoveNumberDisplay, DecimalText(board_.MoveCount()).View());
    const int column = engine_.SearchMove();
    window_.SetEnabled(Control::StartButton, true);
    if (!board_.PlayDisc(column, CellCode::Computer)) return 1;
    SetFameState(FameState::Barred);
    window_.SetText(Control::MessageLine, KOLOMIX_TRANSLATABLE("game", " ... computer wint ... "));
    return 2;
}

}  // namespace game
