/*
 * Works out where the program's data folder lies and makes it on disk, as two separate steps. The
 * DataFolder without arguments reads the environment and hands both values to the other, which
 * works from its arguments alone and does not look at the disk. Nothing exists at the path it
 * gives until MakePrivateFolder is called.
 */
#include "storage/data_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace storage {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> AbsolutePath(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    fs::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::optional<fs::path> DataFolder(const std::optional<std::string>& dataHome,
                                   const std::optional<std::string>& home) {
    std::optional<fs::path> data = AbsolutePath(dataHome);
    if (!data) {
        const std::optional<fs::path> homeFolder = AbsolutePath(home);
        if (!homeFolder) return std::nullopt;
        data = *homeFolder / ".local" / "share";
    }
    return *data / "kolomix";
}

std::optional<fs::path> DataFolder() {
    return DataFolder(Environment("XDG_DATA_HOME"), Environment("HOME"));
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

void MakePrivateFolder(const fs::path& folder) {
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path at = folder; !at.empty() && !fs::exists(at, error) && at != at.parent_path();
         at = at.parent_path()) {
        missing.push_back(at);
    }
    // The list runs from the deepest folder up, so it is walked backwards: with only /a there,
    // /a/b/c gives /a/b/c, /a/b, and /a/b must be made first. EEXIST is no failure, as another
    // process may have made the folder since the look.
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (::mkdir(at->c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

}  // namespace storage
