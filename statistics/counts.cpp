/*
 * Turns a finished game into one more in a single saturating counter, and a level's counters into
 * a win percentage.
 */
#include "statistics/counts.h"

#include <limits>

namespace statistics {

namespace {

void CountOne(std::uint32_t& count) {
    if (count < std::numeric_limits<std::uint32_t>::max()) ++count;
}

}  // namespace

void CountGame(Counts& counts, const game::FinishedGame& game) {
    using game::Outcome;
    TwoPlayersCounts& two = counts.twoPlayers;
    switch (game.outcome) {
        case Outcome::BlueWon:
            return CountOne(two.blueWon);
        case Outcome::RedWon:
            return CountOne(two.redWon);
        case Outcome::TwoPlayersDrawn:
            return CountOne(two.drawn);
        default:
            break;
    }
    // Two-player games have returned already, so their level is never looked at; for the rest this
    // keeps the index within 0..8.
    if (game.level < 1 || game.level > kLevels) return;
    LevelCounts& level = counts.levels[game.level - 1];
    switch (game.outcome) {
        case Outcome::Won:
            return CountOne(level.won);
        case Outcome::Lost:
            return CountOne(level.lost);
        case Outcome::Drawn:
            return CountOne(level.drawn);
        case Outcome::Abandoned:
            return CountOne(level.abandoned);
        default:
            return;
    }
}

std::optional<int> WonPercent(const LevelCounts& level) {
    // Summed in 64 bits, since four large counters can overflow 32.
    const std::uint64_t games =
        std::uint64_t{level.won} + level.lost + level.drawn + level.abandoned;
    if (games == 0) return std::nullopt;
    // Adding half the divisor rounds halves up: 1 won of 8 is 12.5%, and (200 + 8) / 16 gives 13.
    return static_cast<int>((std::uint64_t{level.won} * 200 + games) / (2 * games));
}

}  // namespace statistics
