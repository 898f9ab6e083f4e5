#include "halloffame/hof_location.h"

#include <system_error>

#include "halloffame/hof_paths.h"
#include "storage/data_folder.h"

namespace halloffame {

namespace {

namespace fs = std::filesystem;

}  // namespace

HofLocation FindHofLocation(const HofLocationInputs& inputs) {
    if (inputs.commandLineFile) return {inputs.workingDirectory / *inputs.commandLineFile, false};
    const fs::path inWorkingDirectory = inputs.workingDirectory / kHofFileName;
    std::error_code error;
    if (fs::exists(fs::symlink_status(inWorkingDirectory, error)))
        return {inWorkingDirectory, false};
    const std::optional<fs::path> dataFolder = storage::DataFolder(inputs.dataHome, inputs.home);
    if (!dataFolder) return {inWorkingDirectory, false};
    return {*dataFolder / kHofFileName, true};
}

HofLocation FindHofLocation(std::optional<std::filesystem::path> commandLineFile) {
    std::error_code noDirectory;
    return FindHofLocation({std::move(commandLineFile), fs::current_path(noDirectory),
                            storage::Environment("XDG_DATA_HOME"), storage::Environment("HOME")});
}

void MakeHofFolder(const HofLocation& location) {
    if (location.inDataFolder) storage::MakePrivateFolder(location.file.parent_path());
}

}  // namespace halloffame
