/*
 * Keeps two parallel records for each computer move, the look-ahead codes and the exact outcomes,
 * and turns them back into labels; a move number outside 1..21 is ignored both ways.
 */
#include "game/analysis_history.h"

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
        // Unrecorded moves hold value-initialised entries; a null label leaves that column's old
        // text standing.
        const LabelLook* label =
            ReplyLabelFor(records_[moveNumber - 1][c - 1], exactRecords_[moveNumber - 1][c - 1]);
        if (label != nullptr) window.SetAnalysisLabel(c, label->text, label->color);
    }
}

}  // namespace game
