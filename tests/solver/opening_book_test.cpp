#include "engine/solver/opening_book.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
        if (IsWinningMove(position, column)) return ImmediateWinScore(position.Discs());
        Position child = position;
        child.Play(column);
        const auto score =
            CanWinNext(child) ? std::optional(ImmediateWinScore(child.Discs())) : book.Find(child);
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
            if (!position.CanPlay(column) || IsWinningMove(position, column)) continue;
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
    std::vector<std::uint64_t> entries = {book_entry::Make(Played("44"), -1),
                                          book_entry::Make(Played("4"), -1),
                                          book_entry::Make(Played("1"), 2)};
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

// The peak of the process's resident memory so far, in kilobytes.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Writes `bytes` to `path`, replacing what was there.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(OpeningBookFileTest, EveryDoctoredBookIsRefusedWithItsReasonAtOnceAndInLittleMemory) {
    // A small true book: the empty board, and the first disc in each column.
    const auto writeBook = [&](const std::filesystem::path& path, int depth,
                               std::vector<std::uint64_t> entries) {
        std::sort(entries.begin(), entries.end());
        ASSERT_EQ(OpeningBook(depth, std::move(entries)).Save(path), "");
    };
    const std::vector<std::uint64_t> trueEntries = {
        book_entry::Make(Played(""), 1), book_entry::Make(Played("1"), 2),
        book_entry::Make(Played("2"), 1), book_entry::Make(Played("3"), 0),
        book_entry::Make(Played("4"), -1)};
    const std::filesystem::path trueBook = directory_ / "true.book";
    writeBook(trueBook, 1, trueEntries);
    const std::string trueBytes = ReadBytes(trueBook);
    const std::size_t body = trueBytes.find('\n') + 1;

    struct Case {
        const char* name;
        // Makes the doctored book at the path it is given.
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a score changed after the checksum was made",
         [&](const auto& path) {
             std::string bytes = trueBytes;
             bytes[body + 8 * 4] ^= 1;  // the last entry's score: the file's order is the keys'
             WriteBytes(path, bytes);
         },
         "is damaged: its checksum does not match its entries"},
        {"a score no position of its discs can have",
         [&](const auto& path) {
             auto entries = trueEntries;
             entries.back() = book_entry::Make(Played("4"), -book_entry::kScoreOffset);
             writeBook(path, 1, entries);
         },
         "holds the score -32 for a position of 1 discs, which allows -20 to 20"},
        {"a win sooner than the side to move can have it",
         [&](const auto& path) {
             auto entries = trueEntries;
             entries.back() = book_entry::Make(Played("4"), 21);
             writeBook(path, 1, entries);
         },
         "which allows -20 to 20"},
        {"a key twice with two scores",
         [&](const auto& path) {
             auto entries = trueEntries;
             entries.push_back(book_entry::Make(Played("4"), 0));
             writeBook(path, 1, entries);
         },
         "holds a position twice"},
        {"a position beyond the book's depth",
         [&](const auto& path) {
             auto entries = trueEntries;
             entries.push_back(book_entry::Make(Played("44"), 0));
             writeBook(path, 1, entries);
         },
         "holds a position of 2 discs, beyond its depth 1"},
        {"a key that is no position",
         [&](const auto& path) { writeBook(path, 1, {book_entry::Make(Bitboard{127}, 0)}); },
         "holds a position that no game reaches"},
        {"no entries", [&](const auto& path) { writeBook(path, 1, {}); }, "holds no positions"},
        {"entries missing",
         [&](const auto& path) { WriteBytes(path, trueBytes.substr(0, trueBytes.size() - 8)); },
         "has the wrong size: its header announces 5 entries, 40 bytes, and 32 follow it"},
        {"a header claiming 2^28 entries in a small file",
         [&](const auto& path) {
             WriteBytes(path,
                        "kolomix-book 2 9 268435456 0123456789abcdef\n" + std::string(782, '\x21'));
         },
         "has the wrong size: its header announces 268435456 entries"},
        {"a header claiming more than a book may hold",
         [&](const auto& path) {
             WriteBytes(path, "kolomix-book 2 9 268435457 0123456789abcdef\n");
         },
         "announces 268435457 entries, more than 268435456"},
        {"the format before the checksum",
         [&](const auto& path) {
             WriteBytes(path, "kolomix-book 1 1 5\n" + trueBytes.substr(body));
         },
         "is of format 1, this program reads 2"},
        {"a header without its checksum",
         [&](const auto& path) {
             WriteBytes(path, "kolomix-book 2 1 5\n" + trueBytes.substr(body));
         },
         "is not an opening book of this program"},
        {"a header with more after its checksum",
         [&](const auto& path) {
             WriteBytes(path, trueBytes.substr(0, body - 1) + " 0\n" + trueBytes.substr(body));
         },
         "is not an opening book of this program"},
        {"a named pipe", [&](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "is not a regular file"},
        {"a directory", [&](const auto& path) { std::filesystem::create_directory(path); },
         "is not a regular file"},
        {"a large file without a newline",
         [&](const auto& path) {
             WriteBytes(path, "kolomix-book");
             std::filesystem::resize_file(path, std::uintmax_t{1} << 32);  // sparse: no disk
         },
         "is not an opening book of this program"},
    };
    std::string error;
    ASSERT_TRUE(OpeningBook::Load(trueBook, error)) << error;
    const long peakBefore = PeakKilobytes();
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = directory_ / ("doctored-" + std::to_string(++number));
        c.make(path);
        const auto start = std::chrono::steady_clock::now();
        error.clear();
        EXPECT_FALSE(OpeningBook::Load(path, error));
        // A bound against a hang, not a measure of speed: each is refused before it is read.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Devices are no books either; /dev/zero would otherwise be read without end.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(OpeningBook::Load("/dev/zero", error));
    EXPECT_NE(error.find("/dev/zero is not a regular file"), std::string::npos) << error;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Nothing was allocated for what a header only claimed: 2^28 entries would take 2 GB.
    EXPECT_LT(PeakKilobytes() - peakBefore, 64 * 1024);
}

TEST_F(OpeningBookFileTest, TheShippedBookReadsBackTheSameFromItsOwnWriter) {
    const auto path = directory_ / "copy.book";
    ASSERT_EQ(OpeningBook(ShippedBook().Depth(), ShippedBook().Entries()).Save(path), "");
    EXPECT_EQ(ReadBytes(path), ReadBytes(KOLOMIX_SOURCE_DIR "/engine/solver/book/kolomix.book"));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

}  // namespace
}  // namespace solver
