#include "solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <limits>

#include "threat_bounds.h"

// The search counts threats at every position: processors that count bits in one instruction
// (all x86-64 since about 2008, but not the architecture's baseline) get a version that does.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KOLOMIX_WITH_POPCNT __attribute__((target_clones("popcnt", "default")))
#else
#define KOLOMIX_WITH_POPCNT
#endif

namespace solver {
namespace {

// The columns from the centre out, in the orders in which equally promising moves are tried:
// the solver's own first, then its helpers', which swap the sides or mix the three middle ones.
constexpr std::array<std::array<int, kWidth>, 4> kTieOrders = {{
    {3, 2, 4, 1, 5, 0, 6},
    {3, 4, 2, 5, 1, 6, 0},
    {2, 4, 3, 1, 5, 0, 6},
    {4, 2, 3, 5, 1, 6, 0},
}};
// Below this many discs, the children's table entries are read before any child is searched: their
// slots are fetched together while the moves are looked at, so that the reads cost little more than
// one. Measured: 20 to 26 took the empty board from 347 to 309 million positions, the beginnings of
// 3 and 4 discs 40 to 36 million and 10 % less CPU time; beyond 26 the positions fall further, and
// the time rises again.
constexpr int kLookAheadBelow = 26;
// An interval of scores at most this wide is closed from 0 outwards rather than by halving.
constexpr int kNarrowInterval = 10;
// Below this many discs, the moves are weighed by the lines of four through their cell beside
// the threats they make (see Step 8). Measured, with the lines parting equal promises only, below
// 14, 17, 20 and 23 discs and everywhere: after the centre, 4, 185, 179, 177, 179 and 215 million
// positions rather than 233, the empty board 247 million below 17 and 296 everywhere rather than
// 309; the medium middle games, of 15 to 28 discs, lose nothing below 17, but search 1 % more below
// 20 and 23 % more everywhere.
constexpr int kLinesBelow = 17;

// Per cell (bit index), the number of lines of four that pass through it: 3 in a corner, 13 in
// the middle of the board.
constexpr std::array<int, 64> kLinesThrough = [] {
    std::array<int, 64> lines{};
    constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};  // column, row
    for (const auto& [across, up] : kSteps) {
        for (int column = 0; column < kWidth; ++column) {
            for (int row = 0; row < kHeight; ++row) {
                const int lastColumn = column + 3 * across;
                const int lastRow = row + 3 * up;
                if (lastColumn >= kWidth || lastRow < 0 || lastRow >= kHeight) continue;
                for (int k = 0; k < 4; ++k)
                    ++lines[std::countr_zero(cells::Cell(column + k * across, row + k * up))];
            }
        }
    }
    return lines;
}();
static_assert(kLinesThrough[std::countr_zero(cells::Cell(0, 0))] == 3);
static_assert(kLinesThrough[std::countr_zero(cells::Cell(3, 2))] == 13);

// The moves of one position, best first.
class MoveOrder {
  public:
    // Keeps the moves of equal priority in the order they were added.
    void Add(Bitboard cell, int column, int priority) {
        int i = size_++;
        for (; i > 0 && moves_[i - 1].priority < priority; --i)
            moves_[i] = moves_[i - 1];
        moves_[i] = {cell, column, priority};
    }
    int Size() const { return size_; }
    Bitboard Cell(int i) const { return moves_[i].cell; }
    int Column(int i) const { return moves_[i].column; }

  private:
    struct Move {
        Bitboard cell;
        int column;
        int priority;
    };
    std::array<Move, kWidth> moves_{};
    int size_ = 0;
};

}  // namespace

Solver::Solver(std::size_t tableMegabytes, const OpeningBook* book, int helpers)
    : table_(std::make_shared<TranspositionTable>(tableMegabytes)),
      book_(book),
      tieOrder_(kTieOrders[0]),
      pool_(helpers) {
    for (int index = 1; index <= helpers; ++index)
        helpers_.push_back(std::unique_ptr<Solver>(new Solver(*this, index)));
}

Solver::Solver(Solver& lead, int index)
    : table_(lead.table_),
      book_(lead.book_),
      tieOrder_(kTieOrders[index % kTieOrders.size()]),
      pool_(0),
      stop_(&lead.pool_.StopFlag()) {}

void Solver::SetBook(const OpeningBook* book) {
    pool_.Stop();
    book_ = book;
    for (const auto& helper : helpers_)
        helper->book_ = book;
}

void Solver::ClearTable() {
    pool_.Stop();
    table_->Clear();
}

std::uint64_t Solver::Nodes() const {
    std::uint64_t nodes = nodes_.load(std::memory_order_relaxed);
    for (const auto& helper : helpers_)
        nodes += helper->nodes_.load(std::memory_order_relaxed);
    return nodes;
}

int Solver::Race(const Job& job) {
    if (helpers_.empty()) return Run(job);
    pool_.Stop();
    Post(job);
    const int answer = Run(job);
    const bool first = pool_.ClaimRace();
    pool_.Stop();
    return first ? answer : pool_.HelperAnswer();
}

void Solver::Ponder(const Position& position) {
    if (helpers_.empty()) return;
    pool_.Stop();
    table_->NextQuestion();
    Post({Job::Kind::Ponder, position});
}

void Solver::Post(const Job& job) {
    // Pondering answers nothing, so it stops no one.
    const auto kind =
        job.kind == Job::Kind::Ponder ? HelperPool::Kind::Background : HelperPool::Kind::Race;
    pool_.Post([this, job](int helper) { return helpers_[helper]->Run(job); }, kind);
}

void Solver::Think(const Position& position) {
    for (const int column : tieOrder_) {
        if (Stopped()) return;
        if (!position.CanPlay(column) || IsWinningMove(position, column)) continue;
        Position child = position;
        child.Play(column);
        if (child.Discs() < kCells) Bisect(child, Precision::Exact);
    }
}

int Solver::Run(const Job& job) {
    switch (job.kind) {
        case Job::Kind::Bisect:
            return Bisect(job.position, job.precision);
        case Job::Kind::Keeps:
            return Keeps(job.position, job.column, job.score);
        case Job::Kind::Ponder:
            Think(job.position);
            break;
    }
    return 0;
}

int Solver::Bisect(const Position& position, Precision precision) {
    assert(position.Discs() < kCells);
    const int discs = position.Discs();
    if (CanWinNext(position)) {
        return precision == Precision::Exact ? ImmediateWinScore(discs) : 1;
    }
    if (NonLosingMoves(position) == 0) {
        return precision == Precision::Exact ? -(kCells - discs) / 2 : -1;
    }
    // What is known without a search narrows the interval the search has to close.
    Bounds bounds = table_->Get(SymmetricKey(position));
    NarrowByThreats(position, OpponentThreats(position), bounds);
    int low = std::max(bounds.lower, -(kCells - discs) / 2);
    int high = std::min(bounds.upper, ImmediateWinScore(discs + 1));
    // A position whose ply before is in the book (one disc beyond it, or in a last ply the book
    // holds in part): the disc just played scored at most as well as the best there was before
    // it, which the book knows. Most often the two are equal, and one search at that bound
    // settles the score.
    int fromBook = BookReachesPlyBefore(discs) ? LowestAfterBook(position) : low;
    if (precision == Precision::WinDrawLoss) {
        low = std::clamp(low, -1, 1);
        high = std::clamp(high, -1, 1);
        fromBook = std::clamp(fromBook, -1, 1);
    }
    if (fromBook > low && fromBook < high) {
        const int found = Search(position, fromBook, fromBook + 1);
        if (Stopped()) return 0;
        if (found <= fromBook) {
            high = fromBook;
            low = fromBook;
        } else {
            low = found;
        }
    }
    // Each null-window search asks "is the score above middle?" and answers with a bound that
    // narrows [low, high]. While the interval is wide, the middle leans to its ends, where a
    // quick win or loss is found or refuted cheaply; once it is narrow, the questions start at 0
    // and step outwards one by one, since the positions that take long score close to 0 and
    // every question near the score costs a full search. The first of them is asked on the side
    // of the first player's win with its last disc, the most common score of a long game: at 0
    // with the first player to move (scores 0 and 1 then take two questions), at −1 with the
    // second (scores −1 and 0 take two, where a question at 0 would leave −1 three).
    while (low < high) {
        int middle = low + (high - low) / 2;
        if (high - low > kNarrowInterval) {
            if (middle <= 0 && low / 2 < middle) {
                middle = low / 2;
            } else if (middle >= 0 && high / 2 > middle) {
                middle = high / 2;
            }
        } else if (low < 0 && high > 0) {
            middle = discs % 2 == 0 ? 0 : -1;
        } else {
            middle = low >= 0 ? low : high - 1;
        }
        const int found = Search(position, middle, middle + 1);
        if (Stopped()) return 0;
        if (found <= middle) {
            high = found;
        } else {
            low = found;
        }
    }
    return precision == Precision::Exact ? low : (low > 0) - (low < 0);
}

int Solver::LowestAfterBook(const Position& position) const {
    int lowest = -kCells;
    for (int column = 0; column < kWidth; ++column) {
        const Bitboard top = std::bit_floor(position.All() & cells::Column(column));
        if ((top & position.Opponent()) == 0) continue;
        // Before the opponent's disc on top: the opponent to move.
        const Position before(position.Opponent() & ~top, position.All() & ~top);
        if (const auto score = book_->Find(before)) lowest = std::max(lowest, -*score);
    }
    return lowest;
}

// Returns the score if it lies in (alpha, beta); otherwise a bound on the far side of the window:
// at most alpha, or at least beta. Assumes the side to move cannot win at once.
KOLOMIX_WITH_POPCNT int Solver::Search(const Position& position, int alpha, int beta) {
    // Only this solver's thread counts, so a plain load and store do; atomic, as another thread
    // may read the count while the helpers ponder.
    const std::uint64_t nodes = nodes_.load(std::memory_order_relaxed) + 1;
    nodes_.store(nodes, std::memory_order_relaxed);
    // The positions searched from this one so far, itself included: what an entry of the table
    // cost to find.
    const auto work = [&] { return nodes_.load(std::memory_order_relaxed) - nodes + 1; };
    if ((nodes & (SolveObserver::kNodesPerCall - 1)) == 0 && observer_) {
        observer_->OnProgress(nodes);
    }
    const int discs = position.Discs();

    // Step 1. The opponent wins next, whatever the side to move does.
    const Bitboard moves = NonLosingMoves(position);
    if (moves == 0) return -(kCells - discs) / 2;
    // Step 2. Two cells left, neither side can win with them.
    if (discs >= kCells - 2) return 0;

    // Step 3. The book, which knows the score.
    if (book_ && discs <= book_->Depth()) {
        if (const auto score = book_->Find(position)) return *score;
    }

    // Step 4. Bounds: neither side wins at once.
    const int lowest = -(kCells - 2 - discs) / 2;
    if (lowest >= beta) return lowest;
    const int highest = ImmediateWinScore(discs + 2);
    if (highest <= alpha) return highest;

    // Step 5. A forced move needs neither the table nor an order.
    if ((moves & (moves - 1)) == 0) {
        Position child = position;
        child.PlayCell(moves);
        return -Search(child, -beta, -alpha);
    }
    const Bitboard key = position.Key();
    const Bitboard mirroredKey = cells::Mirrored(key);
    const bool mirrored = mirroredKey < key;
    const Bitboard tableKey = mirrored ? mirroredKey : key;
    // The table's memory answers while the moves and the threats are looked at.
    table_->Prefetch(tableKey);

    // Step 6. A disc after which every answer loses at once wins with the side's next disc;
    // without one, the earliest win is a disc later.
    const Bitboard opponentThreats = OpponentThreats(position);
    // A child whose table entry already refutes the window ends the search before any move is
    // searched; worth the look-ups where the subtrees are large.
    const bool lookAhead = discs < kLookAheadBelow;
    std::array<MoveOutlook, kWidth> outlooks;
    const ChildKeys children(position);
    std::array<Bitboard, kWidth> childKeys;
    for (const int column : tieOrder_) {
        const Bitboard cell = moves & cells::Column(column);
        if (!cell) continue;
        outlooks[column] = Outlook(position, cell);
        if (outlooks[column].WinsNext()) return highest;
        if (lookAhead) {
            childKeys[column] = children.Of(cell, column);
            table_->Prefetch(childKeys[column]);
        }
    }
    // Step 7. What the threats tell, worked out before the table's entry is read, which gives
    // its memory the time to answer; then what the table knows.
    Bounds known;
    known.lower = lowest;
    known.upper = ImmediateWinScore(discs + 4);
    NarrowByThreats(position, opponentThreats, known);
    Bounds bounds = table_->Get(tableKey);
    bounds.lower = std::max(bounds.lower, known.lower);
    bounds.upper = std::min(bounds.upper, known.upper);
    if (bounds.lower >= beta) return bounds.lower;
    if (bounds.upper <= alpha) return bounds.upper;

    // Step 8. Order the moves: the table's best first, then by the threats they make, then, in
    // the first plies, by the lines through their cells.
    const int tableColumn = bounds.column == Bounds::kNoColumn || !mirrored
                                ? bounds.column
                                : kWidth - 1 - bounds.column;
    // A point of promise weighs as much as three lines through the cell (3 to 13 of them), so
    // that in the first plies a cell in the middle of the board may go before one that looks a
    // little more promising at the side; the table's move outweighs both. Measured with a point
    // worth 1, 2, 3, 4 and 16 lines (the last: the lines only part equal promises): the empty
    // board 232, 237, 243 and 247 million positions for 2, 3, 4 and 16, after the centre 182,
    // 167, 171, 175 and 179 million, the beginnings 2,004, 1,519, 1,456, 1,460 and 1,465 a
    // position.
    constexpr int kPerPromise = 3;
    constexpr int kTableMove = std::numeric_limits<int>::max();
    MoveOrder order;
    for (const int column : tieOrder_) {
        const Bitboard cell = moves & cells::Column(column);
        if (!cell) continue;
        if (!lookAhead) {
            table_->Prefetch(children.Of(cell, column));
        } else {
            const int childUpper = table_->Get(childKeys[column]).upper;
            if (-childUpper >= beta) {
                table_->StoreLower(tableKey, work(), -childUpper,
                                   mirrored ? kWidth - 1 - column : column);
                return -childUpper;
            }
        }
        const int lines = discs < kLinesBelow ? kLinesThrough[std::countr_zero(cell)] : 0;
        order.Add(cell, column,
                  column == tableColumn
                      ? kTableMove
                      : outlooks[column].Promise(opponentThreats) * kPerPromise + lines);
    }

    // Step 9. Search each move; the first that reaches beta refutes the window.
    int best = -kCells;
    for (int i = 0; i < order.Size(); ++i) {
        Position child = position;
        child.PlayCell(order.Cell(i));
        const int score = -Search(child, -beta, -alpha);
        // Stopped, the search returns what it has, which must not reach the table.
        if (Stopped()) return 0;
        if (score >= beta) {
            const int column = mirrored ? kWidth - 1 - order.Column(i) : order.Column(i);
            table_->StoreLower(tableKey, work(), score, column);
            return score;
        }
        best = std::max(best, score);
    }

    // Step 10. Every move stays at or below alpha.
    table_->StoreUpper(tableKey, work(), best);
    return best;
}

Solution Solver::Solve(const Position& position, Precision precision) {
    // One question: the columns' searches share much of their work in the table.
    table_->NextQuestion();
    const std::uint64_t nodesBefore = Nodes();
    Solution solution;
    solution.precision = precision;
    solution.discs = position.Discs();
    solution.score = -kCells;
    bool usedBook = false;
    for (int column = 0; column < kWidth; ++column) {
        if (!position.CanPlay(column)) continue;
        int score = 0;
        if (IsWinningMove(position, column)) {
            score = precision == Precision::Exact ? ImmediateWinScore(position.Discs()) : 1;
        } else {
            Position child = position;
            child.Play(column);
            const auto known = book_ ? book_->Find(child) : std::nullopt;
            if (known) {
                usedBook = true;
                score = precision == Precision::Exact ? -*known : (*known < 0) - (*known > 0);
            } else if (child.Discs() == kCells) {
                score = 0;
            } else {
                score = -Race({Job::Kind::Bisect, child, precision});
            }
        }
        solution.columns[column] = score;
        solution.score = std::max(solution.score, score);
    }
    if (solution.discs == kCells) solution.score = 0;
    solution.nodes = Nodes() - nodesBefore;
    solution.fromBook = usedBook && solution.nodes == 0;
    return solution;
}

bool Solver::Keeps(const Position& position, int column, int score) {
    if (IsWinningMove(position, column)) return score == ImmediateWinScore(position.Discs());
    Position child = position;
    child.Play(column);
    if (child.Discs() == kCells) return score == 0;
    if (book_) {
        if (const auto known = book_->Find(child)) return -*known == score;
    }
    if (CanWinNext(child)) return -ImmediateWinScore(child.Discs()) == score;
    // Beside the book, the other positions the child follows may show that the opponent has
    // better than −score there, which settles it without a search.
    if (BookReachesPlyBefore(child.Discs()) && LowestAfterBook(child) > -score) {
        return false;
    }
    // No disc scores above the position, so the child scores at least −score for the opponent;
    // the disc keeps the score when the child's is at most that.
    return Search(child, -score, -score + 1) <= -score;
}

}  // namespace solver
