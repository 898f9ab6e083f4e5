#pragma once

#include <string>

#include "engine/look_ahead.h"
#include "engine/move_request.h"
#include "engine/perfect_player.h"
#include "engine/search_control.h"
#include "engine/strategy_move.h"
#include "engine/tick_clock.h"
#include "engine/tree_walk.h"

namespace engine {

// The computer player: the look-ahead of levels 1..8 and the perfect play of level 9 behind one
// request. The two share nothing but the strategy chooser.
class ComputerPlayer {
  public:
    // `clock` is the tick count the strategy's ties are broken by; `walk` the look-ahead's walk.
    explicit ComputerPlayer(TickClock& clock, TreeWalk walk = FastWalk)
        : lookAhead_(strategy_, clock, walk), perfectPlayer_(strategy_, clock) {}

    // The computer's move in the request's position, by the request's strength, or the hint or
    // the outcomes the request asks for. The request may come from any thread, one at a time.
    MoveResult Play(const MoveRequest& request, SearchControl& control) {
        switch (request.question) {
            case Question::Move:
                break;
            case Question::Hint:
                return perfectPlayer_.Play(request, control);
            case Question::Outcomes:
                return perfectPlayer_.Outcomes(request, control);
        }
        return request.strength.perfect ? perfectPlayer_.Play(request, control)
                                        : lookAhead_.Play(request, control);
    }

    // Perfect play needs the opening book: see PerfectPlayer.
    std::string LoadOpeningBook() { return perfectPlayer_.LoadOpeningBook(); }
    bool HasOpeningBook() const { return perfectPlayer_.HasOpeningBook(); }
    void SetSolverHelpers(int helpers) { perfectPlayer_.SetHelpers(helpers); }

  private:
    StrategyChooser strategy_;
    LookAhead lookAhead_;
    PerfectPlayer perfectPlayer_;
};

}  // namespace engine
