#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "position.h"

namespace solver {

// The exact scores of every position of the first plies, solved once. A position and its
// mirror image share one entry.
//
// The file: the line "kolomix-book 1 <depth> <entries>\n", then <entries> little-endian 64-bit
// words in ascending order, each a position's SymmetricKey() shifted left by 6 bits plus its
// score + 32.
class OpeningBook {
  public:
    static constexpr int kScoreBits = 6;
    static constexpr int kScoreOffset = 32;

    OpeningBook() = default;
    // `entries` as the file holds them, in ascending order.
    OpeningBook(int depth, std::vector<std::uint64_t> entries);

    // Reads the book at `path`; on failure returns none and says why in `error`.
    static std::optional<OpeningBook> Load(const std::filesystem::path& path, std::string& error);
    // Writes the book to `path` (through a temporary file beside it); returns "" or what failed.
    std::string Save(const std::filesystem::path& path) const;

    // The deepest ply the book reaches: it holds the positions of at most this many discs, those
    // of the last ply perhaps in part.
    int Depth() const { return depth_; }
    std::size_t Size() const { return entries_.size(); }
    // The score of `position` if the book holds it.
    std::optional<int> Find(const Position& position) const;

    static std::uint64_t Entry(const Position& position, int score) {
        return Entry(position.SymmetricKey(), score);
    }
    static std::uint64_t Entry(Bitboard symmetricKey, int score) {
        return symmetricKey << kScoreBits | static_cast<std::uint64_t>(score + kScoreOffset);
    }
    // The entries, in the file's order.
    const std::vector<std::uint64_t>& Entries() const { return entries_; }

  private:
    int depth_ = -1;
    std::vector<std::uint64_t> entries_;
};

}  // namespace solver
