// libFuzzer target for the opening book's loader: any bytes as the book, read as the file it
// is, or taken as entries and written through the book's own writer, so that the checksum holds
// and the checks of the entries themselves are reached. Built and run by `make fuzz`.
//
// Input: a control byte (bit 0 "write the rest as entries", bits 1-6 the depth then announced),
// then the file, or the entries as little-endian 64-bit words.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/solver/opening_book.h"
#include "engine/solver/solution.h"

namespace {

namespace fs = std::filesystem;
using solver::OpeningBook;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// One file for every input, in a directory of the process's own.
fs::path BookPath() {
    static const fs::path path = [] {
        std::string pattern = (fs::temp_directory_path() / "kolomix-book-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "a temporary directory");
        return fs::path(pattern) / "fuzz.book";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool asEntries = (data[0] & 1) != 0;
    const int depth = data[0] >> 1 & 63;
    const fs::path path = BookPath();
    if (asEntries) {
        std::vector<std::uint64_t> entries((size - 1) / 8);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (int b = 7; b >= 0; --b)
                entries[i] = entries[i] << 8 | data[1 + 8 * i + b];
        }
        Require(OpeningBook(depth, entries).Save(path).empty(), "the writer writes");
    } else {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }

    std::string error;
    const auto book = OpeningBook::Load(path, error);
    Require(book.has_value() == error.empty(), "a book, or why not");
    if (!book) {
        Require(error.find(path.string()) != std::string::npos, "the refusal names the file");
        return 0;
    }
    // What the loader lets through, the search may trust.
    const auto& entries = book->Entries();
    Require(!entries.empty(), "a book holds positions");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Require(i == 0 || solver::book_entry::KeyOf(entries[i - 1]) <
                              solver::book_entry::KeyOf(entries[i]),
                "each position once, in order");
        const int score = solver::book_entry::ScoreOf(entries[i]);
        Require(score >= -solver::kCells / 2 && score <= solver::kCells / 2, "a score in range");
    }
    Require(book->Find(solver::Position()).value_or(0) >= -solver::kCells / 2,
            "the empty board is looked up");
    return 0;
}
