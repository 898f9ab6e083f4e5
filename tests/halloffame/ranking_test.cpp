/*
 * Checks where a winner lands among the ten places of one strategy, and what happens to the
 * entries it pushes down. Most of the work goes through a fixture that writes a made-up file,
 * loads it and hands back the table; the winner is then ranked in memory and the records are read
 * back. Levels and moves are compared as a whole group, while names, dates and check values are
 * looked at record by record.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "hof_test_support.h"

namespace halloffame {
namespace {

using namespace test;
using LevelMoves = std::pair<int, int>;

constexpr int kStrategy = 3;

class HofRanking : public testing::Test {
  protected:
    // A table loaded from a file whose strategy 3 holds `entries` from place 1 down.
    HallOfFame LoadedWith(const std::vector<LevelMoves>& entries, Bytes file = Bytes()) {
        // An empty image stands for none given. Otherwise the entries are laid over the caller's
        // bytes, so marks set in unused bytes survive into the loaded table.
        if (file.empty()) file = FileImage({});
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto [level, moves] = entries[i];
            PutRecord(file, HofRecordNumber(kStrategy, static_cast<int>(i) + 1),
                      Entry{"old" + std::to_string(i + 1), static_cast<std::uint8_t>(level),
                            static_cast<std::uint8_t>(moves)});
        }
        WriteBytes(dir.Path() / "connect4.hof", file);
        HallOfFame table(messages, calendar, dir.Path());
        table.LoadHallOfFame();
        EXPECT_TRUE(messages.shown.empty());
        return table;
    }

    // Within the fixture this hides the support function of the same name. It leaves names out, so
    // two entries with equal level and moves look alike here.
    static std::vector<LevelMoves> Group(const HallOfFame& table, int strategy) {
        std::vector<LevelMoves> group;
        for (int place = 1; place <= 10; ++place) {
            const HofRecord& record = table.Record(HofRecordNumber(strategy, place));
            if (record.level != 0) group.emplace_back(record.level, record.moves);
        }
        return group;
    }

    TempDir dir;
    RecordingMessages messages;
    FixedCalendar calendar;
};

// The place is the expected one, counted from 1, and the name becomes part of the test's name.
struct RankCase {
    const char* name;
    std::vector<LevelMoves> entries;
    LevelMoves winner;
    int place;
    friend void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }
};

class HofRankingCases : public HofRanking, public testing::WithParamInterface<RankCase> {};

TEST_P(HofRankingCases, HigherLevelThenFewerMovesThenNewerRanksFirst) {
    const RankCase& c = GetParam();
    HallOfFame table = LoadedWith(c.entries);

    const int place =
        table.RankWinnerInMemory(kStrategy, "new", static_cast<std::uint8_t>(c.winner.first),
                                 static_cast<std::uint8_t>(c.winner.second));

    EXPECT_EQ(place, c.place);
    std::vector<LevelMoves> expected = c.entries;
    // Place 2 means index 1: {5, 24} put into {5, 20}, {5, 24}, {3, 11} gives {5, 20}, {5, 24},
    // {5, 24}, {3, 11}.
    expected.insert(expected.begin() + (c.place - 1), c.winner);
    // An eleventh entry falls out. With ten entries and place 10, the winner goes in at index 9,
    // and the old tenth moves to index 10 and is dropped.
    if (expected.size() > 10) expected.erase(expected.begin() + 10);
    EXPECT_EQ(Group(table, kStrategy), expected);
    // In a tie the levels and moves are the same in either order, so only the name shows that the
    // newer entry went above.
    EXPECT_EQ(HofName(table.Record(HofRecordNumber(kStrategy, c.place))), "new");
    EXPECT_TRUE(Group(table, kStrategy - 1).empty());
    EXPECT_TRUE(Group(table, kStrategy + 1).empty());
}

const std::vector<LevelMoves> kThree = {{5, 20}, {5, 24}, {3, 11}};
// Parentheses make ten copies of {8, 10}, a full group.
const std::vector<LevelMoves> kTenAtLevelEight(10, {8, 10});

// Level is compared before moves: {2, 9} has fewer moves than all of kThree, yet goes below them
// to place 4. The case names must be unique and hold only characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Ranks, HofRankingCases,
    testing::Values(RankCase{"TieGoesAboveTheOlderEntry", kThree, {5, 24}, 2},
                    RankCase{"HigherLevelGoesFirst", kThree, {6, 30}, 1},
                    RankCase{"MoreMovesGoesBelow", kThree, {3, 12}, 4},
                    RankCase{"LowerLevelGoesToTheFirstEmptyPlace", kThree, {2, 9}, 4},
                    RankCase{"EmptyGroupFillsPlaceOne", {}, {1, 42}, 1},
                    RankCase{"BelowAllTenReplacesPlaceTen", kTenAtLevelEight, {1, 10}, 10},
                    RankCase{"FullGroupDropsItsLastEntry", kTenAtLevelEight, {8, 9}, 1},
                    // Level 9, perfect play, stored and ranked as any level, the highest.
                    RankCase{"PerfectPlayGoesAboveLevelEight", kTenAtLevelEight, {9, 41}, 1},
                    RankCase{"LevelEightGoesBelowPerfectPlay", {{9, 41}, {9, 42}}, {8, 9}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Place 2 starts empty but with marked unused bytes, and the entry from place 1 is pushed into it.
// What belongs to the entry must move along, while the marks must stay where they are.
TEST_F(HofRanking, MovedEntriesKeepNameDateAndCheckWhileUnusedBytesStayWithThePlace) {
    Bytes file = FileImage({});
    const int second = HofRecordNumber(kStrategy, 2);
    std::fill_n(&file[36 * (second - 1) + 1], 20, 'Z');  // the unused name bytes of place 2
    file[36 * (second - 1) + 23] = 0x5A;                 // and a reserved byte
    HallOfFame table = LoadedWith({{5, 20}}, file);
    // A copy, not a reference, because the ranking puts the new entry into this record.
    const HofRecord before = table.Record(HofRecordNumber(kStrategy, 1));

    // Level 6 beats level 5, so the new entry takes place 1 and "old1" moves to place 2.
    table.RankWinnerInMemory(kStrategy, "new", 6, 30);

    const HofRecord& moved = table.Record(second);
    EXPECT_EQ(HofName(moved), "old1");
    // Reads all 20 name bytes whatever the stored length: the move wrote the four of "old1" and
    // left sixteen Z's.
    EXPECT_EQ(std::string(moved.name, 20), "old1" + std::string(16, 'Z'));
    EXPECT_EQ(moved.reserved1, 0x5A);
    EXPECT_EQ(double{moved.date}, double{before.date});
    EXPECT_EQ(int{moved.check}, int{before.check});
    // The leftover marks do not make the table fail its own check.
    EXPECT_TRUE(table.VerifyHallOfFame());
}

TEST_F(HofRanking, NewEntryHoldsTheNameCutToTwentyBytesAndItsCheck) {
    HallOfFame table(messages, calendar, dir.Path());

    // No file is loaded first, and the group of strategy 7 is empty, so the winner gets place 1.
    // Strategy 8 is past the last one and is refused with place 0, without a message.
    EXPECT_EQ(table.RankWinnerInMemory(7, "abcdefghijklmnopqrstuvwxyz", 4, 19), 1);
    EXPECT_EQ(table.RankWinnerInMemory(8, "out of range", 4, 19), 0);

    const HofRecord& entry = table.Record(HofRecordNumber(7, 1));
    EXPECT_EQ(HofName(entry), "abcdefghijklmnopqrst");
    EXPECT_EQ(entry.level, 4);
    EXPECT_EQ(entry.moves, 19);
    EXPECT_EQ(double{entry.date}, calendar.today);
    // Computed again from the stored record, so the check must match the name as cut after "t",
    // its twentieth letter. The next line rules out a check left at 0, the value in an empty
    // record.
    EXPECT_EQ(int{entry.check}, HofCheckValue(entry));
    EXPECT_NE(int{entry.check}, 0);
    EXPECT_TRUE(messages.shown.empty()) << "inserting only changes the table in memory";
}

}  // namespace
}  // namespace halloffame
