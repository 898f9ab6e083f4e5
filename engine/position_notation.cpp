#include "engine/position_notation.h"

namespace engine {

std::string ParseColumns(std::string_view text, GamePosition& position) {
    position = GamePosition{};
    int column = 0;
    for (char ch : text) {
        if (ch == '/') {
            if (++column == kColumns) return "a position has 7 columns separated by '/'";
            continue;
        }
        if (ch != 'X' && ch != 'O') {
            return std::string("unexpected character '") + ch + "' (only X, O and / are allowed)";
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
