/*
 * Checks column scores and the choice between tied columns against fixed tables. A position in
 * column notation is parsed into a GamePosition and loaded into a SearchPosition; the chooser
 * scores it column by column, and BreakTie turns the scores and a tick count into a column. Column
 * n's score stands at index n of ColumnScores.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/position_notation.h"
#include "engine/standalone_engine.h"
#include "engine/strategy_move.h"

namespace engine {
namespace {

// A notation error is reported but does not stop the test, which goes on with whatever was parsed.
SearchPosition Loaded(const char* columns) {
    GamePosition game;
    EXPECT_EQ(ParseColumns(columns, game), "");
    SearchPosition position;
    position.LoadSearchBoard(game);
    return position;
}

struct ScoreCase {
    const char* name;
    const char* columns;
    std::uint8_t strategy;
    std::array<int, 7> differences;  // each column's score less 10000
    int result;                      // with the tick count 0
};

class StrategyScores : public testing::TestWithParam<ScoreCase> {};

TEST_P(StrategyScores, ScoreEveryColumnAndPickTheHighest) {
    const ScoreCase& c = GetParam();
    const StrategyChooser chooser;
    const SearchPosition loaded = Loaded(c.columns);
    SearchPosition position = loaded;
    // ScoreColumn gets the working position itself, so anything it left changed would carry over
    // into the next column's score and into Scores below. The comparison with the untouched copy
    // after the loop rules that out.
    for (int column = 1; column <= 7; ++column) {
        EXPECT_EQ(ScoreColumn(position, chooser.Lines(), c.strategy, column) - 10000,
                  c.differences[column - 1])
            << "column " << column;
    }
    EXPECT_EQ(position.searchBoard, loaded.searchBoard);
    EXPECT_EQ(position.searchFill, loaded.searchFill);
    QuietControl control;
    ProgressSteps progress(control);
    EXPECT_EQ(BreakTie(chooser.Scores(position, c.strategy, progress), 0), c.result);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores. On the empty board strategies that differ only in bit 1 (0 and 2, 1 and
// 3, 4 and 6, 5 and 7) score alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrategyScores,
    testing::Values(
        ScoreCase{"EmptyRandom", "//////", 0, {0, 0, 0, 0, 0, 0, 0}, 1},
        ScoreCase{"EmptyRestrictive", "//////", 2, {0, 0, 0, 0, 0, 0, 0}, 1},
        ScoreCase{"EmptyExpansive", "//////", 1, {6, 8, 10, 14, 10, 8, 6}, 4},
        ScoreCase{"EmptyNeutral", "//////", 3, {6, 8, 10, 14, 10, 8, 6}, 4},
        ScoreCase{"EmptyTactical", "//////", 4, {6, 6, 6, 9, 6, 6, 6}, 4},
        ScoreCase{"EmptyTacticalRestrictive", "//////", 6, {6, 6, 6, 9, 6, 6, 6}, 4},
        ScoreCase{"EmptyTacticalExpansive", "//////", 5, {21, 26, 31, 44, 31, 26, 21}, 4},
        ScoreCase{"EmptyTacticalNeutral", "//////", 7, {21, 26, 31, 44, 31, 26, 21}, 4},
        // The computer's sum takes the player's sum of the cell above: with its own sum the
        // scores differ and strategy 6 picks column 4.
        ScoreCase{"AdjustedTacticalExpansive", "//X/OO///", 5, {21, 12, 32, 71, 14, 15, 18}, 4},
        ScoreCase{"AdjustedTacticalRestrictive",
                  "//X/OO///",
                  6,
                  {-123, -132, -76, -91, -111, -124, -121},
                  3}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// Column 1 holds six discs. Its score of 0 lies far below the open columns' scores around 10000,
// so it cannot win the tie, and only the six open columns make a progress step.
TEST(StrategyMove, AFullColumnScoresNothingAndMakesNoProgressStep) {
    const StrategyChooser chooser;
    SearchPosition position = Loaded("XOXOXO//////");
    QuietControl control;
    ProgressSteps progress(control);
    const ColumnScores full = chooser.Scores(position, 1, progress);
    EXPECT_EQ(full[1], 0);
    EXPECT_NE(BreakTie(full, 0), 1);
    EXPECT_EQ(control.StepsMade(), 6);

    ColumnScores scores{0, 0, 0, 0, 0, 0, 0, 0};  // every column full: all tie at 0
    EXPECT_EQ(BreakTie(scores, 0), 1);
}

struct TieCase {
    std::uint32_t ticks;
    int column;
};

// The tick count is first reduced modulo 22 and then stepped through the tied columns. Tick 22
// therefore gives column 1, where counting modulo 7 alone would give column 2; 21 is 0 modulo 7
// and gives column 1 as well.
TEST(BreakTie, SevenTiedColumnsCountFromColumnOneCyclically) {
    const ColumnScores scores{0, 10000, 10000, 10000, 10000, 10000, 10000, 10000};
    const TieCase cases[] = {
        {0, 1},           {3, 4}, {7, 1},           {21, 1},
        {22, 1},          {6, 7}, {2147483648u, 3},  // 2^31: 2 after mod 22
        {4294967295u, 4},                            // 2^32 - 1: 3 after mod 22
    };
    for (const TieCase& c : cases)
        EXPECT_EQ(BreakTie(scores, c.ticks), c.column) << c.ticks;
}

// Columns 2 and 5 share the highest score, 10006. Even remainders modulo 22 pick column 2 and odd
// ones column 5: 4294967295 leaves 3, hence 5.
TEST(BreakTie, TwoTiedColumnsAlternateWithTheTickCount) {
    const ColumnScores scores{0, 10001, 10006, 10002, 10000, 10006, 0, 10003};
    const TieCase cases[] = {
        {0, 2}, {1, 5}, {2, 2}, {21, 5}, {2147483648u, 2}, {4294967295u, 5},
    };
    for (const TieCase& c : cases)
        EXPECT_EQ(BreakTie(scores, c.ticks), c.column) << c.ticks;
}

}  // namespace
}  // namespace engine
