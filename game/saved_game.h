#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_window.h"

namespace game {

// A game as a file keeps it: plain text, one line a field, that a person can read and another
// program can parse.
//
//   KOLOMIX saved game 1
//   level 5
//   strategy 3
//   first player
//   two-players no
//   moves 4453
//
// The first line names the format and its version. Then, as field lines (game/field_lines.h), in
// any order, each once: the level (1..9), the strategy (0..7), who began ("player" or "computer";
// with two players the player is blue and the computer red), "two-players" ("yes" or "no") and
// the moves, a column digit 1..7 a disc from the empty board, the sides taking turns from the one
// that began (an empty game has "moves" alone).
inline constexpr std::string_view kSavedGameFirstLine = "KOLOMIX saved game 1";
// No line is longer, and no file larger: a whole game is under 60 characters.
inline constexpr std::size_t kSavedGameLineLimit = 200;
inline constexpr std::size_t kSavedGameSizeLimit = 4096;

struct SavedGame {
    std::uint8_t level = 2;     // 1..9
    std::uint8_t strategy = 0;  // 0..7
    FirstMover firstMover = FirstMover::Player;
    bool twoPlayers = false;
    std::string moves;  // '1'..'7', a legal game that goes no further than its end

    bool operator==(const SavedGame&) const = default;
};

// Why a file is not a saved game.
enum class SavedGameFault : std::uint8_t {
    None,
    NoFile,          // nothing at the path
    NotRegularFile,  // a directory, named pipe, device or socket: never read
    Unreadable,      // could not be opened or read
    TooBig,          // larger than kSavedGameSizeLimit
    NotText,         // a byte that is not printable ASCII, a tab or a line's end
    WrongFirstLine,  // not kSavedGameFirstLine: another file, or another version
    LineTooLong,     // longer than kSavedGameLineLimit
    UnknownLine,     // a line that names no field
    RepeatedField,   // a field a second time
    MissingField,    // a field not there at all (the line is the file's last)
    BadValue,        // a level, strategy, first mover or two-players value out of its range
    NotAColumn,      // a move that is no column 1..7
    FullColumn,      // a move into a full column
    MoveAfterEnd,    // a move after four in a row
};

// A fault and the line it is on, counted from 1; 0 where it concerns the file as a whole.
struct SavedGameError {
    SavedGameFault fault = SavedGameFault::None;
    int line = 0;

    bool Failed() const { return fault != SavedGameFault::None; }
};

// How a game's moves end.
enum class MovesEnd : std::uint8_t {
    Open,       // the game goes on
    Four,       // the last disc made four in a row
    BoardFull,  // 42 discs without four in a row
};

// Who began as the files name it: "player" or "computer".
std::string_view FirstMoverName(FirstMover mover);
std::optional<FirstMover> FirstMoverNamed(std::string_view name);

// The file's text of `game`.
std::string SavedGameText(const SavedGame& game);

// Reads `text` as a saved game into `game`, which is left as it was unless the whole text is one.
SavedGameError ParseSavedGame(std::string_view text, SavedGame& game);

// The fault of the first move of `moves` that does not go on a legal game, or None.
SavedGameFault MovesFault(std::string_view moves);

// How the legal moves `moves` end.
MovesEnd EndOfMoves(std::string_view moves);

// Reads the file at `path`, following symbolic links, within bounds: only a regular file is
// opened, without blocking, and its size is checked before it is read.
SavedGameError ReadSavedGameFile(const std::filesystem::path& path, SavedGame& game);

// Writes `game` to `path` (to where its symbolic links lead), so that a crash leaves the old file
// or the new one: a temporary file beside it, synced, renamed over it, the folder synced. False
// when it could not; the old file is then as it was.
bool SaveSavedGameFile(const std::filesystem::path& path, const SavedGame& game);

// Whether the file at `path` is a saved game of this program, by its first line: one that may be
// written over without asking.
bool IsSavedGameFile(const std::filesystem::path& path);

}  // namespace game
