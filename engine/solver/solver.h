#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "helper_pool.h"
#include "opening_book.h"
#include "position.h"
#include "solution.h"
#include "transposition_table.h"

namespace solver {

// Told of a long search's progress now and then, e.g. to keep a window painted while it runs.
class SolveObserver {
  public:
    // Every how many positions searched the observer is told.
    static constexpr std::uint64_t kNodesPerCall = std::uint64_t{1} << 16;

    virtual ~SolveObserver() = default;
    virtual void OnProgress(std::uint64_t nodes) = 0;
};

// The exact solver: the score of a position under perfect play on both sides, by a null-window
// alpha-beta search that bisects on the score, with a transposition table of a fixed size, the
// threat bounds and, where given, the opening book. Its table carries over from one position to
// the next. A solver serves the thread that calls it, and may bring helpers: solvers of their own
// that search the same position at the same time on the threads of a HelperPool, sharing the
// table. Each helper tries equally promising moves in an order of its own, so that the searches
// part ways and each finds in the table what the others have settled; the first to finish gives
// the answer and stops the others. The answers are the same with helpers or without; only the
// time and the positions searched differ.
// The table's size unless the caller asks for another.
inline constexpr std::size_t kDefaultTableMegabytes = 64;

class Solver {
  public:
    explicit Solver(std::size_t tableMegabytes = kDefaultTableMegabytes,
                    const OpeningBook* book = nullptr, int helpers = 0);
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // The score of `position`, a game in progress with a free cell left; with
    // Precision::WinDrawLoss only who wins it: −1, 0 or 1.
    int Score(const Position& position, Precision precision = Precision::Exact) {
        return Ask({Job::Kind::Bisect, position, precision});
    }
    // The score of the position and of every column.
    Solution Solve(const Position& position, Precision precision);
    // Whether a disc in `column` keeps `score`, the exact score of `position`: one null-window
    // search at the known score, far less work than the column's exact score.
    bool KeepsScore(const Position& position, int column, int score) {
        return Ask({Job::Kind::Keeps, position, Precision::Exact, column, score}) != 0;
    }
    // Lets the helpers, if any, solve every move of `position` while the caller waits for
    // something else (the player's reply), so that the table knows them when the next question
    // comes. Returns at once; the next question, or the solver's end, stops them.
    void Ponder(const Position& position);

    void SetBook(const OpeningBook* book);
    // `flag` (none: nullptr), when set, stops the search under way from outside, as if it had
    // lost a race: its answer is of no use and the caller must not take it. The helpers stop
    // with it, at the end of the race.
    void SetStopFlag(const std::atomic<bool>* flag) { abandon_ = flag ? flag : &kNeverStop; }
    // `observer` (none: nullptr) is told of the search's progress from within it, on the
    // caller's thread.
    void SetObserver(SolveObserver* observer) { observer_ = observer; }
    void ClearTable();
    std::size_t TableMegabytes() const { return table_->Megabytes(); }
    // Positions entered by the search since the solver was made, the helpers' included.
    std::uint64_t Nodes() const;

  private:
    // One question for the solver and its helpers alike.
    struct Job {
        enum class Kind { Bisect, Keeps, Ponder };
        Kind kind;
        Position position;
        Precision precision = Precision::Exact;
        int column = 0;
        int score = 0;
    };

    // A helper of `lead`, the `index`th: shares its table, book and stop flag.
    Solver(Solver& lead, int index);

    // The answer to `job`, a question of its own: what the table holds of earlier questions gives
    // way to what this one finds.
    int Ask(const Job& job) {
        table_->NextQuestion();
        return Race(job);
    }
    // The answer to `job`, from this solver and its helpers at once.
    int Race(const Job& job);
    int Run(const Job& job);
    // Hands `job` to every helper, to race this solver or, pondering, in the background.
    void Post(const Job& job);
    // A helper's pondering: the score of every move of `position`, in its order of columns.
    void Think(const Position& position);

    int Bisect(const Position& position, Precision precision);
    bool Keeps(const Position& position, int column, int score);
    // Whether the book reaches the ply before a position of `discs` discs.
    bool BookReachesPlyBefore(int discs) const { return book_ && discs <= book_->Depth() + 1; }
    // For a position the book does not hold: the best of minus the book's score of each
    // position before one of the opponent's top discs (−kCells when the book has none).
    int LowestAfterBook(const Position& position) const;
    int Search(const Position& position, int alpha, int beta);
    // Whether the search is to stop (another solver of the race has answered, or the pondering
    // or the solver ends): what it searches now is of no use, and must not reach the table.
    bool Stopped() const {
        return stop_->load(std::memory_order_relaxed) || abandon_->load(std::memory_order_relaxed);
    }

    std::shared_ptr<TranspositionTable> table_;
    const OpeningBook* book_;
    SolveObserver* observer_ = nullptr;
    std::atomic<std::uint64_t> nodes_ = 0;
    // The columns in the order equally promising moves are tried: centre first, with the
    // helpers' orders differing in which side comes first.
    std::array<int, kWidth> tieOrder_;

    // The helpers, kept by the lead, and the threads that run them: the pool comes after them, so
    // that its threads end before the helpers go.
    std::vector<std::unique_ptr<Solver>> helpers_;
    HelperPool pool_;
    // The lead's pool's stop flag, for the lead and its helpers alike.
    const std::atomic<bool>* stop_ = &pool_.StopFlag();
    // The caller's own stop flag (SetStopFlag), read by the lead alone.
    static constexpr std::atomic<bool> kNeverStop = false;
    const std::atomic<bool>* abandon_ = &kNeverStop;
};

}  // namespace solver
