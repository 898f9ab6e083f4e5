#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/opening_book_location.h"
#include "engine/solver/solution.h"
#include "engine/solver/solver.h"
#include "game/analysis_look.h"
#include "game/label_colors.h"
#include "search_rig.h"

namespace engine {
namespace {

using namespace test;
using game::ExactLabelFor;
using game::LabelColor;
using game::LabelLook;

TEST(ExactOutcomeOf, CountsThePlayersOwnDiscsToTheEndThisOneFirst) {
    struct Case {
        int score;  // the player's view
        int discs;  // before the player's disc
        ExactOutcome outcome;
    };
    const Case cases[] = {
        {0, 13, {ExactResult::Draw, 0}},
        // A four with this disc, at 10 and at 11 discs on the board.
        {solver::ImmediateWinScore(10), 10, {ExactResult::PlayerWins, 1}},
        {solver::ImmediateWinScore(11), 11, {ExactResult::PlayerWins, 1}},
        // The computer's four with its next disc.
        {-solver::ImmediateWinScore(11), 10, {ExactResult::ComputerWins, 1}},
        // One disc on the board: the player's 20th disc is its last before the computer's 21st
        // completes four, or its own 21st, the 42nd of the game, completes four.
        {-1, 1, {ExactResult::ComputerWins, 20}},
        {1, 0, {ExactResult::PlayerWins, 21}},
        {-1, 0, {ExactResult::ComputerWins, 21}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExactOutcomeOf(c.score, c.discs), c.outcome) << c.score << " at " << c.discs;
    }
}

TEST(ExactLabelFor, ShowsWhoWinsAndAfterHowManyOfThePlayersDiscsInTheCodesColours) {
    struct Case {
        ExactOutcome outcome;
        const char* text;  // null: the label is left unchanged
        LabelColor color;
    };
    const Case cases[] = {
        {{ExactResult::PlayerWins, 1}, "W1", kBlue},
        {{ExactResult::PlayerWins, 10}, "W10", kBlue},
        {{ExactResult::PlayerWins, 21}, "W21", kBlue},
        {{ExactResult::ComputerWins, 1}, "V1", kRed},
        {{ExactResult::ComputerWins, 17}, "V17", kRed},
        {{ExactResult::ComputerWins, 21}, "V21", kRed},
        {{ExactResult::Draw, 0}, " ==", kGreen},
        {{ExactResult::None, 0}, nullptr, {}},
    };
    for (const Case& c : cases) {
        const LabelLook* label = ExactLabelFor(c.outcome);
        if (c.text == nullptr) {
            EXPECT_EQ(label, nullptr);
            continue;
        }
        ASSERT_NE(label, nullptr) << c.text;
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(label->color, c.color) << c.text;
    }
}

// A level-9 move with the book read.
class PerfectMoveTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(rig.standalone().LoadBookOnce(), ""); }

    SearchOutcome Play(const std::string& position, int strategy, std::uint32_t ticks,
                       bool analysis = false) {
        SearchRequest request{position, 5, static_cast<std::uint8_t>(strategy), ticks, analysis};
        request.perfect = true;
        return rig.Search(request);
    }

    // The columns played over every tick count's tie-break (0..21).
    std::set<int> ColumnsOverTicks(const std::string& position, int strategy) {
        std::set<int> columns;
        for (std::uint32_t ticks = 0; ticks < 22; ++ticks)
            columns.insert(Play(position, strategy, ticks).column);
        return columns;
    }

    SearchRig rig;
};

TEST_F(PerfectMoveTest, OpensInTheCentreWhateverTheStrategyAndTicks) {
    // The levels 1..8 take the first three discs from the strategy alone; level 9 does not.
    for (int strategy = 0; strategy < 8; ++strategy) {
        EXPECT_EQ(ColumnsOverTicks("//////", strategy), std::set<int>{4}) << strategy;
    }
    EXPECT_EQ(rig.Result().exactScore, 1);  // the beginner wins with its 21st disc
}

TEST_F(PerfectMoveTest, TakesTheBestExactValueOverTheStrategysOwnColumn) {
    const struct {
        const char* position;
        int strategy;
        int strategyColumn;  // what the strategy alone plays
        int column;
    } cases[] = {
        // A four at once (score 10) before a later win in column 6 (9).
        {"/XO/XXX/OOOXOO/OXOOOX/XOXX/XO", 2, 6, 3},
        // A four at once (15) before the later wins in columns 3, 5 and 6.
        {"OXOO/XXX/XO//O/XO/O", 1, 3, 2},
        // The slowest loss (-4) before a four of the player with its next disc (-12).
        {"XXO/OXOXO/XO/O/XO//OXOX", 1, 3, 1},
        // A draw before a loss.
        {"XO//OOX/XOXO/OOXOOX//XX", 0, 1, 4},
    };
    for (const auto& c : cases) {
        const SearchOutcome outcome = Play(c.position, c.strategy, 0);
        EXPECT_EQ(outcome.strategyColumn, c.strategyColumn) << c.position;
        EXPECT_EQ(outcome.column, c.column) << c.position;
    }
}

TEST_F(PerfectMoveTest, AmongEqualValuesTheStrategyChoosesThenTheTicks) {
    // Columns 5 and 6 both win with the computer's next disc but one (score 13).
    const std::string position = "OO/X/XX/OOX/OO/XO/OXX";
    EXPECT_EQ(ColumnsOverTicks(position, 2), std::set<int>{5});       // restrictief
    EXPECT_EQ(ColumnsOverTicks(position, 4), std::set<int>{6});       // tactisch
    EXPECT_EQ(ColumnsOverTicks(position, 1), (std::set<int>{5, 6}));  // expansief: a tie
    EXPECT_EQ(ColumnsOverTicks(position, 0), (std::set<int>{5, 6}));  // random
    // The draws in columns 4 and 7, beside losses.
    EXPECT_EQ(ColumnsOverTicks("XO//OOX/XOXO/OOXOOX//XX", 1), std::set<int>{7});
    EXPECT_EQ(ColumnsOverTicks("XO//OOX/XOXO/OOXOOX//XX", 2), std::set<int>{4});
}

TEST_F(PerfectMoveTest, TheBarMakesItsHundredStepsAndTheDepthMeansNothing) {
    const SearchOutcome outcome = Play("OO/X/XX/OOX/OO/XO/OXX", 0, 0);
    EXPECT_EQ(rig.StepsMade(), 100);
    EXPECT_EQ(outcome.depth, 0);
    EXPECT_EQ(outcome.row, AnalysisRecord{});  // the look-ahead's codes stay empty
}

TEST_F(PerfectMoveTest, ALongSolveStepsTheBarAtMostFortyNineTimes) {
    // Ten discs: beyond what the book's bounds reach, so that the solve stays long as the book
    // grows.
    const SearchOutcome outcome = Play("OO/XX/O/O//X/XXO", 0, 0);
    EXPECT_EQ(outcome.column, 4);  // the only column that wins
    // About 7 million positions: some 104 calls of the observer, one per 65,536. The first 49
    // step the bar after the strategy's 7 steps; the bar's fill makes the rest.
    const int calls = static_cast<int>(outcome.plies / solver::SolveObserver::kNodesPerCall);
    EXPECT_GT(calls, 49);
    EXPECT_EQ(outcome.stepsBeforeFinish, 7 + 49);
    EXPECT_EQ(rig.StepsMade(), 100);
}

TEST_F(PerfectMoveTest, TheAnalysisShowsTheExactOutcomeOfEachReply) {
    // After the computer's 4 on the empty board, every reply loses: in the centre with the
    // player's 20th disc, the slowest, elsewhere sooner.
    const SearchOutcome first = Play("//////", 0, 0, true);
    ASSERT_EQ(first.column, 4);
    const char* const opening[] = {"V17", "V19", "V19", "V20", "V19", "V19", "V17"};
    for (int c = 1; c <= kColumns; ++c) {
        EXPECT_EQ(rig.LabelText(c), opening[c - 1]) << c;
        EXPECT_EQ(rig.LabelColorOf(c), kRed) << c;
    }
    // A draw shows as a column without decision; a full column keeps its blank label.
    Play("XO//OOX/XOXO/OOXOOX//XX", 2, 0, true);
    const ExactRecord& record = rig.Result().exactReplies;
    for (int c = 1; c <= kColumns; ++c) {
        const std::optional<int> score = rig.Result().exactReplyScores[c - 1];
        if (!score) {
            EXPECT_EQ(record[c - 1].result, ExactResult::None) << c;
            EXPECT_EQ(rig.LabelText(c), "") << c;
        } else if (*score == 0) {
            EXPECT_EQ(rig.LabelText(c), " ==") << c;
        }
    }
    EXPECT_EQ(rig.LabelText(5), "");  // full
}

TEST_F(PerfectMoveTest, TheExactOutcomesComeWithTheAnalysisAlone) {
    Play("//////", 0, 0, true);
    EXPECT_EQ(rig.Result().exactReplies[3], (ExactOutcome{ExactResult::ComputerWins, 20}));
    Play("//////", 0, 0, false);
    EXPECT_EQ(rig.Result().exactReplies, ExactRecord{});
}

TEST_F(PerfectMoveTest, TheLevelsBelowNineLeaveTheExactRecordEmpty) {
    Play("//////", 0, 0, true);
    const SearchOutcome searched = rig.Search(SearchRequest{"XX/XX/O/OOO/OX/XOO/X", 5, 0, 0, true});
    EXPECT_EQ(searched.row, (AnalysisRecord{0, 10, 20, 10, 10, 1, 0}));
    EXPECT_EQ(rig.Result().exactReplies, ExactRecord{});
}

// A book whose checksum holds but whose scores contradict each other, as only a fault in the
// generator could make one: the position after the first disc in the centre scores a draw,
// while the empty board keeps its win. No column then keeps the empty board's value.
class DoctoredBookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        const auto shipped = LoadOpeningBook(error);
        ASSERT_TRUE(shipped) << error;
        std::vector<std::uint64_t> entries = shipped->Entries();
        solver::Position centre;
        centre.Play(3);
        const auto entry =
            std::lower_bound(entries.begin(), entries.end(), solver::book_entry::Make(centre, -32));
        ASSERT_NE(entry, entries.end());
        ASSERT_EQ(solver::book_entry::KeyOf(*entry), SymmetricKey(centre));
        ASSERT_EQ(solver::book_entry::ScoreOf(*entry), -1);
        *entry = solver::book_entry::Make(centre, 0);
        directory_ = std::filesystem::temp_directory_path() /
                     ("doctored-book-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
        const auto path = directory_ / "doctored.book";
        ASSERT_EQ(solver::OpeningBook(shipped->Depth(), std::move(entries)).Save(path), "");
        ::setenv("KOLOMIX_BOOK", path.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("KOLOMIX_BOOK");
        std::filesystem::remove_all(directory_);
    }
    std::filesystem::path directory_;
};

TEST_F(DoctoredBookTest, LevelNineStillAnswersWithABestColumnOfTheFullAnswer) {
    SearchRig rig;
    ASSERT_EQ(rig.standalone().LoadBookOnce(), "") << "the checksum holds: the book is read";
    // What the solver with that book says of every first disc: 3, 4 and 5 draw.
    std::string error;
    const auto doctored = LoadOpeningBook(error);
    ASSERT_TRUE(doctored) << error;
    solver::Solver solver(4, &*doctored);
    const solver::Solution answer = solver.Solve(solver::Position(), solver::Precision::Exact);
    ASSERT_EQ(answer.BestColumns(), (std::vector<int>{2, 3, 4}));

    for (int strategy = 0; strategy < 8; ++strategy) {
        SearchRequest request{"//////", 5, static_cast<std::uint8_t>(strategy), 0, false};
        request.perfect = true;
        const SearchOutcome outcome = rig.Search(request);
        EXPECT_TRUE(outcome.column >= 3 && outcome.column <= 5) << outcome.column;
        EXPECT_EQ(rig.Result().exactScore, 0) << "the score of the answer it played from";
    }
}

}  // namespace
}  // namespace engine
