/*
 * Turns a game into the text of a saved-game file and back. Loading runs from ReadSavedGameFile
 * through ParseSavedGame, which hands each known field to SetField; the moves are replayed by the
 * solver's parser, so a game that loads is also a legal one. A failed load comes back as a
 * SavedGameFault, while saving goes through SavedGameText and checks nothing.
 */
#include "game/saved_game.h"

#include <array>
#include <optional>

#include "engine/cell_code.h"
#include "engine/solver/position.h"
#include "game/field_lines.h"
#include "game/setting_limits.h"
#include "game/text_file.h"
#include "storage/regular_file.h"

namespace game {

namespace {

// The fields after the first line, in the order the file is written.
enum class Field : std::uint8_t { Level, Strategy, First, TwoPlayers, Moves };
// In the order of Field: FieldNamed casts an index here to a Field, so a name out of place would
// set the wrong field. SavedGameText spells the names itself and has to change with them.
constexpr std::array<std::string_view, 5> kFieldNames = {"level", "strategy", "first",
                                                         "two-players", "moves"};

// Takes exactly one digit, so the limits must stay within 0..9. For a level, "5" gives 5, while
// "0", "05" and an empty text give nullopt.
std::optional<std::uint8_t> SmallNumber(std::string_view text, int least, int most) {
    if (text.size() != 1 || text[0] < '0' + least || text[0] > '0' + most) return std::nullopt;
    return static_cast<std::uint8_t>(text[0] - '0');
}

}  // namespace

std::string_view FirstMoverName(FirstMover mover) {
    return mover == FirstMover::Computer ? "computer" : "player";
}

// Compares with what FirstMoverName writes, so reading and writing cannot drift apart. The match
// is exact: "Player" gives nullopt.
std::optional<FirstMover> FirstMoverNamed(std::string_view name) {
    for (const FirstMover mover : {FirstMover::Player, FirstMover::Computer}) {
        if (name == FirstMoverName(mover)) return mover;
    }
    return std::nullopt;
}

// Replays the moves and keeps only the verdict. "1213141" stacks four discs in column 1 with its
// last move and passes; "12131415" plays on after that and gives MoveAfterEnd.
SavedGameFault MovesFault(std::string_view moves) {
    solver::Position position;
    std::size_t at = 0;
    switch (solver::ParseMoves(moves, position, at)) {
        case solver::MovesError::None:
            break;
        case solver::MovesError::NotAColumn:
            return SavedGameFault::NotAColumn;
        case solver::MovesError::FullColumn:
            return SavedGameFault::FullColumn;
        case solver::MovesError::GameOver:
            // A saved game may end with its last move.
            if (at < moves.size()) return SavedGameFault::MoveAfterEnd;
            break;
    }
    return SavedGameFault::None;
}

namespace {

// The field that `name` names, if any.
std::optional<Field> FieldNamed(std::string_view name) {
    for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
        if (name == kFieldNames[i]) return static_cast<Field>(i);
    }
    return std::nullopt;
}

// Sets the field of `line` in `game`: None, or why the value is not one.
SavedGameFault SetField(Field field, const FieldLine& line, SavedGame& game) {
    // A value that does not fit breaks out to BadValue below, with `game` unchanged. The moves
    // return their own fault instead, which tells what is wrong with them.
    switch (field) {
        case Field::Level:
            if (const auto level = SmallNumber(line.value, kLowestLevel, kHighestLevel)) {
                game.level = *level;
                return SavedGameFault::None;
            }
            break;
        case Field::Strategy:
            if (const auto strategy = SmallNumber(line.value, 0, kHighestStrategy)) {
                game.strategy = *strategy;
                return SavedGameFault::None;
            }
            break;
        case Field::First:
            if (const auto mover = FirstMoverNamed(line.value)) {
                game.firstMover = *mover;
                return SavedGameFault::None;
            }
            break;
        case Field::TwoPlayers:
            if (line.value == "yes" || line.value == "no") {
                game.twoPlayers = line.value == "yes";
                return SavedGameFault::None;
            }
            break;
        case Field::Moves:
            if (const SavedGameFault fault = MovesFault(line.value); fault != SavedGameFault::None)
                return fault;
            game.moves = line.value;
            return SavedGameFault::None;
    }
    return SavedGameFault::BadValue;
}

}  // namespace

// Level and strategy are written as one character each, so they must be 0..9: 5 gives "5", but 12
// would give "<", which SmallNumber refuses.
std::string SavedGameText(const SavedGame& game) {
    std::string text(kSavedGameFirstLine);
    text += "\nlevel ";
    text += static_cast<char>('0' + game.level);
    text += "\nstrategy ";
    text += static_cast<char>('0' + game.strategy);
    text += "\nfirst ";
    text += FirstMoverName(game.firstMover);
    text += "\ntwo-players ";
    text += game.twoPlayers ? "yes" : "no";
    text += "\nmoves ";
    text += game.moves;
    text += '\n';
    return text;
}

SavedGameError ParseSavedGame(std::string_view text, SavedGame& game) {
    if (text.size() > kSavedGameSizeLimit) return {SavedGameFault::TooBig, 0};
    // Filled line by line and moved into `game` only at the end, so a fault halfway leaves no
    // half-read game.
    SavedGame read;
    std::array<bool, kFieldNames.size()> seen{};
    SavedGameFault fault = SavedGameFault::None;
    const FieldLinesResult lines =
        ReadFieldLines(text, kSavedGameFirstLine, kSavedGameLineLimit, [&](const FieldLine& line) {
            const auto field = FieldNamed(line.name);
            if (!field) {
                fault = SavedGameFault::UnknownLine;
            } else if (seen[static_cast<std::size_t>(*field)]) {
                fault = SavedGameFault::RepeatedField;
            } else {
                seen[static_cast<std::size_t>(*field)] = true;
                fault = SetField(*field, line, read);
            }
            // False makes the reader stop with Refused; the reason stays in `fault`, and the
            // reader supplies the line.
            return fault == SavedGameFault::None;
        });
    switch (lines.fault) {
        case FieldLinesFault::None:
            break;
        case FieldLinesFault::WrongFirstLine:
            return {SavedGameFault::WrongFirstLine, lines.line};
        case FieldLinesFault::LineTooLong:
            return {SavedGameFault::LineTooLong, lines.line};
        case FieldLinesFault::NotText:
            return {SavedGameFault::NotText, lines.line};
        case FieldLinesFault::Refused:
            return {fault, lines.line};
    }
    // The defaults in SavedGame do not stand in for absent lines: a text without "strategy" is
    // refused, although the member starts at 0.
    for (const bool fieldSeen : seen) {
        if (!fieldSeen) return {SavedGameFault::MissingField, lines.line};
    }
    game = std::move(read);
    return {};
}

MovesEnd EndOfMoves(std::string_view moves) {
    solver::Position position;
    std::size_t at = 0;
    // Four is tested first because the 42nd disc can fill the board and make four at once. Illegal
    // moves are not reported here but pass for Open or BoardFull, so they need MovesFault
    // beforehand.
    if (solver::ParseMoves(moves, position, at) == solver::MovesError::GameOver)
        return MovesEnd::Four;
    return position.Discs() == engine::kHoles ? MovesEnd::BoardFull : MovesEnd::Open;
}

SavedGameError ReadSavedGameFile(const std::filesystem::path& path, SavedGame& game) {
    std::string text;
    switch (storage::ReadBoundedFile(path, storage::FileAccess::Read, kSavedGameSizeLimit, text)) {
        case storage::FileReadResult::Read:
            return ParseSavedGame(text, game);
        case storage::FileReadResult::NoFile:
            return {SavedGameFault::NoFile, 0};
        case storage::FileReadResult::NotRegularFile:
            return {SavedGameFault::NotRegularFile, 0};
        case storage::FileReadResult::Unreadable:
            return {SavedGameFault::Unreadable, 0};
        case storage::FileReadResult::TooBig:
            return {SavedGameFault::TooBig, 0};
    }
    return {SavedGameFault::Unreadable, 0};
}

bool SaveSavedGameFile(const std::filesystem::path& path, const SavedGame& game) {
    return SaveFileAtomically(path, SavedGameText(game));
}

// Looks at the beginning alone, so a saved game with damaged fields still counts, although
// ReadSavedGameFile refuses it.
bool IsSavedGameFile(const std::filesystem::path& path) {
    return FileBeginsWith(path, kSavedGameSizeLimit, kSavedGameFirstLine);
}

}  // namespace game
