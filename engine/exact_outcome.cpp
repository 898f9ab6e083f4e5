#include "engine/exact_outcome.h"

#include "engine/solver/solution.h"

namespace engine {

ExactOutcome ExactOutcomeOf(int score, int discs) {
    if (score == 0) return {ExactResult::Draw, 0};
    // The player moves first, so a game that ends after p plies holds (p + 1) / 2 of its discs,
    // whoever completes four.
    const int playerMoves = (solver::PliesToEnd(score, discs) + 1) / 2;
    return {score > 0 ? ExactResult::PlayerWins : ExactResult::ComputerWins,
            static_cast<std::uint8_t>(playerMoves)};
}

}  // namespace engine
