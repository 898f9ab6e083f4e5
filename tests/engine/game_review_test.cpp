// The review of a game: every disc's value before it and of its column, the best columns and the
// mark, held to the solver's full answer for every position of the game.

#include "engine/game_review.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/opening_book_location.h"
#include "engine/solver/solution.h"

namespace engine {
namespace {

// The columns (from 0) of a move string, '1'–'7'.
std::vector<int> ColumnsOf(std::string_view moves) {
    std::vector<int> columns;
    for (const char ch : moves)
        columns.push_back(ch - '1');
    return columns;
}

class GameReviewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        book_ = LoadOpeningBook(error);
        ASSERT_TRUE(book_) << error;
    }
    static void TearDownTestSuite() { book_.reset(); }

    GameReview Reviewed(std::string_view moves) {
        const std::vector<int> columns = ColumnsOf(moves);
        std::optional<GameReview> review = ReviewGame(solver_, columns);
        EXPECT_TRUE(review) << moves;
        return review.value_or(GameReview{});
    }

    static std::optional<solver::OpeningBook> book_;
    solver::Solver solver_{8, book_ ? &*book_ : nullptr};
};

std::optional<solver::OpeningBook> GameReviewTest::book_;

struct MarkCase {
    std::string_view name;
    ReviewMark mark;
    int before;
    int after;
};

TEST(ReviewMark, FollowsTheOutcomeOfTheScores) {
    const MarkCase cases[] = {
        {"win kept", ReviewMark::Kept, 3, 3},
        {"draw kept", ReviewMark::Kept, 0, 0},
        {"loss kept", ReviewMark::Kept, -4, -4},
        {"win made slower", ReviewMark::Slower, 3, 1},
        {"loss made quicker", ReviewMark::Slower, -2, -9},
        {"win to a draw", ReviewMark::WinLost, 1, 0},
        {"win to a loss", ReviewMark::WinLost, 1, -2},
        {"draw to a loss", ReviewMark::DrawLost, 0, -1},
    };
    for (const MarkCase& c : cases)
        EXPECT_EQ(MarkOf(c.before, c.after), c.mark) << c.name;
}

struct DiscCase {
    std::size_t index;
    int before;
    int after;
    std::vector<int> best;  // from 1, as a player counts them
    ReviewMark mark;
};

// Games built for one mark each; the values are the solver's (kolomix-engine --solve).
TEST_F(GameReviewTest, MarksTheDiscsOfGamesBuiltForThePurpose) {
    const struct {
        std::string_view moves;
        std::vector<DiscCase> discs;
    } games[] = {
        // The first disc beside the centre throws the first player's win away to a draw, and the
        // answer at the edge throws the draw away.
        {"31",
         {{0, 1, 0, {4}, ReviewMark::WinLost}, {1, 0, -2, {3, 4, 5, 6}, ReviewMark::DrawLost}}},
        // At the edge the first disc loses; later each side slows its win or throws it away, and
        // the last disc wins.
        {"1212121",
         {{0, 1, -2, {4}, ReviewMark::WinLost},
          {1, 2, 2, {2, 4}, ReviewMark::Kept},
          {2, -2, -2, {1, 2, 4, 5, 6, 7}, ReviewMark::Kept},
          {3, 2, 1, {1, 4}, ReviewMark::Slower},
          {4, -1, -1, {1, 2, 4}, ReviewMark::Kept},
          {5, 1, -18, {1}, ReviewMark::WinLost},
          {6, 18, 18, {1}, ReviewMark::Kept}}},
        // No mistake: every disc keeps the value, up to the position where every column does.
        {"4444443",
         {{0, 1, 1, {4}, ReviewMark::Kept},
          {1, -1, -1, {4}, ReviewMark::Kept},
          {2, 1, 1, {4}, ReviewMark::Kept},
          {3, -1, -1, {4}, ReviewMark::Kept},
          {4, 1, 1, {4}, ReviewMark::Kept},
          {5, -1, -1, {1, 2, 3, 4, 5, 6, 7}, ReviewMark::Kept},
          {6, 1, 1, {3, 5}, ReviewMark::Kept}}},
    };
    for (const auto& game : games) {
        const GameReview review = Reviewed(game.moves);
        ASSERT_EQ(review.discs.size(), game.moves.size()) << game.moves;
        for (const DiscCase& expected : game.discs) {
            SCOPED_TRACE(std::string(game.moves) + ", disc " + std::to_string(expected.index + 1));
            const ReviewedDisc& disc = review.discs[expected.index];
            EXPECT_EQ(disc.column, game.moves[expected.index] - '1');
            EXPECT_EQ(disc.before, expected.before);
            EXPECT_EQ(disc.after, expected.after);
            std::vector<int> best;
            for (const int column : expected.best)
                best.push_back(column - 1);
            EXPECT_EQ(disc.best, best);
            EXPECT_EQ(disc.mark, expected.mark);
        }
    }
}

TEST_F(GameReviewTest, NamesEachSidesFirstDecisiveMistake) {
    const GameReview review = Reviewed("1212121");
    EXPECT_EQ(review.FirstDecisiveMistake(ReviewSide::First), 0u);
    EXPECT_EQ(review.FirstDecisiveMistake(ReviewSide::Second), 5u);
    const GameReview flawless = Reviewed("4444443");
    EXPECT_EQ(flawless.FirstDecisiveMistake(ReviewSide::First), std::nullopt);
    EXPECT_EQ(flawless.FirstDecisiveMistake(ReviewSide::Second), std::nullopt);
    // A slower win is a mistake, but not a decisive one.
    const GameReview slower = Reviewed("1212");
    EXPECT_EQ(slower.discs[3].mark, ReviewMark::Slower);
    EXPECT_EQ(slower.FirstDecisiveMistake(ReviewSide::Second), std::nullopt);
}

TEST_F(GameReviewTest, ReviewsAGameToTheFullBoardAndTheEmptyGame) {
    const GameReview full = Reviewed("746336637473574166457736351524215222121451");
    ASSERT_EQ(full.discs.size(), 42u);
    EXPECT_EQ(full.discs.back().before, 0);
    EXPECT_EQ(full.discs.back().after, 0);
    EXPECT_EQ(full.discs.back().mark, ReviewMark::Kept);
    EXPECT_TRUE(Reviewed("").discs.empty());
}

// Random games, played to their end or cut short: every disc as the solver's full answer of the
// position before it says, and its column's score the negated score of the position after it.
TEST_F(GameReviewTest, EveryMarkAgreesWithTheSolverOfThePositionsBeforeAndAfter) {
    std::mt19937 random(20270104);
    solver::Solver check(8, &*book_);
    for (int game = 0; game < 300; ++game) {
        std::vector<int> columns;
        std::vector<solver::Position> positions(1);
        // Most games stay short, where the book answers; one in sixty is played to its end.
        const int length =
            game % 60 == 0 ? solver::kCells : std::uniform_int_distribution<int>(1, 9)(random);
        while (static_cast<int>(columns.size()) < length) {
            const solver::Position& now = positions.back();
            if (LastMoverWon(now) || now.Discs() == solver::kCells) break;
            int column = std::uniform_int_distribution<int>(0, solver::kWidth - 1)(random);
            while (!now.CanPlay(column))
                column = (column + 1) % solver::kWidth;
            columns.push_back(column);
            solver::Position next = now;
            next.Play(column);
            positions.push_back(next);
        }
        const std::optional<GameReview> review = ReviewGame(solver_, columns);
        ASSERT_TRUE(review);
        ASSERT_EQ(review->discs.size(), columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            SCOPED_TRACE("game " + std::to_string(game) + ", disc " + std::to_string(i + 1));
            const solver::Solution solution = check.Solve(positions[i], solver::Precision::Exact);
            const ReviewedDisc& disc = review->discs[i];
            EXPECT_EQ(disc.before, solution.score);
            EXPECT_EQ(disc.after, solution.columns[columns[i]]);
            EXPECT_EQ(disc.best, solution.BestColumns());
            EXPECT_EQ(disc.mark, MarkOf(solution.score, *solution.columns[columns[i]]));
            const solver::Position& after = positions[i + 1];
            if (!LastMoverWon(after) && after.Discs() < solver::kCells) {
                EXPECT_EQ(disc.after, -check.Score(after));
            }
        }
    }
}

class CountingProgress : public ReviewProgress {
  public:
    void OnReviewStep(int done, int total) override {
        EXPECT_EQ(done, steps + 1);
        EXPECT_TRUE(this->total == 0 || this->total == total);
        steps = done;
        this->total = total;
    }
    int steps = 0;
    int total = 0;
};

TEST_F(GameReviewTest, ReportsEveryStepUpToTheTotal) {
    const struct {
        std::string_view moves;
        int steps;  // a score for every position but a finished game's last, and each disc's best
    } cases[] = {{"4444443", 15}, {"1212121", 14}, {"", 1}};
    for (const auto& c : cases) {
        CountingProgress progress;
        const std::vector<int> columns = ColumnsOf(c.moves);
        ASSERT_TRUE(ReviewGame(solver_, columns, nullptr, &progress));
        EXPECT_EQ(progress.steps, c.steps) << c.moves;
        EXPECT_EQ(progress.total, c.steps) << c.moves;
    }
}

// Without the book, the positions of few discs take minutes: a stop ends the review at once.
TEST(GameReviewStop, EndsALongReviewWithinHalfASecond) {
    solver::Solver solver(8);
    std::atomic<bool> stop = false;
    std::optional<GameReview> review;
    const std::vector<int> columns = ColumnsOf("44");
    std::thread worker([&] { review = ReviewGame(solver, columns, &stop); });
    // No clock to fake here: the search is given a moment to be well under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto asked = std::chrono::steady_clock::now();
    stop = true;
    worker.join();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
    EXPECT_FALSE(review);
    // The solver answers again afterwards: the review's flag is gone.
    solver::Position late;
    for (const int column : ColumnsOf("74633663747357416645773635152421522212"))
        late.Play(column);
    EXPECT_EQ(solver.Score(late), solver::Solver(1).Score(late));
}

}  // namespace
}  // namespace engine
