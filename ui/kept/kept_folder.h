#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// What the program keeps from one run to the next lies in one folder, where the desktop keeps a
// program's settings: $XDG_CONFIG_HOME/kolomix, or $HOME/.config/kolomix where XDG_CONFIG_HOME is
// unset, empty or relative. Nothing is kept where HOME is no absolute path either.
std::optional<std::filesystem::path> KeptFolder(const std::optional<std::string>& configHome,
                                                const std::optional<std::string>& home);
// The same from the process's environment.
std::optional<std::filesystem::path> KeptFolder();

// The files in it.
inline constexpr std::string_view kSettingsFileName = "settings.conf";
inline constexpr std::string_view kKeptGameFileName = "kept-game.kolomix";

// Makes the folder where it is missing, each new folder readable by the user alone. A failure is
// left for the save that follows to meet.
void MakeKeptFolder(const std::filesystem::path& folder);

}  // namespace ui
