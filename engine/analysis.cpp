#include "engine/analysis.h"

#include <array>
#include <cassert>

#include "engine/engine.h"

namespace engine {

namespace {

constexpr LabelColor kBlue{0, 0, 250};
constexpr LabelColor kGreen{0, 200, 0};
constexpr LabelColor kRed{220, 0, 0};

// Codes 1..20; element 0 stands for code 0, which shows nothing.
constexpr std::array<LabelLook, 21> kLabels{{
    {"", {}},      {"W2", kBlue}, {"W3", kBlue}, {"W4", kBlue},  {"W5", kBlue},   {"W6", kBlue},
    {"W7", kBlue}, {"W8", kBlue}, {"W9", kBlue}, {"W10", kBlue}, {" ==", kGreen}, {"V10", kRed},
    {"V9", kRed},  {"V8", kRed},  {"V7", kRed},  {"V6", kRed},   {"V5", kRed},    {"V4", kRed},
    {"V3", kRed},  {"V2", kRed},  {"V1", kRed},
}};
constexpr LabelLook kReplyWinsLabel{"W1", kBlue};

}  // namespace

const LabelLook* AnalysisLabelFor(ValueCode code) {
    if (code == kReplyWins) return &kReplyWinsLabel;
    if (code == 0 || code >= kLabels.size()) return nullptr;
    return &kLabels[code];
}

int Engine::ComputerMoveNumber() const {
    return (window_.FirstMoveIndex() + static_cast<int>(game_.CurrentMoveCount())) / 2;
}

const AnalysisRecord& Engine::AnalysisRecordOf(int moveNumber) const {
    assert(moveNumber >= 1 && moveNumber <= kComputerMoves);
    return analysisHistory_[moveNumber - 1];
}

void Engine::RecordAnalysis() {
    const int a = ComputerMoveNumber();
    if (a < 1 || a > kComputerMoves) return;
    AnalysisRecord& record = analysisHistory_[a - 1];
    record.fill(0);
    if (!window_.IsAnalysisDown()) return;
    for (int c = 1; c <= kColumns; ++c)
        record[c - 1] = analysisTable_[search_.bestColumn][c];
}

void Engine::ShowAnalysis() {
    const int a = ComputerMoveNumber();
    if (a < 1 || a > kComputerMoves || !window_.IsAnalysisDown()) return;
    for (int c = 1; c <= kColumns; ++c) {
        if (const LabelLook* label = AnalysisLabelFor(analysisHistory_[a - 1][c - 1])) {
            window_.SetAnalysisLabel(c, label->text, label->color);
        }
    }
}

}  // namespace engine
