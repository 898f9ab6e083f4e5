#pragma once

#include <cstddef>
#include <cstdint>

#include "opening_book.h"
#include "position.h"
#include "solution.h"
#include "transposition_table.h"

namespace solver {

// The exact solver: the score of a position under perfect play on both sides, by a null-window
// alpha-beta search that bisects on the score, with a transposition table of a fixed size, the
// threat bounds and, where given, the opening book. One solver serves one thread; its table
// carries over from one position to the next.
class Solver {
  public:
    static constexpr std::size_t kDefaultTableMegabytes = 64;

    explicit Solver(std::size_t tableMegabytes = kDefaultTableMegabytes,
                    const OpeningBook* book = nullptr);

    // The score of `position`, a game in progress with a free cell left.
    int Score(const Position& position) { return Bisect(position, Precision::Exact); }
    // −1, 0 or 1: who wins `position`.
    int WinDrawLoss(const Position& position) { return Bisect(position, Precision::WinDrawLoss); }
    // The score of the position and of every column.
    Solution Solve(const Position& position, Precision precision);

    void SetBook(const OpeningBook* book) { book_ = book; }
    void ClearTable() { table_.Clear(); }
    std::size_t TableMegabytes() const { return table_.Megabytes(); }
    // Positions entered by the search since the solver was made.
    std::uint64_t Nodes() const { return nodes_; }

  private:
    int Bisect(const Position& position, Precision precision);
    int Search(const Position& position, int alpha, int beta);

    TranspositionTable table_;
    const OpeningBook* book_;
    std::uint64_t nodes_ = 0;
    std::uint64_t bookHits_ = 0;
};

}  // namespace solver
