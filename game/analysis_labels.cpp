/*
 * Blanks the label texts with two spaces, while the toggle changes only their visibility.
 */
#include "game/game.h"

namespace game {

void Game::ClearAnalysisLabels() {
    for (int column = 1; column <= engine::kColumns; ++column) {
        window_.SetAnalysisLabelText(column, "  ");
    }
}

void Game::OnAnalysisToggled(bool down) {
    window_.SetAnalysisLabelsVisible(down);
}

}  // namespace game
