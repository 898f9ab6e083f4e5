#include "engine/line_table.h"

#include "engine/cell_code.h"

namespace engine {

void BuildLineTable(LineTable& lines) {
    int n = 0;
    auto append = [&](int column, int row, int columnStep, int rowStep) {
        for (int k = 0; k < 4; ++k) {
            lines[n][k] = LineCell(column + k * columnStep, row + k * rowStep);
        }
        ++n;
    };
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            if (c <= 4) append(c, r, 1, 0);
            if (r <= 3) append(c, r, 0, 1);
            if (c <= 4 && r <= 3) append(c, r, 1, 1);
            if (c <= 4 && r >= 4) append(c, r, 1, -1);
        }
    }
}

}  // namespace engine
