#include "engine/engine.h"
#include "engine/exact_position.h"

namespace engine {

namespace {

// A long solve steps the bar at most this many times, as the search steps it at most once for
// each of the 49 pairs of columns at plies 1 and 2. With the strategy's steps (at most 7) before
// them, the bar is never full before the column is known; Finish fills the rest.
constexpr int kMostSolveSteps = 49;

}  // namespace

solver::Solver& Engine::ExactSolver() {
    if (!solver_) {
        solver_ = std::make_unique<solver::Solver>(solver::Solver::kDefaultTableMegabytes,
                                                   openingBook_ ? &*openingBook_ : nullptr);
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

    // Perfect 2. The exact value of every column.
    const solver::Solution solution =
        ExactSolver().Solve(ExactPositionOf(position_, kComputerSide), solver::Precision::Exact);
    exactScore_ = solution.score;
    pliesEntered_ = solution.nodes;

    // Perfect 3. Of the columns of the best value, those the strategy scores highest, and of
    // those the tick count's.
    for (int c = 1; c <= kColumns; ++c) {
        if (solution.columns[c - 1] != solution.score) scores[c] = 0;
    }
    search_.bestColumn = BreakTie(scores, ticks);
    search_.plyBound[1] = 0;  // Finish overrides the column only after an immediate win found

    // Perfect 4. With the analysis on, the exact outcome of each reply of the player.
    if (window_.IsAnalysisDown()) SolveReplies(search_.bestColumn);
}

void Engine::SolveReplies(int column) {
    solver::Position position = ExactPositionOf(position_, kComputerSide);
    // The disc ends the game: there is no reply.
    if (position.IsWinningMove(column - 1)) return;
    position.Play(column - 1);
    if (position.Moves() == solver::kCells) return;
    const solver::Solution replies = ExactSolver().Solve(position, solver::Precision::Exact);
    pliesEntered_ += replies.nodes;
    for (int c = 1; c <= kColumns; ++c) {
        const std::optional<int> score = replies.columns[c - 1];
        exactReplyScores_[c - 1] = score;
        if (score) exactReplies_[c - 1] = ExactOutcomeOf(*score, position.Moves());
    }
}

}  // namespace engine
