#include "statistics/statistics_format.h"

#include <xxhash.h>

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace statistics {

namespace {

constexpr std::string_view kCheckWord = "check ";
constexpr int kCheckDigits = 16;

std::string CheckLine(std::string_view body) {
    char digits[kCheckDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(XXH3_64bits(body.data(), body.size())));
    return std::string(kCheckWord) + digits + "\n";
}

std::string CountsBody(const Counts& counts) {
    std::string text = std::string(kStatisticsHeader) + "\n";
    for (int level = 1; level <= kLevels; ++level) {
        const LevelCounts& at = counts.AtLevel(level);
        text += "level " + std::to_string(level) + " won " + std::to_string(at.won) + " lost " +
                std::to_string(at.lost) + " drawn " + std::to_string(at.drawn) + " abandoned " +
                std::to_string(at.abandoned) + "\n";
    }
    const TwoPlayersCounts& two = counts.twoPlayers;
    text += "two-players blue " + std::to_string(two.blueWon) + " red " +
            std::to_string(two.redWon) + " drawn " + std::to_string(two.drawn) + "\n";
    return text;
}

// Reads the text's words and numbers in order: each read takes what it expects from the front,
// or fails and leaves the reader failed.
class Reader {
  public:
    explicit Reader(std::string_view text) : rest_(text) {}

    void Expect(std::string_view literal) {
        if (ok_ && rest_.starts_with(literal)) {
            rest_.remove_prefix(literal.size());
        } else {
            ok_ = false;
        }
    }
    // A decimal number of 1 to 10 digits that fits 32 bits; the encoding's own form is checked
    // by writing the counts again.
    std::uint32_t Number() {
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (!ok_ || error != std::errc() || end == rest_.data()) {
            ok_ = false;
            return 0;
        }
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }
    bool Ok() const { return ok_; }

  private:
    std::string_view rest_;
    bool ok_ = true;
};

}  // namespace

std::string EncodeStatistics(const Counts& counts) {
    const std::string body = CountsBody(counts);
    return body + CheckLine(body);
}

std::optional<Counts> DecodeStatistics(std::string_view text) {
    if (text.size() > kMostStatisticsBytes) return std::nullopt;
    Reader reader(text);
    Counts counts;
    reader.Expect(kStatisticsHeader);
    reader.Expect("\n");
    for (int level = 1; level <= kLevels; ++level) {
        LevelCounts& at = counts.levels[level - 1];
        reader.Expect("level ");
        if (reader.Number() != static_cast<std::uint32_t>(level)) return std::nullopt;
        reader.Expect(" won ");
        at.won = reader.Number();
        reader.Expect(" lost ");
        at.lost = reader.Number();
        reader.Expect(" drawn ");
        at.drawn = reader.Number();
        reader.Expect(" abandoned ");
        at.abandoned = reader.Number();
        reader.Expect("\n");
    }
    reader.Expect("two-players blue ");
    counts.twoPlayers.blueWon = reader.Number();
    reader.Expect(" red ");
    counts.twoPlayers.redWon = reader.Number();
    reader.Expect(" drawn ");
    counts.twoPlayers.drawn = reader.Number();
    reader.Expect("\n");
    // The one form the program writes, byte for byte: no leading zeros, nothing before or after
    // the lines, and the check of exactly what precedes it.
    if (!reader.Ok() || text != EncodeStatistics(counts)) return std::nullopt;
    return counts;
}

}  // namespace statistics
