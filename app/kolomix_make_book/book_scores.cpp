/*
 * Walks the game tree into plies, keeps known scores in a map that can be mirrored to a text file,
 * and turns that map into a book. A position and its mirror image share one SymmetricKey
 * throughout. Deepest-ply scores must be in the Progress before ScoreFromChildren runs, since it
 * works upwards from them; WriteBook then takes whatever the map holds.
 */
#include "app/kolomix_make_book/book_scores.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_set>

#include "engine/solver/solution.h"

namespace make_book {
namespace {

// The discs of the position whose key is `key`: a column of h discs adds a number from 2^h − 1
// to 2^(h+1) − 2 to it (see Position::Key).
int DiscsOf(Bitboard key) {
    int discs = 0;
    for (int column = 0; column < solver::kWidth; ++column) {
        const Bitboard bits = (key >> column * solver::cells::kColumnBits) & 0x7f;
        // Adding 1 moves the range to 2^h up to 2^(h+1) − 1, whose bit width is h + 1: bits of 5
        // give 6, width 3, so 2 discs.
        discs += std::bit_width(bits + 1) - 1;
    }
    return discs;
}

}  // namespace

// `start` must have at most `depth` discs, as the disc count indexes `plies`.
std::vector<std::vector<Position>> PositionsByPly(const Position& start, int depth) {
    std::vector<std::vector<Position>> plies(depth + 1);
    std::unordered_set<Bitboard> seen;
    std::vector<Position> stack = {start};
    while (!stack.empty()) {
        const Position position = stack.back();
        stack.pop_back();
        // Marked when popped, not when pushed, so a position reached by several move orders may
        // wait on the stack more than once; only its first visit counts.
        if (!seen.insert(SymmetricKey(position)).second) continue;
        plies[position.Discs()].push_back(position);
        if (position.Discs() == depth) continue;
        // Pushed so that the walk goes centre first: the games that start in the centre, the
        // only winning first move, come first, and a build cut short serves them best.
        for (const int column : {0, 6, 1, 5, 2, 4, 3}) {
            if (!position.CanPlay(column) || IsWinningMove(position, column)) continue;
            Position child = position;
            child.Play(column);
            stack.push_back(child);
        }
    }
    return plies;
}

// Earlier scores are read before the file is opened for appending; a missing file is no error
// here, as opening creates it.
Progress::Progress(const std::string& path) {
    Read(path);
    out_.open(path, std::ios::app);
}

bool Progress::Read(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    unsigned long long key = 0;
    int score = 0;
    // A later line for the same key replaces the earlier one. No lock is taken, so reading must
    // come before threads share the object.
    while (in >> key >> score)
        scores_[key] = score;
    return true;
}

void Progress::Seed(const solver::OpeningBook& book) {
    for (const std::uint64_t entry : book.Entries()) {
        // emplace leaves a score already present, so the progress file wins over the book.
        scores_.emplace(solver::book_entry::KeyOf(entry), solver::book_entry::ScoreOf(entry));
    }
}

std::unordered_map<Bitboard, int> Progress::Scores() const {
    const std::lock_guard lock(mutex_);
    return scores_;
}

void Progress::Add(Bitboard key, int score) {
    const std::lock_guard lock(mutex_);
    scores_[key] = score;
    // Flushed line by line under the lock, so that threads' lines never mix and a stopped build
    // keeps its finished scores.
    if (out_.is_open()) out_ << key << ' ' << score << '\n' << std::flush;
}

std::string WriteBook(const Progress& progress, const std::string& path) {
    std::vector<std::uint64_t> entries;
    int depth = 0;
    for (const auto& [key, score] : progress.Scores()) {
        entries.push_back(solver::book_entry::Make(key, score));
        depth = std::max(depth, DiscsOf(key));
    }
    // The map's order is unspecified; sorting makes the book depend on the scores alone.
    std::sort(entries.begin(), entries.end());
    return solver::OpeningBook(depth, std::move(entries)).Save(path);
}

void ScoreFromChildren(const std::vector<std::vector<Position>>& plies, Progress& progress) {
    auto scores = progress.Scores();
    // Cast before subtracting: a single ply gives −1 and no pass, not an unsigned wrap.
    for (int ply = static_cast<int>(plies.size()) - 2; ply >= 0; --ply) {
        for (const Position& position : plies[ply]) {
            if (!NeedsScore(position) || scores.contains(SymmetricKey(position))) continue;
            int best = -solver::kCells;
            for (int column = 0; column < solver::kWidth; ++column) {
                if (!position.CanPlay(column)) continue;
                Position child = position;
                child.Play(column);
                // at() throws if a child that needs a score has none.
                const int childScore = CanWinNext(child) ? solver::ImmediateWinScore(child.Discs())
                                                         : scores.at(SymmetricKey(child));
                // Child scores 3, −2 and 0 become −3, 2 and 0, so best is 2.
                best = std::max(best, -childScore);
            }
            scores[SymmetricKey(position)] = best;
            progress.Add(SymmetricKey(position), best);
        }
    }
}

}  // namespace make_book
