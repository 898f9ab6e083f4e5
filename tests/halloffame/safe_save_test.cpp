// What the hall of fame finds at its path and what it leaves there: nothing that is not a valid
// table is ever written over, and a save replaces the file whole, with its permissions.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "hof_test_support.h"
#include "storage/atomic_save.h"
#include "storage/side_files.h"

namespace halloffame {
namespace {

namespace fs = std::filesystem;
using namespace test;
using namespace storage;

class HofSafeSave : public testing::Test {
  protected:
    fs::path File() const { return dir.Path() / "connect4.hof"; }
    fs::path Bad(int number = 1) const {
        return WithSuffix(File(), number == 1 ? ".bad" : ".bad." + std::to_string(number));
    }

    // Loads the file as the first showing of the window does, in a copy of the game of its own.
    void Load() {
        HallOfFame table(messages, calendar, dir.Path());
        table.LoadHallOfFame();
        EXPECT_TRUE(table.HofValid());
    }

    // The names in the directory that a save's temporary files have.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename();
            if (name.find(".tmp-") != std::string::npos) names.push_back(name);
        }
        return names;
    }

    TempDir dir;
    RecordingMessages messages;
    FixedCalendar calendar;
};

// Files that are not a valid table, each made from a sound one with two entries. The first is
// moved aside whole to "connect4.hof.bad" and an empty table saved in its place; a second bad
// file, found by a later run, goes to "connect4.hof.bad.2", the first left as it was.
struct BadFileCase {
    const char* name;
    void (*alter)(Bytes& file);
    friend void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }
};

class HofBadFile : public HofSafeSave, public testing::WithParamInterface<BadFileCase> {
  protected:
    static Bytes BadFile(double secondEntryDate) {
        Bytes file =
            FileImage({{1, Entry{"Anna", 5, 20}}, {2, Entry{"Bert", 4, 9, secondEntryDate}}});
        GetParam().alter(file);
        return file;
    }
};

TEST_P(HofBadFile, IsKeptAsideByteForByte) {
    const Bytes first = BadFile(44'000.0);
    WriteBytes(File(), first);
    Load();

    EXPECT_EQ(ReadBytes(Bad()), first);
    ExpectResetFile(ReadBytes(File()), calendar.today);

    const Bytes second = BadFile(44'001.0);  // another date: the same fault, other bytes
    WriteBytes(File(), second);
    Load();

    EXPECT_EQ(ReadBytes(Bad()), first) << "an earlier bad file is never replaced";
    EXPECT_EQ(ReadBytes(Bad(2)), second);
    ExpectResetFile(ReadBytes(File()), calendar.today);
    EXPECT_TRUE(messages.shown.empty()) << "no failure";
    EXPECT_EQ(messages.setAside, (std::vector<fs::path>{Bad(), Bad(2)}))
        << "but the player is told, once each, where the file went";
    EXPECT_TRUE(Temporaries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HofBadFile,
    testing::Values(BadFileCase{"OneRecordShort", [](Bytes& f) { f.resize(2879); }},
                    BadFileCase{"OneRecordLong", [](Bytes& f) { f.resize(2916, 0x5A); }},
                    BadFileCase{"NameByte", [](Bytes& f) { f[36 + 3] ^= 0x01; }},
                    BadFileCase{"Level", [](Bytes& f) { f[36 + 21] = 3; }},
                    BadFileCase{"Moves", [](Bytes& f) { f[36 + 22] = 10; }},
                    BadFileCase{"Check", [](Bytes& f) { f[36 + 33] ^= 0x80; }}),
    [](const auto& info) { return std::string(info.param.name); });

// "connect4.hof" is a link to the player's notes: the link is what moves aside, the notes stay
// exactly as they were, and the table is a new file of its own.
TEST_F(HofSafeSave, ALinkToAFileThatIsNotATableIsMovedAsideAsTheLink) {
    const fs::path notes = dir.Path() / "notes.txt";
    const std::string text = "Dinsdag: oma bellen.\nBoodschappen: brood, kaas, appels.\n";
    const Bytes noteBytes(text.begin(), text.end());
    WriteBytes(notes, noteBytes);
    fs::create_symlink("notes.txt", File());

    Load();

    EXPECT_EQ(ReadBytes(notes), noteBytes);
    EXPECT_TRUE(fs::is_symlink(Bad()));
    EXPECT_EQ(fs::read_symlink(Bad()), "notes.txt");
    EXPECT_FALSE(fs::is_symlink(File()));
    ExpectResetFile(ReadBytes(File()), calendar.today);
    EXPECT_TRUE(messages.shown.empty());
}

// A link to a foreign file in another folder: the lock lies beside the link, the hall of fame's
// own place, never beside the foreign file, whose folder is left as it was.
TEST_F(HofSafeSave, ALinkToAForeignFileGetsNoLockBesideThatFile) {
    const fs::path elsewhere = dir.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    WriteBytes(elsewhere / "photo.jpg", Bytes(5000, 0xd8));
    fs::create_symlink("elsewhere/photo.jpg", File());

    Load();

    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists(WithSuffix(File(), kLockSuffix)));
    EXPECT_EQ(fs::read_symlink(Bad()), "elsewhere/photo.jpg");
    ExpectResetFile(ReadBytes(File()), calendar.today);
    EXPECT_EQ(messages.setAside, std::vector<fs::path>{Bad()});
}

// A link to nothing: the table is made where it leads when that directory exists; otherwise the
// save fails with the write message and the link stays as it was.
TEST_F(HofSafeSave, ADanglingLinkGetsTheTableAtItsTarget) {
    fs::create_directory(dir.Path() / "kept");
    fs::create_symlink("kept/scores.hof", File());

    Load();

    EXPECT_TRUE(fs::is_symlink(File()));
    ExpectResetFile(ReadBytes(dir.Path() / "kept" / "scores.hof"), calendar.today);
    EXPECT_TRUE(fs::exists(dir.Path() / "kept" / "scores.hof.lock"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HofSafeSave, ADanglingLinkIntoAMissingDirectoryIsLeftAlone) {
    fs::create_symlink("missing/scores.hof", File());

    HallOfFame table(messages, calendar, dir.Path());
    table.LoadHallOfFame();

    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kCannotWriteMessage)});
    EXPECT_FALSE(table.HofValid());
    EXPECT_EQ(fs::read_symlink(File()), "missing/scores.hof");
    EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
    EXPECT_FALSE(fs::exists(Bad()));
}

// Temporary files that a killed save left are removed by the next save, under the lock; names
// that only look alike stay.
TEST_F(HofSafeSave, TheNextSaveRemovesTemporaryFilesLeftBehind) {
    const std::vector<std::string> others = {"connect4.hof.tmp-abc", "other.hof.tmp-ABCDEF",
                                             "connect4.hof.tmp-ABCDEFG"};
    for (const std::string& name : others)
        WriteBytes(dir.Path() / name, Bytes{1});
    WriteBytes(dir.Path() / "connect4.hof.tmp-Zx81Qa", Bytes(1000, 7));

    Load();

    std::vector<std::string> left = Temporaries();
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = others;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

// Without locks (a file system that has none), another copy may be writing its temporary file
// this instant: only those older than a minute, left by a crash, are removed.
TEST_F(HofSafeSave, WithoutALockOnlyOldTemporaryFilesAreRemoved) {
    const fs::path fresh = dir.Path() / "connect4.hof.tmp-Fresh1";
    const fs::path old = dir.Path() / "connect4.hof.tmp-Old123";
    WriteBytes(fresh, Bytes{1});
    WriteBytes(old, Bytes{2});
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::seconds(61));

    const Bytes table = FileImage({{1, Entry{"Anna", 5, 20}}});
    ASSERT_TRUE(SaveFileAtomically(File(), table, LockResult::Unsupported));

    EXPECT_EQ(ReadBytes(File()), table);
    EXPECT_EQ(Temporaries(), std::vector<std::string>{"connect4.hof.tmp-Fresh1"});
}

// A save gives the new file the old one's permission bits; a new file has those of the umask.
TEST_F(HofSafeSave, TheNewFileKeepsTheOldPermissions) {
    const mode_t umaskBefore = umask(027);
    Load();
    struct stat made {};
    ASSERT_EQ(stat(File().c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0640u);

    chmod(File().c_str(), 0604);
    HallOfFame table(messages, calendar, dir.Path());
    table.LoadHallOfFame();
    table.AddWinner(0, "Anna", 5, 20);
    umask(umaskBefore);

    struct stat saved {};
    ASSERT_EQ(stat(File().c_str(), &saved), 0);
    EXPECT_NE(saved.st_ino, made.st_ino) << "a new file";
    EXPECT_EQ(saved.st_mode & 0777, 0604u);
    EXPECT_TRUE(messages.shown.empty());
}

// Root saving a player's table leaves it the player's, so that the player can still write it.
TEST_F(HofSafeSave, RootKeepsTheOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
    WriteBytes(File(), FileImage({{1, Entry{"Anna", 5, 20}}}));
    ASSERT_EQ(chown(File().c_str(), 65534, 65534), 0);

    HallOfFame table(messages, calendar, dir.Path());
    table.LoadHallOfFame();
    table.AddWinner(0, "Bert", 6, 30);

    struct stat saved {};
    ASSERT_EQ(stat(File().c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, 65534u);
    EXPECT_EQ(saved.st_gid, 65534u);
    EXPECT_EQ(Group(table, 0), (std::vector<NameLevelMoves>{{"Bert", 6, 30}, {"Anna", 5, 20}}));
}

}  // namespace
}  // namespace halloffame
