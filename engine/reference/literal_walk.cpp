#include <cassert>

#include "engine/reference/literal_walk.h"

namespace engine {

namespace {

constexpr std::uint8_t SideAt(int ply) {
    return ply % 2 == 1 ? kComputerSide : kPlayerSide;
}

enum class Step : std::uint8_t { Enter, Next, Leave, BackUp, Finish };

// The steps of one walk over its context.
class LiteralSteps {
  public:
    explicit LiteralSteps(WalkContext& walk) : walk_(walk) {}

    Step Enter();
    Step Next();
    Step Leave();
    Step BackUp();

  private:
    WalkContext& walk_;
};

}  // namespace

// The search's steps one at a time, on the byte board and the per-ply arrays of the search
// state: Enter a ply, try its Next column, Leave it with its result in plyBound, Back up that
// result to the parent, until ply 1 is left. Each step's comments number its parts as the fast
// walk does (`Enter 3.`, `Back up 4.`), so that a part is found in both by its number.
void LiteralWalk(WalkContext& walk) {
    LiteralSteps steps(walk);
    Step step = Step::Enter;
    while (step != Step::Finish) {
        switch (step) {
            case Step::Enter:
                step = steps.Enter();
                break;
            case Step::Next:
                step = steps.Next();
                break;
            case Step::Leave:
                step = steps.Leave();
                break;
            case Step::BackUp:
                step = steps.BackUp();
                break;
            case Step::Finish:
                break;
        }
    }
}

Step LiteralSteps::Enter() {
    SearchState& s = walk_.search;
    // Enter 1. A new ply, with no column tried yet.
    ++walk_.pliesEntered;
    const int p = ++s.ply;
    assert(p < kPlies);
    s.plyColumn[p] = 0;
    // Enter 2. The upper bound. With the analysis on, ply 3 gets the full window so that every
    // reply of the player is valued exactly.
    s.plyBound[p] = p == 3 && s.analysisOn ? kWinNow : walk_.tables.childBound[s.plyBest[p - 1]];

    // Enter 3. Immediate win, the lowest column first; the ply's result is its upper bound.
    const std::uint8_t side = SideAt(p);
    for (std::uint8_t c = 1; c <= kColumns; ++c) {
        const int fill = walk_.position.searchFill[c];
        if (fill < kRows && walk_.position.FourInRow(side, c, fill + 1) != LineDirection::None) {
            s.winColumn = c;
            return Step::Leave;
        }
    }

    // Enter 4. The lower bound.
    s.plyBest[p] = walk_.tables.childBound[s.plyBound[p - 1]];
    // Enter 5. The cap: beyond the immediate win the side to move at best completes four with
    // its next disc after this one, and not even that at the last two plies. Then the empty
    // window, tested at every ply, so that a ply at SearchDepth is left here.
    if (s.plyBound[p] == kWinNow) s.plyBound[p] = p < walk_.depth - 1 ? kWinNext : kUndecided;
    if (s.plyBound[p] <= s.plyBest[p]) return Step::Leave;
    // Enter 6. The ply has columns to try.
    return Step::Next;
}

Step LiteralSteps::Next() {
    SearchState& s = walk_.search;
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
        if (walk_.position.searchFill[c] == kRows) continue;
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
                const std::int32_t slot = walk_.tables.SlotOf(s.moveKey[p]);
                if (slot != 0) {
                    const MemoEntry& entry = s.memoTable[p][slot];
                    if (entry.stamp == s.memoStamp[p] && s.plyBest[p] >= entry.value) continue;
                }
            }
            // Next 5.3. A new line of play below ply p + 3.
            ++s.memoStamp[p + 3];
        }

        // Next 6. Play the trial disc.
        assert(p < walk_.depth || p == 1);
        const int row = ++walk_.position.searchFill[c];
        walk_.position.searchBoard[SearchPosition::Index(c, row)] = SideAt(p);
        // Next 7. Enter the ply after it.
        return Step::Enter;
    }
}

Step LiteralSteps::Leave() {
    SearchState& s = walk_.search;
    const int p = s.ply;
    // Leave 1. Ply 1 done is the search done.
    if (p == 1) return Step::Finish;
    // Leave 2. The player completes four at once while no computer column survives that yet.
    if (p == 2 && s.plyBound[2] == kWinNow) {
        walk_.analyses[s.plyColumn[1]][s.winColumn] = kReplyWins;
        if (s.winColumn != s.plyColumn[1]) {
            // The computer must fill the player's winning hole itself.
            s.bestColumn = s.winColumn;
            if (!s.analysisOn) return Step::Finish;
        }
    }
    // Leave 3. A finished ply 3 is one step of the bar and, with the analysis on, one reply's
    // value.
    if (p == 3) {
        if (!walk_.progress.Step()) return Step::Finish;
        if (s.analysisOn) walk_.analyses[s.plyColumn[1]][s.plyColumn[2]] = s.plyBound[3];
    }
    // Leave 4. Its result goes to the parent.
    return Step::BackUp;
}

Step LiteralSteps::BackUp() {
    SearchState& s = walk_.search;
    // Back up 1. The parent ply and its column.
    const int p = --s.ply;
    const int c = s.plyColumn[p];

    // Back up 2. Take back the trial disc.
    const int row = walk_.position.searchFill[c];
    assert(row >= 1 && walk_.position.searchBoard[SearchPosition::Index(c, row)] == SideAt(p));
    walk_.position.searchBoard[SearchPosition::Index(c, row)] = 0;
    walk_.position.searchFill[c] = static_cast<std::uint8_t>(row - 1);

    // Back up 3. The child's result in the parent's view.
    const ValueCode v = walk_.tables.parentValue[s.plyBound[p + 1]];

    // Back up 4. Memo store, bound or exact value alike.
    if (p >= 3 && p <= s.memoDepth && !(p == 3 && s.analysisOn)) {
        const std::int32_t slot = walk_.tables.SlotOf(s.moveKey[p]);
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
