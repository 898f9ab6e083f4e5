// The bounds known without a search, against the outcome by a plain search on positions of
// random games near their end, where follow-up and the threats it gives decide most often.

#include "engine/solver/threat_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <unordered_map>

namespace solver {
namespace {

// 1, 0 or −1: who wins `position` under perfect play, by a search that knows nothing but the
// rules. `known` keeps the outcomes of the positions met, by key.
int Outcome(const Position& position, std::unordered_map<Bitboard, int>& known) {
    if (CanWinNext(position)) return 1;
    if (position.Discs() == kCells) return 0;
    if (const auto found = known.find(position.Key()); found != known.end()) return found->second;
    int best = -1;
    for (int column = 0; column < kWidth && best < 1; ++column) {
        if (!position.CanPlay(column)) continue;
        Position child = position;
        child.Play(column);
        best = std::max(best, -Outcome(child, known));
    }
    known.emplace(position.Key(), best);
    return best;
}

// A random game of `discs` discs that nobody has won, whose side to move cannot win at once;
// none when the game took another turn.
std::optional<Position> RandomPosition(std::mt19937& random, int discs) {
    Position position;
    while (position.Discs() < discs) {
        const int column = std::uniform_int_distribution<int>(0, kWidth - 1)(random);
        if (!position.CanPlay(column)) continue;
        if (IsWinningMove(position, column)) return std::nullopt;
        position.Play(column);
    }
    if (CanWinNext(position)) return std::nullopt;
    return position;
}

TEST(ThreatBoundsTest, TheBoundsHoldTheOutcome) {
    std::mt19937 random(27);
    int wins = 0;
    int losses = 0;
    int tested = 0;
    while (tested < 3000) {
        const auto position = RandomPosition(random, 30 + tested % 9);
        if (!position) continue;
        ++tested;
        Bounds bounds;
        NarrowByThreats(*position, OpponentThreats(*position), bounds);
        std::unordered_map<Bitboard, int> known;
        const int outcome = Outcome(*position, known);
        EXPECT_LE(std::min(bounds.lower, 1), outcome) << tested;
        EXPECT_GE(std::max(bounds.upper, -1), outcome) << tested;
        wins += bounds.lower >= 1;
        losses += bounds.upper <= -1;
    }
    // The test means something only where the bounds decide: here, 99 wins and 200 losses.
    EXPECT_GT(wins, 50);
    EXPECT_GT(losses, 100);
}

}  // namespace
}  // namespace solver
