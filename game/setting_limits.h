#pragma once

#include "engine/exact_outcome.h"

namespace game {

// The player's settings and what they may be: the level, from a look-ahead of 3 plies up to
// perfect play, and the strategy, one of eight.
inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = engine::kPerfectLevel;
inline constexpr int kHighestStrategy = 7;

}  // namespace game
