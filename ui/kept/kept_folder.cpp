#include "ui/kept/kept_folder.h"

#include <cstdlib>

#include "halloffame/hof_location.h"

namespace ui {

namespace fs = std::filesystem;

std::optional<fs::path> KeptFolder(const std::optional<std::string>& configHome,
                                   const std::optional<std::string>& home) {
    if (configHome && fs::path(*configHome).is_absolute()) return fs::path(*configHome) / "kolomix";
    if (home && fs::path(*home).is_absolute()) return fs::path(*home) / ".config" / "kolomix";
    return std::nullopt;
}

std::optional<fs::path> KeptFolder() {
    const auto variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
    return KeptFolder(variable("XDG_CONFIG_HOME"), variable("HOME"));
}

void MakeKeptFolder(const fs::path& folder) {
    // The hall of fame's data folder is made the same way.
    halloffame::MakeHofFolder({folder / kSettingsFileName, true});
}

}  // namespace ui
