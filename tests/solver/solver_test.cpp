#include "engine/solver/solver.h"

#include <gtest/gtest.h>

#include "played.h"

namespace solver {
namespace {

using test::Played;

TEST(SolverTest, SolveScoresEveryColumn) {
    // The first line of the easy middle games; the columns' scores from another solver.
    const Position position = Played("5554224333234511764415115");
    Solver solver;
    const Solution solution = solver.Solve(position, Precision::Exact);
    EXPECT_EQ(solution.score, 4);
    const std::array<std::optional<int>, kWidth> columns = {-8, -8, -8, -8, std::nullopt, 4, -8};
    EXPECT_EQ(solution.columns, columns);
    EXPECT_EQ(solution.BestColumns(), std::vector<int>{5});
    EXPECT_EQ(solution.Result(), Outcome::Win);
    EXPECT_EQ(solution.PliesToEnd(), 11);  // the side to move's 6th disc from now
    EXPECT_FALSE(solution.fromBook);
    EXPECT_GT(solution.nodes, 0u);

    const Solution weak = solver.Solve(position, Precision::WinDrawLoss);
    const std::array<std::optional<int>, kWidth> signs = {-1, -1, -1, -1, std::nullopt, 1, -1};
    EXPECT_EQ(weak.columns, signs);
    EXPECT_EQ(weak.score, 1);
}

TEST(SolverTest, ImmediateWinsAndLossesScoreByTheDiscsLeft) {
    Solver solver;
    // X wins at once in column 1 with its 4th disc: 22 − 4.
    EXPECT_EQ(solver.Score(Played("121212")), 18);
    EXPECT_EQ(solver.Score(Played("121212"), Precision::WinDrawLoss), 1);
    // X cannot stop O's two ends of the bottom row: O wins with its 4th disc.
    const Solution loss = solver.Solve(Played("727364"), Precision::Exact);
    EXPECT_EQ(loss.score, -18);
    EXPECT_EQ(loss.Result(), Outcome::Loss);
    EXPECT_EQ(loss.PliesToEnd(), 2);
}

struct EndCase {
    int score;
    int discs;
    int plies;
    Outcome outcome;
};

TEST(SolverTest, PliesToEndCountsBothSidesDiscs) {
    const EndCase cases[] = {
        {21, 0, 1, Outcome::Win},    // the first disc wins: never, but the count holds
        {18, 6, 1, Outcome::Win},    // X's 4th disc, X has 3
        {17, 6, 3, Outcome::Win},    // X's 5th disc
        {18, 7, 1, Outcome::Win},    // O's 4th disc, O has 3
        {-18, 6, 2, Outcome::Loss},  // O's 4th disc, O has 3
        {-1, 41, 0, Outcome::Loss},  // impossible, kept for the arithmetic: O's 21st is placed
        {0, 30, 12, Outcome::Draw},  // the board fills
        {1, 41, 1, Outcome::Win},    // O's 21st and last disc
    };
    for (const EndCase& c : cases) {
        EXPECT_EQ(PliesToEnd(c.score, c.discs), c.plies) << c.score << " at " << c.discs;
        EXPECT_EQ(OutcomeOf(c.score), c.outcome) << c.score;
    }
}

TEST(SolverTest, AnswersDoNotDependOnWhatTheTableHolds) {
    const Position position = Played("52753311433677442422121");
    Solver used(1);
    used.Score(Played("5554224333234511764415115"));
    Solver fresh(1);
    EXPECT_EQ(used.Score(position), 8);
    EXPECT_EQ(fresh.Score(position), 8);
    EXPECT_EQ(used.Solve(position, Precision::Exact).columns,
              fresh.Solve(position, Precision::Exact).columns);
}

TEST(SolverTest, TheObserverHearsOfEveryBlockOfNodes) {
    struct Counter : SolveObserver {
        void OnProgress(std::uint64_t nodes) override {
            ++calls;
            last = nodes;
        }
        int calls = 0;
        std::uint64_t last = 0;
    } counter;
    Solver solver;
    solver.SetObserver(&counter);
    const Solution solution = solver.Solve(Played("214644735611711"), Precision::WinDrawLoss);
    ASSERT_GT(solution.nodes, SolveObserver::kNodesPerCall);
    EXPECT_EQ(counter.calls, static_cast<int>(solution.nodes / SolveObserver::kNodesPerCall));
    EXPECT_EQ(counter.last, counter.calls * SolveObserver::kNodesPerCall);
}

}  // namespace
}  // namespace solver
