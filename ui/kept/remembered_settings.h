#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_window.h"

namespace ui {

// Where the main window stood on the screen: the top left of its client area, inside any frame
// that a window manager gives it.
struct WindowPosition {
    int x = 0;
    int y = 0;

    bool operator==(const WindowPosition&) const = default;
};

// The settings that the next run starts with, as the player last left them.
struct RememberedSettings {
    int level = 2;     // 1..9
    int strategy = 0;  // 0..7
    game::FirstMover firstMover = game::FirstMover::Player;
    bool analysis = false;
    bool twoPlayers = false;
    std::optional<WindowPosition> windowPosition;

    bool operator==(const RememberedSettings&) const = default;
};

// The settings file's text, field lines (game/field_lines.h) after its first line:
//
//   KOLOMIX settings 1
//   level 5
//   strategy 3
//   first computer
//   analysis on
//   two-players no
//   window 120 80
//
// Each field at most once; one that is missing keeps its default.
inline constexpr std::string_view kSettingsFirstLine = "KOLOMIX settings 1";
std::string RememberedSettingsText(const RememberedSettings& settings);

// Reads `text` into `settings`, which is left as it was unless the whole text is a settings
// file. Otherwise returns why not, naming the line.
std::optional<std::string> ParseRememberedSettings(std::string_view text,
                                                   RememberedSettings& settings);

// Reads the settings file at `path` within bounds. Nothing there: the defaults and no complaint.
// A file that cannot be read or is damaged: the defaults, and one line for standard error that
// says which file and why.
RememberedSettings ReadRememberedSettings(const std::filesystem::path& path,
                                          std::string& complaint);

// Writes the settings file atomically, its folder made where missing. A file there that is not
// a settings file of ours (by its first line) is never written over: false then.
bool SaveRememberedSettings(const std::filesystem::path& path, const RememberedSettings& settings);

}  // namespace ui
