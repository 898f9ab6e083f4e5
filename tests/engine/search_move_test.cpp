#include <gtest/gtest.h>

#include <array>

#include "search_rig.h"

namespace engine {
namespace {

using namespace test;

constexpr AnalysisRecord kNothing{0, 0, 0, 0, 0, 0, 0};

TEST(SearchMove, TheFirstThreeDiscsAreTheStrategysWithoutLookAhead) {
    SearchRig rig;
    for (const char* columns : {"//////", "///O///", "///X/O//"}) {
        const SearchOutcome outcome = rig.Search({columns, 17, 7, 0, true});
        EXPECT_EQ(outcome.column, outcome.strategyColumn) << columns;
        EXPECT_EQ(outcome.plies, 0u) << columns;
        EXPECT_EQ(outcome.stepsBeforeFinish, 7) << columns;
        EXPECT_EQ(outcome.row, kNothing) << columns;
        EXPECT_EQ(rig.Analyses(), AnalysisTable{}) << columns;
        EXPECT_EQ(rig.StepsMade(), 100);
    }
}

TEST(SearchMove, AnImmediateWinIsPlayedWhateverTheStrategyColumn) {
    SearchRig rig;
    // Four at once in column 1 and in column 5: the lower one is played.
    for (std::uint32_t ticks = 0; ticks < 7; ++ticks) {
        const SearchOutcome outcome = rig.Search({"/XO/XO/XO///", 5, 0, ticks, false});
        EXPECT_EQ(outcome.strategyColumn, static_cast<int>(ticks + 1));
        EXPECT_EQ(outcome.column, 1) << ticks;
    }
}

TEST(SearchMove, AColumnThatWinsByAForcedThreatReachesTheCapOfPlyOne) {
    SearchRig rig;
    // Column 4 threatens four in columns 1 and 5 at once. Strategy 0 with tick count 6 gives
    // strategy column 7, so ply 1 tries 7, 1, 2, 3, 4 and stops at 4's value 19.
    for (std::uint8_t level = 1; level <= 6; ++level) {
        const std::uint8_t depth = static_cast<std::uint8_t>(2 * level + 1);
        const SearchOutcome outcome = rig.Search({"/XO/XO////", depth, 0, 6, false});
        EXPECT_EQ(outcome.strategyColumn, 7);
        EXPECT_EQ(outcome.column, 4) << "level " << int(level);
    }
    const SearchOutcome analysed = rig.Search({"/XO/XO////", 7, 0, 6, true});
    EXPECT_EQ(analysed.column, 4);
    const AnalysisTable& table = rig.Analyses();
    EXPECT_EQ(table[5], table[0]) << "column 5 is not tried";
    EXPECT_EQ(table[6], table[0]) << "column 6 is not tried";
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(rig.LabelText(c), "V1");
        EXPECT_EQ(rig.LabelColorOf(c), (game::LabelColor{220, 0, 0}));
    }
}

TEST(SearchMove, ThePlayersImmediateWinIsFilledAtTheFirstPlyTwo) {
    SearchRig rig;
    // Strategy 0 with tick count 5 gives strategy column 6; the player threatens column 4.
    const SearchOutcome outcome = rig.Search({"O/O/O///X/X", 5, 0, 5, false});
    EXPECT_EQ(outcome.strategyColumn, 6);
    EXPECT_EQ(outcome.column, 4);
    EXPECT_EQ(outcome.stepsBeforeFinish, 7) << "only the strategy chooser's steps";
    EXPECT_EQ(outcome.plies, 2u);
    EXPECT_EQ(rig.Analyses()[6][4], kReplyWins);
}

struct AnalysedCase {
    const char* name;
    SearchRequest setup;
    int strategyColumn;
    int column;
    AnalysisRecord row;
    std::array<const char*, 7> labels;
};

class AnalysedSearches : public testing::TestWithParam<AnalysedCase> {};

TEST_P(AnalysedSearches, GiveTheColumnTheRowAndTheLabels) {
    const AnalysedCase& c = GetParam();
    SearchRig rig;
    const SearchOutcome outcome = rig.Search(c.setup);
    EXPECT_EQ(outcome.strategyColumn, c.strategyColumn);
    EXPECT_EQ(outcome.column, c.column);
    EXPECT_EQ(outcome.row, c.row);
    EXPECT_EQ(rig.StepsMade(), 100);
    for (int column = 1; column <= 7; ++column) {
        EXPECT_EQ(rig.LabelText(column), c.labels[column - 1]) << "label " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysedSearches,
    testing::Values(
        // Strategy 0 with tick count 5 gives strategy column 7 (column 2 is full). With the
        // analysis off the memo's skips make column 1 look like a win with the fourth disc.
        AnalysedCase{"MemoSkipsWithTheAnalysisOff",
                     {"XO/XOXXOO/OX//XO/XO/OX", 7, 0, 5, false},
                     7,
                     1,
                     kNothing,
                     {"", "", "", "", "", "", ""}},
        AnalysedCase{"FullWindowAtPlyThreeWithTheAnalysisOn",
                     {"XO/XOXXOO/OX//XO/XO/OX", 7, 0, 5, true},
                     7,
                     3,
                     {19, 0, 18, 20, 18, 18, 18},
                     {"V2", "", "V3", "V1", "V3", "V3", "V3"}},
        // Strategy 0 with tick count 0 gives strategy column 1. Every column loses; 4 latest.
        // Reply 6 reaches the cap of ply 2, so replies 7 and 1 after it are never searched.
        AnalysedCase{"RepliesAfterACutOffStayZero",
                     {"XX/XX/O/OOO/OX/XOO/X", 5, 0, 0, true},
                     1,
                     4,
                     {0, 10, 20, 10, 10, 1, 0},
                     {"", " ==", "V1", " ==", " ==", "W2", ""}}),
    [](const testing::TestParamInfo<AnalysedCase>& info) { return std::string(info.param.name); });

TEST(SearchMove, WithTwoHolesLeftThePlayersWinningHoleIsFilled) {
    SearchRig rig;
    // Holes (2, 6) and (6, 6). Without a threat the strategy column is played.
    const SearchOutcome quiet =
        rig.Search({"OXXOOX/XOXOO/OOXOXX/XXOXOO/OXOXOX/XOXOX/XXXOOO", 17, 0, 0, false});
    EXPECT_EQ(quiet.depth, 2);
    EXPECT_EQ(quiet.strategyColumn, 2);
    EXPECT_EQ(quiet.column, 2);
    // Here the player completes row 6 in column 6 once the computer has played column 2.
    const SearchOutcome threat =
        rig.Search({"OXXOOX/XOXOO/XOXOXX/XXOXOO/OXOXOO/XOXOX/XXXOOO", 17, 0, 0, false});
    EXPECT_EQ(threat.strategyColumn, 2);
    EXPECT_EQ(threat.column, 6);
    EXPECT_EQ(rig.Analyses()[2][6], kReplyWins);
}

TEST(SearchMove, WithOneHoleLeftItIsPlayedAndPlyTwoIsLeftAtOnce) {
    SearchRig rig;
    const SearchOutcome outcome =
        rig.Search({"OXXOOX/XOXOOX/OOXOXX/XXOXOO/OXOXOX/XOXOX/XXXOOO", 17, 4, 0, false});
    EXPECT_EQ(outcome.depth, 1);
    EXPECT_EQ(outcome.column, 6);
    EXPECT_EQ(outcome.plies, 2u);
}

TEST(SearchMove, TheDepthIsLoweredNearTheEndForThatMoveAlone) {
    SearchRig rig;
    const SearchOutcome outcome =
        rig.Search({"OXXOO/XOXOO/OOXOX/XXOXO/OXOXOX/XOXOX/XXXOOO", 17, 7, 0, false});
    EXPECT_EQ(outcome.depth, 5);  // five empty holes
    EXPECT_EQ(rig.Search({"XO/XOXXOO/OX//XO/XO/OX", 9, 3, 0, true}).depth, 9);
}

TEST(SearchMove, NoStateLeaksFromOneSearchToTheNext) {
    SearchRig rig;
    const SearchRequest first{"O/OX/XOXX/OXOXO//OXOXO/XO", 11, 5, 123, true};
    const SearchOutcome before = rig.Search(first);
    // Another game: other positions, depths, strategies and analysis settings.
    rig.Search({"//////", 17, 2, 9, false});
    rig.Search({"XX/XX/O/OOO/OX/XOO/X", 5, 0, 0, true});
    rig.Search({"/XO/XO////", 13, 6, 1, false});
    rig.Search({"OXXOO/XOXOO/OOXOX/XXOXO/OXOXOX/XOXOX/XXXOOO", 3, 1, 4, true});
    EXPECT_EQ(rig.Search(first), before);
}

}  // namespace
}  // namespace engine
