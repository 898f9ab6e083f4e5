#include "game/game.h"

namespace game {

void Game::ClearAnalysisLabels() {
    for (int column = 1; column <= engine::kColumns; ++column) {
        window_.SetAnalysisLabelText(column, "  ");
    }
}

void Game::OnAnalysisToggled(bool down) {
    window_.SetAnalysisLabelsVisible(down);
    // Between two players the labels show the position on the board, worked out now if need be.
    if (OutcomesWanted()) ShowOutcomes();
}

}  // namespace game
