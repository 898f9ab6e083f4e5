#include "engine/engine.h"

#include "engine/opening_book_location.h"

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
    perfectPlay_ = level == kPerfectLevel;
    searchDepth_ = perfectPlay_ ? 0 : static_cast<std::uint8_t>(2 * level + 1);
}

std::string Engine::LoadOpeningBook() {
    std::string error;
    openingBook_ = engine::LoadOpeningBook(error);
    if (solver_) solver_->SetBook(openingBook_ ? &*openingBook_ : nullptr);
    return error;
}

std::uint8_t Engine::DrawProgress(ProgressMode mode) {
    if (mode == ProgressMode::Reset) progressStep_ = 0;
    window_.PaintProgress(mode, progressStep_);
    if (mode == ProgressMode::Step) ++progressStep_;
    return progressStep_;
}

}  // namespace engine
