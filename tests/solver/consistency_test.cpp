// The solver against itself on positions of random games: a position's score is the best of
// its moves', the win-draw-loss answer has the score's sign, the columns said to keep the score
// are those that score it, and a book gives what the search gives, in the book and beyond it.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/solver/solver.h"

namespace solver {
namespace {

// A random game in progress of `discs` discs, none of whose moves won.
Position RandomPosition(std::mt19937& random, int discs) {
    for (;;) {
        Position position;
        while (position.Discs() < discs) {
            const int column = std::uniform_int_distribution<int>(0, kWidth - 1)(random);
            if (!position.CanPlay(column)) continue;
            if (IsWinningMove(position, column)) break;
            position.Play(column);
        }
        if (position.Discs() == discs) return position;
    }
}

// The score of a disc in `column` by the definition: an immediate win, else the child's score
// negated.
int MoveScore(Solver& solver, const Position& position, int column) {
    if (IsWinningMove(position, column)) return ImmediateWinScore(position.Discs());
    Position child = position;
    child.Play(column);
    return child.Discs() == kCells ? 0 : -solver.Score(child);
}

TEST(SolverConsistencyTest, ScoreIsTheBestMoveScoreAndWinDrawLossItsSign) {
    std::mt19937 random(26);
    Solver solver(16);
    for (int i = 0; i < 60; ++i) {
        const Position position = RandomPosition(random, 18 + i % 23);
        const int score = solver.Score(position);
        int best = -kCells;
        for (int column = 0; column < kWidth; ++column) {
            if (position.CanPlay(column))
                best = std::max(best, MoveScore(solver, position, column));
        }
        EXPECT_EQ(score, best) << "position " << i;
        EXPECT_EQ(solver.Score(position, Precision::WinDrawLoss), (score > 0) - (score < 0))
            << "position " << i;

        const Solution solution = solver.Solve(position, Precision::Exact);
        EXPECT_EQ(solution.score, score);
        for (int column = 0; column < kWidth; ++column) {
            if (!position.CanPlay(column)) {
                EXPECT_FALSE(solution.columns[column]);
            } else {
                EXPECT_EQ(solution.columns[column], MoveScore(solver, position, column));
                EXPECT_EQ(solver.KeepsScore(position, column, score),
                          solution.columns[column] == score)
                    << "position " << i << ", column " << column;
            }
        }
        // A best move brings the end one ply nearer.
        const int bestColumn = solution.BestColumns().front();
        if (!IsWinningMove(position, bestColumn)) {
            EXPECT_EQ(*solution.PliesToEnd(), 1 + PliesToEnd(-score, position.Discs() + 1));
        }
        const Solution weak = solver.Solve(position, Precision::WinDrawLoss);
        EXPECT_EQ(weak.score, (score > 0) - (score < 0));
        EXPECT_FALSE(weak.PliesToEnd());
    }
}

// Helpers race the solver on every question, and whichever answers first, the answer is the
// one the solver gives alone. The others are stopped mid-search, often, as is the helpers'
// pondering on the position that each question ends, which must leave nothing wrong in the
// table they share: each question after the first reads what those left. The solver goes while
// its helpers ponder.
TEST(SolverConsistencyTest, HelpersGiveTheAnswersOfOneThread) {
    std::mt19937 random(27);
    Solver alone(16);
    Solver helped(16, nullptr, 3);
    for (int i = 0; i < 40; ++i) {
        const Position position = RandomPosition(random, 18 + i % 17);
        helped.Ponder(position);
        const Solution expected = alone.Solve(position, Precision::Exact);
        EXPECT_EQ(helped.Solve(position, Precision::Exact).columns, expected.columns)
            << "position " << i;
        EXPECT_EQ(helped.Score(position), expected.score) << "position " << i;
        EXPECT_EQ(helped.Score(position, Precision::WinDrawLoss),
                  (expected.score > 0) - (expected.score < 0))
            << "position " << i;
        for (int column = 0; column < kWidth; ++column) {
            if (!position.CanPlay(column)) continue;
            EXPECT_EQ(helped.KeepsScore(position, column, expected.score),
                      expected.columns[column] == expected.score)
                << "position " << i << ", column " << column;
        }
    }
    helped.Ponder(RandomPosition(random, 16));
}

// How much of its last ply, 20 discs, a small book holds.
enum class LastPly { Whole, InPart };

struct SmallBook {
    std::vector<Position> parents;
    OpeningBook book;
};

// Five random positions of 19 discs that are not decided at once, and a book of their children
// that are not, scored by `search`: every child (Whole), or the parents themselves and every
// other child (InPart).
SmallBook MakeSmallBook(std::mt19937& random, Solver& search, LastPly lastPly) {
    SmallBook small;
    std::vector<std::uint64_t> entries;
    bool keep = true;
    while (small.parents.size() < 5) {
        const Position parent = RandomPosition(random, 19);
        if (CanWinNext(parent) || NonLosingMoves(parent) == 0) continue;
        small.parents.push_back(parent);
        if (lastPly == LastPly::InPart)
            entries.push_back(book_entry::Make(parent, search.Score(parent)));
        for (int column = 0; column < kWidth; ++column) {
            if (!parent.CanPlay(column)) continue;
            Position child = parent;
            child.Play(column);
            if (CanWinNext(child)) continue;
            if (keep) entries.push_back(book_entry::Make(child, search.Score(child)));
            if (lastPly == LastPly::InPart) keep = !keep;
        }
    }
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    small.book = OpeningBook(20, std::move(entries));
    return small;
}

TEST(SolverConsistencyTest, TheBookGivesWhatTheSearchGives) {
    std::mt19937 random(27);
    Solver search(16);
    const SmallBook small = MakeSmallBook(random, search, LastPly::Whole);
    Solver withBook(16, &small.book);
    for (const Position& parent : small.parents) {
        const Solution fromSearch = search.Solve(parent, Precision::Exact);
        const Solution fromBook = withBook.Solve(parent, Precision::Exact);
        EXPECT_EQ(fromBook.columns, fromSearch.columns);
        EXPECT_EQ(fromBook.score, fromSearch.score);
        // Every child is in the book or wins at once: nothing is left to search.
        EXPECT_TRUE(fromBook.fromBook);
        EXPECT_EQ(fromBook.nodes, 0u);
        EXPECT_FALSE(fromSearch.fromBook);
        for (int column = 0; column < kWidth; ++column) {
            if (!parent.CanPlay(column)) continue;
            EXPECT_EQ(withBook.KeepsScore(parent, column, fromSearch.score),
                      fromSearch.columns[column] == fromSearch.score);
            // A disc beyond the book, whose score starts from the bound the book gives.
            Position child = parent;
            child.Play(column);
            const int childScore = search.Score(child);
            for (int reply = 0; reply < kWidth; ++reply) {
                if (!child.CanPlay(reply) || IsWinningMove(child, reply)) continue;
                Position beyond = child;
                beyond.Play(reply);
                if (CanWinNext(beyond)) continue;
                const int score = search.Score(beyond);
                EXPECT_EQ(withBook.Score(beyond), score);
                EXPECT_EQ(withBook.Score(beyond, Precision::WinDrawLoss),
                          search.Score(beyond, Precision::WinDrawLoss));
                EXPECT_EQ(withBook.KeepsScore(child, reply, childScore), -score == childScore);
            }
        }
    }
}

TEST(SolverConsistencyTest, ABookWithItsLastPlyInPartGivesWhatTheSearchGives) {
    std::mt19937 random(8);
    Solver search(16);
    const SmallBook small = MakeSmallBook(random, search, LastPly::InPart);
    Solver withBook(16, &small.book);
    for (const Position& parent : small.parents) {
        const Solution fromSearch = search.Solve(parent, Precision::Exact);
        EXPECT_EQ(withBook.Solve(parent, Precision::Exact).columns, fromSearch.columns);
        for (int column = 0; column < kWidth; ++column) {
            if (!parent.CanPlay(column)) continue;
            EXPECT_EQ(withBook.KeepsScore(parent, column, fromSearch.score),
                      fromSearch.columns[column] == fromSearch.score);
            Position child = parent;
            child.Play(column);
            if (CanWinNext(child)) continue;
            EXPECT_EQ(withBook.Score(child), search.Score(child));
            EXPECT_EQ(withBook.Score(child, Precision::WinDrawLoss),
                      search.Score(child, Precision::WinDrawLoss));
        }
    }
}

}  // namespace
}  // namespace solver
