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

solver::Position ExactPositionOf(const SearchPosition& position, std::uint8_t side) {
    solver::Bitboard own = 0;
    solver::Bitboard all = 0;
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= position.searchFill[c]; ++r) {
            const solver::Bitboard cell = solver::cells::BottomOf(c - 1) << (r - 1);
            all |= cell;
            if (position.searchBoard[SearchPosition::Index(c, r)] == side) own |= cell;
        }
    }
    return solver::Position(own, all);
}

}  // namespace engine
