// Many copies of the game on one "connect4.hof" at once: four add 200 winners each while two
// others read the table again and again, as the hall-of-fame window's first showing does.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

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

constexpr int kWriters = 4;
constexpr int kReaders = 2;
constexpr int kEntriesEach = 200;

// How a child process ended.
enum ChildExit : int {
    kAllWell = 0,
    kEntryLost = 1,     // a writer's own earlier entry was missing after its next save
    kMessageShown = 2,  // a failure, a lock not had in time among them
    kTornTable = 3,     // a reader found a group that no save ever wrote
};

// Writer w's entry i: in strategy w, with fewer moves than every earlier one, so that each new
// entry takes place 1 and pushes the earlier ones down.
std::string EntryName(int writer, int i) {
    return "w" + std::to_string(writer) + "-" + std::to_string(i);
}
std::uint8_t EntryMoves(int i) {
    return static_cast<std::uint8_t>(kEntriesEach - i);
}

// Whether strategy w's places hold writer w's entries newest first, from `newest` down: the
// only groups that the writers' saves ever make.
bool HoldsEntriesFrom(const HallOfFame& table, int writer, int newest) {
    const std::vector<NameLevelMoves> group = Group(table, writer);
    if (group.size() != static_cast<std::size_t>(std::min(newest + 1, kPlaces))) return false;
    for (std::size_t place = 0; place < group.size(); ++place) {
        const int i = newest - static_cast<int>(place);
        if (group[place] != NameLevelMoves{EntryName(writer, i), 8, EntryMoves(i)}) return false;
    }
    return true;
}

// The newest entry of writer w's strategy, or -1 where there is none.
int NewestEntry(const HallOfFame& table, int writer) {
    const std::string name(HofName(table.Record(HofRecordNumber(writer, 1))));
    const std::string prefix = EntryName(writer, 0).substr(0, 3);
    if (name.rfind(prefix, 0) != 0) return -1;
    return std::stoi(name.substr(3));
}

int Write(const fs::path& directory, int writer) {
    RecordingMessages messages;
    FixedCalendar calendar;
    HallOfFame table(messages, calendar, directory);
    table.LoadHallOfFame();
    for (int i = 0; i < kEntriesEach; ++i) {
        table.AddWinner(writer, EntryName(writer, i), 8, EntryMoves(i));
        if (!messages.shown.empty()) return kMessageShown;
        // The table is what the save wrote: every entry of this writer's is still there.
        if (!HoldsEntriesFrom(table, writer, i)) return kEntryLost;
    }
    return kAllWell;
}

// Loads the table until `stop` reads its end, and checks every group of every load.
int Read(const fs::path& directory, int stop) {
    FixedCalendar calendar;
    for (pollfd stopped{stop, POLLIN, 0}; poll(&stopped, 1, 0) == 0;) {
        RecordingMessages messages;
        HallOfFame table(messages, calendar, directory);
        table.LoadHallOfFame();
        if (!messages.shown.empty()) return kMessageShown;
        for (int writer = 0; writer < kWriters; ++writer) {
            const int newest = NewestEntry(table, writer);
            if (newest >= 0 && !HoldsEntriesFrom(table, writer, newest)) return kTornTable;
        }
    }
    return kAllWell;
}

TEST(HofManyCopies, FourWritersAndTwoReadersLoseNothing) {
    TempDir dir(MemoryTempDirectory());
    RecordingMessages messages;
    FixedCalendar calendar;
    HallOfFame(messages, calendar, dir.Path()).LoadHallOfFame();
    ASSERT_TRUE(messages.shown.empty());

    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    std::vector<pid_t> readers;
    for (int reader = 0; reader < kReaders; ++reader) {
        readers.push_back(RunInChild([&] {
            close(stop[1]);
            return Read(dir.Path(), stop[0]);
        }));
    }
    close(stop[0]);
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer)
        writers.push_back(RunInChild([&] { return Write(dir.Path(), writer); }));

    for (int writer = 0; writer < kWriters; ++writer)
        EXPECT_EQ(ExitStatusOf(writers[writer]), kAllWell) << "writer " << writer;
    close(stop[1]);
    for (int reader = 0; reader < kReaders; ++reader)
        EXPECT_EQ(ExitStatusOf(readers[reader]), kAllWell) << "reader " << reader;

    HallOfFame last(messages, calendar, dir.Path());
    last.LoadHallOfFame();
    for (int writer = 0; writer < kWriters; ++writer)
        EXPECT_TRUE(HoldsEntriesFrom(last, writer, kEntriesEach - 1)) << "writer " << writer;
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::exists(WithSuffix(dir.Path() / "connect4.hof", kBadSuffix)));
}

}  // namespace
}  // namespace halloffame
