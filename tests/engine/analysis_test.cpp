#include <gtest/gtest.h>

#include <string_view>

#include "engine/analysis.h"
#include "label_colors.h"
#include "search_rig.h"

namespace engine {
namespace {

using namespace test;

struct LabelCase {
    ValueCode code;
    const char* text;  // null: the label is left unchanged
    LabelColor color;
};

TEST(AnalysisLabelFor, TellsThePlayerWhoWinsAndHowSoon) {
    const LabelCase cases[] = {
        {200, "W1", kBlue}, {1, "W2", kBlue},   {9, "W10", kBlue},  {10, " ==", kGreen},
        {11, "V10", kRed},  {19, "V2", kRed},   {20, "V1", kRed},   {0, nullptr, {}},
        {21, nullptr, {}},  {199, nullptr, {}}, {201, nullptr, {}}, {255, nullptr, {}},
    };
    for (const LabelCase& c : cases) {
        const LabelLook* label = AnalysisLabelFor(c.code);
        if (c.text == nullptr) {
            EXPECT_EQ(label, nullptr) << int(c.code);
            continue;
        }
        ASSERT_NE(label, nullptr) << int(c.code);
        EXPECT_EQ(label->text, c.text) << int(c.code);
        EXPECT_EQ(label->color, c.color) << int(c.code);
    }
}

TEST(ComputerMoveNumber, CountsTheComputersMovesWhoeverBegan) {
    SearchRig rig;
    struct Case {
        int firstMoveIndex;
        std::uint8_t moveCount;
        int number;
    };
    const Case cases[] = {{0, 2, 1}, {0, 4, 2}, {0, 6, 3}, {0, 0, 0},  {0, 42, 21},
                          {1, 1, 1}, {1, 3, 2}, {1, 5, 3}, {1, 41, 21}};
    for (const Case& c : cases) {
        rig.window().firstMoveIndex = c.firstMoveIndex;
        rig.standalone().game.moveCount = c.moveCount;
        EXPECT_EQ(rig.SearchEngine().ComputerMoveNumber(), c.number)
            << c.firstMoveIndex << " " << int(c.moveCount);
    }
}

TEST(RecordAnalysis, ASearchWithTheAnalysisOffClearsItsRecord) {
    SearchRig rig;
    const SearchRequest on{"XX/XX/O/OOO/OX/XOO/X", 5, 0, 0, true};
    rig.Search(on);
    const int move = rig.SearchEngine().ComputerMoveNumber();
    EXPECT_EQ(rig.SearchEngine().AnalysisRecordOf(move), (AnalysisRecord{0, 10, 20, 10, 10, 1, 0}));

    SearchRequest off = on;
    off.analysis = false;
    rig.Search(off);
    EXPECT_EQ(rig.SearchEngine().AnalysisRecordOf(move), (AnalysisRecord{}));
    // A take-back to that move with the analysis switched on by then shows blank labels.
    rig.window().analysisDown = true;
    rig.SearchEngine().ShowAnalysis();
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(rig.window().LabelText(c), "") << c;
}

TEST(ShowAnalysis, ATakeBackShowsTheRecordOfTheEarlierMove) {
    SearchRig rig;
    // Computer move 8 (14 discs, the computer began), then its move 9 two discs later.
    rig.Search({"XX/XX/O/OOO/OX/XOO/X", 5, 0, 0, true});
    rig.Search({"XXO/XX/O/OOO/OX/XOOX/X", 5, 0, 0, true});
    ASSERT_EQ(rig.SearchEngine().ComputerMoveNumber(), 9);

    rig.window().ClearLabels();
    rig.standalone().game.moveCount = 15;  // back after the computer's move 8
    rig.SearchEngine().ShowAnalysis();
    const char* labels[] = {"", " ==", "V1", " ==", " ==", "W2", ""};
    const LabelColor colors[] = {{}, kGreen, kRed, kGreen, kGreen, kBlue, {}};
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(rig.window().LabelText(c), labels[c - 1]) << c;
        EXPECT_EQ(rig.window().LabelColorOf(c), colors[c - 1]) << c;
    }

    // With the analysis off nothing is written.
    rig.window().ClearLabels();
    rig.window().analysisDown = false;
    rig.SearchEngine().ShowAnalysis();
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(rig.window().LabelText(c), "") << c;
}

TEST(RecordAnalysis, BeforeTheComputersFirstMoveNothingIsWritten) {
    SearchRig rig;
    rig.Search({"XX/XX/O/OOO/OX/XOO/X", 5, 0, 0, true});
    std::array<AnalysisRecord, kComputerMoves> records;
    for (int a = 1; a <= kComputerMoves; ++a)
        records[a - 1] = rig.SearchEngine().AnalysisRecordOf(a);

    // A take-back to the start of a game the player began, and a first-move choice without
    // a selection: the move number is 0 or less and names no record.
    for (int firstMoveIndex : {0, -1}) {
        rig.window().firstMoveIndex = firstMoveIndex;
        rig.standalone().game.moveCount = 0;
        rig.window().ClearLabels();
        rig.SearchEngine().RecordAnalysis();
        rig.SearchEngine().ShowAnalysis();
        for (int a = 1; a <= kComputerMoves; ++a) {
            EXPECT_EQ(rig.SearchEngine().AnalysisRecordOf(a), records[a - 1]) << a;
        }
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(rig.window().LabelText(c), "") << c;
    }
}

}  // namespace
}  // namespace engine
