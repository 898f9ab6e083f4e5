#include "engine/game_review.h"

#include <cassert>

#include "engine/solver/solution.h"

namespace engine {

namespace {

// Whether the review is to end without an answer.
bool Stopped(const std::atomic<bool>* stop) {
    return stop != nullptr && stop->load(std::memory_order_relaxed);
}

}  // namespace

ReviewMark MarkOf(int before, int after) {
    assert(after <= before);
    if (after == before) return ReviewMark::Kept;
    const solver::Outcome was = solver::OutcomeOf(before);
    const solver::Outcome now = solver::OutcomeOf(after);
    if (was == now) return ReviewMark::Slower;
    return was == solver::Outcome::Win ? ReviewMark::WinLost : ReviewMark::DrawLost;
}

std::optional<std::size_t> GameReview::FirstDecisiveMistake(ReviewSide side) const {
    for (std::size_t index = 0; index < discs.size(); ++index) {
        if (SideOfDisc(index) == side && IsDecisive(discs[index].mark)) return index;
    }
    return std::nullopt;
}

std::optional<GameReview> ReviewGame(solver::Solver& solver, std::span<const int> columns,
                                     const std::atomic<bool>* stop, ReviewProgress* progress) {
    const std::size_t count = columns.size();
    // positions[i]: the position before disc i, and positions[count] the one after the last.
    std::vector<solver::Position> positions(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        assert(positions[i].Discs() < solver::kCells && !LastMoverWon(positions[i]));
        assert(positions[i].CanPlay(columns[i]));
        positions[i + 1] = positions[i];
        positions[i + 1].Play(columns[i]);
    }
    const solver::Position& last = positions[count];
    const bool endsGame = LastMoverWon(last) || last.Discs() == solver::kCells;
    // One step a position's score, and one a disc's best columns.
    const std::size_t scored = endsGame ? count : count + 1;
    const int total = static_cast<int>(scored + count);
    int done = 0;
    const auto step = [&] {
        if (progress != nullptr) progress->OnReviewStep(++done, total);
        return !Stopped(stop);
    };

    solver.SetStopFlag(stop);
    struct StopFlagReset {
        solver::Solver& solver;
        ~StopFlagReset() { solver.SetStopFlag(nullptr); }
    } reset{solver};

    // Step 1. The score of every position, the last first: the later positions are the smaller
    // searches, and what the table learns of them serves the earlier ones.
    std::vector<int> scores(count + 1, 0);
    for (std::size_t i = scored; i-- > 0;) {
        scores[i] = solver.Score(positions[i]);
        if (!step()) return std::nullopt;
    }

    // Step 2. Each disc: its column's score follows from the position after it; every other
    // column is asked only whether it keeps the score, one null-window search.
    GameReview review;
    review.discs.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const solver::Position& position = positions[i];
        ReviewedDisc& disc = review.discs[i];
        disc.column = columns[i];
        disc.before = scores[i];
        if (IsWinningMove(position, disc.column)) {
            disc.after = solver::ImmediateWinScore(position.Discs());
        } else if (positions[i + 1].Discs() == solver::kCells) {
            disc.after = 0;
        } else {
            disc.after = -scores[i + 1];
        }
        for (int column = 0; column < solver::kWidth; ++column) {
            if (!position.CanPlay(column)) continue;
            const bool keeps = column == disc.column ? disc.after == disc.before
                               : IsWinningMove(position, column)
                                   ? solver::ImmediateWinScore(position.Discs()) == disc.before
                                   : solver.KeepsScore(position, column, disc.before);
            if (Stopped(stop)) return std::nullopt;
            if (keeps) disc.best.push_back(column);
        }
        disc.mark = MarkOf(disc.before, disc.after);
        if (!step()) return std::nullopt;
    }
    return review;
}

}  // namespace engine
