#include "engine/strategy_move.h"

#include <algorithm>

namespace engine {

namespace {

// Cells are numbered 1..42 row by row from the bottom left, so cell i + 7 lies above cell i.
constexpr int kCellsPerRow = kColumns;
constexpr int CellNumber(int column, int row) {
    return (row - 1) * kCellsPerRow + column;
}

// What the lines say about the position, for one trial disc.
struct LinePass {
    // The OR of the side codes of the discs in each line: 0 empty, 1 only the computer's,
    // 2 only the player's, 3 both. Line n is element n - 1.
    std::array<std::uint8_t, kLineCount> lineOwner{};
    // The number of discs in each line, of either side.
    std::array<std::uint8_t, kLineCount> lineCount{};
};

LinePass ReadLines(const SearchPosition& position, const LineTable& lines) {
    LinePass pass;
    for (int n = 0; n < kLineCount; ++n) {
        for (std::uint8_t cell : lines[n]) {
            const std::uint8_t side =
                position.searchBoard[SearchPosition::Index(CellColumn(cell), CellRow(cell))];
            pass.lineOwner[n] |= side;
            if (side != 0) ++pass.lineCount[n];
        }
    }
    return pass;
}

// Per empty cell, the discs of the lines through it that only one side holds: computerCellSum
// for the computer's lines, playerCellSum for the player's; both 0 in a filled cell. At most 13
// lines x 3 discs.
struct CellSums {
    std::array<std::uint8_t, kHoles + 1> computerCellSum{};  // [cell 1..42]
    std::array<std::uint8_t, kHoles + 1> playerCellSum{};    // [cell 1..42]
};

CellSums SumCells(const SearchPosition& position, const LineTable& lines, const LinePass& pass) {
    CellSums sums;
    for (int n = 0; n < kLineCount; ++n) {
        std::array<std::uint8_t, kHoles + 1>* sum = nullptr;
        if (pass.lineOwner[n] == kComputerSide) sum = &sums.computerCellSum;
        if (pass.lineOwner[n] == kPlayerSide) sum = &sums.playerCellSum;
        if (sum == nullptr) continue;
        for (std::uint8_t cell : lines[n]) {
            const int column = CellColumn(cell);
            const int row = CellRow(cell);
            if (position.searchBoard[SearchPosition::Index(column, row)] == 0) {
                (*sum)[CellNumber(column, row)] += pass.lineCount[n];
            }
        }
    }
    return sums;
}

// Adds the player's sum of the cell above to both sums of every cell below row 6, both from
// the values before this step: the computer's sum too takes the player's sum above, not its
// own. At most 78, so a byte still holds it.
void AdjustForTheCellAbove(CellSums& sums) {
    const CellSums before = sums;
    for (int x = 1; x <= kHoles - kCellsPerRow; ++x) {
        sums.computerCellSum[x] += before.playerCellSum[x + kCellsPerRow];
        sums.playerCellSum[x] += before.playerCellSum[x + kCellsPerRow];
    }
}

int Scored(const SearchPosition& position, const LinePass& pass, const CellSums& sums,
           std::uint8_t strategy) {
    int score = 10000;
    if (strategy & 1) {  // E: the lines that hold only the computer's discs
        for (int n = 0; n < kLineCount; ++n) {
            if (pass.lineOwner[n] == kComputerSide) score += 2 * pass.lineCount[n];
        }
    }
    if (strategy & 2) {  // R: the lines that hold only the player's discs
        for (int n = 0; n < kLineCount; ++n) {
            if (pass.lineOwner[n] == kPlayerSide) score -= 2 * pass.lineCount[n];
        }
    }
    if (strategy >= 4) {  // T: the cell just above the next free cell of each column
        for (int k = 1; k <= kColumns; ++k) {
            const int row = position.searchFill[k] + 2;
            if (row > kRows) continue;
            const int y = CellNumber(k, row);
            score += 3 * sums.computerCellSum[y] - 3 * sums.playerCellSum[y];
        }
    }
    for (int x = 1; x <= kHoles; ++x) {
        if (strategy == 5 || strategy == 7) score += sums.computerCellSum[x];  // SA
        if (strategy == 6 || strategy == 7) score -= sums.playerCellSum[x];    // SB
    }
    return score;
}

}  // namespace

std::uint16_t ScoreColumn(SearchPosition& position, const LineTable& lines, std::uint8_t strategy,
                          int column) {
    const int row = position.searchFill[column] + 1;
    std::uint8_t& cell = position.searchBoard[SearchPosition::Index(column, row)];
    position.searchFill[column] = static_cast<std::uint8_t>(row);
    cell = kComputerSide;

    const LinePass pass = ReadLines(position, lines);
    CellSums sums = SumCells(position, lines, pass);
    AdjustForTheCellAbove(sums);
    // The terms move a score by less than 2500 from 10000, so 16 bits always hold it.
    const auto score = static_cast<std::uint16_t>(Scored(position, pass, sums, strategy));

    cell = 0;
    position.searchFill[column] = static_cast<std::uint8_t>(row - 1);
    return score;
}

std::uint8_t BreakTie(const ColumnScores& scores, std::uint32_t ticks) {
    const std::uint16_t best = *std::max_element(scores.begin() + 1, scores.end());
    std::uint32_t tieCounter = ticks % 22 + 1;
    for (std::uint8_t c = 1;; c = static_cast<std::uint8_t>(c % kColumns + 1)) {
        if (scores[c] == best && --tieCounter == 0) return c;
    }
}

StrategyChooser::StrategyChooser() {
    BuildLineTable(lines_);
}

ColumnScores StrategyChooser::Scores(SearchPosition& position, std::uint8_t strategy,
                                     ProgressSteps& progress) const {
    ColumnScores scores{};
    for (int c = 1; c <= kColumns; ++c) {
        if (position.searchFill[c] == kRows) continue;
        progress.Step();
        scores[c] = ScoreColumn(position, lines_, strategy, c);
    }
    return scores;
}

}  // namespace engine
