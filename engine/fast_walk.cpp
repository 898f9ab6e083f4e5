#include <algorithm>
#include <array>
#include <cassert>

#include "engine/bit_board.h"
#include "engine/engine.h"

namespace engine {

// LiteralWalk's steps, in the same order and with the same values, made fast:
// - the position is two bitboards held in registers, the occupied cells and the discs of the
//   side to move; a trial disc or its take-back is an OR or XOR and an XOR that hands the move
//   to the other side. The byte board stays as loaded.
// - The immediate-win test of a ply is one AND with the next free cells. The cells where its
//   side would complete four depend only on that side's discs, which stay the same while the
//   parent ply tries its columns, so the parent works them out once for all its children.
// - From ply 4 on, a ply's Enter is worked out by its parent before the disc is played; a
//   child that would leave at once (an immediate win, an empty window, every ply at the search
//   depth) is only counted and its result backed up. Plies 1 to 3 have more to do on leaving
//   and are always entered in full.
// - What depends on the ply number alone is decided once per search, and the per-ply arrays
//   are local, so that no store to the memo can alias them.
// - The steps are labels and every transition a jump, as in the search's own description.
void Engine::FastWalk() {
    using namespace bit_board;
    SearchState& s = search_;
    const SearchTables& tables = tables_;
    const bool analysisOn = s.analysisOn;
    const int depth = searchDepth_;
    const int memoDepth = s.memoDepth;

    // The ply that gets the full window and values every reply: 3 while the analysis is on.
    const int analysedPly = analysisOn ? 3 : 0;
    // Where the memo is read (Next) and written (Back up).
    std::array<bool, kPlies> memoReads{}, memoWrites{};
    for (int p = 3; p <= memoDepth; ++p)
        memoReads[p] = memoWrites[p] = p != analysedPly;
    // Enter's cap of ply p's upper bound in place of 20: 19, or 10 at the last two plies; and
    // childBound with that cap, looked up by the child's ply.
    std::array<ValueCode, kPlies + 1> cap{};
    std::array<std::array<ValueCode, 21>, kPlies + 1> cappedChildBound{};
    for (int p = 1; p <= kPlies; ++p) {
        cap[p] = p < depth - 1 ? kWinNext : kUndecided;
        cappedChildBound[p] = tables.childBound;
        std::replace(cappedChildBound[p].begin(), cappedChildBound[p].end(), kWinNow, cap[p]);
    }

    // The computer moves at ply 1.
    std::uint64_t mover = DiscsOf(position_, kComputerSide);
    std::uint64_t occupied = mover | DiscsOf(position_, kPlayerSide);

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
    std::array<std::uint64_t, kPlies> moverFours{};
    moverFours[0] = FourCells(mover);

    std::uint8_t bestColumn = s.bestColumn;
    std::uint8_t winColumn = s.winColumn;
    std::uint64_t plies = 0;
    int p = 0;
    // The column being tried at ply p, and the cell its disc goes to.
    int c = 0;
    std::uint64_t cell = 0;
    // The result of the child ply being backed up into ply p. Before a child from ply 4 on is
    // entered: its upper and lower bound.
    ValueCode result = 0;
    ValueCode childBest = 0;

enter:
    ++plies;
    ++p;
    assert(p < kPlies);
    // Enter: the upper bound.
    bound[p] = p == analysedPly ? kWinNow : tables.childBound[best[p - 1]];
    // Enter: immediate win, the lowest column first. Only plies 1 and 2 ever read which
    // column it is.
    if (const std::uint64_t wins = moverFours[p - 1] & NextFreeCells(occupied); wins != 0) {
        if (p <= 2) winColumn = static_cast<std::uint8_t>(LowestColumn(wins));
        goto leave;
    }
    // Enter: the lower bound, the cap and the empty window.
    best[p] = tables.childBound[bound[p - 1]];
    if (bound[p] == kWinNow) bound[p] = cap[p];
    if (bound[p] <= best[p]) goto leave;

open_ply:
    // The ply has columns to try. The opponent moves at the next ply; its discs stay as they
    // are while this ply tries its columns.
    moverFours[p] = FourCells(occupied ^ mover);
    c = first[p];
    goto try_column;

next:
    // Next: the following column, from the ply's first one round to it again.
    c = column[p];
    for (;;) {
        c = c == kColumns ? 1 : c + 1;
        if (c == first[p]) {
            bound[p] = best[p];
            goto leave;
        }
    try_column:
        if (IsFull(occupied, c)) continue;
        column[p] = static_cast<std::uint8_t>(c);

        if (p <= memoDepth) {
            moveKey[p] = static_cast<std::uint16_t>((16 * moveKey[p - 1] + c) % 4096);
            // Next: memo skip.
            if (memoReads[p]) {
                if (const std::int32_t slot = tables.SlotOf(moveKey[p]); slot != 0) {
                    const MemoEntry& entry = s.memoTable[p][slot];
                    if (entry.stamp == stamp[p] && best[p] >= entry.value) continue;
                }
            }
            // Next: a new line of play below ply p + 3.
            ++stamp[p + 3];
        }

        assert(p < depth || p == 1);
        cell = NextFreeCell(occupied, c);
        if (p >= 3) {
            // Enter of the child at ply p + 1 >= 4: the upper bound, the immediate win, the
            // lower bound, the cap and the empty window. Which way it goes is hard to
            // foresee, so it is one branch.
            const ValueCode upper = tables.childBound[best[p]];
            const ValueCode capped = cappedChildBound[p + 1][best[p]];
            childBest = tables.childBound[bound[p]];
            const bool winsAtOnce = (moverFours[p] & NextFreeCells(occupied | cell)) != 0;
            result = winsAtOnce ? upper : capped;
            if (winsAtOnce | (capped <= childBest)) goto child_left;
        }
        // Next: play the trial disc.
        trialCell[p] = cell;
        mover ^= occupied;
        occupied |= cell;
        if (p < 3) goto enter;
        ++plies;
        ++p;
        bound[p] = result;
        best[p] = childBest;
        goto open_ply;

    child_left:
        // The child is left as soon as it is entered, with its upper bound as its result.
        ++plies;
        goto back_up;
    }

leave:
    if (p <= 3) {
        if (p == 1) goto done;
        // Leave: the player completes four at once while no computer column survives that
        // yet.
        if (p == 2 && bound[2] == kWinNow) {
            analysisTable_[column[1]][winColumn] = kReplyWins;
            if (winColumn != column[1]) {
                bestColumn = winColumn;
                if (!analysisOn) goto done;
            }
        }
        // Leave: a finished ply 3 is one step of the bar and, with the analysis on, one
        // reply's value.
        if (p == 3) {
            DrawProgress(ProgressMode::Step);
            if (analysisOn) analysisTable_[column[1]][column[2]] = bound[3];
        }
    }
    // Back up: take back the trial disc.
    --p;
    occupied ^= trialCell[p];
    mover ^= occupied;
    result = bound[p + 1];

back_up:
    // Back up: the child's result in the view of ply p, and the memo store, bound or exact
    // value alike.
    result = tables.parentValue[result];
    if (memoWrites[p]) {
        if (const std::int32_t slot = tables.SlotOf(moveKey[p]); slot != 0) {
            s.memoTable[p][slot] = MemoEntry{stamp[p], result};
        }
    }
    // Back up: a better column; ply 1 keeps the first of equally good ones.
    if (result > best[p]) {
        if (p == 1) bestColumn = column[1];
        best[p] = result;
        if (p == analysedPly) goto next;
    }
    // Back up: cut-off, the upper bound being the ply's result.
    if (best[p] >= bound[p]) goto leave;
    goto next;

done:
    s.plyColumn = column;
    s.plyBest = best;
    s.plyBound = bound;
    s.moveKey = moveKey;
    s.memoStamp = stamp;
    s.ply = static_cast<std::uint8_t>(p);
    s.bestColumn = bestColumn;
    s.winColumn = winColumn;
    pliesEntered_ = plies;
}

}  // namespace engine
