// The statistics file's text: the counts written and read back, and every text that is not
// exactly what the program writes refused.

#include "statistics/statistics_format.h"

#include <gtest/gtest.h>

#include <string>

namespace statistics {
namespace {

// Level n gets n games won beside fixed other counts, so a line swapped with another level's shows
// up. The largest 32-bit value and the zeros cover both ends of a count's range.
Counts SomeCounts() {
    Counts counts;
    for (int level = 1; level <= kLevels; ++level)
        counts.levels[level - 1] = {static_cast<std::uint32_t>(level), 2, 0, 4'294'967'295};
    counts.twoPlayers = {7, 0, 12};
    return counts;
}

TEST(StatisticsFormat, TheCountsComeBackAsTheyWereWritten) {
    for (const Counts& counts : {Counts{}, SomeCounts()}) {
        const std::string text = EncodeStatistics(counts);
        EXPECT_LE(text.size(), kMostStatisticsBytes);
        EXPECT_EQ(DecodeStatistics(text), counts);
    }
}

TEST(StatisticsFormat, TheTextIsTwelveLinesAPersonCanRead) {
    const std::string text = EncodeStatistics(SomeCounts());
    EXPECT_TRUE(
        text.starts_with("kolomix-statistics 1\nlevel 1 won 1 lost 2 drawn 0 abandoned "
                         "4294967295\nlevel 2 won 2 lost 2"))
        << text;
    EXPECT_NE(text.find("\nlevel 9 won 9 lost 2 drawn 0 abandoned 4294967295\n"
                        "two-players blue 7 red 0 drawn 12\ncheck "),
              std::string::npos)
        << text;
    // One heading, nine levels, one line for two players and one for the check: 1 + 9 + 1 + 1 =
    // 12.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    EXPECT_EQ(text.size() - text.rfind("check ") - 6, 16u + 1u);  // the hash and its line feed
}

// A text edited in any way, by hand or by a fault, fails its check.
TEST(StatisticsFormat, AnyOtherTextFailsItsCheck) {
    const std::string good = EncodeStatistics(SomeCounts());
    // Changes the first match only: "\n" alters just the heading's end, and "won 1 " is found at
    // level 1. `from` must occur in the text, or replace throws std::out_of_range.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each text differs from a good one in one respect. The cut takes the line feed and the hash's
    // last digit. The zero byte takes the place of the space after "won 1", and needs the explicit
    // length 6, since a plain literal would end before it.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"a count changed", replaced("blue 7", "blue 8")},
        {"a leading zero", replaced("blue 7", "blue 07")},
        {"a count beyond 32 bits", replaced("abandoned 4294967295", "abandoned 4294967296")},
        {"a sign", replaced("red 0", "red -0")},
        {"another version", replaced("kolomix-statistics 1", "kolomix-statistics 2")},
        {"levels out of order", replaced("level 2 ", "level 3 ")},
        {"a line missing", replaced("two-players blue 7 red 0 drawn 12\n", "")},
        {"a carriage return", replaced("\n", "\r\n")},
        {"a byte after the check", good + "\n"},
        {"cut in the check", good.substr(0, good.size() - 2)},
        {"the check in capitals", good.substr(0, good.rfind(' ') + 1) +
                                      [&] {
                                          // The hash follows the last space. Capitals change the
                                          // text only where the hash holds a letter; digits and
                                          // the line feed stay as they are.
                                          std::string digits = good.substr(good.rfind(' ') + 1);
                                          for (char& c : digits)
                                              c = static_cast<char>(std::toupper(c));
                                          return digits;
                                      }()},
        {"longer than any file", good + std::string(kMostStatisticsBytes, ' ')},
        {"a zero byte", replaced("won 1 ", std::string("won 1\0", 6))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal is nullopt, not zeroed counts, so a caller can tell a damaged text from one
        // with no games.
        EXPECT_EQ(DecodeStatistics(c.text), std::nullopt);
    }
}

TEST(StatisticsFormat, TheShareWonIsRoundedToWholePercent) {
    // The share is of all games, drawn and abandoned ones included: {1, 6, 0, 1} is 1 of 8, 12.5,
    // rounded up to 13, where leaving out the abandoned game would give 14. With no games there is
    // no share. The last case adds up to 8589934590, more than 32 bits hold.
    const struct {
        LevelCounts level;
        std::optional<int> percent;
    } cases[] = {
        {{0, 0, 0, 0}, std::nullopt},
        {{1, 0, 0, 0}, 100},
        {{1, 1, 0, 0}, 50},
        {{1, 1, 1, 0}, 33},
        {{2, 0, 1, 0}, 67},
        {{1, 6, 0, 1}, 13},
        {{0, 3, 2, 1}, 0},
        {{1, 198, 0, 0}, 1},
        {{4'294'967'295, 0, 0, 4'294'967'295}, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WonPercent(c.level), c.percent) << c.level.won << " of " << c.level.lost;
}

TEST(StatisticsCounts, EachOutcomeCountsAtItsLevel) {
    using game::Outcome;
    for (int level = 1; level <= kLevels; ++level) {
        // Fresh counts for each level, compared whole, also show that no other level and no
        // two-player count moved.
        Counts counts;
        const auto at = static_cast<std::uint8_t>(level);
        for (const Outcome outcome : {Outcome::Won, Outcome::Lost, Outcome::Lost, Outcome::Drawn,
                                      Outcome::Drawn, Outcome::Drawn, Outcome::Abandoned})
            CountGame(counts, {outcome, at});
        Counts expected;
        expected.levels[level - 1] = {1, 2, 3, 1};
        EXPECT_EQ(counts, expected) << "level " << level;
    }
    // Games of two players carry a level too, here 4, but it must leave every level's counts at
    // zero.
    Counts counts;
    for (const Outcome outcome :
         {Outcome::BlueWon, Outcome::RedWon, Outcome::RedWon, Outcome::TwoPlayersDrawn})
        CountGame(counts, {outcome, 4});
    Counts expected;
    expected.twoPlayers = {1, 2, 1};
    EXPECT_EQ(counts, expected);
    // 0 and 10 lie just outside the valid levels; such a game must change nothing, the two-player
    // counts included.
    CountGame(counts, {Outcome::Won, 0});
    CountGame(counts, {Outcome::Won, 10});
    EXPECT_EQ(counts, expected) << "no level outside 1..9";
    // One more game would wrap an unsigned 32-bit count round to 0, losing them all.
    counts.levels[0].won = 4'294'967'295;
    CountGame(counts, {Outcome::Won, 1});
    EXPECT_EQ(counts.levels[0].won, 4'294'967'295u) << "a count at its largest stays";
}

}  // namespace
}  // namespace statistics
