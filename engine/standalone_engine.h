#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/computer_player.h"
#include "engine/game_position.h"
#include "engine/move_request.h"
#include "engine/search_control.h"
#include "engine/tick_clock.h"
#include "engine/tree_walk.h"

namespace engine {

// A control without a screen: the steps are counted, not shown, and the search never stops.
class QuietControl : public SearchControl {
  public:
    void OnProgressStep(int stepsMade) override { stepsMade_ = stepsMade; }
    int StepsMade() const { return stepsMade_; }
    void Reset() { stepsMade_ = 0; }

  private:
    int stepsMade_ = 0;
};

// A tick count that stands still where it is set.
class SetTickClock : public TickClock {
  public:
    std::uint32_t ticks = 0;
    std::uint32_t GetTickCount() override { return ticks; }
};

// One search of the computer's move outside the game, as kolomix-engine, the tests and the
// benchmarks ask for it: a position in column notation (see ParseColumns) and the settings that
// decide the search.
struct SearchRequest {
    std::string position;
    std::uint8_t depth = 5;  // level 2
    std::uint8_t strategy = 0;
    std::uint32_t ticks = 0;  // the tick count the search reads
    bool analysis = false;
    bool perfect = false;  // level 9: the exact solver's move, whatever the depth
};

// Reads `columns` as a position in which the computer is to move. Returns "" or what makes it
// unplayable: a full board, four in a row already on it, or what ParseColumns finds.
std::string ComputerTurnOf(std::string_view columns, GamePosition& position);

// The computer player outside the game, for the command-line tool, the tests and the
// benchmarks: a set clock and a quiet control.
class StandaloneEngine {
  public:
    SetTickClock clock;
    QuietControl control;  // the last search's steps
    ComputerPlayer player;

    explicit StandaloneEngine(TreeWalk walk = FastWalk) : player(clock, walk) {}
    StandaloneEngine(const StandaloneEngine&) = delete;
    StandaloneEngine& operator=(const StandaloneEngine&) = delete;

    // The computer's move in `request`, into `result`. Returns "" or what makes the position
    // unplayable, leaving `result` as it was.
    std::string Search(const SearchRequest& request, MoveResult& result);

    // Reads the opening book of level 9 the first time it is called; returns "" or, that first
    // time, why it could not (level 9 then solves without it, correct but slow).
    std::string LoadBookOnce();

  private:
    bool bookTried_ = false;
};

}  // namespace engine
