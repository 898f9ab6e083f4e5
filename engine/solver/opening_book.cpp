#include "opening_book.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace solver {
namespace {

constexpr const char* kMagic = "kolomix-book";
constexpr int kVersion = 1;

}  // namespace

OpeningBook::OpeningBook(int depth, std::vector<std::uint64_t> entries)
    : depth_(depth), entries_(std::move(entries)) {}

std::optional<int> OpeningBook::Find(const Position& position) const {
    if (position.Discs() > depth_) return std::nullopt;
    const std::uint64_t first = position.SymmetricKey() << kScoreBits;
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), first);
    if (it == entries_.end() || (*it >> kScoreBits) != (first >> kScoreBits)) return std::nullopt;
    return static_cast<int>(*it & ((1u << kScoreBits) - 1)) - kScoreOffset;
}

std::optional<OpeningBook> OpeningBook::Load(const std::filesystem::path& path,
                                             std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the opening book " + path.string();
        return std::nullopt;
    }
    std::string header;
    std::getline(in, header);
    std::istringstream fields(header);
    std::string magic;
    int version = 0;
    int depth = -1;
    std::size_t count = 0;
    fields >> magic >> version >> depth >> count;
    if (!fields || magic != kMagic || version != kVersion || depth < 0 || depth > kCells ||
        count > (std::size_t{1} << 28)) {
        error = "not an opening book of this program: " + path.string();
        return std::nullopt;
    }
    std::vector<std::uint64_t> entries(count);
    std::vector<unsigned char> bytes(count * 8);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()) || in.peek() != EOF) {
        error = "the opening book " + path.string() + " has the wrong size";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t word = 0;
        for (int b = 7; b >= 0; --b)
            word = word << 8 | bytes[i * 8 + b];
        entries[i] = word;
    }
    if (!std::is_sorted(entries.begin(), entries.end())) {
        error = "the opening book " + path.string() + " is damaged";
        return std::nullopt;
    }
    return OpeningBook(depth, std::move(entries));
}

std::string OpeningBook::Save(const std::filesystem::path& path) const {
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << kMagic << ' ' << kVersion << ' ' << depth_ << ' ' << entries_.size() << '\n';
        for (const std::uint64_t word : entries_) {
            char bytes[8];
            for (int b = 0; b < 8; ++b)
                bytes[b] = static_cast<char>(word >> 8 * b);
            out.write(bytes, 8);
        }
        out.flush();
        if (!out) return "cannot write " + temporary.string();
    }
    std::error_code failure;
    std::filesystem::rename(temporary, path, failure);
    if (failure) return "cannot rename " + temporary.string() + ": " + failure.message();
    return {};
}

}  // namespace solver
