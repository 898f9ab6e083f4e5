// Two players at one board: blue, whose discs are the player's, and red, whose are the
// computer's, take turns; the analysis shows the side to move the exact outcome of each column.

#include <initializer_list>

#include "game/game.h"
#include "text/translatable.h"

namespace game {

using namespace engine;

bool Game::CanChangeTwoPlayers() const {
    return (gameState_ == GameState::Welcome || gameState_ == GameState::Setup) && !MakingMove();
}

void Game::SetTwoPlayers(bool on) {
    if (on == twoPlayers_ || !CanChangeTwoPlayers()) return;
    twoPlayers_ = on;
    ShowTwoPlayersChoice();
    if (gameState_ != GameState::Setup) return;
    // The choice is for the next game: a finished game on the board gives way to the set-up, as
    // after "nieuw", so that it is never saved, reviewed or taken back as a game of the other
    // kind. The set-up shows the choice.
    if (lastStepResult_ == StepResult::EntryPending) {
        GameStep(GameEvent::Timer);
        return;
    }
    // The set-up shown: the next game counts for the hall of fame only against the computer.
    SetFameState(on ? FameState::Barred : FameState::Eligible);
    window_.SetText(Control::MessageLine, SetupMessage());
}

// The controls as the choice between two players and a game against the computer sets them.
void Game::ShowTwoPlayersChoice() {
    window_.NameFirstMoversByColour(twoPlayers_);
    window_.SetEnabled(Control::AnalysisButton, !twoPlayers_ || computer_.HasOpeningBook());
    window_.SetEnabled(Control::LevelDisplay, !twoPlayers_);
    window_.SetEnabled(Control::StrategyDisplay, !twoPlayers_);
    // The step buttons are first enabled by the set-up.
    if (gameState_ == GameState::Welcome) return;
    for (Control control : {Control::LevelUpButton, Control::LevelDownButton,
                            Control::StrategyUpButton, Control::StrategyDownButton}) {
        window_.SetEnabled(control, !twoPlayers_);
    }
}

// The side whose disc comes next: the colour chosen to begin when the discs on the board are
// even.
CellCode Game::MoverCode() const {
    const bool blueBegins = window_.ChosenFirstMover() == FirstMover::Player;
    const bool even = board_.DiscCount() % 2 == 0;
    return even == blueBegins ? CellCode::Player : CellCode::Computer;
}

std::string_view Game::SetupMessage() const {
    return twoPlayers_ ? KOLOMIX_TRANSLATABLE("game", "kies wie begint .. en start")
                       : KOLOMIX_TRANSLATABLE("game", "kies level/strategie .. en start");
}

std::string_view Game::TurnMessage() const {
    if (!twoPlayers_) return KOLOMIX_TRANSLATABLE("game", "... doe een zet ... ");
    return MoverCode() == CellCode::Player
               ? KOLOMIX_TRANSLATABLE("game", "... blauw is aan zet ...")
               : KOLOMIX_TRANSLATABLE("game", "... rood is aan zet ...");
}

std::string_view Game::WinMessage(CellCode winner) const {
    if (!twoPlayers_) return KOLOMIX_TRANSLATABLE("game", " ... je hebt gewonnen ... !");
    return winner == CellCode::Player ? KOLOMIX_TRANSLATABLE("game", " ... blauw wint ... !")
                                      : KOLOMIX_TRANSLATABLE("game", " ... rood wint ... !");
}

// Whether the analysis of two players waits for the solver's outcomes of the position.
bool Game::OutcomesWanted() const {
    return twoPlayers_ && computer_.HasOpeningBook() && window_.IsAnalysisDown() &&
           gameState_ == GameState::PlayerTurn && playerMayMove_;
}

// The outcomes of the position on the board into the labels, kept or still to be worked out.
void Game::ShowOutcomes() {
    if (!twoPlayers_ || !window_.IsAnalysisDown()) return;
    if (analysisHistory_.ShowPosition(board_.DiscCount(), window_)) return;
    StartAdvice();
}

}  // namespace game
