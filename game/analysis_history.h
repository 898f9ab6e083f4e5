#pragma once

#include <array>

#include "engine/move_request.h"
#include "game/game_window.h"

namespace game {

// The analysis of every computer move of a game, kept so that the labels can show it again
// after a take-back returns to that move.
class AnalysisHistory {
  public:
    static constexpr int kComputerMoves = 21;

    // Keeps the analysis of computer move `moveNumber` (1..21) that `result` brought; out of
    // range, nothing.
    void Record(int moveNumber, const engine::MoveResult& result);
    // Writes the analysis kept for `moveNumber` into the labels; labels whose record shows
    // nothing are left as they are, and so are all of them out of range.
    void Show(int moveNumber, GameWindow& window) const;

    // Two players at one board: the outcomes of the side to move's discs in the game's position
    // of `discs` discs (0..41), kept per disc.
    void RecordPosition(int discs, const engine::ExactRecord& outcomes);
    // Writes the outcomes kept for the position of `discs` discs into the labels; false, writing
    // nothing, when none are kept.
    bool ShowPosition(int discs, GameWindow& window) const;
    // Forgets the outcomes of the positions of more than `discs` discs: another disc follows
    // the position of `discs` (-1: forgets them all).
    void ForgetPositionsAfter(int discs);

  private:
    // Moves 1..21 at elements 0..20; they live as long as the game.
    std::array<engine::AnalysisRecord, kComputerMoves> records_{};
    std::array<engine::ExactRecord, kComputerMoves> exactRecords_{};
    // The positions of 0..41 discs at their own elements; none kept while `positionsKept_` is
    // false.
    std::array<engine::ExactRecord, engine::kHoles> positions_{};
    std::array<bool, engine::kHoles> positionsKept_{};
};

}  // namespace game
