#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace storage {

// The program's own data folder, as desktop programs keep their data: $XDG_DATA_HOME/kolomix,
// or $HOME/.local/share/kolomix where XDG_DATA_HOME is unset, empty or relative. None where HOME
// is no absolute path either.
std::optional<std::filesystem::path> DataFolder(const std::optional<std::string>& dataHome,
                                                const std::optional<std::string>& home);
// The same from the process's environment.
std::optional<std::filesystem::path> DataFolder();

// The value of the environment variable `name`; none where it is unset.
std::optional<std::string> Environment(const char* name);

// Makes `folder` and every missing folder above it, each new one readable by the user alone, as
// desktop data folders are. A failure is left for the reader or writer of a file inside to
// report.
void MakePrivateFolder(const std::filesystem::path& folder);

}  // namespace storage
