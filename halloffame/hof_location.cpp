#include "halloffame/hof_location.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "halloffame/hof_paths.h"

namespace halloffame {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> AbsolutePath(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    fs::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

HofLocation FindHofLocation(const HofLocationInputs& inputs) {
    if (inputs.commandLineFile) return {inputs.workingDirectory / *inputs.commandLineFile, false};
    const fs::path inWorkingDirectory = inputs.workingDirectory / kHofFileName;
    std::error_code error;
    if (fs::exists(fs::symlink_status(inWorkingDirectory, error)))
        return {inWorkingDirectory, false};
    std::optional<fs::path> dataHome = AbsolutePath(inputs.dataHome);
    if (!dataHome) {
        const std::optional<fs::path> home = AbsolutePath(inputs.home);
        if (!home) return {inWorkingDirectory, false};
        dataHome = *home / ".local" / "share";
    }
    return {*dataHome / "kolomix" / kHofFileName, true};
}

HofLocation FindHofLocation(std::optional<std::filesystem::path> commandLineFile) {
    std::error_code noDirectory;
    return FindHofLocation({std::move(commandLineFile), fs::current_path(noDirectory),
                            Environment("XDG_DATA_HOME"), Environment("HOME")});
}

void MakeHofFolder(const HofLocation& location) {
    if (!location.inDataFolder) return;
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path folder = location.file.parent_path();
         !folder.empty() && !fs::exists(folder, error) && folder != folder.parent_path();
         folder = folder.parent_path()) {
        missing.push_back(folder);
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (::mkdir(folder->c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

}  // namespace halloffame
