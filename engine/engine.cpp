#include "engine/engine.h"

namespace engine {

Engine::Engine(const GameSource& game, EngineWindow& window, TickClock& clock, SearchWalk walk)
    : game_(game), window_(window), clock_(clock), walk_(walk) {}

void Engine::InitEngine() {
    BuildLineTable(lineTable_);
    BuildKeyIndex(tables_);
    BuildValueTables(tables_);
}

void Engine::LoadSearchBoard() {
    position_.LoadSearchBoard(game_);
}

LineDirection Engine::FourInRow(std::uint8_t side, int column, int row) const {
    return position_.FourInRow(side, column, row);
}

void Engine::UpdateSearchDepth(std::uint8_t level) {
    searchDepth_ = static_cast<std::uint8_t>(2 * level + 1);
}

std::uint8_t Engine::DrawProgress(ProgressMode mode) {
    if (mode == ProgressMode::Reset) progressStep_ = 0;
    window_.PaintProgress(mode, progressStep_);
    if (mode == ProgressMode::Step) ++progressStep_;
    return progressStep_;
}

}  // namespace engine
