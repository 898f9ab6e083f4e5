// Two copies of the game on one "connect4.hof": each new entry is ranked into the file as it is
// at that moment, under an exclusive lock, so neither copy overwrites the other's entries.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "hof_test_support.h"

namespace halloffame {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using NameLevelMoves = std::tuple<std::string, int, int>;

constexpr int kStrategy = 3;

// Gives up at once after `pauses` pauses, without waiting; `onPause` runs at each pause.
class CountingLockWait : public HofLockWait {
  public:
    explicit CountingLockWait(int pauses) : allowed_(pauses) {}
    bool PauseBeforeRetry(int failedTries) override {
        failedTries_ = failedTries;
        if (failedTries > allowed_) return false;
        if (onPause) onPause(failedTries);
        return true;
    }
    int FailedTries() const { return failedTries_; }
    std::function<void(int)> onPause;

  private:
    int allowed_;
    int failedTries_ = 0;
};

// A lock on the file through an open file of this process's own, as another table would hold.
class LockedHere {
  public:
    LockedHere(const fs::path& file, int operation) : descriptor_(open(file.c_str(), O_RDWR)) {
        EXPECT_EQ(flock(descriptor_, operation | LOCK_NB), 0) << file;
    }
    ~LockedHere() { Release(); }
    LockedHere(const LockedHere&) = delete;
    LockedHere& operator=(const LockedHere&) = delete;
    void Release() {
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = -1;
    }

  private:
    int descriptor_;
};

// Another process that takes a lock on the file and holds it until this object is destroyed.
class LockingProcess {
  public:
    LockingProcess(const fs::path& file, int operation) {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(release[1]);
            alarm(60);  // never outlives a broken test
            const int descriptor = open(file.c_str(), O_RDWR);
            const char locked = descriptor >= 0 && flock(descriptor, operation) == 0 ? 1 : 0;
            if (write(ready[1], &locked, 1) != 1) _exit(1);
            char byte;
            while (read(release[0], &byte, 1) > 0) {
            }
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char locked = 0;
        locked_ = pid_ > 0 && read(ready[0], &locked, 1) == 1 && locked == 1;
        close(ready[0]);
    }
    ~LockingProcess() {
        if (release_ >= 0) close(release_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;
    bool Locked() const { return locked_; }

  private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

class HofSharedFile : public testing::Test {
  protected:
    void SetUp() override {
        WriteBytes(File(), FileImage({{HofRecordNumber(kStrategy, 1), Entry{"Anna", 5, 20}},
                                      {HofRecordNumber(0, 1), Entry{"Zef", 2, 40}}}));
    }

    fs::path File() const { return dir.Path() / "connect4.hof"; }

    static std::vector<NameLevelMoves> Group(const HallOfFameTable& table, int strategy) {
        std::vector<NameLevelMoves> group;
        for (int place = 1; place <= kPlaces; ++place) {
            const HofRecord& record = table.Record(HofRecordNumber(strategy, place));
            if (record.level != 0) {
                group.emplace_back(std::string(HofName(record)), record.level, record.moves);
            }
        }
        return group;
    }

    // The table that a copy of the game started now would read.
    std::vector<NameLevelMoves> GroupInFile(int strategy) {
        RecordingMessages quiet;
        HallOfFameTable fresh(quiet, calendar, dir.Path());
        fresh.LoadHallOfFame();
        EXPECT_TRUE(quiet.shown.empty());
        return Group(fresh, strategy);
    }

    TempDir dir;
    RecordingMessages messages;
    FixedCalendar calendar;
};

// Copy A opens the hall of fame only to look; copy B adds Bob and saves; then A adds Ann. Ann
// lands among what B left, wherever she ranks, and A's table is what the file holds.
struct InterleavingCase {
    const char* name;
    int annLevel;
    int annMoves;
    int annPlace;
    std::vector<NameLevelMoves> group;
    friend void PrintTo(const InterleavingCase& c, std::ostream* os) { *os << c.name; }
};

class HofInterleaving : public HofSharedFile,
                        public testing::WithParamInterface<InterleavingCase> {};

TEST_P(HofInterleaving, BothCopiesEntriesAreKeptInRankOrder) {
    const InterleavingCase& c = GetParam();
    HallOfFameTable a(messages, calendar, dir.Path());
    HallOfFameTable b(messages, calendar, dir.Path());
    a.LoadHallOfFame();
    b.LoadHallOfFame();

    EXPECT_EQ(b.AddWinner(kStrategy, "Bob", 4, 15), 2);
    EXPECT_EQ(a.AddWinner(kStrategy, "Ann", static_cast<std::uint8_t>(c.annLevel),
                          static_cast<std::uint8_t>(c.annMoves)),
              c.annPlace);

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Group(a, kStrategy), c.group) << "the table on screen";
    EXPECT_EQ(GroupInFile(kStrategy), c.group) << "the file";
    EXPECT_EQ(GroupInFile(0), (std::vector<NameLevelMoves>{{"Zef", 2, 40}}));
    EXPECT_TRUE(a.HofValid());
    EXPECT_TRUE(b.HofValid());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HofInterleaving,
    testing::Values(
        InterleavingCase{
            "AnnAboveBob", 4, 12, 2, {{"Anna", 5, 20}, {"Ann", 4, 12}, {"Bob", 4, 15}}},
        InterleavingCase{"AnnBelowBob", 3, 9, 3, {{"Anna", 5, 20}, {"Bob", 4, 15}, {"Ann", 3, 9}}},
        InterleavingCase{"AnnFirst", 8, 30, 1, {{"Ann", 8, 30}, {"Anna", 5, 20}, {"Bob", 4, 15}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HofSharedFile, ALockHeldByAnotherProcessPastTheWaitIsAWriteFailure) {
    const Bytes before = ReadBytes(File());
    CountingLockWait wait(3);
    HallOfFameTable waiting(messages, calendar, dir.Path(), wait);
    waiting.LoadHallOfFame();
    {
        const LockingProcess other(File(), LOCK_EX);
        ASSERT_TRUE(other.Locked());
        EXPECT_EQ(waiting.AddWinner(kStrategy, "Ann", 6, 30), 1);
        EXPECT_EQ(wait.FailedTries(), 4) << "three pauses, then the wait is over";
    }

    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kCannotWriteMessage)});
    EXPECT_EQ(ReadBytes(File()), before) << "nothing lost from the file";
    EXPECT_EQ(Group(waiting, kStrategy),
              (std::vector<NameLevelMoves>{{"Ann", 6, 30}, {"Anna", 5, 20}}))
        << "the entry stays in memory";
    EXPECT_FALSE(waiting.HofValid());

    // Nothing more is written in this run, though the lock is free again.
    EXPECT_EQ(waiting.AddWinner(kStrategy, "Ida", 7, 9), 1);
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_EQ(messages.shown.size(), 1u);
}

// While another copy writes, a loading copy can neither read the file nor repair it; above all,
// it must not write an empty table over a file it never read.
TEST_F(HofSharedFile, ALoadThatCannotGetTheLockWritesNothing) {
    const Bytes before = ReadBytes(File());
    CountingLockWait wait(2);
    HallOfFameTable table(messages, calendar, dir.Path(), wait);
    {
        const LockingProcess other(File(), LOCK_EX);
        ASSERT_TRUE(other.Locked());
        table.LoadHallOfFame();
    }

    EXPECT_EQ(messages.shown, (std::vector<std::string>{std::string(kCannotReadMessage),
                                                        std::string(kCannotWriteMessage)}));
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_FALSE(table.HofValid());
}

TEST_F(HofSharedFile, ReadersShareTheLock) {
    const LockingProcess reader(File(), LOCK_SH);
    ASSERT_TRUE(reader.Locked());
    CountingLockWait wait(0);
    HallOfFameTable table(messages, calendar, dir.Path(), wait);
    table.LoadHallOfFame();

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(wait.FailedTries(), 0);
    EXPECT_EQ(Group(table, kStrategy), (std::vector<NameLevelMoves>{{"Anna", 5, 20}}));
}

TEST_F(HofSharedFile, ALockReleasedDuringTheWaitIsTaken) {
    CountingLockWait wait(5);
    HallOfFameTable table(messages, calendar, dir.Path(), wait);
    table.LoadHallOfFame();

    LockedHere other(File(), LOCK_EX);
    wait.onPause = [&](int failedTries) {
        if (failedTries == 2) other.Release();
    };
    EXPECT_EQ(table.AddWinner(kStrategy, "Ann", 6, 30), 1);

    EXPECT_EQ(wait.FailedTries(), 2);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(GroupInFile(kStrategy),
              (std::vector<NameLevelMoves>{{"Ann", 6, 30}, {"Anna", 5, 20}}));
}

// The game's own wait: about 2 s, then the write message. The one test that waits real time.
TEST_F(HofSharedFile, TheGameWaitsAboutTwoSecondsForTheLock) {
    HallOfFameTable table(messages, calendar, dir.Path());
    table.LoadHallOfFame();
    const LockedHere other(File(), LOCK_EX);

    const auto start = std::chrono::steady_clock::now();
    table.AddWinner(kStrategy, "Ann", 6, 30);
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kCannotWriteMessage)});
    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_LT(waited, std::chrono::seconds(20));
}

// The file is changed where it is: the same inode, permissions and symbolic link.
TEST_F(HofSharedFile, TheFileIsWrittenInPlaceThroughASymbolicLink) {
    const fs::path target = dir.Path() / "kept" / "scores.hof";
    fs::create_directory(target.parent_path());
    fs::rename(File(), target);
    fs::create_symlink(target, File());
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    struct stat before {};
    ASSERT_EQ(stat(target.c_str(), &before), 0);

    HallOfFameTable table(messages, calendar, dir.Path());
    table.LoadHallOfFame();
    table.AddWinner(kStrategy, "Ann", 6, 30);

    struct stat after {};
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, 2880);
    EXPECT_EQ(GroupInFile(kStrategy),
              (std::vector<NameLevelMoves>{{"Ann", 6, 30}, {"Anna", 5, 20}}));
}

}  // namespace
}  // namespace halloffame
