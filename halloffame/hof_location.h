#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace halloffame {

// Where the hall of fame's file lives.
struct HofLocation {
    std::filesystem::path file;
    // The file lies in the program's own data folder, made when missing before the table is
    // first read. A folder named on the command line or the working directory is never made.
    bool inDataFolder = false;
};

// What decides the location, as the program finds it at start-up.
struct HofLocationInputs {
    std::optional<std::filesystem::path> commandLineFile;  // kolomix --hall-of-fame FILE
    std::filesystem::path workingDirectory;                // empty when there is none
    std::optional<std::string> dataHome;                   // $XDG_DATA_HOME
    std::optional<std::string> home;                       // $HOME
};

// The first that applies: the file named on the command line (relative to the working
// directory); a "connect4.hof" that exists in the working directory, even as a link, so that a
// table kept there goes on being used; $XDG_DATA_HOME/kolomix/connect4.hof, or
// $HOME/.local/share/kolomix/connect4.hof where XDG_DATA_HOME is unset, empty or relative, as
// desktop programs keep their data; and where HOME is no absolute path either, the working
// directory's "connect4.hof".
HofLocation FindHofLocation(const HofLocationInputs& inputs);

// The same from the process's working directory and environment.
HofLocation FindHofLocation(std::optional<std::filesystem::path> commandLineFile);

// Makes the data folder of `location` where it is missing, each new folder readable by the user
// alone, as desktop data folders are. Nothing for another location. A failure is left for the
// hall of fame to report when it cannot read or write its file.
void MakeHofFolder(const HofLocation& location);

}  // namespace halloffame
