#pragma once

#include <bit>
#include <string_view>

#include "bitboard.h"

namespace solver {

// What a disc of the side to move on one cell leads to, worked out without copying the position.
struct MoveOutlook {
    // The side's threats after the disc, and the cells then playable.
    Bitboard threats;
    Bitboard playable;

    // Whether every answer of the opponent loses at once: the side wins with its next disc.
    bool WinsNext() const { return cells::NonLosing(playable, threats) == 0; }
    // How promising the disc looks, given the opponent's threats: by the side's threats that can
    // still win (not right above an opponent's threat). One right above a playable cell counts
    // most, as the opponent can no longer play under it; one playable at once counts less, as
    // the opponent's answer blocks it. A threat counts 2, 3 playable at once, 4 right above a
    // playable cell: 5 there searched 13 % more positions on the public beginnings; 3, as much as
    // one playable at once, 12 % fewer there but 10 % more on the medium middle games and 20 %
    // more after the centre.
    int Promise(Bitboard opponentThreats) const {
        const Bitboard useful = threats & ~(opponentThreats << 1);
        return 2 * std::popcount(useful) + std::popcount(useful & playable) +
               2 * std::popcount(useful & playable << 1);
    }
};

// A position of a game in progress: the discs of the side to move and all discs.
class Position {
  public:
    Position() = default;
    // `own`: the discs of the side to move; `all`: every disc. Assumes a position reachable in
    // a game (no floating disc, disc counts equal or one more for the side not to move).
    Position(Bitboard own, Bitboard all) : current_(own), mask_(all), discs_(std::popcount(all)) {}

    int Discs() const { return discs_; }
    Bitboard Own() const { return current_; }
    Bitboard All() const { return mask_; }
    Bitboard Opponent() const { return current_ ^ mask_; }

    bool CanPlay(int column) const { return !cells::IsFull(mask_, column); }
    // The next free cell of every column that is not full.
    Bitboard Playable() const { return cells::Playable(mask_); }
    // The cell a disc dropped in `column` lands on; the column must not be full.
    Bitboard CellOf(int column) const { return cells::NextFreeCell(mask_, column); }

    void Play(int column) { PlayCell(CellOf(column)); }
    // Puts the side to move's disc on `cell`, one of Playable(), and passes the turn.
    void PlayCell(Bitboard cell) {
        current_ ^= mask_;
        mask_ |= cell;
        ++discs_;
    }

    // A number that only this position has, below 2^49: per column, the discs of the side
    // to move plus the occupied cells, which carries into the column's spare bit at most.
    Bitboard Key() const { return current_ + mask_; }

  private:
    Bitboard current_ = 0;
    Bitboard mask_ = 0;
    int discs_ = 0;
};

// What a position threatens, and where its side to move may go: plain functions of the
// position's two words, so that the position itself stays the state of a game.

// The empty cells where the side to move would complete four.
inline Bitboard OwnThreats(const Position& position) {
    return cells::Completing(position.Own()) & ~position.All();
}
inline Bitboard OpponentThreats(const Position& position) {
    return cells::Completing(position.Opponent()) & ~position.All();
}
inline bool CanWinNext(const Position& position) {
    return (OwnThreats(position) & position.Playable()) != 0;
}
inline bool IsWinningMove(const Position& position, int column) {
    return (OwnThreats(position) & position.CellOf(column)) != 0;
}
// Whether the side that just moved has four in a row.
inline bool LastMoverWon(const Position& position) {
    return cells::HasFour(position.Opponent());
}

// The playable cells after which the opponent cannot win at once: none when the opponent has
// two threats the side to move cannot both block, the block alone when it has one, and never a
// cell right under one of its threats. Assumes the side to move cannot win at once.
inline Bitboard NonLosingMoves(const Position& position) {
    return cells::NonLosing(position.Playable(), OpponentThreats(position));
}

// What a disc of the side to move on `cell`, one of the playable cells, leads to.
inline MoveOutlook Outlook(const Position& position, Bitboard cell) {
    const Bitboard all = position.All() | cell;
    return {cells::Completing(position.Own() | cell) & ~all, cells::Playable(all)};
}

// The smaller key of the position and its mirror image, which share every score.
inline Bitboard SymmetricKey(const Position& position) {
    const Bitboard key = position.Key();
    const Bitboard mirrored = cells::Mirrored(key);
    return mirrored < key ? mirrored : key;
}

// The symmetric keys of the positions one disc after `position`, worked out from a sum and its
// mirror image made once: a child's key is the opponent's discs plus all discs plus the new disc,
// and since no column's sum carries into the next, the mirror image of the sum is the sum of the
// mirror images.
class ChildKeys {
  public:
    explicit ChildKeys(const Position& position)
        : base_(position.Opponent() + position.All()), mirroredBase_(cells::Mirrored(base_)) {}
    // The SymmetricKey of the position after the side to move's disc on `cell`, one of the
    // playable cells, in `column`.
    Bitboard Of(Bitboard cell, int column) const {
        const Bitboard key = base_ + cell;
        const Bitboard mirrored = mirroredBase_ + cells::MirroredInColumn(cell, column);
        return mirrored < key ? mirrored : key;
    }

  private:
    Bitboard base_;
    Bitboard mirroredBase_;
};

// Why a move string is not a game in progress.
enum class MovesError { None, NotAColumn, FullColumn, GameOver };

// Plays `moves`, columns '1'–'7' from the empty board, into `position`. Returns the first fault
// and its index in `at`: a character that is not a column, a disc in a full column, a move
// after (or the end of the string at) a four in a row.
MovesError ParseMoves(std::string_view moves, Position& position, std::size_t& at);

}  // namespace solver
