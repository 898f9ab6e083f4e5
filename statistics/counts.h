#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/game_recorder.h"

namespace statistics {

inline constexpr int kLevels = 9;  // levels 1..9

// The games against the computer at one level.
struct LevelCounts {
    std::uint32_t won = 0;
    std::uint32_t lost = 0;
    std::uint32_t drawn = 0;
    std::uint32_t abandoned = 0;

    bool operator==(const LevelCounts&) const = default;
};

// The games of two players at one board, whatever the level.
struct TwoPlayersCounts {
    std::uint32_t blueWon = 0;
    std::uint32_t redWon = 0;
    std::uint32_t drawn = 0;

    bool operator==(const TwoPlayersCounts&) const = default;
};

// Every game counted: what the statistics file holds.
struct Counts {
    std::array<LevelCounts, kLevels> levels{};  // [level - 1]
    TwoPlayersCounts twoPlayers;

    const LevelCounts& AtLevel(int level) const { return levels[level - 1]; }
    bool operator==(const Counts&) const = default;
};

// Counts `game` in: one more of its outcome, at its level against the computer. A count at its
// largest stays there; a level outside 1..9 counts nothing.
void CountGame(Counts& counts, const game::FinishedGame& game);

// The share of the games at `level` that were won, in whole percent rounded to the nearest
// (halves up), of those won, lost, drawn or abandoned; none where no game counts.
std::optional<int> WonPercent(const LevelCounts& level);

}  // namespace statistics
