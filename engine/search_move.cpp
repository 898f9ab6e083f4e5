#include <cassert>

#include "engine/engine.h"

namespace engine {

namespace {

// The border is 0 and in every column exactly the rows up to its fill hold a disc.
[[maybe_unused]] bool FillsMatchBoard(const SearchPosition& position) {
    if (position.searchFill[0] != 0 || position.searchFill[8] != 0) return false;
    for (int c = 0; c <= 8; ++c) {
        for (int r = 0; r <= 7; ++r) {
            const bool playing = c >= 1 && c <= kColumns && r >= 1 && r <= kRows;
            const bool filled = playing && r <= position.searchFill[c];
            if ((position.searchBoard[SearchPosition::Index(c, r)] != 0) != filled) return false;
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
    s.ply = 0;
    DrawProgress(ProgressMode::Reset);
    ResetMemo(s);
    s.memoDepth = static_cast<std::uint8_t>(searchDepth_ >= 6 ? searchDepth_ - 3 : 0);
    LoadSearchBoard();
    assert(FillsMatchBoard(position_));
    s.plyBest[0] = 1;
    s.plyBound[0] = kWinNow;
    strategyColumn_ = StrategyMove();
    s.plyFirst[1] = strategyColumn_;
    s.bestColumn = strategyColumn_;
    analysisTable_ = AnalysisTable{};
    // Ply p starts at the strategy's column moved p - 1 columns right, wrapping from 7 to 1.
    for (int p = 1; p < kPlies - 1; ++p) {
        s.plyFirst[p + 1] = static_cast<std::uint8_t>(s.plyFirst[p] % kColumns + 1);
    }
    s.analysisOn = window_.IsAnalysisDown();
    pliesEntered_ = 0;
}

// Levels 1..8: a fail-hard alpha-beta negamax below the strategy's column; see FastWalk and
// LiteralWalk. Level 9: PerfectMove.
std::uint8_t Engine::SearchMove() {
    // Only a perfect move with the analysis on fills them.
    exactReplies_ = ExactRecord{};
    exactReplyScores_.fill(std::nullopt);
    if (perfectPlay_) {
        PerfectMove();
        return Finish();
    }
    PrepareSearch();
    if (game_.CurrentMoveCount() <= 3) {
        // Start. The first three discs of a game are the strategy's alone.
        search_.plyBound[1] = 0;
    } else if (walk_ == SearchWalk::Fast) {
        FastWalk();
    } else {
        LiteralWalk();
    }
    return Finish();
}

std::uint8_t Engine::Finish() {
    SearchState& s = search_;
    // Finish 1. A column that completes four for the computer at once is always played.
    if (s.plyBound[1] == kWinNow) s.bestColumn = s.winColumn;
    assert(FillsMatchBoard(position_));
    assert(progressStep_ < 100);

    // Finish 2. Fill the bar.
    stepsBeforeFinish_ = progressStep_;
    while (DrawProgress(ProgressMode::Step) < 100) {
    }

    // Finish 3.-4. The read-outs, and the column.
    RecordAnalysis();
    ShowAnalysis();
    return s.bestColumn;
}

}  // namespace engine
