#pragma once

#include <array>
#include <cstdint>

#include "engine/cell_code.h"

namespace engine {

// The level at which the computer plays perfectly: its column comes from the exact solver, not
// from the look-ahead search.
inline constexpr int kPerfectLevel = 9;

// How the game ends after the player's disc in one column, under perfect play on both sides.
enum class ExactResult : std::uint8_t {
    None,  // nothing recorded: the analysis was off, or the column is full
    PlayerWins,
    Draw,
    ComputerWins,
};

// The exact outcome of the player's disc in one column.
struct ExactOutcome {
    ExactResult result = ExactResult::None;
    // The player's own discs until the game ends, this one counting as the first (1..21); 0 for
    // a draw or nothing recorded.
    std::uint8_t playerMoves = 0;
    friend bool operator==(const ExactOutcome&, const ExactOutcome&) = default;
};

// One outcome per column 1..7 (element c - 1).
using ExactRecord = std::array<ExactOutcome, kColumns>;

// The outcome of a player's disc whose exact score, in the player's view, is `score`, played in
// a position of `discs` discs (see solver::Solution for the scores).
ExactOutcome ExactOutcomeOf(int score, int discs);

}  // namespace engine
