#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/exact_outcome.h"
#include "engine/game_position.h"
#include "engine/search_tables.h"

namespace engine {

// How far the computer looks: a look-ahead of `depth` plies (levels 1..8), or perfect play.
struct Strength {
    std::uint8_t depth = 5;
    bool perfect = false;
};

// Level 1..8: a look-ahead of 2 * level + 1 plies; level 9 (kPerfectLevel): perfect play.
constexpr Strength StrengthOfLevel(int level) {
    if (level == kPerfectLevel) return {0, true};
    return {static_cast<std::uint8_t>(2 * level + 1), false};
}

// What a request asks of the computer player.
enum class Question : std::uint8_t {
    Move,  // the computer's move: the computer is to move
    // The column perfect play would choose for the computer, who is to move, whatever the
    // strength; nothing is worked out beyond it (no replies, no pondering).
    Hint,
    // The exact outcome of every disc of the player, who is to move, in
    // MoveResult::exactReplies: perfect play's solver alone, whatever the strength.
    Outcomes,
};

// One question to a computer player: its move in `position`, where the computer is to move and
// a hole is free, or the outcomes of the player's discs there.
struct MoveRequest {
    GamePosition position;
    Strength strength;
    std::uint8_t strategy = 0;  // 0..7
    // Whether the player's replies are valued for the analysis.
    bool analysis = false;
    Question question = Question::Move;
};

// For the computer's chosen column, the value of each reply 1..7 of the player (element
// c - 1): the result of ply 3 in the computer's view, kReplyWins for a reply that completes
// four at once, 0 where nothing was recorded.
using AnalysisRecord = std::array<ValueCode, kColumns>;

// The progress steps of one move, the last of them filling the bar.
inline constexpr int kProgressSteps = 100;

// A computer player's answer.
struct MoveResult {
    std::uint8_t column = 0;  // 1..7
    // The strategy's own column, the look-ahead's default and first column.
    std::uint8_t strategyColumn = 0;
    // The plies looked ahead: the request's depth, lowered to the free holes near the end of a
    // game; 0 for perfect play.
    std::uint8_t depth = 0;
    // The look-ahead's values of the replies, with the analysis on.
    AnalysisRecord analysis{};
    // Perfect play: the exact outcome of every reply with the analysis on, and the scores they
    // come from (solver::Solution's, in the player's view).
    ExactRecord exactReplies{};
    std::array<std::optional<int>, kColumns> exactReplyScores{};
    // Perfect play: the position's exact score for the computer.
    int exactScore = 0;
    // The progress steps made before the final fill of the bar.
    std::uint8_t stepsBeforeFinish = 0;
    // The plies the look-ahead entered (0 for the first three discs of a game), or the positions
    // the exact solver searched for the move and its analysis.
    std::uint64_t positionsSearched = 0;
};

}  // namespace engine
