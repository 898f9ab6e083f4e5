#include <cassert>

#include "engine/engine.h"

namespace engine {

namespace {

constexpr std::uint8_t SideAt(int ply) {
    return ply % 2 == 1 ? kComputerSide : kPlayerSide;
}

}  // namespace

// The search's steps one at a time, on the byte board and the per-ply arrays of the search
// state: Enter a ply, try its Next column, Leave it with its result in plyBound, Back up that
// result to the parent, until ply 1 is left. Each step's comments number its parts as the fast
// walk does (`Enter 3.`, `Back up 4.`), so that a part is found in both by its number.
void Engine::LiteralWalk() {
    Step step = Step::Enter;
    while (step != Step::Finish) {
        switch (step) {
            case Step::Enter:
                step = Enter();
                break;
            case Step::Next:
                step = Next();
                break;
            case Step::Leave:
                step = Leave();
                break;
            case Step::BackUp:
                step = BackUp();
                break;
            case Step::Finish:
                break;
        }
    }
}

Engine::Step Engine::Enter() {
    SearchState& s = search_;
    // Enter 1. A new ply, with no column tried yet.
    ++pliesEntered_;
    const int p = ++s.ply;
    assert(p < kPlies);
    s.plyColumn[p] = 0;
    // Enter 2. The upper bound. With the analysis on, ply 3 gets the full window so that every
    // reply of the player is valued exactly.
    s.plyBound[p] = p == 3 && s.analysisOn ? kWinNow : tables_.childBound[s.plyBest[p - 1]];

    // Enter 3. Immediate win, the lowest column first; the ply's result is its upper bound.
    const std::uint8_t side = SideAt(p);
    for (std::uint8_t c = 1; c <= kColumns; ++c) {
        const int fill = position_.searchFill[c];
        if (fill < kRows && position_.FourInRow(side, c, fill + 1) != LineDirection::None) {
            s.winColumn = c;
            return Step::Leave;
        }
    }

    // Enter 4. The lower bound.
    s.plyBest[p] = tables_.childBound[s.plyBound[p - 1]];
    // Enter 5. The cap: beyond the immediate win the side to move at best completes four with
    // its next disc after this one, and not even that at the last two plies. Then the empty
    // window, tested at every ply, so that a ply at SearchDepth is left here.
    if (s.plyBound[p] == kWinNow) s.plyBound[p] = p < searchDepth_ - 1 ? kWinNext : kUndecided;
    if (s.plyBound[p] <= s.plyBest[p]) return Step::Leave;
    // Enter 6. The ply has columns to try.
    return Step::Next;
}

Engine::Step Engine::Next() {
    SearchState& s = search_;
    const int p = s.ply;
    // Next 1. The column tried last, 0 for none.
    int c = s.plyColumn[p];
    for (;;) {
        // Next 2. The following column, from the ply's first one round to it again.
        if (c == 0) {
            c = s.plyFirst[p];
        } else {
            c = c % kColumns + 1;
            if (c == s.plyFirst[p]) {
                s.plyBound[p] = s.plyBest[p];
                s.plyColumn[p] = 0;
                return Step::Leave;
            }
        }
        // Next 3. A full column is passed over.
        if (position_.searchFill[c] == kRows) continue;
        // Next 4. The column being tried.
        s.plyColumn[p] = static_cast<std::uint8_t>(c);

        // Next 5. The memo, up to MemoDepth.
        if (p <= s.memoDepth) {
            // Next 5.1. The columns of this ply and the two before it.
            s.moveKey[p] = static_cast<std::uint16_t>((16 * s.moveKey[p - 1] + c) % 4096);
            // Next 5.2. Memo skip. A column whose transposition is known not to beat the best
            // value so far is passed over; the stored value may be a bound, so this is a
            // heuristic. A skipped column advances no stamp.
            if (p > 3 || (p == 3 && !s.analysisOn)) {
                const std::int32_t slot = tables_.SlotOf(s.moveKey[p]);
                if (slot != 0) {
                    const MemoEntry& entry = s.memoTable[p][slot];
                    if (entry.stamp == s.memoStamp[p] && s.plyBest[p] >= entry.value) continue;
                }
            }
            // Next 5.3. A new line of play below ply p + 3.
            ++s.memoStamp[p + 3];
        }

        // Next 6. Play the trial disc.
        assert(p < searchDepth_ || p == 1);
        const int row = ++position_.searchFill[c];
        position_.searchBoard[SearchPosition::Index(c, row)] = SideAt(p);
        // Next 7. Enter the ply after it.
        return Step::Enter;
    }
}

Engine::Step Engine::Leave() {
    SearchState& s = search_;
    const int p = s.ply;
    // Leave 1. Ply 1 done is the search done.
    if (p == 1) return Step::Finish;
    // Leave 2. The player completes four at once while no computer column survives that yet.
    if (p == 2 && s.plyBound[2] == kWinNow) {
        analysisTable_[s.plyColumn[1]][s.winColumn] = kReplyWins;
        if (s.winColumn != s.plyColumn[1]) {
            // The computer must fill the player's winning hole itself.
            s.bestColumn = s.winColumn;
            if (!s.analysisOn) return Step::Finish;
        }
    }
    // Leave 3. A finished ply 3 is one step of the bar and, with the analysis on, one reply's
    // value.
    if (p == 3) {
        DrawProgress(ProgressMode::Step);
        if (s.analysisOn) analysisTable_[s.plyColumn[1]][s.plyColumn[2]] = s.plyBound[3];
    }
    // Leave 4. Its result goes to the parent.
    return Step::BackUp;
}

Engine::Step Engine::BackUp() {
    SearchState& s = search_;
    // Back up 1. The parent ply and its column.
    const int p = --s.ply;
    const int c = s.plyColumn[p];

    // Back up 2. Take back the trial disc.
    const int row = position_.searchFill[c];
    assert(row >= 1 && position_.searchBoard[SearchPosition::Index(c, row)] == SideAt(p));
    position_.searchBoard[SearchPosition::Index(c, row)] = 0;
    position_.searchFill[c] = static_cast<std::uint8_t>(row - 1);

    // Back up 3. The child's result in the parent's view.
    const ValueCode v = tables_.parentValue[s.plyBound[p + 1]];

    // Back up 4. Memo store, bound or exact value alike.
    if (p >= 3 && p <= s.memoDepth && !(p == 3 && s.analysisOn)) {
        const std::int32_t slot = tables_.SlotOf(s.moveKey[p]);
        if (slot != 0) s.memoTable[p][slot] = MemoEntry{s.memoStamp[p], v};
    }

    // Back up 5. A better column. Ply 1 keeps the first of equally good columns.
    if (v > s.plyBest[p]) {
        if (p == 1) s.bestColumn = s.plyColumn[1];
        s.plyBest[p] = v;
        // With the analysis on, ply 3 values every reply: no cut-off there.
        if (p == 3 && s.analysisOn) return Step::Next;
    }
    // Back up 6. Cut-off, the upper bound being the ply's result; otherwise the next column.
    if (s.plyBest[p] >= s.plyBound[p]) return Step::Leave;
    return Step::Next;
}

}  // namespace engine
