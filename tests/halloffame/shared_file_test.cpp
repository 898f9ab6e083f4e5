// Two copies of the game on one "connect4.hof": each new entry is ranked into the file as it is
// at that moment, under the lock of "connect4.hof.lock", so neither copy overwrites the other's
// entries; reading for display takes no lock.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "hof_test_support.h"
#include "storage/side_files.h"

namespace halloffame {
namespace {

namespace fs = std::filesystem;
using namespace test;
using namespace storage;

constexpr int kStrategy = 3;

constexpr std::chrono::milliseconds kShortWait{50};

// The lock through an open lock file of this process's own, as another table would hold it.
class LockedHere {
  public:
    explicit LockedHere(const fs::path& lockFile)
        : descriptor_(open(lockFile.c_str(), O_RDONLY | O_CREAT, 0666)) {
        EXPECT_EQ(flock(descriptor_, LOCK_EX | LOCK_NB), 0) << lockFile;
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

// Another process that holds the lock of `lockFile` until this object is destroyed, or, with
// `untilWaitedFor`, until it sees in /proc/locks that another open file waits for the lock.
class LockingProcess {
  public:
    explicit LockingProcess(const fs::path& lockFile, bool untilWaitedFor = false) {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(release[1]);
            alarm(60);  // never outlives a broken test
            const int descriptor = open(lockFile.c_str(), O_RDONLY | O_CREAT, 0666);
            const char locked = descriptor >= 0 && flock(descriptor, LOCK_EX) == 0 ? 1 : 0;
            if (write(ready[1], &locked, 1) != 1) _exit(1);
            if (untilWaitedFor) {
                WaitForAWaiter(descriptor);
                _exit(0);
            }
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
    // Polls /proc/locks for a blocked request ("->") on the lock file's inode, for at most 20 s.
    static void WaitForAWaiter(int descriptor) {
        struct stat info {};
        fstat(descriptor, &info);
        const std::string inode = ":" + std::to_string(info.st_ino) + " ";
        for (int polls = 0; polls < 20'000; ++polls) {
            std::ifstream locks("/proc/locks");
            for (std::string line; std::getline(locks, line);) {
                if (line.find("->") != std::string::npos && line.find(inode) != std::string::npos)
                    return;
            }
            usleep(1000);
        }
    }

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
    fs::path LockFile() const { return dir.Path() / "connect4.hof.lock"; }

    // The table that a copy of the game started now would read.
    std::vector<NameLevelMoves> GroupInFile(int strategy) {
        RecordingMessages quiet;
        HallOfFame fresh(quiet, calendar, dir.Path());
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
    HallOfFame a(messages, calendar, dir.Path());
    HallOfFame b(messages, calendar, dir.Path());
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
    HallOfFame waiting(messages, calendar, dir.Path(), kShortWait);
    waiting.LoadHallOfFame();
    {
        const LockingProcess other(LockFile());
        ASSERT_TRUE(other.Locked());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(waiting.AddWinner(kStrategy, "Ann", 6, 30), 1);
        EXPECT_GE(std::chrono::steady_clock::now() - start, kShortWait);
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

// A valid table is read while another copy changes the file: the rename that ends its save is
// atomic, so the reader needs no lock and never waits.
TEST_F(HofSharedFile, LoadingAValidTableTakesNoLock) {
    const LockingProcess other(LockFile());
    ASSERT_TRUE(other.Locked());
    HallOfFame table(messages, calendar, dir.Path(), std::chrono::seconds(30));
    const auto start = std::chrono::steady_clock::now();
    table.LoadHallOfFame();

    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(table.HofValid());
    EXPECT_EQ(Group(table, kStrategy), (std::vector<NameLevelMoves>{{"Anna", 5, 20}}));
}

// A repair needs the lock: without it, a file that fails its checks is neither moved aside nor
// written over.
TEST_F(HofSharedFile, ARepairThatCannotGetTheLockWritesNothing) {
    Bytes bad = ReadBytes(File());
    bad[1] ^= 0x20;  // a character of the name of strategy 0's first entry
    WriteBytes(File(), bad);
    HallOfFame table(messages, calendar, dir.Path(), kShortWait);
    {
        const LockingProcess other(LockFile());
        ASSERT_TRUE(other.Locked());
        table.LoadHallOfFame();
    }

    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kCannotWriteMessage)});
    EXPECT_EQ(ReadBytes(File()), bad);
    EXPECT_FALSE(fs::exists(WithSuffix(File(), kBadSuffix)));
    EXPECT_FALSE(table.HofValid());
}

// The wait blocks in flock, so the lock is had as soon as the other copy lets it go, however
// long the wait would have lasted.
TEST_F(HofSharedFile, ALockReleasedDuringTheWaitIsTaken) {
    HallOfFame table(messages, calendar, dir.Path(), std::chrono::seconds(30));
    table.LoadHallOfFame();
    const LockingProcess other(LockFile(), true);
    ASSERT_TRUE(other.Locked());

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(table.AddWinner(kStrategy, "Ann", 6, 30), 1);

    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(GroupInFile(kStrategy),
              (std::vector<NameLevelMoves>{{"Ann", 6, 30}, {"Anna", 5, 20}}));
}

// Any lock failure but a file system without locks is a write failure, and nothing is written:
// here the lock file cannot be opened, as a directory stands in its place.
TEST_F(HofSharedFile, ALockFileThatCannotBeOpenedIsAWriteFailure) {
    const Bytes before = ReadBytes(File());
    fs::create_directory(LockFile());
    HallOfFame table(messages, calendar, dir.Path());
    table.LoadHallOfFame();
    EXPECT_EQ(table.AddWinner(kStrategy, "Ann", 6, 30), 1);

    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kCannotWriteMessage)});
    EXPECT_EQ(ReadBytes(File()), before);
}

// The game's own wait: about 2 s, then the write message. The one test that waits real time.
TEST_F(HofSharedFile, TheGameWaitsAboutTwoSecondsForTheLock) {
    HallOfFame table(messages, calendar, dir.Path());
    table.LoadHallOfFame();
    const LockedHere other(LockFile());

    const auto start = std::chrono::steady_clock::now();
    table.AddWinner(kStrategy, "Ann", 6, 30);
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kCannotWriteMessage)});
    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_LT(waited, std::chrono::seconds(20));
}

// A symbolic link to a table elsewhere stays a link: the save replaces the file it leads to, in
// that file's own directory and with its permissions, under the lock beside it.
TEST_F(HofSharedFile, AFileBehindASymbolicLinkIsReplacedWhereItIs) {
    const fs::path target = dir.Path() / "kept" / "scores.hof";
    fs::create_directory(target.parent_path());
    fs::rename(File(), target);
    fs::create_symlink("kept/scores.hof", File());
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    HallOfFame table(messages, calendar, dir.Path());
    table.LoadHallOfFame();
    table.AddWinner(kStrategy, "Ann", 6, 30);

    struct stat after {};
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(fs::read_symlink(File()), "kept/scores.hof");
    EXPECT_EQ(after.st_mode & 0777, 0640u);
    EXPECT_EQ(after.st_size, 2880);
    EXPECT_TRUE(fs::exists(WithSuffix(target, kLockSuffix)));
    EXPECT_FALSE(fs::exists(WithSuffix(File(), kLockSuffix)));
    EXPECT_EQ(GroupInFile(kStrategy),
              (std::vector<NameLevelMoves>{{"Ann", 6, 30}, {"Anna", 5, 20}}));
}

// The lock file is never opened through a link: a dangling link in its place stays a dangling
// link, nothing is made where it leads, and the entry is a write failure.
TEST_F(HofSharedFile, ALinkAsTheLockFileIsNeverFollowed) {
    const Bytes before = ReadBytes(File());
    const fs::path leadsTo = dir.Path() / "made-through-the-link";
    fs::create_symlink(leadsTo, LockFile());
    HallOfFame table(messages, calendar, dir.Path());
    table.LoadHallOfFame();
    EXPECT_EQ(table.AddWinner(kStrategy, "Ann", 6, 30), 1);

    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kCannotWriteMessage)});
    EXPECT_TRUE(fs::is_symlink(LockFile()));
    EXPECT_FALSE(fs::exists(leadsTo));
    EXPECT_EQ(ReadBytes(File()), before);
}

// Two copies on one file: what one adds, the other shows once it reads the file again. A file
// damaged since is not taken, and nothing is said: the next entry repairs it under the lock.
TEST_F(HofSharedFile, ReadingAgainShowsTheWinnersAnotherCopyAdded) {
    HallOfFame shown(messages, calendar, dir.Path());
    shown.LoadHallOfFame();
    HallOfFame other(messages, calendar, dir.Path());
    other.LoadHallOfFame();
    other.AddWinner(kStrategy, "Bob", 7, 25);
    EXPECT_EQ(Group(shown, kStrategy), (std::vector<NameLevelMoves>{{"Anna", 5, 20}}));

    shown.ReloadHallOfFame();
    const std::vector<NameLevelMoves> both = {{"Bob", 7, 25}, {"Anna", 5, 20}};
    EXPECT_EQ(Group(shown, kStrategy), both);

    Bytes bad = ReadBytes(File());
    bad[1] ^= 0x20;
    WriteBytes(File(), bad);
    shown.ReloadHallOfFame();
    EXPECT_EQ(Group(shown, kStrategy), both);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(messages.setAside.empty());
}

}  // namespace
}  // namespace halloffame
