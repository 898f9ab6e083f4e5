#include "engine/position_notation.h"

#include <algorithm>

#include "text/printable.h"

namespace engine {

std::string ParseColumns(std::string_view text, GamePosition& position) {
    position = GamePosition{};
    int column = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char ch = text[at];
        if (ch == '/') {
            if (++column == kColumns) return "a position has 7 columns separated by '/'";
            continue;
        }
        if (ch != 'X' && ch != 'O') {
            // The whole character, however many bytes it takes, quoted as printable text.
            const std::size_t length = std::max<std::size_t>(text::Utf8Length(text.substr(at)), 1);
            std::string message = "unexpected character '";
            message += text::Printable(text.substr(at, length));
            message += "' (only X, O and / are allowed)";
            return message;
        }
        std::uint8_t& fill = position.fill[column];
        if (fill == kRows) {
            return "column " + std::to_string(column + 1) + " holds more than 6 discs";
        }
        position.cells[column][fill] = ch == 'X' ? CellCode::Computer : CellCode::Player;
        ++fill;
        ++position.discs;
    }
    if (column != kColumns - 1) return "a position has 7 columns separated by '/'";
    return {};
}

}  // namespace engine
