// Copies of the game counting games in one statistics file at once, and a copy killed with
// SIGKILL at random instants while it saves: no game is lost, and the file always passes its
// check.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "statistics/statistics_file.h"
#include "statistics/statistics_format.h"
#include "storage/side_files.h"
#include "support/files.h"

namespace statistics {
namespace {

namespace fs = std::filesystem;
using game::Outcome;
using namespace test;

constexpr int kCopies = 4;
constexpr int kGamesEach = 150;
constexpr int kKills = 300;

StatisticsLocation LocationIn(const TempDir& dir) {
    return FindStatisticsLocation(dir.Path().string(), std::nullopt, "/nowhere");
}

std::optional<Counts> InFile(const fs::path& file) {
    const Bytes bytes = ReadBytes(file);
    return DecodeStatistics(std::string(bytes.begin(), bytes.end()));
}

// Copy c counts its games at level c + 1, a game of two players after every fifth.
int CountGames(const StatisticsLocation& location, int copy) {
    StatisticsFile statistics(location);
    for (int n = 0; n < kGamesEach; ++n) {
        statistics.RecordGame({Outcome::Won, static_cast<std::uint8_t>(copy + 1)});
        if (n % 5 == 4) statistics.RecordGame({Outcome::RedWon, 1});
        if (statistics.Problem() != StatisticsProblem::None) return 1;
    }
    return 0;
}

TEST(StatisticsManyCopies, NoCopyLosesAnotherCopysGames) {
    TempDir dir(MemoryTempDirectory());
    const StatisticsLocation location = LocationIn(dir);
    std::vector<pid_t> children;
    for (int copy = 0; copy < kCopies; ++copy)
        children.push_back(RunInChild([&] { return CountGames(location, copy); }));
    for (const pid_t child : children)
        EXPECT_EQ(ExitStatusOf(child), 0);

    Counts expected;
    for (int copy = 0; copy < kCopies; ++copy)
        expected.levels[copy].won = kGamesEach;
    expected.twoPlayers.redWon = kCopies * kGamesEach / 5;
    EXPECT_EQ(InFile(location.file), expected);
    EXPECT_FALSE(fs::exists(storage::WithSuffix(location.file, ".bad")));
}

// Counts won games at level 1 for ever, and writes the count the file holds to `done` as soon as
// each save has returned.
int CountUntilKilled(const StatisticsLocation& location, int done) {
    StatisticsFile statistics(location);
    for (;;) {
        statistics.RecordGame({Outcome::Won, 1});
        if (statistics.Problem() != StatisticsProblem::None) return 1;
        const std::uint32_t won = statistics.LastCounts().AtLevel(1).won;
        if (write(done, &won, sizeof won) != sizeof won) return 2;
    }
}

TEST(StatisticsCrash, AKilledSaveLeavesTheOldCountsOrTheNew) {
    TempDir dir(MemoryTempDirectory());
    const StatisticsLocation location = LocationIn(dir);
    std::uint32_t saved = 0;  // the games whose save returned
    std::mt19937 random(20'270'104);
    std::uniform_int_distribution<int> pause(0, 2'000);  // microseconds
    int killsWhileWriting = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = RunInChild([&] {
            close(done[0]);
            return CountUntilKilled(location, done[1]);
        });
        close(done[1]);
        ASSERT_TRUE(FirstReport(done[0])) << "kill " << kill << ": the child saved nothing";
        usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        EXPECT_EQ(ExitStatusOf(child), -1);
        saved = LastReport(done[0], saved);
        close(done[0]);

        // The game whose save was cut off may or may not have reached the file.
        const std::optional<Counts> found = InFile(location.file);
        ASSERT_TRUE(found) << "kill " << kill << ": the file fails its check";
        const std::uint32_t won = found->AtLevel(1).won;
        ASSERT_TRUE(won == saved || won == saved + 1)
            << "kill " << kill << ": " << won << " games, " << saved << " saved";
        saved = won;
        ASSERT_FALSE(fs::exists(storage::WithSuffix(location.file, ".bad")));
        killsWhileWriting += !Temporaries(dir.Path() / "kolomix").empty();
    }
    // The next save clears the temporary file that a killed one left.
    StatisticsFile statistics(location);
    statistics.RecordGame({Outcome::Won, 1});
    EXPECT_TRUE(Temporaries(dir.Path() / "kolomix").empty());
    EXPECT_EQ(InFile(location.file)->AtLevel(1).won, saved + 1);
    std::cout << killsWhileWriting << " of " << kKills << " kills came while a save wrote\n";
}

}  // namespace
}  // namespace statistics
