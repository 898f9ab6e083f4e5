#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/solver/opening_book.h"
#include "engine/solver/solver.h"

namespace engine {

// What a disc did to the value of the game for the side that played it.
enum class ReviewMark {
    Kept,      // the disc kept the position's exact score
    Slower,    // a win made slower, or a loss made quicker: the outcome stayed
    DrawLost,  // a draw turned into a loss
    WinLost,   // a win turned into a draw or a loss
};

// The side that played a disc: the one that began the game, or the other.
enum class ReviewSide { First, Second };

// Whether `mark` changed who wins.
constexpr bool IsDecisive(ReviewMark mark) {
    return mark == ReviewMark::DrawLost || mark == ReviewMark::WinLost;
}

// The side that plays disc `index` (from 0) of a game.
constexpr ReviewSide SideOfDisc(std::size_t index) {
    return index % 2 == 0 ? ReviewSide::First : ReviewSide::Second;
}

// The mark of a disc scoring `after` in a position scoring `before`, both for the side that
// played it, in the solver's units; `after` is never above `before`.
ReviewMark MarkOf(int before, int after);

// One disc of the game, as the exact solver sees it. Scores are the solver's, for the side that
// played the disc (see solver::Solution).
struct ReviewedDisc {
    int column = 0;  // from 0
    // The exact score of the position before the disc.
    int before = 0;
    // The score of a disc in its column in that position.
    int after = 0;
    // The columns (from 0) whose disc keeps `before`, in order.
    std::vector<int> best;
    ReviewMark mark = ReviewMark::Kept;
};

// The review of a whole game: every disc in order, and each side's first decisive mistake.
struct GameReview {
    std::vector<ReviewedDisc> discs;

    // The index (from 0) of the first disc of `side` that changed who wins; none when no disc of
    // that side did.
    std::optional<std::size_t> FirstDecisiveMistake(ReviewSide side) const;
};

// Told how far a review has come, on the thread that runs it.
class ReviewProgress {
  public:
    virtual ~ReviewProgress() = default;
    // `done` of `total` steps have been made; `total` stays the same within a review.
    virtual void OnReviewStep(int done, int total) = 0;
};

// Reviews the game of `columns` (from 0), played from the empty board, with `solver` and its
// book: every position before a disc must be a game in progress (the last disc may end the
// game). A position the book holds costs no search. `stop` (none: nullptr), once set from any
// thread, ends the review within a fraction of a second without an answer; `progress` (none:
// nullptr) is told of every step. The solver's table keeps what the review found; the solver has
// no stop flag afterwards.
std::optional<GameReview> ReviewGame(solver::Solver& solver, std::span<const int> columns,
                                     const std::atomic<bool>* stop = nullptr,
                                     ReviewProgress* progress = nullptr);

}  // namespace engine
