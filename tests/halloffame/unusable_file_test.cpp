#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>

#include "halloffame/hall_of_fame.h"
#include "hof_test_support.h"
#include "storage/side_files.h"

namespace halloffame {
namespace {

namespace fs = std::filesystem;
using namespace test;
using namespace storage;

const std::vector<std::string> kWriteOnly = {std::string(kCannotWriteMessage)};
const std::vector<std::string> kReadOnlyMessage = {std::string(kCannotReadMessage)};

class HofUnusableFile : public testing::Test {
  protected:
    // A named pipe opened the wrong way waits for its other end for ever: a test that hangs
    // is ended by the alarm instead.
    void SetUp() override { alarm(60); }
    void TearDown() override { alarm(0); }

    // After the failed load the table still takes an entry, but saves nothing more this run.
    void ExpectWorksInMemoryOnly(HallOfFame& table, const std::function<void()>& clearWay) {
        const std::vector<std::string> shownAtLoad = messages.shown;
        EXPECT_FALSE(table.HofValid());

        const fs::path& file = table.HofFileName();
        clearWay();
        const Bytes before = fs::is_regular_file(file) ? ReadBytes(file) : Bytes();
        EXPECT_EQ(table.AddWinner(4, "Eva", 6, 21), 1);
        EXPECT_EQ(HofName(table.Record(HofRecordNumber(4, 1))), "Eva");

        EXPECT_EQ(messages.shown, shownAtLoad) << "a later save shows nothing";
        EXPECT_EQ(fs::is_regular_file(file) ? ReadBytes(file) : Bytes(), before)
            << "and writes nothing, even where it could";
    }

    fs::path File() const { return dir.Path() / "connect4.hof"; }

    TempDir dir;
    RecordingMessages messages;
    FixedCalendar calendar;
};

// What the player may not write is never changed: a file they cannot write is a read failure
// at loading (and left alone, the table shown empty) and again when an entry reads it anew; in a
// directory that cannot take a new file, neither a lock file nor the temporary file of a save
// can be made, and a bad file cannot be moved aside. Run as the user "nobody" where the test
// runs as root.
struct UnwritableCase {
    const char* name;
    fs::perms fileMode;
    fs::perms directoryMode;
    bool lockFilePresent;
    bool badFile;  // a name character altered, so that loading wants to repair it
    std::vector<std::string> shownAtLoad;
    std::vector<std::string> shownAtEntry;
    friend void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }
};

class HofUnwritable : public HofUnusableFile, public testing::WithParamInterface<UnwritableCase> {
  protected:
    // The directory's files by name and contents, but for the lock file, which an entry makes
    // where it can.
    std::map<std::string, Bytes> Contents() const {
        std::map<std::string, Bytes> contents;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            if (entry.path() != WithSuffix(File(), kLockSuffix))
                contents[entry.path().filename()] = ReadBytes(entry.path());
        }
        return contents;
    }
};

TEST_P(HofUnwritable, NothingIsChangedAndTheEntryStaysInMemory) {
    const UnwritableCase& c = GetParam();
    Bytes file = FileImage({{HofRecordNumber(4, 1), Entry{"Anna", 5, 20}}});
    if (c.badFile) file[36 * 40 + 1] ^= 0x20;
    WriteBytes(File(), file);
    if (c.lockFilePresent) WriteBytes(WithSuffix(File(), kLockSuffix), {});
    fs::permissions(File(), c.fileMode);
    fs::permissions(dir.Path(), c.directoryMode);
    const std::map<std::string, Bytes> before = Contents();
    {
        const FileAccessAsNobody asNobody;
        const bool fileWritable = std::fstream(File(), std::ios::in | std::ios::out).is_open();
        const fs::path probe = dir.Path() / "probe";
        const bool directoryWritable = std::ofstream(probe).is_open();
        if (directoryWritable) fs::remove(probe);
        if (fileWritable != (c.fileMode == fs::perms::all) ||
            directoryWritable != (c.directoryMode == fs::perms::all)) {
            GTEST_SKIP() << "this process writes what the test forbids (root without a way to "
                            "drop its file-access rights)";
        }
        HallOfFame table(messages, calendar, dir.Path());
        table.LoadHallOfFame();
        EXPECT_EQ(messages.shown, c.shownAtLoad);
        const std::vector<NameLevelMoves> anna = {{"Anna", 5, 20}};
        EXPECT_EQ(Group(table, 4), c.shownAtLoad.empty() ? anna : std::vector<NameLevelMoves>());
        messages.shown.clear();
        EXPECT_EQ(table.AddWinner(4, "Eva", 6, 21), 1);
        EXPECT_EQ(HofName(table.Record(HofRecordNumber(4, 1))), "Eva");
        EXPECT_EQ(messages.shown, c.shownAtEntry);
        EXPECT_FALSE(table.HofValid());
    }
    fs::permissions(dir.Path(), fs::perms::owner_all);
    EXPECT_EQ(Contents(), before) << "not a file changed, made or removed";
}

constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kListable =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

INSTANTIATE_TEST_SUITE_P(
    Cases, HofUnwritable,
    testing::Values(
        UnwritableCase{"ReadOnlyFile", kReadOnly, kListable, false, false, kReadOnlyMessage,
                       kWriteOnly},
        UnwritableCase{"ReadOnlyFileInAWritableDirectory", kReadOnly, fs::perms::all, false, false,
                       kReadOnlyMessage, kWriteOnly},
        UnwritableCase{
            "DirectoryWithoutTheLockFile", fs::perms::all, kListable, false, false, {}, kWriteOnly},
        UnwritableCase{
            "DirectoryWithTheLockFile", fs::perms::all, kListable, true, false, {}, kWriteOnly},
        // A failed repair saves nothing more in this run, silently.
        UnwritableCase{"BadFileThatCannotBeMovedAside",
                       fs::perms::all,
                       kListable,
                       true,
                       true,
                       kWriteOnly,
                       {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The file read well at loading but cannot be read when an entry reads it again: the entry is
// not written over the file, which may hold entries this copy never saw, but kept in memory.
TEST_F(HofUnusableFile, AnEntryWhoseReadFailsWritesNothing) {
    const Bytes file = FileImage({{HofRecordNumber(4, 1), Entry{"Anna", 5, 20}}});
    WriteBytes(File(), file);
    fs::permissions(File(), fs::perms::all);
    fs::permissions(dir.Path(), fs::perms::all);
    HallOfFame table(messages, calendar, dir.Path());
    {
        const FileAccessAsNobody asNobody;
        table.LoadHallOfFame();
    }
    ASSERT_TRUE(messages.shown.empty());

    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        const FileAccessAsNobody asNobody;
        if (std::fstream(File(), std::ios::in | std::ios::out).is_open()) {
            GTEST_SKIP() << "this process can open a read-only file for writing (root without "
                            "a way to drop its file-access rights)";
        }
        EXPECT_EQ(table.AddWinner(4, "Eva", 6, 21), 1);
    }
    EXPECT_EQ(messages.shown, kWriteOnly);
    EXPECT_EQ(Group(table, 4), (std::vector<NameLevelMoves>{{"Eva", 6, 21}, {"Anna", 5, 20}}));
    EXPECT_FALSE(table.HofValid());
    EXPECT_EQ(ReadBytes(File()), file);
}

// Places where no file can be created or opened, whoever runs the test, and how to clear them.
struct PlaceCase {
    const char* name;
    const char* startDirectory;  // below the temporary directory
    void (*block)(const fs::path& dir);
    void (*clear)(const fs::path& dir);
    const std::vector<std::string>* messages;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class HofUnusablePlaces : public HofUnusableFile, public testing::WithParamInterface<PlaceCase> {};

TEST_P(HofUnusablePlaces, FailureIsReportedOnceAndTheEntryStaysInMemory) {
    const PlaceCase& c = GetParam();
    c.block(dir.Path());
    HallOfFame table(messages, calendar, dir.Path() / c.startDirectory);
    table.LoadHallOfFame();

    EXPECT_EQ(messages.shown, *c.messages);
    ExpectWorksInMemoryOnly(table, [&] { c.clear(dir.Path()); });
}

INSTANTIATE_TEST_SUITE_P(
    Places, HofUnusablePlaces,
    testing::Values(
        PlaceCase{"DirectoryIsARegularFile", "plain",
                  [](const fs::path& d) { WriteBytes(d / "plain", Bytes{1}); },
                  [](const fs::path& d) {
                      fs::remove(d / "plain");
                      fs::create_directory(d / "plain");
                  },
                  &kWriteOnly},
        PlaceCase{"FileIsADirectory", "",
                  [](const fs::path& d) { fs::create_directory(d / "connect4.hof"); },
                  [](const fs::path& d) { fs::remove(d / "connect4.hof"); }, &kReadOnlyMessage},
        PlaceCase{
            "FileIsANamedPipe", "",
            [](const fs::path& d) { ASSERT_EQ(mkfifo((d / "connect4.hof").c_str(), 0600), 0); },
            [](const fs::path& d) { fs::remove(d / "connect4.hof"); }, &kReadOnlyMessage},
        PlaceCase{"FileLinksToADevice", "",
                  [](const fs::path& d) { fs::create_symlink("/dev/null", d / "connect4.hof"); },
                  [](const fs::path& d) { fs::remove(d / "connect4.hof"); }, &kReadOnlyMessage}),
    [](const auto& info) { return std::string(info.param.name); });

// A named pipe at the file's path, there from the start or put in the file's place after a
// sound load: the first load or add that meets it reports one message, the load that it cannot
// read, the add that it cannot write, and not a byte goes into the pipe, though a reader is
// waiting at its other end.
class HofNamedPipe : public HofUnusableFile, public testing::WithParamInterface<bool> {};

TEST_P(HofNamedPipe, NothingIsWrittenThroughIt) {
    const bool pipeBeforeLoad = GetParam();
    HallOfFame table(messages, calendar, dir.Path());
    if (!pipeBeforeLoad) {
        WriteBytes(File(), FileImage({{HofRecordNumber(4, 1), Entry{"Anna", 5, 20}}}));
        table.LoadHallOfFame();
        EXPECT_TRUE(messages.shown.empty());
        fs::remove(File());
    }
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    const int reader = open(File().c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    if (pipeBeforeLoad) table.LoadHallOfFame();
    EXPECT_EQ(table.AddWinner(4, "Eva", 6, 21), 1);
    table.AddWinner(4, "Ida", 7, 9);

    EXPECT_EQ(messages.shown, pipeBeforeLoad ? kReadOnlyMessage : kWriteOnly);
    EXPECT_EQ(HofName(table.Record(HofRecordNumber(4, 1))), "Ida") << "the entries stay in memory";
    EXPECT_EQ(HofName(table.Record(HofRecordNumber(4, 2))), "Eva");
    EXPECT_EQ(HofName(table.Record(HofRecordNumber(4, 3))), pipeBeforeLoad ? "" : "Anna");
    char byte;
    EXPECT_LE(read(reader, &byte, 1), 0) << "nothing reached the pipe";
    close(reader);
    EXPECT_TRUE(fs::is_fifo(File()));
}

INSTANTIATE_TEST_SUITE_P(Times, HofNamedPipe, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "AtTheFirstLoad" : "AfterASoundLoad");
});

}  // namespace
}  // namespace halloffame
