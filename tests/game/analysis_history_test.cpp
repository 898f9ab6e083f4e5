/*
 * Checks how an engine value code becomes a column label and how AnalysisHistory keeps the
 * analysis of each computer move. The fixture runs real searches, files their results with Record
 * and reads the labels that Show puts into the fake window. The labels are blanked before Show, so
 * text from an earlier step cannot pass for its work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/standalone_engine.h"
#include "fake_game_window.h"
#include "game/analysis_history.h"
#include "game/analysis_look.h"
#include "game/label_colors.h"
#include "support/fake_tick_clock.h"

namespace game {
namespace {

using namespace test;

// Codes 1 to 9 read W and the code plus 1, so 9 gives W10; codes 11 to 20 read V and 21 less the
// code, so 11 gives V10 and 20 gives V1.
TEST(AnalysisLabelFor, TellsThePlayerWhoWinsAndHowSoon) {
    struct Case {
        engine::ValueCode code;
        const char* text;  // null: the label is left unchanged
        LabelColor color;
    };
    const Case cases[] = {
        {200, "W1", kBlue}, {1, "W2", kBlue},   {9, "W10", kBlue},  {10, " ==", kGreen},
        {11, "V10", kRed},  {19, "V2", kRed},   {20, "V1", kRed},   {0, nullptr, {}},
        {21, nullptr, {}},  {199, nullptr, {}}, {201, nullptr, {}}, {255, nullptr, {}},
    };
    for (const Case& c : cases) {
        const LabelLook* label = AnalysisLabelFor(c.code);
        if (c.text == nullptr) {
            EXPECT_EQ(label, nullptr) << int(c.code);
            continue;
        }
        // Stops the test here, since the next lines dereference the pointer.
        ASSERT_NE(label, nullptr) << int(c.code);
        EXPECT_EQ(label->text, c.text) << int(c.code);
        EXPECT_EQ(label->color, c.color) << int(c.code);
    }
}

class AnalysisHistoryTest : public testing::Test {
  protected:
    // Only the position and the analysis flag vary between searches.
    engine::MoveResult Searched(const std::string& position, bool analysis) {
        engine::MoveResult result;
        EXPECT_EQ(computer->Search({position, 5, 0, 0, analysis}, result), "");
        return result;
    }
    void BlankLabels() { window.labels.fill(""); }

    std::unique_ptr<engine::StandaloneEngine> computer =
        std::make_unique<engine::StandaloneEngine>();
    // Must be declared before the window, which is constructed with a reference to it.
    FakeTickClock clock{0, 1};
    FakeGameWindow window{clock};
    AnalysisHistory history;
};

// The positions hold 14 and 16 discs, seven and eight from each side, as they stand before
// computer moves 8 and 9. Move 9 is recorded last, so showing 8 must fetch the older record.
TEST_F(AnalysisHistoryTest, ATakeBackShowsTheRecordOfTheEarlierMove) {
    // Computer moves 8 and 9.
    history.Record(8, Searched("XX/XX/O/OOO/OX/XOO/X", true));
    history.Record(9, Searched("XXO/XX/O/OOO/OX/XOOX/X", true));
    BlankLabels();
    history.Show(8, window);
    const std::array<std::string, 7> labels{"", " ==", "V1", " ==", " ==", "W2", ""};
    EXPECT_EQ(window.labels, labels);
}

// Without the clearing, a move played again after a take-back would show the labels of its earlier
// search.
TEST_F(AnalysisHistoryTest, AMoveWithTheAnalysisOffClearsItsRecord) {
    history.Record(8, Searched("XX/XX/O/OOO/OX/XOO/X", true));
    history.Record(8, Searched("XX/XX/O/OOO/OX/XOO/X", false));
    BlankLabels();
    history.Show(8, window);
    EXPECT_EQ(window.labels, (std::array<std::string, 7>{}));
}

// Move 1 is recorded first, so the last check also catches an out-of-range number that overwrites
// a valid record. The three numbers lie just outside 1 to 21, the computer's share of 42 holes.
TEST_F(AnalysisHistoryTest, AMoveNumberOutOfRangeKeepsAndShowsNothing) {
    history.Record(1, Searched("XX/XX/O/OOO/OX/XOO/X", true));
    for (int move : {0, -1, 22}) {
        history.Record(move, Searched("XXO/XX/O/OOO/OX/XOOX/X", true));
        BlankLabels();
        history.Show(move, window);
        EXPECT_EQ(window.labels, (std::array<std::string, 7>{})) << move;
    }
    history.Show(1, window);
    EXPECT_EQ(window.labels[2], "V1");
}

}  // namespace
}  // namespace game
