/*
 * Turns a look-ahead code or an exact outcome into the text and colour of a label. The looks sit
 * in constant tables built at compile time, so a lookup only returns a pointer into them, and null
 * means the label is to stay unchanged. A reply tries its code first and falls back on its exact
 * outcome.
 */
#include "game/analysis_look.h"

#include <array>
#include <cassert>

namespace game {

using namespace engine;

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

// The texts of the exact outcomes: the letter and the player's moves 1..21, at index moves - 1.
constexpr int kMostPlayerMoves = 21;
using OutcomeTexts = std::array<std::array<char, 4>, kMostPlayerMoves>;
// Each text has at most three characters, so the untouched last element stays zero and ends the
// string. For 'W' and 12 moves the elements become 'W', '1', '2', 0.
constexpr OutcomeTexts MakeOutcomeTexts(char letter) {
    OutcomeTexts texts{};
    for (int moves = 1; moves <= kMostPlayerMoves; ++moves) {
        std::array<char, 4>& text = texts[moves - 1];
        text[0] = letter;
        if (moves < 10) {
            text[1] = static_cast<char>('0' + moves);
        } else {
            text[1] = static_cast<char>('0' + moves / 10);
            text[2] = static_cast<char>('0' + moves % 10);
        }
    }
    return texts;
}
constexpr OutcomeTexts kPlayerWinsTexts = MakeOutcomeTexts('W');
constexpr OutcomeTexts kComputerWinsTexts = MakeOutcomeTexts('V');

using OutcomeLabels = std::array<LabelLook, kMostPlayerMoves>;
// The labels only view the characters in `texts`, found up to the terminating zero, so `texts`
// must have static storage and outlive them.
constexpr OutcomeLabels MakeOutcomeLabels(const OutcomeTexts& texts, LabelColor color) {
    OutcomeLabels labels{};
    for (int i = 0; i < kMostPlayerMoves; ++i)
        labels[i] = {texts[i].data(), color};
    return labels;
}
constexpr OutcomeLabels kPlayerWinsLabels = MakeOutcomeLabels(kPlayerWinsTexts, kBlue);
constexpr OutcomeLabels kComputerWinsLabels = MakeOutcomeLabels(kComputerWinsTexts, kRed);

}  // namespace

const LabelLook* AnalysisLabelFor(ValueCode code) {
    if (code == kReplyWins) return &kReplyWinsLabel;
    if (code == 0 || code >= kLabels.size()) return nullptr;
    // Codes 1..9 read W(code + 1) and 11..20 read V(21 - code): 3 gives "W4", 18 gives "V3".
    return &kLabels[code];
}

const LabelLook* ExactLabelFor(ExactOutcome outcome) {
    const int moves = outcome.playerMoves;
    switch (outcome.result) {
        case ExactResult::None:
            return nullptr;
        case ExactResult::Draw:
            // A draw shares the look of an undecided code.
            return AnalysisLabelFor(kUndecided);
        case ExactResult::PlayerWins:
            // The move count must be 1..21, since it indexes the table less one; NDEBUG builds
            // drop this check.
            assert(moves >= 1 && moves <= kMostPlayerMoves);
            return &kPlayerWinsLabels[moves - 1];
        case ExactResult::ComputerWins:
            assert(moves >= 1 && moves <= kMostPlayerMoves);
            return &kComputerWinsLabels[moves - 1];
    }
    return nullptr;
}

const LabelLook* ReplyLabelFor(ValueCode code, ExactOutcome outcome) {
    const LabelLook* label = AnalysisLabelFor(code);
    return label != nullptr ? label : ExactLabelFor(outcome);
}

}  // namespace game
