#include <cassert>

#include "engine/engine.h"

namespace engine {

namespace {

constexpr std::uint8_t SideAt(int ply) {
    return ply % 2 == 1 ? kComputerSide : kPlayerSide;
}

}  // namespace

// The search's steps one at a time, on the byte board and the per-ply arrays of the search
// state: Enter a ply, try its Next column, Leave it with its result in PlyBound, Back up that
// result to the parent, until ply 1 is left.
void Engine::LiteralWalk() {
    Step step = Step::kEnter;
    while (step != Step::kFinish) {
        switch (step) {
            case Step::kEnter:
                step = Enter();
                break;
            case Step::kNext:
                step = Next();
                break;
            case Step::kLeave:
                step = Leave();
                break;
            case Step::kBackUp:
                step = BackUp();
                break;
            case Step::kFinish:
                break;
        }
    }
}

Engine::Step Engine::Enter() {
    SearchState& s = search_;
    ++pliesEntered_;
    const int p = ++s.Ply;
    assert(p < kPlies);
    s.PlyColumn[p] = 0;
    // Enter: the upper bound. With the analysis on, ply 3 gets the full window so that every
    // reply of the player is valued exactly.
    s.PlyBound[p] = p == 3 && s.AnalysisOn ? kWinNow : tables_.ChildBound[s.PlyBest[p - 1]];

    // Enter: immediate win, the ply's result being its upper bound.
    const std::uint8_t side = SideAt(p);
    for (std::uint8_t c = 1; c <= kColumns; ++c) {
        const int fill = position_.SearchFill[c];
        if (fill < kRows && position_.FourInRow(side, c, fill + 1) != ldNone) {
            s.WinColumn = c;
            return Step::kLeave;
        }
    }

    // Enter: the lower bound.
    s.PlyBest[p] = tables_.ChildBound[s.PlyBound[p - 1]];
    // Enter: cap. Beyond the immediate win the side to move at best completes four with its
    // next disc after this one, and not even that at the last two plies.
    if (s.PlyBound[p] == kWinNow) s.PlyBound[p] = p < searchDepth_ - 1 ? kWinNext : kUndecided;
    // Enter: empty window. Tested at every ply, so that a ply at SearchDepth is left here.
    if (s.PlyBound[p] <= s.PlyBest[p]) return Step::kLeave;
    return Step::kNext;
}

Engine::Step Engine::Next() {
    SearchState& s = search_;
    const int p = s.Ply;
    int c = s.PlyColumn[p];
    for (;;) {
        // Next: the following column, from the ply's first one round to it again.
        if (c == 0) {
            c = s.PlyFirst[p];
        } else {
            c = c % kColumns + 1;
            if (c == s.PlyFirst[p]) {
                s.PlyBound[p] = s.PlyBest[p];
                s.PlyColumn[p] = 0;
                return Step::kLeave;
            }
        }
        if (position_.SearchFill[c] == kRows) continue;
        s.PlyColumn[p] = static_cast<std::uint8_t>(c);

        if (p <= s.MemoDepth) {
            s.MoveKey[p] = static_cast<std::uint16_t>((16 * s.MoveKey[p - 1] + c) % 4096);
            // Next: memo skip. A column whose transposition is known not to beat the best
            // value so far is passed over; the stored value may be a bound, so this is a
            // heuristic.
            if (p > 3 || (p == 3 && !s.AnalysisOn)) {
                const std::int32_t slot = tables_.SlotOf(s.MoveKey[p]);
                if (slot != 0) {
                    const TMemoEntry& entry = s.MemoTable[p][slot];
                    if (entry.stamp == s.MemoStamp[p] && s.PlyBest[p] >= entry.value) continue;
                }
            }
            // Next: a new line of play below ply p + 3.
            ++s.MemoStamp[p + 3];
        }

        // Next: play the trial disc.
        assert(p < searchDepth_ || p == 1);
        const int row = ++position_.SearchFill[c];
        position_.SearchBoard[SearchPosition::Index(c, row)] = SideAt(p);
        return Step::kEnter;
    }
}

Engine::Step Engine::Leave() {
    SearchState& s = search_;
    const int p = s.Ply;
    if (p == 1) return Step::kFinish;
    // Leave: the player completes four at once while no computer column survives that yet.
    if (p == 2 && s.PlyBound[2] == kWinNow) {
        analysisTable_[s.PlyColumn[1]][s.WinColumn] = kReplyWins;
        if (s.WinColumn != s.PlyColumn[1]) {
            // The computer must fill the player's winning hole itself.
            s.BestColumn = s.WinColumn;
            if (!s.AnalysisOn) return Step::kFinish;
        }
    }
    // Leave: a finished ply 3 is one step of the bar and, with the analysis on, one reply's
    // value.
    if (p == 3) {
        DrawProgress(pmStep);
        if (s.AnalysisOn) analysisTable_[s.PlyColumn[1]][s.PlyColumn[2]] = s.PlyBound[3];
    }
    return Step::kBackUp;
}

Engine::Step Engine::BackUp() {
    SearchState& s = search_;
    const int p = --s.Ply;
    const int c = s.PlyColumn[p];

    // Back up: take back the trial disc.
    const int row = position_.SearchFill[c];
    assert(row >= 1 && position_.SearchBoard[SearchPosition::Index(c, row)] == SideAt(p));
    position_.SearchBoard[SearchPosition::Index(c, row)] = 0;
    position_.SearchFill[c] = static_cast<std::uint8_t>(row - 1);

    // Back up: the child's result in the parent's view.
    const TValueCode v = tables_.ParentValue[s.PlyBound[p + 1]];

    // Back up: memo store, bound or exact value alike.
    if (p >= 3 && p <= s.MemoDepth && !(p == 3 && s.AnalysisOn)) {
        const std::int32_t slot = tables_.SlotOf(s.MoveKey[p]);
        if (slot != 0) s.MemoTable[p][slot] = TMemoEntry{s.MemoStamp[p], v};
    }

    // Back up: a better column. Ply 1 keeps the first of equally good columns.
    if (v > s.PlyBest[p]) {
        if (p == 1) s.BestColumn = s.PlyColumn[1];
        s.PlyBest[p] = v;
        // With the analysis on, ply 3 values every reply: no cut-off there.
        if (p == 3 && s.AnalysisOn) return Step::kNext;
    }
    // Back up: cut-off, the upper bound being the ply's result.
    if (s.PlyBest[p] >= s.PlyBound[p]) return Step::kLeave;
    return Step::kNext;
}

}  // namespace engine
