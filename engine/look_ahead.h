#pragma once

#include "engine/move_request.h"
#include "engine/search_control.h"
#include "engine/search_position.h"
#include "engine/search_tables.h"
#include "engine/strategy_move.h"
#include "engine/tick_clock.h"
#include "engine/tree_walk.h"

namespace engine {

// The computer of levels 1..8: a fail-hard alpha-beta negamax of a fixed depth below the
// strategy's column, with a memo of transpositions near the root. It holds the search's fixed
// tables and the state of one search, set up anew by every request; nothing is allocated after
// construction.
class LookAhead {
  public:
    // Builds the search's fixed tables. `walk` walks the tree; the game plays with FastWalk.
    LookAhead(const StrategyChooser& strategy, TickClock& clock, TreeWalk walk = FastWalk);

    // The column to play in the request's position, found by a search of the request's depth
    // (lowered to the free holes when it is larger). Makes exactly kProgressSteps steps: one per
    // open column for the strategy, one per finished ply 3, the rest to fill the bar. The first
    // three discs of a game are the strategy's alone. A column that completes four at once is
    // always played.
    MoveResult Play(const MoveRequest& request, SearchControl& control);

  private:
    // Sets up the search, and the result's depth and strategy's column.
    void PrepareSearch(const MoveRequest& request, ProgressSteps& progress, MoveResult& result);

    const StrategyChooser& strategy_;
    TickClock& clock_;
    const TreeWalk walk_;

    SearchPosition position_;
    SearchTables tables_;
    SearchState search_;
    AnalysisTable analyses_{};
};

}  // namespace engine
