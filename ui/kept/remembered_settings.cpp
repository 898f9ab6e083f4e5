/*
 * Turns the remembered settings into field lines and back, and reads and saves the file that holds
 * them. Reading goes from a size-bounded file read through ParseRememberedSettings, which hands
 * each line's value to SetField; one bad line rejects the whole text, so settings are never half
 * applied. Saving first checks that whatever already lies at the path begins as a settings file,
 * then replaces it with the text from RememberedSettingsText.
 */
#include "ui/kept/remembered_settings.h"

#include <array>
#include <charconv>

#include "game/field_lines.h"
#include "game/saved_game.h"
#include "game/setting_limits.h"
#include "game/text_file.h"
#include "storage/regular_file.h"
#include "ui/kept/kept_folder.h"

namespace ui {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLineLimit = 200;
// Bounds both the read of the settings file and the first-line check before a save.
constexpr std::size_t kSizeLimit = 4096;
// Far beyond any screen, and short of what an int holds once the window's size is added.
constexpr int kFarthestPosition = 1'000'000;

// The order must match kFieldNames, because ParseRememberedSettings casts an index in that array
// to a Field: "analysis" is at index 3, which is Field::Analysis. A new field needs its place in
// both, and a case in SetField.
enum class Field : std::uint8_t { Level, Strategy, First, Analysis, TwoPlayers, Window };
constexpr std::array<std::string_view, 6> kFieldNames = {"level",    "strategy",    "first",
                                                         "analysis", "two-players", "window"};

// Accepts a decimal number only when it fills the whole text and lies within least..most. With the
// range 1..9, "5" gives 5, "5x" fails because from_chars stops before the end, and "12" fails the
// range. A number too big for an int comes back as an error from from_chars.
std::optional<int> Number(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    if (text[0] == '+' || value < least || value > most) return {};
    return value;
}

std::optional<bool> Switch(std::string_view text, std::string_view on, std::string_view off) {
    if (text == on) return true;
    if (text == off) return false;
    return {};
}

// Splits at the first space only, and from_chars skips no blanks, so exactly one space is allowed:
// "120 80" gives x 120 and y 80, while a second space would stay in front of the y text and make
// Number refuse it.
std::optional<WindowPosition> Position(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return {};
    const auto x = Number(text.substr(0, space), -kFarthestPosition, kFarthestPosition);
    const auto y = Number(text.substr(space + 1), -kFarthestPosition, kFarthestPosition);
    if (!x || !y) return {};
    return WindowPosition{*x, *y};
}

// Sets one field from its value; false when the value is not one.
bool SetField(Field field, std::string_view value, RememberedSettings& settings) {
    switch (field) {
        case Field::Level: {
            const auto level = Number(value, game::kLowestLevel, game::kHighestLevel);
            if (level) settings.level = *level;
            return level.has_value();
        }
        case Field::Strategy: {
            const auto strategy = Number(value, 0, game::kHighestStrategy);
            if (strategy) settings.strategy = *strategy;
            return strategy.has_value();
        }
        case Field::First: {
            const auto mover = game::FirstMoverNamed(value);
            if (mover) settings.firstMover = *mover;
            return mover.has_value();
        }
        case Field::Analysis: {
            const auto analysis = Switch(value, "on", "off");
            if (analysis) settings.analysis = *analysis;
            return analysis.has_value();
        }
        case Field::TwoPlayers: {
            const auto twoPlayers = Switch(value, "yes", "no");
            if (twoPlayers) settings.twoPlayers = *twoPlayers;
            return twoPlayers.has_value();
        }
        case Field::Window: {
            const auto position = Position(value);
            if (position) settings.windowPosition = position;
            return position.has_value();
        }
    }
    return false;
}

}  // namespace

// Each field starts with its own newline and the last one is closed at the end. Without a window
// position the window line is left out, which reads back as no position. Names and words written
// here must be those that SetField accepts, or the next run would reject the file.
std::string RememberedSettingsText(const RememberedSettings& settings) {
    std::string text(kSettingsFirstLine);
    text += "\nlevel " + std::to_string(settings.level);
    text += "\nstrategy " + std::to_string(settings.strategy);
    text += "\nfirst ";
    text += game::FirstMoverName(settings.firstMover);
    text += settings.analysis ? "\nanalysis on" : "\nanalysis off";
    text += settings.twoPlayers ? "\ntwo-players yes" : "\ntwo-players no";
    if (settings.windowPosition) {
        text += "\nwindow " + std::to_string(settings.windowPosition->x) + ' ' +
                std::to_string(settings.windowPosition->y);
    }
    text += '\n';
    return text;
}

std::optional<std::string> ParseRememberedSettings(std::string_view text,
                                                   RememberedSettings& settings) {
    // Values gather in this fresh copy, so missing fields get the defaults rather than what the
    // caller's settings held, and a failure halfway leaves the caller's settings untouched.
    RememberedSettings read;
    std::array<bool, kFieldNames.size()> seen{};
    std::string why;
    const game::FieldLinesResult lines = game::ReadFieldLines(
        text, kSettingsFirstLine, kLineLimit, [&](const game::FieldLine& line) {
            for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
                if (line.name != kFieldNames[i]) continue;
                if (seen[i]) {
                    why = "a field given twice";
                    return false;
                }
                seen[i] = true;
                // A refused value fills why, so the return below hands back false and reading ends
                // at this line.
                if (!SetField(static_cast<Field>(i), line.value, read))
                    why = "a value out of range";
                return why.empty();
            }
            why = "an unknown line";
            return false;
        });
    switch (lines.fault) {
        case game::FieldLinesFault::None:
            settings = read;
            return std::nullopt;
        case game::FieldLinesFault::WrongFirstLine:
            why = "not a settings file";
            break;
        case game::FieldLinesFault::LineTooLong:
            why = "a line too long";
            break;
        case game::FieldLinesFault::NotText:
            why = "not text";
            break;
        // The callback has already put its reason in why.
        case game::FieldLinesFault::Refused:
            break;
    }
    return "line " + std::to_string(lines.line) + ": " + why;
}

RememberedSettings ReadRememberedSettings(const std::filesystem::path& path,
                                          std::string& complaint) {
    RememberedSettings settings;
    std::string text;
    std::optional<std::string> why;
    switch (storage::ReadBoundedFile(path, storage::FileAccess::Read, kSizeLimit, text)) {
        case storage::FileReadResult::Read:
            why = ParseRememberedSettings(text, settings);
            break;
        // A missing file leaves why empty, just as a good one does, so a first run starts with the
        // defaults and no complaint.
        case storage::FileReadResult::NoFile:
            break;
        case storage::FileReadResult::NotRegularFile:
            why = "not a regular file";
            break;
        case storage::FileReadResult::Unreadable:
            why = "cannot be read";
            break;
        case storage::FileReadResult::TooBig:
            why = "too big";
            break;
    }
    // Cleared on every call, so a caller that reuses the string sees no complaint from an earlier
    // read.
    complaint.clear();
    if (why) {
        complaint = "kolomix: the settings in " + path.string() + " are not used (" + *why +
                    "); the game starts with its defaults";
    }
    return settings;
}

// The folder is made first because the save needs it to exist. Returns false both when the file
// there is not a settings file and when the write itself fails.
bool SaveRememberedSettings(const std::filesystem::path& path, const RememberedSettings& settings) {
    MakeKeptFolder(path.parent_path());
    std::error_code error;
    // symlink_status looks at the link and not at its target, so a link that points nowhere still
    // counts as something there and has to pass the first-line check.
    if (fs::exists(fs::symlink_status(path, error)) &&
        !game::FileBeginsWith(path, kSizeLimit, kSettingsFirstLine))
        return false;
    return game::SaveFileAtomically(path, RememberedSettingsText(settings));
}

}  // namespace ui
