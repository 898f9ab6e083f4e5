#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The position of the exact solver: 7 columns of 6 cells as two 64-bit words. Cell (column c,
// row r), both from 0, is bit 7c + r: each column takes seven bits, six cells from the bottom
// up and a spare bit above them that stays 0, so that a shift by 1 steps up a column, by 7
// along a row, by 6 and 8 along the diagonals, and a line that leaves the board lands on a
// spare bit or outside the word.
namespace solver {

using Bitboard = std::uint64_t;

inline constexpr int kWidth = 7;
inline constexpr int kHeight = 6;
inline constexpr int kCells = kWidth * kHeight;

namespace cells {
inline constexpr Bitboard kBottom = 0x0040810204081ull;  // row 0 of every column
inline constexpr Bitboard kBoard = kBottom * ((Bitboard{1} << kHeight) - 1);
inline constexpr Bitboard kEvenRows = kBottom * 0b010101;  // rows 0, 2, 4 (1, 3, 5 counted from 1)
inline constexpr Bitboard kOddRows = kBottom * 0b101010;   // rows 1, 3, 5

constexpr Bitboard Column(int column) {
    return ((Bitboard{1} << kHeight) - 1) << (column * (kHeight + 1));
}
constexpr Bitboard BottomOf(int column) {
    return Bitboard{1} << (column * (kHeight + 1));
}
constexpr Bitboard TopOf(int column) {
    return BottomOf(column) << (kHeight - 1);
}

// The cells where `discs` would complete four in a row, occupied or not.
constexpr Bitboard Completing(Bitboard discs) {
    // Vertical: three discs right below.
    Bitboard cells = (discs << 1) & (discs << 2) & (discs << 3);
    // Horizontal and both diagonals: three discs around the cell, on one side or split 2–1.
    for (const int step : {kHeight + 1, kHeight, kHeight + 2}) {
        Bitboard pair = (discs << step) & (discs << 2 * step);
        cells |= pair & (discs << 3 * step);
        cells |= pair & (discs >> step);
        pair = (discs >> step) & (discs >> 2 * step);
        cells |= pair & (discs << step);
        cells |= pair & (discs >> 3 * step);
    }
    return cells & kBoard;
}

// Whether `discs` hold four in a row.
constexpr bool HasFour(Bitboard discs) {
    for (const int step : {1, kHeight + 1, kHeight, kHeight + 2}) {
        const Bitboard pair = discs & (discs >> step);
        if (pair & (pair >> 2 * step)) return true;
    }
    return false;
}

// The board seen in a mirror: column c, spare bit included, becomes column 6 − c.
constexpr Bitboard Mirrored(Bitboard board) {
    constexpr int kStep = kHeight + 1;
    constexpr Bitboard kFirst = (Bitboard{1} << kStep) - 1;
    return ((board & kFirst) << 6 * kStep) | ((board & kFirst << kStep) << 4 * kStep) |
           ((board & kFirst << 2 * kStep) << 2 * kStep) | (board & kFirst << 3 * kStep) |
           ((board & kFirst << 4 * kStep) >> 2 * kStep) |
           ((board & kFirst << 5 * kStep) >> 4 * kStep) |
           ((board & kFirst << 6 * kStep) >> 6 * kStep);
}
// The cells of `playable` after which the side to move does not lose at once to the other
// side's `threats`: none when two threats are playable, the block alone when one is, and never a
// cell right under a threat.
constexpr Bitboard NonLosing(Bitboard playable, Bitboard threats) {
    if (const Bitboard forced = playable & threats) {
        if (forced & (forced - 1)) return 0;
        playable = forced;
    }
    return playable & ~(threats >> 1);
}
}  // namespace cells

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
    // the opponent's answer blocks it.
    int Promise(Bitboard opponentThreats) const {
        const Bitboard useful = threats & ~(opponentThreats << 1);
        return 2 * std::popcount(useful) + std::popcount(useful & playable) +
               3 * std::popcount(useful & playable << 1);
    }
};

// A position of a game in progress: the discs of the side to move and all discs.
class Position {
  public:
    Position() = default;
    // `own`: the discs of the side to move; `all`: every disc. Assumes a position reachable in
    // a game (no floating disc, disc counts equal or one more for the side not to move).
    Position(Bitboard own, Bitboard all) : current_(own), mask_(all), moves_(std::popcount(all)) {}

    int Moves() const { return moves_; }
    Bitboard Own() const { return current_; }
    Bitboard All() const { return mask_; }
    Bitboard Opponent() const { return current_ ^ mask_; }

    bool CanPlay(int column) const { return (mask_ & cells::TopOf(column)) == 0; }
    // The next free cell of every column that is not full.
    Bitboard Playable() const { return (mask_ + cells::kBottom) & cells::kBoard; }
    // The cell a disc dropped in `column` lands on; the column must not be full.
    Bitboard CellOf(int column) const { return Playable() & cells::Column(column); }

    void Play(int column) { PlayCell(CellOf(column)); }
    // Puts the side to move's disc on `cell`, one of Playable(), and passes the turn.
    void PlayCell(Bitboard cell) {
        current_ ^= mask_;
        mask_ |= cell;
        ++moves_;
    }

    // The empty cells where the side to move would complete four.
    Bitboard OwnThreats() const { return cells::Completing(current_) & ~mask_; }
    Bitboard OpponentThreats() const { return cells::Completing(Opponent()) & ~mask_; }
    bool CanWinNext() const { return (OwnThreats() & Playable()) != 0; }
    bool IsWinningMove(int column) const {
        return (OwnThreats() & Playable() & cells::Column(column)) != 0;
    }
    // Whether the side that just moved has four in a row.
    bool LastMoverWon() const { return cells::HasFour(Opponent()); }

    // The playable cells after which the opponent cannot win at once: none when the opponent
    // has two threats the side to move cannot both block, the block alone when it has one, and
    // never a cell right under one of its threats. Assumes the side to move cannot win at once.
    Bitboard NonLosingMoves() const { return cells::NonLosing(Playable(), OpponentThreats()); }

    // What a disc of the side to move on `cell`, one of Playable(), leads to.
    MoveOutlook Outlook(Bitboard cell) const {
        const Bitboard all = mask_ | cell;
        return {cells::Completing(current_ | cell) & ~all, (all + cells::kBottom) & cells::kBoard};
    }

    // A number that only this position has, below 2^49: per column, the discs of the side
    // to move plus the occupied cells, which carries into the column's spare bit at most.
    Bitboard Key() const { return current_ + mask_; }
    // The smaller key of this position and its mirror image, which share every score.
    Bitboard SymmetricKey() const {
        const Bitboard key = Key();
        const Bitboard mirrored = cells::Mirrored(key);
        return mirrored < key ? mirrored : key;
    }

  private:
    Bitboard current_ = 0;
    Bitboard mask_ = 0;
    int moves_ = 0;
};

// Why a move string is not a game in progress.
enum class MovesError { None, NotAColumn, FullColumn, GameOver };

// Plays `moves`, columns '1'–'7' from the empty board, into `position`. Returns the first fault
// and its index in `at`: a character that is not a column, a disc in a full column, a move
// after (or the end of the string at) a four in a row.
MovesError ParseMoves(std::string_view moves, Position& position, std::size_t& at);

}  // namespace solver
