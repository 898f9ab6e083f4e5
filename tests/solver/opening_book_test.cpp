#include "engine/solver/opening_book.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/solver/solution.h"

#include "played.h"

namespace solver {
namespace {

using test::Played;

const OpeningBook& ShippedBook() {
    static const OpeningBook book = [] {
        std::string error;
        auto loaded =
            OpeningBook::Load(KOLOMIX_SOURCE_DIR "/engine/solver/book/kolomix.book", error);
        EXPECT_TRUE(loaded) << error;
        return loaded ? *loaded : OpeningBook();
    }();
    return book;
}

// The score of `position` from its children's in `book`, if the book holds every one it needs.
std::optional<int> BackedUp(const OpeningBook& book, const Position& position) {
    int best = -kCells;
    for (int column = 0; column < kWidth; ++column) {
        if (!position.CanPlay(column)) continue;
        if (position.IsWinningMove(column)) return ImmediateWinScore(position.Discs());
        Position child = position;
        child.Play(column);
        const auto score =
            child.CanWinNext() ? std::optional(ImmediateWinScore(child.Discs())) : book.Find(child);
        if (!score) return std::nullopt;
        best = std::max(best, -*score);
    }
    return best;
}

TEST(OpeningBookTest, TheShippedBookKnowsTheFirstMoves) {
    const OpeningBook& book = ShippedBook();
    ASSERT_GE(book.Depth(), 1);
    // The first player wins with its last disc, from the centre only.
    EXPECT_EQ(book.Find(Position()), 1);
    const int firstMoves[] = {-2, -1, 0, 1, 0, -1, -2};
    for (int column = 0; column < kWidth; ++column) {
        Position child;
        child.Play(column);
        EXPECT_EQ(book.Find(child), -firstMoves[column]) << "column " << column + 1;
    }
    // One disc beyond the book's last ply, however deep the book reaches.
    const std::string beyond = std::string("44444433332222").substr(0, book.Depth() + 1);
    ASSERT_EQ(static_cast<int>(beyond.size()), book.Depth() + 1);
    EXPECT_FALSE(book.Find(Played(beyond))) << "beyond the book's plies";
}

TEST(OpeningBookTest, EveryScoreIsTheBestOfItsChildrensWhereTheBookHoldsThem) {
    const OpeningBook& book = ShippedBook();
    int checked = 0;
    // Every position of fewer discs than the book's last ply, walked from the empty board.
    std::vector<Position> stack = {Position()};
    while (!stack.empty()) {
        const Position position = stack.back();
        stack.pop_back();
        if (position.Discs() >= book.Depth()) continue;
        const auto stored = book.Find(position);
        const auto backedUp = BackedUp(book, position);
        if (stored && backedUp) {
            EXPECT_EQ(*stored, *backedUp) << "a position of " << position.Discs() << " discs";
            ++checked;
        }
        for (int column = 0; column < kWidth; ++column) {
            if (!position.CanPlay(column) || position.IsWinningMove(column)) continue;
            Position child = position;
            child.Play(column);
            stack.push_back(child);
        }
    }
    EXPECT_GT(checked, 0);
}

class OpeningBookFileTest : public testing::Test {
  protected:
    void SetUp() override {
        directory_ = std::filesystem::temp_directory_path() /
                     ("solver-book-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }
    std::filesystem::path directory_;
};

TEST_F(OpeningBookFileTest, SavedBooksReadBackAndDamagedOnesAreRefused) {
    std::vector<std::uint64_t> entries = {OpeningBook::Entry(Played("44"), -1),
                                          OpeningBook::Entry(Played("4"), -1),
                                          OpeningBook::Entry(Played("1"), 2)};
    std::sort(entries.begin(), entries.end());
    const auto path = directory_ / "small.book";
    ASSERT_EQ(OpeningBook(2, entries).Save(path), "");
    std::string error;
    const auto loaded = OpeningBook::Load(path, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->Depth(), 2);
    EXPECT_EQ(loaded->Find(Played("7")), 2) << "the mirror image of 1";
    EXPECT_EQ(loaded->Find(Played("44")), -1);
    EXPECT_FALSE(loaded->Find(Played("43")));

    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
    EXPECT_FALSE(OpeningBook::Load(path, error));
    EXPECT_NE(error.find("wrong size"), std::string::npos) << error;

    std::ofstream(directory_ / "other.book") << "some other file\n";
    EXPECT_FALSE(OpeningBook::Load(directory_ / "other.book", error));
    EXPECT_NE(error.find("not an opening book"), std::string::npos) << error;

    EXPECT_FALSE(OpeningBook::Load(directory_ / "missing.book", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
}  // namespace solver
