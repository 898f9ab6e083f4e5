#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "position.h"

namespace solver {

// One word of the book: a position's SymmetricKey shifted left by kScoreBits, plus its score +
// kScoreOffset.
namespace book_entry {

inline constexpr int kScoreBits = 6;
inline constexpr int kScoreOffset = 32;

inline std::uint64_t Make(Bitboard symmetricKey, int score) {
    return symmetricKey << kScoreBits | static_cast<std::uint64_t>(score + kScoreOffset);
}
inline std::uint64_t Make(const Position& position, int score) {
    return Make(SymmetricKey(position), score);
}
inline Bitboard KeyOf(std::uint64_t entry) {
    return entry >> kScoreBits;
}
inline int ScoreOf(std::uint64_t entry) {
    return static_cast<int>(entry & ((1u << kScoreBits) - 1)) - kScoreOffset;
}

}  // namespace book_entry

// The exact scores of every position of the first plies, solved once. A position and its
// mirror image share one entry.
//
// The file: the line "kolomix-book 2 <depth> <entries> <checksum>\n", then <entries>
// little-endian 64-bit words in strictly ascending order, each a position's SymmetricKey
// shifted left by 6 bits plus its score + 32. <checksum> is XXH3's 64-bit hash of those words'
// bytes, as 16 lowercase hexadecimal digits.
class OpeningBook {
  public:
    OpeningBook() = default;
    // `entries` as the file holds them, in ascending order.
    OpeningBook(int depth, std::vector<std::uint64_t> entries);

    // Reads the book at `path`; on failure returns none and says why in `error`, naming the
    // file. Only a regular file is read, without ever blocking on it; a file whose size is not
    // the one its header announces, whose checksum does not match, whose entries are not in
    // strictly ascending order (a position twice), or that holds a position that no game
    // reaches, one beyond its depth or a score outside what its number of discs allows, is
    // refused before it serves any search.
    static std::optional<OpeningBook> Load(const std::filesystem::path& path, std::string& error);
    // Writes the book to `path` atomically, through a temporary file beside it that is synced
    // and renamed over it; returns "" or what failed. It writes the entries as they are, so that
    // a book read back is refused where they break the rules Load checks.
    std::string Save(const std::filesystem::path& path) const;

    // The deepest ply the book reaches: it holds the positions of at most this many discs, those
    // of the last ply perhaps in part.
    int Depth() const { return depth_; }
    std::size_t Size() const { return entries_.size(); }
    // The score of `position` if the book holds it.
    std::optional<int> Find(const Position& position) const;

    // The entries, in the file's order.
    const std::vector<std::uint64_t>& Entries() const { return entries_; }

  private:
    int depth_ = -1;
    std::vector<std::uint64_t> entries_;
};

}  // namespace solver
