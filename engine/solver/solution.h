#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "position.h"

namespace solver {

// How much the solver works out: the exact score, or only who wins.
enum class Precision { Exact, WinDrawLoss };

// The game's end for the side to move under perfect play on both sides.
enum class Outcome { Loss, Draw, Win };

// A position's score counts how soon the game ends: 0 is a draw; otherwise the winner's
// 22 − (its discs when its four is complete), positive when the side to move wins. A disc that
// wins at once in a position of n discs scores (43 − n) / 2.
Outcome OutcomeOf(int score);
// The plies until the game ends under perfect play, in a position of `discs` discs.
int PliesToEnd(int score, int discs);
// The score of a win with the side to move's next disc, in a position of `discs` discs.
constexpr int ImmediateWinScore(int discs) {
    return (kCells + 1 - discs) / 2;
}

// What the solver says of one position, for the side to move.
struct Solution {
    Precision precision = Precision::Exact;
    int discs = 0;
    // The position's score, or under WinDrawLoss −1, 0 or 1.
    int score = 0;
    // The score of a disc in each column, in the same units; none for a full column.
    std::array<std::optional<int>, kWidth> columns{};
    // Whether the answer came from the opening book: it gave a score, and nothing was searched.
    bool fromBook = false;
    std::uint64_t nodes = 0;

    Outcome Result() const { return OutcomeOf(score); }
    // The columns (from 0) whose score is the position's.
    std::vector<int> BestColumns() const;
    // Plies until the end under perfect play; none under WinDrawLoss.
    std::optional<int> PliesToEnd() const;
};

}  // namespace solver
