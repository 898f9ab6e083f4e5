/*
 * Keeps per-column analysis in two separate series, one by computer move and one by the number of
 * discs on the board, and writes it back into the window's labels on request. Only the second can
 * be forgotten: its flags decide what may be shown.
 */
#include "game/analysis_history.h"

#include <algorithm>

namespace game {

namespace {

constexpr bool InRange(int moveNumber) {
    return moveNumber >= 1 && moveNumber <= AnalysisHistory::kComputerMoves;
}

}  // namespace

void AnalysisHistory::Record(int moveNumber, const engine::MoveResult& result) {
    if (!InRange(moveNumber)) return;
    records_[moveNumber - 1] = result.analysis;
    exactRecords_[moveNumber - 1] = result.exactReplies;
}

void AnalysisHistory::Show(int moveNumber, GameWindow& window) const {
    if (!InRange(moveNumber)) return;
    for (int c = 1; c <= engine::kColumns; ++c) {
        const LabelLook* label =
            ReplyLabelFor(records_[moveNumber - 1][c - 1], exactRecords_[moveNumber - 1][c - 1]);
        if (label != nullptr) window.SetAnalysisLabel(c, label->text, label->color);
    }
}

void AnalysisHistory::RecordPosition(int discs, const engine::ExactRecord& outcomes) {
    // 42 is refused too: on a full board no disc is left to rate.
    if (discs < 0 || discs >= engine::kHoles) return;
    positions_[discs] = outcomes;
    positionsKept_[discs] = true;
}

bool AnalysisHistory::ShowPosition(int discs, GameWindow& window) const {
    if (discs < 0 || discs >= engine::kHoles || !positionsKept_[discs]) return false;
    for (int c = 1; c <= engine::kColumns; ++c) {
        const LabelLook* label = ExactLabelFor(positions_[discs][c - 1]);
        if (label != nullptr) window.SetAnalysisLabel(c, label->text, label->color);
    }
    // True even if none of the outcomes had a label to write: it means that a record was kept.
    return true;
}

void AnalysisHistory::ForgetPositionsAfter(int discs) {
    // For 5 discs this clears the flags of 6..41 and keeps 5; for -1 it starts at 0.
    for (int d = std::max(discs + 1, 0); d < engine::kHoles; ++d)
        positionsKept_[d] = false;
}

}  // namespace game
