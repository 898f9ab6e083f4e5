#include "engine/reference/column_notation.h"

#include "engine/cell_code.h"

namespace engine {

std::string ColumnNotationOf(const solver::Position& position) {
    std::string text;
    for (int c = 0; c < kColumns; ++c) {
        if (c > 0) text += '/';
        for (int r = 0; r < kRows; ++r) {
            const solver::Bitboard cell = solver::cells::BottomOf(c) << r;
            if ((position.All() & cell) == 0) break;
            text += (position.Own() & cell) != 0 ? 'X' : 'O';
        }
    }
    return text;
}

}  // namespace engine
