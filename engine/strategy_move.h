#pragma once

#include <array>
#include <cstdint>

#include "engine/line_table.h"
#include "engine/search_control.h"
#include "engine/search_position.h"

namespace engine {

// The score of each column 1..7 (element 0 unused); 0 for a full column.
using ColumnScores = std::array<std::uint16_t, 8>;

// The score that `strategy` (0..7) gives a disc of the computer in `column`, which is not
// full: 10000 plus the strategy's terms over the lines and empty cells of the position after
// that disc. `position` is the same on return as on entry.
std::uint16_t ScoreColumn(SearchPosition& position, const LineTable& lines, std::uint8_t strategy,
                          int column);

// The column chosen among those with the highest score: the tick count sets a countdown of
// 1..22 that walks the highest columns cyclically from column 1.
std::uint8_t BreakTie(const ColumnScores& scores, std::uint32_t ticks);

// How the computer weighs its next disc by its strategy, shared by both computer players: the
// look-ahead starts from its column, perfect play chooses by it among columns of the same value.
class StrategyChooser {
  public:
    // Builds the line table.
    StrategyChooser();

    // The score of every column of `position` that is not full (0 for a full one), one progress
    // step each. `position` is the same on return.
    ColumnScores Scores(SearchPosition& position, std::uint8_t strategy,
                        ProgressSteps& progress) const;
    const LineTable& Lines() const { return lines_; }

  private:
    LineTable lines_{};
};

}  // namespace engine
