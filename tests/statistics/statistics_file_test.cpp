// The statistics file on real files in a temporary data folder: where it lives, each game
// counted in it, a damaged file set aside, and nothing written where the file cannot be read.

#include "statistics/statistics_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "statistics/statistics_format.h"
#include "storage/side_files.h"
#include "support/files.h"

namespace statistics {
namespace {

namespace fs = std::filesystem;
using game::Outcome;
using namespace test;

std::string ReadText(const fs::path& path) {
    const Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const fs::path& path, const std::string& text) {
    WriteBytes(path, Bytes(text.begin(), text.end()));
}

// The files of a folder by name and contents, but for the lock file, which a change makes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".lock")) continue;
        contents[name] = entry.is_regular_file() ? ReadText(entry.path()) : "(not a file)";
    }
    return contents;
}

class StatisticsFileTest : public testing::Test {
  protected:
    StatisticsLocation Location() const {
        return FindStatisticsLocation(dir.Path().string(), "/home/nobody", "/nowhere");
    }
    fs::path File() const { return Location().file; }
    // The counts the file holds, read as another copy of the game would.
    std::optional<Counts> InFile() const { return DecodeStatistics(ReadText(File())); }

    TempDir dir;
};

TEST(StatisticsLocation, TheDataFolderOrElseTheWorkingDirectory) {
    const struct {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        const char* expected;
        bool inDataFolder;
    } cases[] = {
        {"/data", "/home/ann", "/data/kolomix/statistics.txt", true},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/kolomix/statistics.txt", true},
        {"", "/home/ann", "/home/ann/.local/share/kolomix/statistics.txt", true},
        {"data", "/home/ann", "/home/ann/.local/share/kolomix/statistics.txt", true},
        {"data", std::nullopt, "/work/statistics.txt", false},
    };
    for (const auto& c : cases) {
        const StatisticsLocation location = FindStatisticsLocation(c.dataHome, c.home, "/work");
        EXPECT_EQ(location.file, c.expected);
        EXPECT_EQ(location.inDataFolder, c.inDataFolder);
    }
}

TEST_F(StatisticsFileTest, EachOutcomeAtEachLevelIsCountedInTheFile) {
    Counts expected;
    for (int level = 1; level <= kLevels; ++level) {
        for (const Outcome outcome :
             {Outcome::Won, Outcome::Lost, Outcome::Drawn, Outcome::Abandoned, Outcome::BlueWon,
              Outcome::RedWon, Outcome::TwoPlayersDrawn}) {
            // Each game by a copy of the game of its own, as if in another run.
            StatisticsFile statistics(Location());
            const game::FinishedGame finished{outcome, static_cast<std::uint8_t>(level)};
            statistics.RecordGame(finished);
            CountGame(expected, finished);
            ASSERT_EQ(InFile(), expected) << "level " << level;
            EXPECT_EQ(statistics.Problem(), StatisticsProblem::None);
        }
    }
    EXPECT_EQ(expected.AtLevel(9), (LevelCounts{1, 1, 1, 1}));
    EXPECT_EQ(expected.twoPlayers, (TwoPlayersCounts{9, 9, 9}));
    EXPECT_EQ(StatisticsFile(Location()).Read(), expected);
    // The data folder was made for the user alone; nothing but the file and its lock is left.
    EXPECT_EQ(fs::status(File().parent_path()).permissions() & fs::perms::all,
              fs::perms::owner_all);
    EXPECT_EQ(Contents(File().parent_path()).size(), 1u);
}

TEST_F(StatisticsFileTest, NoFileReadsAsZeroAndWritesNothing) {
    StatisticsFile statistics(Location());
    EXPECT_EQ(statistics.Read(), Counts{});
    EXPECT_EQ(statistics.Problem(), StatisticsProblem::None);
    EXPECT_FALSE(fs::exists(File().parent_path()));
}

TEST_F(StatisticsFileTest, AResetAfterItsConfirmationZeroesTheFile) {
    StatisticsFile statistics(Location());
    statistics.RecordGame({Outcome::Won, 3});
    statistics.RecordGame({Outcome::BlueWon, 3});
    ASSERT_NE(InFile(), Counts{});
    EXPECT_TRUE(statistics.Reset());
    EXPECT_EQ(InFile(), Counts{});
    EXPECT_EQ(statistics.LastCounts(), Counts{});
}

// A file that fails its check is moved aside, byte for byte, and a new one saved; an earlier
// .bad is never replaced.
TEST_F(StatisticsFileTest, ADamagedFileIsSetAsideAndNeverWrittenOver) {
    Counts one;
    CountGame(one, {Outcome::Lost, 4});
    std::string edited = EncodeStatistics(one);
    edited.replace(edited.find("lost 1"), 6, "lost 9");
    const struct {
        const char* name;
        std::string text;
        bool byReading;  // found by the window's reading, not by a game's end
    } cases[] = {
        {"a count edited by hand", edited, false},
        {"empty", "", false},
        {"not ours", "Some notes of mine\n", true},
        {"too long", std::string(5000, 'x'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        const StatisticsLocation location =
            FindStatisticsLocation(data.Path().string(), std::nullopt, "/nowhere");
        fs::create_directories(location.file.parent_path());
        WriteText(location.file, c.text);
        const fs::path earlier = storage::WithSuffix(location.file, ".bad");
        WriteText(earlier, "an earlier damaged file");

        StatisticsFile statistics(location);
        if (c.byReading) {
            EXPECT_EQ(statistics.Read(), Counts{});
        } else {
            statistics.RecordGame({Outcome::Drawn, 2});
        }
        const fs::path aside = storage::WithSuffix(location.file, ".bad.2");
        EXPECT_EQ(statistics.SetAside(), aside);
        EXPECT_EQ(ReadText(aside), c.text);
        EXPECT_EQ(ReadText(earlier), "an earlier damaged file");
        Counts expected;
        if (!c.byReading) CountGame(expected, {Outcome::Drawn, 2});
        EXPECT_EQ(DecodeStatistics(ReadText(location.file)), expected);
        EXPECT_EQ(statistics.Problem(), StatisticsProblem::None);
    }
}

// What cannot be read is left as it is, and nothing is written beside it: a directory in the
// file's place, and a file the player may not write (as the user "nobody" where the test runs as
// root).
TEST_F(StatisticsFileTest, AReadErrorWritesNothing) {
    Counts one;
    CountGame(one, {Outcome::Won, 5});
    const struct {
        const char* name;
        bool directory;
    } cases[] = {{"a directory", true}, {"a file the player may not write", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        const StatisticsLocation location =
            FindStatisticsLocation(data.Path().string(), std::nullopt, "/nowhere");
        const fs::path folder = location.file.parent_path();
        fs::create_directories(folder);
        if (c.directory) {
            fs::create_directory(location.file);
        } else {
            WriteText(location.file, EncodeStatistics(one));
            fs::permissions(location.file,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            // The user "nobody" reaches the file, and could make new ones beside it.
            fs::permissions(data.Path(), fs::perms::owner_all | fs::perms::others_exec);
            fs::permissions(folder, fs::perms::all);
        }
        const std::map<std::string, std::string> before = Contents(folder);
        {
            std::optional<FileAccessAsNobody> asNobody;
            if (!c.directory) asNobody.emplace();
            StatisticsFile statistics(location);
            statistics.RecordGame({Outcome::Won, 5});
            EXPECT_EQ(statistics.Problem(), StatisticsProblem::CannotRead);
            EXPECT_FALSE(statistics.Reset());
            statistics.Read();
            EXPECT_EQ(statistics.Problem(), StatisticsProblem::CannotRead);
            EXPECT_EQ(statistics.SetAside(), std::nullopt);
        }
        EXPECT_EQ(Contents(folder), before);
    }
}

TEST_F(StatisticsFileTest, AFolderThatTakesNoFileIsAFailureToWrite) {
    const fs::path folder = File().parent_path();
    fs::create_directories(folder);
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    {
        const FileAccessAsNobody asNobody;
        StatisticsFile statistics(Location());
        statistics.RecordGame({Outcome::Won, 5});
        EXPECT_EQ(statistics.Problem(), StatisticsProblem::CannotWrite);
    }
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_TRUE(Contents(folder).empty());
}

}  // namespace
}  // namespace statistics
