#include <cassert>

#include "engine/engine.h"

namespace engine {

namespace {

constexpr std::uint8_t SideAt(int ply) {
    return ply % 2 == 1 ? kComputerSide : kPlayerSide;
}

// The border is 0 and in every column exactly the rows up to its fill hold a disc.
[[maybe_unused]] bool FillsMatchBoard(const SearchPosition& position) {
    if (position.SearchFill[0] != 0 || position.SearchFill[8] != 0) return false;
    for (int c = 0; c <= 8; ++c) {
        for (int r = 0; r <= 7; ++r) {
            const bool playing = c >= 1 && c <= kColumns && r >= 1 && r <= kRows;
            const bool filled = playing && r <= position.SearchFill[c];
            if ((position.SearchBoard[SearchPosition::Index(c, r)] != 0) != filled) return false;
        }
    }
    return true;
}

}  // namespace

void Engine::PrepareSearch() {
    SearchState& s = search_;
    // 43 - MoveCount holes are empty before the computer's disc: the board cannot fill up.
    const int moveCount = game_.CurrentMoveCount();
    if (searchDepth_ + moveCount > 43) searchDepth_ = static_cast<std::uint8_t>(43 - moveCount);
    s.Ply = 0;
    DrawProgress(pmReset);
    ResetMemo(s);
    s.MemoDepth = static_cast<std::uint8_t>(searchDepth_ >= 6 ? searchDepth_ - 3 : 0);
    LoadSearchBoard();
    assert(FillsMatchBoard(position_));
    s.PlyBest[0] = 1;
    s.PlyBound[0] = kWinNow;
    strategyColumn_ = StrategyMove();
    s.PlyFirst[1] = strategyColumn_;
    s.BestColumn = strategyColumn_;
    analysisTable_ = TAnalysisTable{};
    // Ply p starts at the strategy's column moved p - 1 columns right, wrapping from 7 to 1.
    for (int p = 1; p < kPlies - 1; ++p) {
        s.PlyFirst[p + 1] = static_cast<std::uint8_t>(s.PlyFirst[p] % kColumns + 1);
    }
    s.AnalysisOn = window_.IsAnalysisDown();
    pliesEntered_ = 0;
}

// A fail-hard alpha-beta negamax over the per-ply arrays, one step at a time: Enter a ply,
// try its Next column, Leave it with its result in PlyBound, Back up that result to the
// parent, and Finish when ply 1 is left.
std::uint8_t Engine::SearchMove() {
    PrepareSearch();
    Step step = Step::kEnter;
    if (game_.CurrentMoveCount() <= 3) {
        // The first three discs of a game are the strategy's alone.
        search_.PlyBound[1] = 0;
        step = Step::kFinish;
    }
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
    return Finish();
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

std::uint8_t Engine::Finish() {
    SearchState& s = search_;
    // Finish: a column that completes four for the computer at once is always played.
    if (s.PlyBound[1] == kWinNow) s.BestColumn = s.WinColumn;
    assert(FillsMatchBoard(position_));
    assert(progressStep_ < 100);

    // Finish: fill the bar.
    stepsBeforeFinish_ = progressStep_;
    while (DrawProgress(pmStep) < 100) {
    }

    RecordAnalysis();
    ShowAnalysis();
    return s.BestColumn;
}

}  // namespace engine
