#include <array>
#include <cassert>

#include "engine/bit_board.h"
#include "engine/tree_walk.h"

// LiteralWalk's steps, in the same order and with the same values, made fast. Both walks number
// the parts of their steps the same way (`Enter 3.`, `Back up 4.`).
// - The position is two bitboards held in registers, the occupied cells and the discs of the
//   side to move; a trial disc or its take-back is an OR or XOR and an XOR that hands the move
//   to the other side. The byte board stays as loaded.
// - The immediate-win test of a ply is one AND with the next free cells. The cells where its
//   side would complete four depend only on that side's discs, which stay the same while the
//   parent ply tries its columns, so the parent works them out once for all its children.
// - A ply's Enter is worked out by its parent before the disc is played (EnterPly). From ply 4
//   on, a child that would leave at once (an immediate win, an empty window, every ply at the
//   search depth) is only counted and its result backed up: its disc is never played. Plies 1
//   to 3 have more to do on leaving and are always entered in full.
// - What depends on the ply number alone is decided once per search, and the per-ply arrays
//   are local, so that no store to the memo can alias them.

namespace engine {

namespace {

// What the search does at a ply that depends on the ply's number alone, decided once per
// search from the depth, the memo depth and the analysis toggle.
struct PlyRules {
    // By ply and by the parent's best value: the ply's upper bound of Enter 2, and the same
    // after Enter 5's cap (19, or 10 at the last two plies, in place of 20).
    std::array<std::array<ValueCode, kWinNow + 1>, kPlies> upperBound{}, cappedBound{};
    // Whether Next 5.2 reads the memo at the ply and Back up 4 writes it.
    std::array<bool, kPlies> memoLookup{};
    // The ply that gets the full window and values every reply: 3 while the analysis is on,
    // none (0) while it is off.
    int analysedPly = 0;
};

PlyRules DecidePlyRules(const SearchTables& tables, int depth, int memoDepth, bool analysisOn) {
    PlyRules rules;
    rules.analysedPly = analysisOn ? 3 : 0;
    for (int p = 1; p < kPlies; ++p) {
        const ValueCode cap = p < depth - 1 ? kWinNext : kUndecided;
        for (int parentBest = 0; parentBest <= kWinNow; ++parentBest) {
            const ValueCode upper =
                p == rules.analysedPly ? kWinNow : tables.childBound[parentBest];
            rules.upperBound[p][parentBest] = upper;
            rules.cappedBound[p][parentBest] = upper == kWinNow ? cap : upper;
        }
        rules.memoLookup[p] = p >= 3 && p <= memoDepth && p != rules.analysedPly;
    }
    return rules;
}

// A ply's window as Enter sets it, and whether the ply is left at once.
struct Entry {
    // The upper bound; the ply's result when it is left at once.
    ValueCode bound;
    // The lower bound.
    ValueCode best;
    // The cells where the side to move completes four with its next disc.
    std::uint64_t wins;
    bool leftAtOnce;
};

// Enter 2.-5. of ply `ply`, whose parent's window runs from parentBest to parentBound. `fours`
// are the cells where the side to move at `ply` completes four with one disc, and `occupied`
// holds every disc, the parent's trial disc included. None of it needs that disc on the
// board, so a parent decides it before playing the disc.
[[gnu::always_inline]] inline Entry EnterPly(const PlyRules& rules, const SearchTables& tables,
                                             int ply, ValueCode parentBest, ValueCode parentBound,
                                             std::uint64_t fours, std::uint64_t occupied) {
    Entry entry;
    // Enter 3. Immediate win, the ply being left with the upper bound of Enter 2. as its result.
    entry.wins = fours & solver::cells::Playable(occupied);
    // Enter 4. The lower bound.
    entry.best = tables.childBound[parentBound];
    // Enter 2. The upper bound, from the parent's best value (20 at the analysed ply), and
    // Enter 5., the same after the cap; then the empty window. Which way a ply goes is hard to
    // foresee, so both bounds are looked up, one is chosen without a branch and leaving is
    // one test.
    const ValueCode upper = rules.upperBound[ply][parentBest];
    const ValueCode capped = rules.cappedBound[ply][parentBest];
    const bool winsAtOnce = entry.wins != 0;
    entry.bound = winsAtOnce ? upper : capped;
    entry.leftAtOnce = winsAtOnce | (capped <= entry.best);
    return entry;
}

}  // namespace

void FastWalk(WalkContext& walk) {
    // The bitboard counts columns from 0, the search from 1: column c is bitboard column c - 1.
    using namespace solver::cells;
    using bit_board::DiscsOf;
    SearchState& s = walk.search;
    const SearchTables& tables = walk.tables;
    const bool analysisOn = s.analysisOn;
    const int memoDepth = s.memoDepth;
    const PlyRules rules = DecidePlyRules(tables, walk.depth, memoDepth, analysisOn);

    // The discs of the side to move at ply p; the computer moves at ply 1.
    std::uint64_t mover = DiscsOf(walk.position, kComputerSide);
    std::uint64_t occupied = mover | DiscsOf(walk.position, kPlayerSide);

    // The per-ply arrays of the search state, as PrepareSearch left them.
    std::array<std::uint8_t, kPlies> column = s.plyColumn;
    std::array<ValueCode, kPlies> best = s.plyBest;
    std::array<ValueCode, kPlies> bound = s.plyBound;
    const std::array<std::uint8_t, kPlies> first = s.plyFirst;
    std::array<std::uint16_t, kPlies> moveKey = s.moveKey;
    std::array<std::uint32_t, kPlies> stamp = s.memoStamp;
    // The cell of the trial disc of ply p.
    std::array<std::uint64_t, kPlies> trialCell{};
    // The cells where the side to move at ply p + 1 completes four with one disc.
    std::array<std::uint64_t, kPlies> childFours{};
    childFours[0] = Completing(mover);

    std::uint8_t bestColumn = s.bestColumn;
    std::uint8_t winColumn = s.winColumn;
    std::uint64_t plies = 0;
    int p = 0;
    // The column being tried at ply p.
    int c = 0;
    // Enter 2.-5. of the ply entered next, as its parent decided them.
    Entry child = EnterPly(rules, tables, 1, best[0], bound[0], childFours[0], occupied);
    // The result of the ply just left, in the view of the side to move there, and the same in
    // the view of ply p: the value of column c.
    ValueCode childResult = 0;
    ValueCode value = 0;

enter:  // Enter, once the trial disc of ply p is on the board: at plies 1 to 3 always, and at a
        // later ply only when it has columns to try.
    // Enter 1. A new ply; its Enter 2.-5. are `child`, decided before its disc was played.
    ++plies;
    ++p;
    assert(p < kPlies);
    bound[p] = child.bound;
    best[p] = child.best;
    // Enter 3. Only plies 1 and 2 ever read which column completes four at once.
    if (p <= 2 && child.wins != 0)
        winColumn = static_cast<std::uint8_t>(LowestColumn(child.wins) + 1);
    // Enter 3. and 5. An immediate win or an empty window: the ply is left at once.
    if (child.leftAtOnce) goto leave;
    // Enter 6. The ply has columns to try, from its first one. The opponent moves at the next
    // ply; its discs stay as they are while this ply tries its columns.
    childFours[p] = Completing(occupied ^ mover);
    c = first[p];
    goto try_column;

next:  // Next 1.-2., from Back up and for a column passed over, c being the column tried last:
       // the following column, from the ply's first one round to it again.
    c = c == kColumns ? 1 : c + 1;
    if (c == first[p]) {
        bound[p] = best[p];
        goto leave;
    }

try_column:  // Next 3.-7., for column c: from Next 2. and, with the ply's first column, from
             // Enter 6.
    // Next 3. A full column is passed over.
    if (IsFull(occupied, c - 1)) goto next;
    // Next 4. The column being tried.
    column[p] = static_cast<std::uint8_t>(c);
    // Next 5. The memo, up to MemoDepth.
    if (p <= memoDepth) {
        // Next 5.1. The columns of this ply and the two before it, four bits each.
        moveKey[p] = static_cast<std::uint16_t>((moveKey[p - 1] << 4 | c) & 0xfff);
        // Next 5.2. Memo skip; a skipped column advances no stamp.
        if (rules.memoLookup[p]) {
            if (const std::int32_t slot = tables.SlotOf(moveKey[p]); slot != 0) {
                const MemoEntry& entry = s.memoTable[p][slot];
                if (entry.stamp == stamp[p] && best[p] >= entry.value) goto next;
            }
        }
        // Next 5.3. A new line of play below ply p + 3.
        ++stamp[p + 3];
    }
    assert(p < walk.depth || p == 1);
    {
        // Enter 2.-5. of the child, before its disc is played. From ply 4 on, a child that is
        // left at once is only counted: Leave has nothing to do beyond ply 3, and there is no
        // disc to take back. Its result is its upper bound.
        const std::uint64_t cell = NextFreeCell(occupied, c - 1);
        child = EnterPly(rules, tables, p + 1, best[p], bound[p], childFours[p], occupied | cell);
        if (child.leftAtOnce && p >= 3) {
            ++plies;
            childResult = child.bound;
            goto back_up;
        }
        // Next 6. Play the trial disc; the other side moves next.
        trialCell[p] = cell;
        mover ^= occupied;
        occupied |= cell;
    }
    // Next 7. Enter the ply after it.
    goto enter;

leave:  // Leave, from Enter (an immediate win, an empty window), Next (every column tried) and
        // Back up (a cut-off): bound[p] is the ply's result.
    if (p <= 3) {
        // Leave 1. Ply 1 done is the search done.
        if (p == 1) goto finish;
        // Leave 2. The player completes four at once while no computer column survives that
        // yet.
        if (p == 2 && bound[2] == kWinNow) {
            walk.analyses[column[1]][winColumn] = kReplyWins;
            if (winColumn != column[1]) {
                // The computer must fill the player's winning hole itself.
                bestColumn = winColumn;
                if (!analysisOn) goto finish;
            }
        }
        // Leave 3. A finished ply 3 is one step of the bar and, with the analysis on, one
        // reply's value. A search that is to stop ends here: its answer is not used.
        if (p == 3) {
            if (!walk.progress.Step()) goto finish;
            if (analysisOn) walk.analyses[column[1]][column[2]] = bound[3];
        }
    }
    // Leave 4., Back up 1. The parent ply and its column.
    childResult = bound[p];
    --p;
    c = column[p];
    // Back up 2. Take back the trial disc; the side of ply p moves again.
    occupied ^= trialCell[p];
    mover ^= occupied;

back_up:  // Back up, from Leave and from Next for a child left as soon as it was entered, whose
          // disc was never played.
    // Back up 3. The child's result in the view of ply p.
    value = tables.parentValue[childResult];
    // Back up 4. Memo store, bound or exact value alike.
    if (rules.memoLookup[p]) {
        if (const std::int32_t slot = tables.SlotOf(moveKey[p]); slot != 0) {
            s.memoTable[p][slot] = MemoEntry{stamp[p], value};
        }
    }
    // Back up 5. A better column; ply 1 keeps the first of equally good ones. The analysed
    // ply values every reply: no cut-off there.
    if (value > best[p]) {
        if (p == 1) bestColumn = column[1];
        best[p] = value;
        if (p == rules.analysedPly) goto next;
    }
    // Back up 6. Cut-off, the upper bound being the ply's result; otherwise the next column.
    if (best[p] >= bound[p]) goto leave;
    goto next;

finish:  // Leave 1. and 2. end the walk: the search state as Finish reads it.
    s.plyColumn = column;
    s.plyBest = best;
    s.plyBound = bound;
    s.moveKey = moveKey;
    s.memoStamp = stamp;
    s.ply = static_cast<std::uint8_t>(p);
    s.bestColumn = bestColumn;
    s.winColumn = winColumn;
    walk.pliesEntered = plies;
}

}  // namespace engine
