/*
 * Works out the folder for kept files from two environment values, and makes it on request.
 */
#include "ui/kept/kept_folder.h"

#include "storage/data_folder.h"

namespace ui {

namespace fs = std::filesystem;

std::optional<fs::path> KeptFolder(const std::optional<std::string>& configHome,
                                   const std::optional<std::string>& home) {
    // An empty path is not absolute, so this one test passes over both empty and relative values:
    // "cfg" with home "/home/a" gives "/home/a/.config/kolomix".
    if (configHome && fs::path(*configHome).is_absolute()) return fs::path(*configHome) / "kolomix";
    if (home && fs::path(*home).is_absolute()) return fs::path(*home) / ".config" / "kolomix";
    return std::nullopt;
}

std::optional<fs::path> KeptFolder() {
    return KeptFolder(storage::Environment("XDG_CONFIG_HOME"), storage::Environment("HOME"));
}

void MakeKeptFolder(const fs::path& folder) {
    // For the user alone, as the data folder is.
    storage::MakePrivateFolder(folder);
}

}  // namespace ui
