#include "opening_book.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "solution.h"

namespace solver {
namespace {

constexpr std::string_view kMagic = "kolomix-book";
constexpr int kVersion = 2;
constexpr int kBytesPerEntry = 8;
// The header line is read no further than this: "kolomix-book 2 42 268435456 " and 16 digits
// take 45 bytes, so a file without a newline this early is not a book.
constexpr std::size_t kMostHeaderBytes = 64;
constexpr int kChecksumDigits = 16;
// The most entries a book may announce: well above the 4.5 million positions of the first ten
// plies, and a bound on what a file that only claims them can make the loader allocate (its size
// is checked against the claim before anything is allocated).
constexpr std::uint64_t kMostEntries = std::uint64_t{1} << 28;

std::string Named(const std::filesystem::path& path) {
    return "the opening book " + path.string();
}

std::string SystemError(int error) {
    return std::strerror(error);
}

// Closes the descriptor it holds when it goes.
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return descriptor_; }
    // Closes it now; false (with errno) when the close fails.
    bool Close() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return close(descriptor) == 0;
    }

  private:
    int descriptor_;
};

// Reads up to `size` bytes into `bytes`, as many as there are; returns how many, or −1.
ssize_t ReadFully(int descriptor, char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(descriptor, bytes + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

bool WriteFully(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::uint64_t Checksum(const void* bytes, std::size_t size) {
    return XXH3_64bits(bytes, size);
}

// What the header line announces.
struct Header {
    int version = 0;
    int depth = 0;
    std::uint64_t entries = 0;
    std::uint64_t checksum = 0;
};

// Reads a whole decimal or hexadecimal number from `word`.
template <typename Number>
bool ReadNumber(std::string_view word, Number& value, int base = 10) {
    const char* end = word.data() + word.size();
    const auto [stop, failure] = std::from_chars(word.data(), end, value, base);
    return !word.empty() && failure == std::errc() && stop == end;
}

// Reads `line` (without its newline) as the header: the magic word and four numbers, one blank
// between each. Only the magic word and the version are read from a book of another version.
bool ReadHeader(std::string_view line, Header& header) {
    std::string_view words[5];
    std::size_t count = 0;
    for (std::size_t start = 0; start <= line.size() && count < std::size(words);) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words[count++] = line.substr(start, end - start);
        start = end + 1;
    }
    if (count < 2 || words[0] != kMagic || !ReadNumber(words[1], header.version)) return false;
    if (header.version != kVersion) return true;
    if (count != std::size(words)) return false;
    // Nothing after the checksum's digits.
    const std::string_view checksum = words[4];
    if (checksum.data() + checksum.size() != line.data() + line.size()) return false;
    return ReadNumber(words[2], header.depth) && ReadNumber(words[3], header.entries) &&
           checksum.size() == kChecksumDigits &&
           std::all_of(checksum.begin(), checksum.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }) &&
           ReadNumber(checksum, header.checksum, 16);
}

// The position whose Key() is `key`, if it is one: per column, its h discs (h ≤ 6) add
// 2^h − 1 for the occupied cells plus those of the side to move, a number from 2^h − 1 to
// 2^(h+1) − 2 (see Position::Key).
std::optional<Position> PositionOfKey(Bitboard key) {
    Bitboard own = 0;
    Bitboard all = 0;
    for (int column = 0; column < kWidth; ++column) {
        const int shift = column * cells::kColumnBits;
        const Bitboard field = (key >> shift) & ((Bitboard{1} << cells::kColumnBits) - 1);
        const int height = std::bit_width(field + 1) - 1;
        if (height > kHeight) return std::nullopt;
        const Bitboard occupied = (Bitboard{1} << height) - 1;
        own |= (field - occupied) << shift;
        all |= occupied << shift;
    }
    if (key >> (kWidth * cells::kColumnBits) != 0) return std::nullopt;
    return Position(own, all);
}

// Why `entry` cannot stand in a book of `depth`, or "" when it can: its key is a position of a
// game in progress, with the side to move's share of the discs and no four on the board, of at
// most `depth` discs, and its score lies between the quickest loss and the quickest win that
// position allows.
std::string EntryFault(std::uint64_t entry, int depth) {
    const auto position = PositionOfKey(book_entry::KeyOf(entry));
    if (!position || std::popcount(position->Own()) != position->Discs() / 2 ||
        cells::HasFour(position->Own()) || cells::HasFour(position->Opponent())) {
        return "holds a position that no game reaches";
    }
    const int discs = position->Discs();
    if (discs > depth) {
        return "holds a position of " + std::to_string(discs) + " discs, beyond its depth " +
               std::to_string(depth);
    }
    // The opponent wins with its next disc at the soonest; the side to move with this disc, or
    // where it cannot, with the one after.
    const int lowest = -ImmediateWinScore(discs + 1);
    const int highest =
        CanWinNext(*position) ? ImmediateWinScore(discs) : ImmediateWinScore(discs + 2);
    const int score = book_entry::ScoreOf(entry);
    if (score < lowest || score > highest) {
        return "holds the score " + std::to_string(score) + " for a position of " +
               std::to_string(discs) + " discs, which allows " + std::to_string(lowest) + " to " +
               std::to_string(highest);
    }
    return {};
}

}  // namespace

OpeningBook::OpeningBook(int depth, std::vector<std::uint64_t> entries)
    : depth_(depth), entries_(std::move(entries)) {}

std::optional<int> OpeningBook::Find(const Position& position) const {
    if (position.Discs() > depth_) return std::nullopt;
    const std::uint64_t first = SymmetricKey(position) << book_entry::kScoreBits;
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), first);
    if (it == entries_.end() || book_entry::KeyOf(*it) != book_entry::KeyOf(first))
        return std::nullopt;
    return book_entry::ScoreOf(*it);
}

std::optional<OpeningBook> OpeningBook::Load(const std::filesystem::path& path,
                                             std::string& error) {
    const auto refuse = [&](const std::string& why) {
        error = Named(path) + " " + why;
        return std::nullopt;
    };
    // Step 1. Open without blocking (a named pipe would wait for a writer) and read nothing but
    // a regular file: a pipe, a device or a directory is no book, however it is named.
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        error = "cannot open " + Named(path) + ": " + SystemError(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (fstat(file.Get(), &info) != 0) return refuse("cannot be examined: " + SystemError(errno));
    if (!S_ISREG(info.st_mode)) return refuse("is not a regular file");

    // Step 2. The header line, read no further than a header can reach.
    char start[kMostHeaderBytes];
    const ssize_t startBytes = ReadFully(file.Get(), start, sizeof start);
    if (startBytes < 0) return refuse("cannot be read: " + SystemError(errno));
    const std::string_view head(start, static_cast<std::size_t>(startBytes));
    const std::size_t newline = head.find('\n');
    Header header;
    if (newline == std::string_view::npos || !ReadHeader(head.substr(0, newline), header)) {
        return refuse("is not an opening book of this program");
    }
    if (header.version != kVersion) {
        return refuse("is of format " + std::to_string(header.version) + ", this program reads " +
                      std::to_string(kVersion) + ": make it anew with kolomix-make-book");
    }
    if (header.depth < 0 || header.depth >= kCells) {
        return refuse("announces the depth " + std::to_string(header.depth) + ", beyond a game");
    }
    if (header.entries == 0) return refuse("holds no positions");
    if (header.entries > kMostEntries) {
        return refuse("announces " + std::to_string(header.entries) + " entries, more than " +
                      std::to_string(kMostEntries) + " that a book may hold");
    }

    // Step 3. The size the header announces, before anything is allocated for it.
    const std::uint64_t bodyBytes = header.entries * kBytesPerEntry;
    const std::uint64_t fileBytes = static_cast<std::uint64_t>(info.st_size);
    if (fileBytes != newline + 1 + bodyBytes) {
        return refuse("has the wrong size: its header announces " + std::to_string(header.entries) +
                      " entries, " + std::to_string(bodyBytes) + " bytes, and " +
                      std::to_string(fileBytes - newline - 1) + " follow it");
    }

    // Step 4. The entries, all the file holds after the header: the bytes read with the header
    // first, then the rest.
    std::vector<std::uint64_t> entries(header.entries);
    char* const body = reinterpret_cast<char*>(entries.data());
    const std::size_t early = std::min<std::size_t>(head.size() - newline - 1, bodyBytes);
    std::memcpy(body, start + newline + 1, early);
    const ssize_t rest = ReadFully(file.Get(), body + early, bodyBytes - early);
    if (rest < 0) return refuse("cannot be read: " + SystemError(errno));
    char beyond = 0;
    if (early + static_cast<std::size_t>(rest) != bodyBytes || ReadFully(file.Get(), &beyond, 1)) {
        return refuse("changed its size while it was read");
    }

    // Step 5. The checksum proves the entries are those the generator wrote.
    if (Checksum(body, bodyBytes) != header.checksum) {
        return refuse("is damaged: its checksum does not match its entries");
    }
    for (std::uint64_t& entry : entries) {
        unsigned char bytes[kBytesPerEntry];
        std::memcpy(bytes, &entry, kBytesPerEntry);
        entry = 0;
        for (int b = kBytesPerEntry - 1; b >= 0; --b)
            entry = entry << 8 | bytes[b];
    }

    // Step 6. Every entry one the search can trust: in order, each position once, each a game
    // in progress within the depth, each score within what the position allows.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && book_entry::KeyOf(entries[i]) <= book_entry::KeyOf(entries[i - 1])) {
            return refuse(book_entry::KeyOf(entries[i]) == book_entry::KeyOf(entries[i - 1])
                              ? "holds a position twice"
                              : "is damaged: its entries are not in ascending order");
        }
        if (const std::string fault = EntryFault(entries[i], header.depth); !fault.empty()) {
            return refuse(fault);
        }
    }
    return OpeningBook(header.depth, std::move(entries));
}

std::string OpeningBook::Save(const std::filesystem::path& path) const {
    std::string bytes(entries_.size() * kBytesPerEntry, '\0');
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        for (int b = 0; b < kBytesPerEntry; ++b)
            bytes[i * kBytesPerEntry + b] = static_cast<char>(entries_[i] >> 8 * b);
    }
    char checksum[kChecksumDigits + 1];
    std::snprintf(checksum, sizeof checksum, "%016llx",
                  static_cast<unsigned long long>(Checksum(bytes.data(), bytes.size())));
    std::string header(kMagic);
    header += ' ' + std::to_string(kVersion) + ' ' + std::to_string(depth_) + ' ' +
              std::to_string(entries_.size()) + ' ' + checksum + '\n';

    // Written beside the book, synced, renamed over it and the folder synced: a crash leaves the
    // old book or the new one, never a part.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        Descriptor out(
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644));
        if (out.Get() < 0) return "cannot write " + temporary.string() + ": " + SystemError(errno);
        if (!WriteFully(out.Get(), header.data(), header.size()) ||
            !WriteFully(out.Get(), bytes.data(), bytes.size()) || fsync(out.Get()) != 0 ||
            !out.Close()) {
            const std::string why = SystemError(errno);
            unlink(temporary.c_str());
            return "cannot write " + temporary.string() + ": " + why;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string why = SystemError(errno);
        unlink(temporary.c_str());
        return "cannot rename " + temporary.string() + ": " + why;
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0 || fsync(directory.Get()) != 0) {
        return "cannot sync the folder of " + path.string() + ": " + SystemError(errno);
    }
    return {};
}

}  // namespace solver
