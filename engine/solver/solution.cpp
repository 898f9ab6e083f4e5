#include "solution.h"

namespace solver {

Outcome OutcomeOf(int score) {
    return score > 0 ? Outcome::Win : score < 0 ? Outcome::Loss : Outcome::Draw;
}

int PliesToEnd(int score, int discs) {
    constexpr int kDiscsPerSide = kCells / 2 + 1;  // 22: the score of a four with no disc
    if (score > 0) return 2 * (kDiscsPerSide - score - discs / 2) - 1;
    if (score < 0) return 2 * (kDiscsPerSide + score - (discs + 1) / 2);
    return kCells - discs;
}

std::vector<int> Solution::BestColumns() const {
    std::vector<int> best;
    for (int column = 0; column < kWidth; ++column) {
        if (columns[column] == score) best.push_back(column);
    }
    return best;
}

std::optional<int> Solution::PliesToEnd() const {
    if (precision != Precision::Exact) return std::nullopt;
    return solver::PliesToEnd(score, discs);
}

}  // namespace solver
