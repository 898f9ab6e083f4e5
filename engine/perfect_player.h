#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/move_request.h"
#include "engine/search_control.h"
#include "engine/search_position.h"
#include "engine/solver/opening_book.h"
#include "engine/solver/solver.h"
#include "engine/strategy_move.h"
#include "engine/tick_clock.h"

namespace engine {

// The helpers the game gives the exact solver on a machine of `threads` hardware threads (0 when
// unknown): all but the caller's, at most 7, as a few suffice for the slowest moves and a game
// should not take every core of a large machine.
int SolverHelpersFor(int threads);

// The computer of level 9: the exact solver's move, the quickest win, else a draw, else the
// slowest loss, from the first disc of a game on. The strategy and then the tick count choose
// among columns of the same value. The solver, its table and its helpers' threads are made at
// the first move and kept; after a move without the analysis the helpers work out the player's
// replies until the next question.
class PerfectPlayer : private solver::SolveObserver {
  public:
    PerfectPlayer(const StrategyChooser& strategy, TickClock& clock);
    ~PerfectPlayer() override;

    // Reads the opening book (see OpeningBookPlaces); returns "" or why it could not. Without
    // the book a move can take minutes.
    std::string LoadOpeningBook();
    bool HasOpeningBook() const { return book_.has_value(); }
    // Threads beside the caller's that the solver searches on, from its first move on: none by
    // default, which keeps the positions searched the same from one run to the next.
    void SetHelpers(int helpers) { helpers_ = helpers; }

    // The column to play; kProgressSteps steps, as the look-ahead makes them. With the analysis
    // on, the exact outcome of every reply of the player too; for Question::Hint, the column
    // alone. Always answers: where no column keeps the position's value, which only a book that
    // contradicts itself can cause, a best column of the solver's full answer, every column's
    // score.
    MoveResult Play(const MoveRequest& request, SearchControl& control);
    // The exact outcome of every disc of the player, who is to move in the request's position,
    // and their scores (exactReplies, exactReplyScores, exactScore in the player's view); no
    // progress steps. Given up: an empty answer.
    MoveResult Outcomes(const MoveRequest& request, SearchControl& control);

  private:
    solver::Solver& ExactSolver();
    // `position`: the computer to move, before its disc in `column`. The replies' exact scores
    // now with the analysis on; without it, worked out by the helpers in the background.
    void SolveReplies(solver::Position position, int column, bool analysis, MoveResult& result);
    // solver::SolveObserver: a long solve steps the bar.
    void OnProgress(std::uint64_t nodes) override;

    const StrategyChooser& strategy_;
    TickClock& clock_;
    std::optional<solver::OpeningBook> book_;
    std::unique_ptr<solver::Solver> solver_;
    int helpers_ = 0;
    // The steps of the move being searched, and those its solve has made so far.
    ProgressSteps* progress_ = nullptr;
    int solveSteps_ = 0;
};

}  // namespace engine
