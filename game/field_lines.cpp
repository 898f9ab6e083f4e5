/*
 * Cuts a text into lines in a single pass, checks each line's length and bytes before using it,
 * and hands out names and values as views into the caller's text, which last no longer than that
 * text.
 */
#include "game/field_lines.h"

namespace game {

namespace {

bool IsText(std::string_view bytes) {
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte < 0x20 || byte > 0x7E) && byte != '\t') return false;
    }
    return true;
}

}  // namespace

FieldLinesResult ReadFieldLines(std::string_view text, std::string_view firstLine,
                                std::size_t lineLimit,
                                const std::function<bool(const FieldLine&)>& take) {
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        // Without a final line feed, `at` then becomes size + 1, which ends the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The carriage return is already gone, so it neither counts towards the limit nor fails
        // IsText.
        if (line.size() > lineLimit) return {FieldLinesFault::LineTooLong, number};
        if (!IsText(line)) return {FieldLinesFault::NotText, number};
        if (number == 1) {
            if (line != firstLine) return {FieldLinesFault::WrongFirstLine, 1};
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        // With no space, substr takes the whole line as the name and the value stays empty.
        FieldLine field{number, line.substr(0, space), {}};
        if (space != std::string_view::npos) field.value = line.substr(space + 1);
        if (!take(field)) return {FieldLinesFault::Refused, number};
    }
    if (number == 0) return {FieldLinesFault::WrongFirstLine, 1};
    return {FieldLinesFault::None, number};
}

}  // namespace game
