#pragma once

#include <fstream>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/solver/opening_book.h"
#include "engine/solver/position.h"

// The scores a book build gathers: the positions of its plies, the progress file, the shallower
// plies scored from the deeper, and the book written from them.
namespace make_book {

using solver::Bitboard;
using solver::Position;

// The positions of each ply up to `depth` from `start` on, mirror images once, in the order a
// depth-first walk meets them, centre first; a position after a four in a row is no game in
// progress and is left out.
std::vector<std::vector<Position>> PositionsByPly(const Position& start, int depth);

// What the book needs: the side to move cannot win at once, which the search never asks.
inline bool NeedsScore(const Position& position) {
    return !CanWinNext(position);
}

// Scores by SymmetricKey, read back from the progress file and appended to it; without a file,
// kept in memory alone.
class Progress {
  public:
    Progress() = default;
    explicit Progress(const std::string& path);
    bool Ok() const { return static_cast<bool>(out_); }
    // Adds the scores of the progress file at `path`; returns whether it could be opened.
    bool Read(const std::string& path);
    // Takes the scores of an earlier book as known.
    void Seed(const solver::OpeningBook& book);
    std::unordered_map<Bitboard, int> Scores() const;
    void Add(Bitboard key, int score);

  private:
    std::unordered_map<Bitboard, int> scores_;
    std::ofstream out_;
    mutable std::mutex mutex_;
};

// Writes the book of every score known so far: those of this build's plies, and those the book
// held before, so that a build of fewer plies than the book keeps its deeper positions.
std::string WriteBook(const Progress& progress, const std::string& path);

// Scores every position of fewer discs than the deepest ply by its children's, from the deepest
// up: the best of minus each child's score, where a disc that wins at once scores by the discs
// it completes the four with.
void ScoreFromChildren(const std::vector<std::vector<Position>>& plies, Progress& progress);

}  // namespace make_book
