// Where the hall of fame lives: the command line's file, a table in the working directory, or the
// desktop's data folder, made when the table is first read.

#include "halloffame/hof_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "hof_test_support.h"

namespace halloffame {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

enum class WorkingFile { None, File, Link };  // what "connect4.hof" is in the working directory

// One combination of inputs and the location that must win. Inputs of lower rank are usually
// filled in too, so that a case proves precedence and not just that its own source works.
struct LocationCase {
    const char* name;
    std::optional<std::string> commandLine;  // kolomix --hall-of-fame FILE
    WorkingFile workingFile;
    std::optional<std::string> dataHome;  // $XDG_DATA_HOME
    std::optional<std::string> home;      // $HOME
    std::string expected;                 // "WORK/" stands for the working directory
    bool inDataFolder;
};

class TheFirstThatApplies : public testing::TestWithParam<LocationCase> {};

TEST_P(TheFirstThatApplies, Wins) {
    const LocationCase& c = GetParam();
    TempDir work;
    // The temporary stream creates an empty file and closes it at once. Its contents do not
    // matter, because the search looks only at whether the name is there.
    if (c.workingFile == WorkingFile::File) std::ofstream(work.Path() / "connect4.hof");
    // The target is never created, so the link dangles. A test that follows links, such as
    // fs::exists, would report nothing here, yet the link must still be chosen.
    if (c.workingFile == WorkingFile::Link)
        fs::create_symlink(work.Path() / "gone.hof", work.Path() / "connect4.hof");
    HofLocationInputs inputs{std::nullopt, work.Path(), c.dataHome, c.home};
    // Set only when the case names a file, since an empty optional means that the command line
    // gave none.
    if (c.commandLine) inputs.commandLineFile = *c.commandLine;

    const HofLocation location = FindHofLocation(inputs);
    std::string expected = c.expected;
    // Only the four letters are replaced and the slash stays: "WORK/connect4.hof" becomes the
    // temporary folder followed by "/connect4.hof".
    if (expected.starts_with("WORK/")) expected.replace(0, 4, work.Path().string());
    EXPECT_EQ(location.file.string(), expected);
    EXPECT_EQ(location.inDataFolder, c.inDataFolder);
}

// The order is the command line, then connect4.hof in the working directory, then an absolute
// $XDG_DATA_HOME, then .local/share under $HOME, and last the working directory again. An empty or
// relative $XDG_DATA_HOME counts as not set. The last fallback is no data folder, so its flag is
// false.
INSTANTIATE_TEST_SUITE_P(
    HofLocation, TheFirstThatApplies,
    testing::Values(LocationCase{"CommandLineRelative", "tables/mine.hof", WorkingFile::File,
                                 "/data", "/home/ann", "WORK/tables/mine.hof", false},
                    LocationCase{"CommandLineAbsolute", "/srv/fame.hof", WorkingFile::None, "/data",
                                 "/home/ann", "/srv/fame.hof", false},
                    LocationCase{"TableInWorkingDirectory", std::nullopt, WorkingFile::File,
                                 "/data", "/home/ann", "WORK/connect4.hof", false},
                    LocationCase{"LinkInWorkingDirectoryEvenToNothing", std::nullopt,
                                 WorkingFile::Link, "/data", "/home/ann", "WORK/connect4.hof",
                                 false},
                    LocationCase{"DataFolder", std::nullopt, WorkingFile::None, "/data",
                                 "/home/ann", "/data/kolomix/connect4.hof", true},
                    LocationCase{"NoDataHome", std::nullopt, WorkingFile::None, std::nullopt,
                                 "/home/ann", "/home/ann/.local/share/kolomix/connect4.hof", true},
                    LocationCase{"EmptyDataHome", std::nullopt, WorkingFile::None, "", "/home/ann",
                                 "/home/ann/.local/share/kolomix/connect4.hof", true},
                    LocationCase{"RelativeDataHome", std::nullopt, WorkingFile::None, "data",
                                 "/home/ann", "/home/ann/.local/share/kolomix/connect4.hof", true},
                    LocationCase{"NeitherVariableAbsolute", std::nullopt, WorkingFile::None, "data",
                                 std::nullopt, "WORK/connect4.hof", false}),
    [](const testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

// The data folder and every missing folder above it are made, for the user alone; a folder that
// was named is not.
TEST(HofFolder, OnlyTheDataFolderIsMade) {
    TempDir root;
    const fs::path home = root.Path();
    // The flag, not the path, decides: with inDataFolder false a missing folder stays missing.
    MakeHofFolder(HofLocation{home / "named" / "connect4.hof", false});
    EXPECT_FALSE(fs::exists(home / "named"));

    const HofLocation data{home / ".local" / "share" / "kolomix" / "connect4.hof", true};
    MakeHofFolder(data);
    // Each level is examined, not just the last, because the rights must hold for the parents made
    // on the way as well.
    for (const fs::path& folder :
         {home / ".local", home / ".local" / "share", home / ".local" / "share" / "kolomix"}) {
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
        // Masking with perms::all leaves the nine access bits, so a set-group-ID bit inherited
        // from the parent does not disturb the comparison with 0700.
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all)
            << folder;
    }
    MakeHofFolder(data);  // made already: nothing changes
    // Making the folder must not create the table itself; that is left to the loading.
    EXPECT_FALSE(fs::exists(data.file));
}

}  // namespace
}  // namespace halloffame
