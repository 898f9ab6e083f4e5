#include "engine/look_ahead.h"

#include <cassert>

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

// The first three discs of a game are the strategy's alone.
constexpr int kLastStrategyDisc = 3;

}  // namespace

LookAhead::LookAhead(const StrategyChooser& strategy, TickClock& clock, TreeWalk walk)
    : strategy_(strategy), clock_(clock), walk_(walk) {
    BuildKeyIndex(tables_);
    BuildValueTables(tables_);
}

void LookAhead::PrepareSearch(const MoveRequest& request, ProgressSteps& progress,
                              MoveResult& result) {
    SearchState& s = search_;
    // The computer's disc is move discs + 1, and 42 - discs holes are empty before it: the
    // board cannot fill up.
    const int moveCount = request.position.discs + 1;
    std::uint8_t depth = request.strength.depth;
    if (depth + moveCount > kHoles + 1) depth = static_cast<std::uint8_t>(kHoles + 1 - moveCount);
    result.depth = depth;
    s.ply = 0;
    ResetMemo(s);
    s.memoDepth = static_cast<std::uint8_t>(depth >= 6 ? depth - 3 : 0);
    position_.LoadSearchBoard(request.position);
    assert(FillsMatchBoard(position_));
    s.plyBest[0] = 1;
    s.plyBound[0] = kWinNow;
    // The tick count is read after the strategy's steps.
    const ColumnScores scores = strategy_.Scores(position_, request.strategy, progress);
    result.strategyColumn = BreakTie(scores, clock_.GetTickCount());
    s.plyFirst[1] = result.strategyColumn;
    s.bestColumn = result.strategyColumn;
    analyses_ = AnalysisTable{};
    // Ply p starts at the strategy's column moved p - 1 columns right, wrapping from 7 to 1.
    for (int p = 1; p < kPlies - 1; ++p) {
        s.plyFirst[p + 1] = static_cast<std::uint8_t>(s.plyFirst[p] % kColumns + 1);
    }
    s.analysisOn = request.analysis;
}

MoveResult LookAhead::Play(const MoveRequest& request, SearchControl& control) {
    ProgressSteps progress(control);
    MoveResult result;
    PrepareSearch(request, progress, result);
    if (request.position.discs + 1 <= kLastStrategyDisc) {
        // Start. The first three discs of a game are the strategy's alone.
        search_.plyBound[1] = 0;
    } else if (!progress.StopRequested()) {
        WalkContext walk{position_, tables_, search_, analyses_, result.depth, progress};
        walk_(walk);
        result.positionsSearched = walk.pliesEntered;
    }
    // Given up: the answer is not used.
    if (progress.StopRequested()) return {};

    SearchState& s = search_;
    // Finish 1. A column that completes four for the computer at once is always played.
    if (s.plyBound[1] == kWinNow) s.bestColumn = s.winColumn;
    assert(progress.Made() < kProgressSteps);

    // Finish 2. Fill the bar.
    result.stepsBeforeFinish = static_cast<std::uint8_t>(progress.Made());
    while (progress.Made() < kProgressSteps)
        progress.Step();

    // Finish 3. The read-outs, and the column.
    result.column = s.bestColumn;
    if (request.analysis) {
        for (int c = 1; c <= kColumns; ++c)
            result.analysis[c - 1] = analyses_[s.bestColumn][c];
    }
    return result;
}

}  // namespace engine
