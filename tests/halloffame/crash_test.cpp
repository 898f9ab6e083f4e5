// A copy of the game killed with SIGKILL at random instants while it saves entry after entry: the
// file is always a valid table, holding every entry whose save had returned.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "hof_test_support.h"
#include "storage/side_files.h"

namespace halloffame {
namespace {

namespace fs = std::filesystem;
using namespace test;
using namespace storage;

constexpr int kKills = 200;

// Entry n goes to place 1 of strategy n % 8: at one level and number of moves, the newer entry
// ranks above the older.
std::string EntryName(int n) {
    return "e" + std::to_string(n);
}

void SaveEntry(HallOfFame& table, int n) {
    table.AddWinner(n % kStrategies, EntryName(n), 8, 10);
}

// What the file holds once entries 0 .. count - 1 are saved: the reset table with them.
HallOfFame TableAfter(int count, HofCalendar& calendar) {
    static RecordingMessages none;
    HallOfFame table(none, calendar, ".");
    table.ResetHallOfFame();
    for (int n = 0; n < count; ++n)
        table.RankWinnerInMemory(n % kStrategies, EntryName(n), 8, 10);
    return table;
}

bool SameRecords(const HallOfFame& a, const HallOfFame& b) {
    for (int number = 1; number <= kHofRecords; ++number) {
        if (std::memcmp(&a.Record(number), &b.Record(number), sizeof(HofRecord)) != 0) return false;
    }
    return true;
}

// Saves entries from `first` on for ever, and writes the number of each to `done` as soon as its
// save has returned.
int SaveUntilKilled(const fs::path& directory, int first, int done) {
    RecordingMessages messages;
    FixedCalendar calendar;
    HallOfFame table(messages, calendar, directory);
    table.LoadHallOfFame();
    for (int n = first;; ++n) {
        SaveEntry(table, n);
        if (!messages.shown.empty()) return 1;
        if (write(done, &n, sizeof n) != sizeof n) return 2;
    }
}

TEST(HofCrash, AKilledSaveLeavesTheOldTableOrTheNew) {
    TempDir dir(MemoryTempDirectory());
    RecordingMessages messages;
    FixedCalendar calendar;
    HallOfFame table(messages, calendar, dir.Path());
    table.LoadHallOfFame();
    int saved = 0;  // entries 0 .. saved - 1 are in the file
    std::mt19937 random(20'240'611);
    std::uniform_int_distribution<int> pause(0, 3'000);  // microseconds
    int killsWhileWriting = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = RunInChild([&] {
            close(done[0]);
            return SaveUntilKilled(dir.Path(), saved, done[1]);
        });
        close(done[1]);
        ASSERT_TRUE(FirstReport(done[0])) << "kill " << kill << ": the child saved nothing";
        usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        EXPECT_EQ(ExitStatusOf(child), -1);
        saved = LastReport(done[0], saved - 1) + 1;
        close(done[0]);

        // The entry whose save was cut off may or may not have reached the file.
        HallOfFame found(messages, calendar, dir.Path());
        found.LoadHallOfFame();
        if (SameRecords(found, TableAfter(saved + 1, calendar))) ++saved;
        ASSERT_TRUE(SameRecords(found, TableAfter(saved, calendar)))
            << "kill " << kill << " after entry " << saved;
        ASSERT_TRUE(messages.shown.empty());
        ASSERT_FALSE(fs::exists(WithSuffix(found.HofFileName(), kBadSuffix)));

        killsWhileWriting += !Temporaries(dir.Path()).empty();
        // The next save clears the temporary file that the killed one left.
        SaveEntry(table, saved++);
        EXPECT_TRUE(Temporaries(dir.Path()).empty());
    }
    std::cout << killsWhileWriting << " of " << kKills << " kills came while a save wrote\n";
}

}  // namespace
}  // namespace halloffame
