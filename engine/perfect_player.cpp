#include "engine/perfect_player.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/exact_position.h"
#include "engine/opening_book_location.h"

namespace engine {

namespace {

// A long solve steps the bar at most this many times, as the look-ahead steps it at most once for
// each of the 49 pairs of columns at plies 1 and 2. With the strategy's steps (at most 7) before
// them, the bar is never full before the column is known; the move fills the rest.
constexpr int kMostSolveSteps = 49;

// See SolverHelpersFor.
constexpr int kMostSolverThreads = 8;

// The strategy's scores of the best columns of `answer`, the others 0; `exactScore` becomes the
// answer's score.
ColumnScores BestOfFullAnswer(const solver::Solution& answer, const ColumnScores& scores,
                              int& exactScore) {
    exactScore = answer.score;
    ColumnScores best{};
    for (const int column : answer.BestColumns())
        best[column + 1] = std::max<std::uint16_t>(scores[column + 1], 1);
    return best;
}

// Writes the outcome of every column of `answer`, a solution of a position of `discs` discs with
// the player to move, into `result`.
void RecordOutcomes(const solver::Solution& answer, int discs, MoveResult& result) {
    for (int c = 1; c <= kColumns; ++c) {
        const std::optional<int> score = answer.columns[c - 1];
        result.exactReplyScores[c - 1] = score;
        if (score) result.exactReplies[c - 1] = ExactOutcomeOf(*score, discs);
    }
}

}  // namespace

int SolverHelpersFor(int threads) {
    return std::clamp(threads, 1, kMostSolverThreads) - 1;
}

PerfectPlayer::PerfectPlayer(const StrategyChooser& strategy, TickClock& clock)
    : strategy_(strategy), clock_(clock) {}

PerfectPlayer::~PerfectPlayer() = default;

std::string PerfectPlayer::LoadOpeningBook() {
    std::string error;
    book_ = engine::LoadOpeningBook(error);
    if (solver_) solver_->SetBook(book_ ? &*book_ : nullptr);
    return error;
}

solver::Solver& PerfectPlayer::ExactSolver() {
    if (!solver_) {
        solver_ = std::make_unique<solver::Solver>(solver::kDefaultTableMegabytes,
                                                   book_ ? &*book_ : nullptr, helpers_);
        solver_->SetObserver(this);
    }
    return *solver_;
}

void PerfectPlayer::OnProgress(std::uint64_t) {
    if (progress_ != nullptr && solveSteps_ < kMostSolveSteps) {
        ++solveSteps_;
        progress_->Step();
    }
}

MoveResult PerfectPlayer::Play(const MoveRequest& request, SearchControl& control) {
    ProgressSteps progress(control);
    progress_ = &progress;
    solveSteps_ = 0;
    SearchPosition board;
    board.LoadSearchBoard(request.position);
    MoveResult result;

    // Perfect 1. The strategy's scores and its own column, as at the other levels.
    const ColumnScores scores = strategy_.Scores(board, request.strategy, progress);
    const std::uint32_t ticks = clock_.GetTickCount();
    result.strategyColumn = BreakTie(scores, ticks);

    // Perfect 2. The position's exact value.
    solver::Solver& solver = ExactSolver();
    solver.SetStopFlag(&control.StopFlag());
    const solver::Position position = ExactPositionOf(board, kComputerSide);
    const std::uint64_t nodesBefore = solver.Nodes();
    result.exactScore = solver.Score(position);

    // Perfect 3. The strategy's scores from the highest down: the first with a column that keeps
    // the exact value decides, and among its columns that keep it the tick count. The columns the
    // strategy likes less are never searched.
    ColumnScores keeping{};
    const auto keptByNone = [&keeping] {
        return std::all_of(keeping.begin(), keeping.end(), [](std::uint16_t s) { return s == 0; });
    };
    for (auto above = std::numeric_limits<std::uint16_t>::max();
         keptByNone() && !progress.StopRequested();) {
        std::uint16_t next = 0;
        for (int c = 1; c <= kColumns; ++c) {
            if (scores[c] < above) next = std::max(next, scores[c]);
        }
        // Every open column has been asked.
        if (next == 0) break;
        for (int c = 1; c <= kColumns; ++c) {
            if (scores[c] == next && solver.KeepsScore(position, c - 1, result.exactScore)) {
                keeping[c] = next;
            }
        }
        above = next;
    }
    // Perfect 3a. No column keeps the value, which only a book that contradicts itself or a
    // fault can cause: the best columns of the full answer, every column's score, decide, and
    // the strategy and the tick count among them. Not once the move is given up.
    if (keptByNone() && !progress.StopRequested())
        keeping = BestOfFullAnswer(solver.Solve(position, solver::Precision::Exact), scores,
                                   result.exactScore);
    result.column = BreakTie(keeping, ticks);
    result.positionsSearched = solver.Nodes() - nodesBefore;

    // Perfect 4. The player's replies: with the analysis on, the exact outcome of each. Without
    // it, the solver's helpers work them out while the player thinks, which most often leaves
    // the next move's score in the table. A hint is the column alone.
    if (!progress.StopRequested() && request.question == Question::Move)
        SolveReplies(position, result.column, request.analysis, result);
    solver.SetStopFlag(nullptr);
    progress_ = nullptr;
    // Given up: the answer is not used, and the bar is not filled.
    if (progress.StopRequested()) return {};

    // Fill the bar.
    result.stepsBeforeFinish = static_cast<std::uint8_t>(progress.Made());
    while (progress.Made() < kProgressSteps)
        progress.Step();
    return result;
}

void PerfectPlayer::SolveReplies(solver::Position position, int column, bool analysis,
                                 MoveResult& result) {
    // The disc ends the game: there is no reply.
    if (IsWinningMove(position, column - 1)) return;
    position.Play(column - 1);
    if (position.Discs() == solver::kCells) return;
    if (!analysis) return ExactSolver().Ponder(position);
    const solver::Solution replies = ExactSolver().Solve(position, solver::Precision::Exact);
    result.positionsSearched += replies.nodes;
    RecordOutcomes(replies, position.Discs(), result);
}

MoveResult PerfectPlayer::Outcomes(const MoveRequest& request, SearchControl& control) {
    SearchPosition board;
    board.LoadSearchBoard(request.position);
    const solver::Position position = ExactPositionOf(board, kPlayerSide);
    solver::Solver& solver = ExactSolver();
    solver.SetStopFlag(&control.StopFlag());
    const solver::Solution answer = solver.Solve(position, solver::Precision::Exact);
    solver.SetStopFlag(nullptr);
    if (control.StopRequested()) return {};
    MoveResult result;
    result.exactScore = answer.score;
    result.positionsSearched = answer.nodes;
    RecordOutcomes(answer, position.Discs(), result);
    return result;
}

}  // namespace engine
