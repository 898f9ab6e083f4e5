#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

#include "engine/engine.h"
#include "engine/exact_position.h"

namespace engine {

namespace {

// A long solve steps the bar at most this many times, as the search steps it at most once for
// each of the 49 pairs of columns at plies 1 and 2. With the strategy's steps (at most 7) before
// them, the bar is never full before the column is known; Finish fills the rest.
constexpr int kMostSolveSteps = 49;

// See SolverHelpersFor.
constexpr int kMostSolverThreads = 8;

}  // namespace

int SolverHelpersFor(int threads) {
    return std::clamp(threads, 1, kMostSolverThreads) - 1;
}

solver::Solver& Engine::ExactSolver() {
    if (!solver_) {
        solver_ = std::make_unique<solver::Solver>(solver::Solver::kDefaultTableMegabytes,
                                                   openingBook_ ? &*openingBook_ : nullptr,
                                                   solverHelpers_);
        solver_->SetObserver(this);
    }
    return *solver_;
}

void Engine::OnProgress(std::uint64_t) {
    if (solveSteps_ < kMostSolveSteps) {
        ++solveSteps_;
        DrawProgress(ProgressMode::Step);
    } else {
        window_.KeepPainted();
    }
}

// Level 9, from the first disc of a game on. The strategy and the tick count only choose among
// columns of the same exact value.
void Engine::PerfectMove() {
    DrawProgress(ProgressMode::Reset);
    LoadSearchBoard();
    analysisTable_ = AnalysisTable{};
    solveSteps_ = 0;

    // Perfect 1. The strategy's scores and its own column, as at the other levels.
    ColumnScores scores = StrategyScores();
    const std::uint32_t ticks = clock_.GetTickCount();
    strategyColumn_ = BreakTie(scores, ticks);

    // Perfect 2. The position's exact value.
    solver::Solver& solver = ExactSolver();
    const solver::Position position = ExactPositionOf(position_, kComputerSide);
    const std::uint64_t nodesBefore = solver.Nodes();
    exactScore_ = solver.Score(position);

    // Perfect 3. The strategy's scores from the highest down: the first with a column that keeps
    // the exact value decides, and among its columns that keep it the tick count. The columns the
    // strategy likes less are never searched.
    ColumnScores keeping{};
    const auto keptByNone = [&keeping] {
        return std::all_of(keeping.begin(), keeping.end(), [](std::uint16_t s) { return s == 0; });
    };
    for (auto above = std::numeric_limits<std::uint16_t>::max(); keptByNone();) {
        std::uint16_t next = 0;
        for (int c = 1; c <= kColumns; ++c) {
            if (scores[c] < above) next = std::max(next, scores[c]);
        }
        // Some column keeps the value, and the strategy scores every open column above 0.
        assert(next > 0);
        for (int c = 1; c <= kColumns; ++c) {
            if (scores[c] == next && solver.KeepsScore(position, c - 1, exactScore_)) {
                keeping[c] = next;
            }
        }
        above = next;
    }
    search_.bestColumn = BreakTie(keeping, ticks);
    pliesEntered_ = solver.Nodes() - nodesBefore;
    search_.plyBound[1] = 0;  // Finish overrides the column only after an immediate win found

    // Perfect 4. The player's replies: with the analysis on, the exact outcome of each. Without
    // it, the solver's helpers work them out while the player thinks, which most often leaves
    // the next move's score in the table.
    SolveReplies(position, search_.bestColumn);
}

void Engine::SolveReplies(solver::Position position, int column) {
    // The disc ends the game: there is no reply.
    if (position.IsWinningMove(column - 1)) return;
    position.Play(column - 1);
    if (position.Discs() == solver::kCells) return;
    if (!window_.IsAnalysisDown()) return ExactSolver().Ponder(position);
    const solver::Solution replies = ExactSolver().Solve(position, solver::Precision::Exact);
    pliesEntered_ += replies.nodes;
    for (int c = 1; c <= kColumns; ++c) {
        const std::optional<int> score = replies.columns[c - 1];
        exactReplyScores_[c - 1] = score;
        if (score) exactReplies_[c - 1] = ExactOutcomeOf(*score, position.Discs());
    }
}

}  // namespace engine
