#include "game/saved_game.h"

#include <array>
#include <optional>

#include "engine/cell_code.h"
#include "engine/solver/position.h"
#include "game/text_file.h"

namespace game {

namespace {

// The fields after the first line, in the order the file is written.
enum class Field : std::uint8_t { Level, Strategy, First, TwoPlayers, Moves };
constexpr std::array<std::string_view, 5> kFieldNames = {"level", "strategy", "first",
                                                         "two-players", "moves"};

std::string_view FirstMoverName(FirstMover mover) {
    return mover == FirstMover::Computer ? "computer" : "player";
}

std::optional<std::uint8_t> SmallNumber(std::string_view text, int least, int most) {
    if (text.size() != 1 || text[0] < '0' + least || text[0] > '0' + most) return std::nullopt;
    return static_cast<std::uint8_t>(text[0] - '0');
}

bool IsText(std::string_view bytes) {
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte < 0x20 || byte > 0x7E) && byte != '\n' && byte != '\r' && byte != '\t')
            return false;
    }
    return true;
}

}  // namespace

SavedGameFault MovesFault(std::string_view moves) {
    solver::Position position;
    for (const char ch : moves) {
        if (ch < '1' || ch > '7') return SavedGameFault::NotAColumn;
        if (position.LastMoverWon()) return SavedGameFault::MoveAfterEnd;
        const int column = ch - '1';
        if (!position.CanPlay(column)) return SavedGameFault::FullColumn;
        position.Play(column);
    }
    return SavedGameFault::None;
}

namespace {

// One line's field and the value after the space that follows its name.
struct FieldLine {
    Field field;
    std::string_view value;
};

std::optional<FieldLine> SplitLine(std::string_view line) {
    for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
        const std::string_view name = kFieldNames[i];
        if (line.substr(0, name.size()) != name) continue;
        const std::string_view rest = line.substr(name.size());
        if (!rest.empty() && rest[0] != ' ') continue;
        return FieldLine{static_cast<Field>(i), rest.empty() ? rest : rest.substr(1)};
    }
    return std::nullopt;
}

// Sets the field of `line` in `game`: None, or why the value is not one.
SavedGameFault SetField(const FieldLine& line, SavedGame& game) {
    switch (line.field) {
        case Field::Level:
            if (const auto level = SmallNumber(line.value, 1, 9)) {
                game.level = *level;
                return SavedGameFault::None;
            }
            break;
        case Field::Strategy:
            if (const auto strategy = SmallNumber(line.value, 0, 7)) {
                game.strategy = *strategy;
                return SavedGameFault::None;
            }
            break;
        case Field::First:
            for (const FirstMover mover : {FirstMover::Player, FirstMover::Computer}) {
                if (line.value == FirstMoverName(mover)) {
                    game.firstMover = mover;
                    return SavedGameFault::None;
                }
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
    SavedGame read;
    std::array<bool, kFieldNames.size()> seen{};
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > kSavedGameLineLimit) return {SavedGameFault::LineTooLong, number};
        if (!IsText(line)) return {SavedGameFault::NotText, number};
        if (number == 1) {
            if (line != kSavedGameFirstLine) return {SavedGameFault::WrongFirstLine, 1};
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        const auto field = SplitLine(line);
        if (!field) return {SavedGameFault::UnknownLine, number};
        bool& fieldSeen = seen[static_cast<std::size_t>(field->field)];
        if (fieldSeen) return {SavedGameFault::RepeatedField, number};
        fieldSeen = true;
        if (const SavedGameFault fault = SetField(*field, read); fault != SavedGameFault::None)
            return {fault, number};
    }
    if (number == 0) return {SavedGameFault::WrongFirstLine, 1};
    for (const bool fieldSeen : seen) {
        if (!fieldSeen) return {SavedGameFault::MissingField, number};
    }
    game = std::move(read);
    return {};
}

MovesEnd EndOfMoves(std::string_view moves) {
    solver::Position position;
    for (const char ch : moves)
        position.Play(ch - '1');
    if (position.LastMoverWon()) return MovesEnd::Four;
    return position.Discs() == engine::kHoles ? MovesEnd::BoardFull : MovesEnd::Open;
}

SavedGameError ReadSavedGameFile(const std::filesystem::path& path, SavedGame& game) {
    std::string text;
    switch (ReadBoundedFile(path, kSavedGameSizeLimit, text)) {
        case FileReadResult::Read:
            return ParseSavedGame(text, game);
        case FileReadResult::NoFile:
            return {SavedGameFault::NoFile, 0};
        case FileReadResult::NotRegularFile:
            return {SavedGameFault::NotRegularFile, 0};
        case FileReadResult::Unreadable:
            return {SavedGameFault::Unreadable, 0};
        case FileReadResult::TooBig:
            return {SavedGameFault::TooBig, 0};
    }
    return {SavedGameFault::Unreadable, 0};
}

bool SaveSavedGameFile(const std::filesystem::path& path, const SavedGame& game) {
    return SaveFileAtomically(path, SavedGameText(game));
}

bool IsSavedGameFile(const std::filesystem::path& path) {
    std::string text;
    if (ReadBoundedFile(path, kSavedGameSizeLimit, text) != FileReadResult::Read) return false;
    const std::string_view firstLine = std::string_view(text).substr(0, text.find('\n'));
    return firstLine == kSavedGameFirstLine ||
           (firstLine.size() == kSavedGameFirstLine.size() + 1 && firstLine.back() == '\r' &&
            firstLine.substr(0, kSavedGameFirstLine.size()) == kSavedGameFirstLine);
}

}  // namespace game
