#include "engine/engine.h"

namespace engine {

// Stand-in until the look-ahead search lands: the leftmost column that is not full.
std::uint8_t Engine::SearchMove() {
    DrawProgress(pmReset);
    LoadSearchBoard();
    std::uint8_t column = 1;
    while (position_.SearchFill[column] == kRows) ++column;
    while (DrawProgress(pmStep) < 100) {
    }
    (void)clock_;
    return column;
}

void Engine::RecordAnalysis() {}

void Engine::ShowAnalysis() {}

}  // namespace engine
