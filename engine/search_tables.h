#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The search's one-byte value of a position, always in the view of the side to move there:
// 20 it completes four with the disc it is about to play; 11..19 it completes four with its
// (21 - code)-th disc from here; 10 no four within the search depth; 1..9 the opponent
// completes four with its code-th disc from here; 0 lower than every result (a bound only).
using ValueCode = std::uint8_t;

inline constexpr ValueCode kWinNow = 20;
inline constexpr ValueCode kWinNext = 19;
inline constexpr ValueCode kUndecided = 10;
// The code the analysis keeps for a reply that completes four at once.
inline constexpr ValueCode kReplyWins = 200;

// Plies 0..20; ply 0 holds only the two starting bounds.
inline constexpr int kPlies = 21;
// Memo slots 1..105; slot 0 names a sequence that is not memoised and is never used.
inline constexpr int kMemoSlots = 106;
// A MoveKey holds three columns of 1..7 in its low three hex digits.
inline constexpr int kFirstMoveKey = 0x111;
inline constexpr int kLastMoveKey = 0x777;

// The search's fixed tables, built once by the look-ahead's construction and read-only afterwards.
struct SearchTables {
    // The memo slot (1..105) of each MoveKey from 0x111 to 0x777, at element key - 0x111, or 0
    // when its sequence of columns is not memoised.
    std::array<std::int32_t, kLastMoveKey - kFirstMoveKey + 1> keyIndex{};
    // parentValue[v]: the value, for the side that played into a position, of a position
    // worth v to the side to move in it.
    std::array<ValueCode, 21> parentValue{};
    // childBound[b]: the next ply's upper bound from this ply's best value, and its lower
    // bound from this ply's upper bound.
    std::array<ValueCode, 21> childBound{};

    std::int32_t SlotOf(int moveKey) const { return keyIndex[moveKey - kFirstMoveKey]; }
};

// Numbers every sequence of three columns (a, b, c) with b apart from a and c and a != c:
// a and c are discs of one side around a disc of the other, so (a, b, c) and (c, b, a) give
// the same position and share a slot. (1, 2, 3) is slot 1, (6, 5, 7) slot 105.
void BuildKeyIndex(SearchTables& tables);
// Fills parentValue and childBound.
void BuildValueTables(SearchTables& tables);

struct MemoEntry {
    std::uint32_t stamp;
    ValueCode value;
};

// The state of one search, set up anew by every search; nothing is allocated during it.
struct SearchState {
    // Per-ply arrays, indexed by ply 0..20.
    // The column tried at ply p; 0 while none has been tried.
    std::array<std::uint8_t, kPlies> plyColumn{};
    // The lower bound of ply p's window: the best value found so far.
    std::array<ValueCode, kPlies> plyBest{};
    // The upper bound of ply p's window; once ply p is left, its result.
    std::array<ValueCode, kPlies> plyBound{};
    // The column ply p tries first: the strategy's column moved p - 1 columns right.
    std::array<std::uint8_t, kPlies> plyFirst{};
    // The columns of plies p - 2, p - 1 and p in bits 8..11, 4..7 and 0..3.
    std::array<std::uint16_t, kPlies> moveKey{};
    // Names the line of play up to ply p - 3: memo entries of ply p stamped otherwise are stale.
    std::array<std::uint32_t, kPlies> memoStamp{};

    // Row p holds the values found at ply p for the memoised slots.
    std::array<std::array<MemoEntry, kMemoSlots>, kPlies> memoTable{};

    std::uint8_t ply = 0;
    // The highest ply at which the memo is read and written; 0 for none.
    std::uint8_t memoDepth = 0;
    // The column the search will return.
    std::uint8_t bestColumn = 1;
    // The column found by the last immediate-win test.
    std::uint8_t winColumn = 0;
    // Whether the analysis toggle is down; it cannot change during a search.
    bool analysisOn = false;
};

// Clears the memo: every stamp back to 1, every key and entry to 0.
void ResetMemo(SearchState& state);

}  // namespace engine
