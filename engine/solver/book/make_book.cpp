// kolomix-make-book: solves every position of the first plies once and writes the opening book.
//
//   kolomix-make-book [--depth D] [--threads N] [--table-mb M] [--progress FILE] BOOK
//
// The positions of exactly D discs are searched, each thread with a table of its own kept from
// one position to the next, in the order a walk of the game tree meets them so that neighbours
// share their work. Every score is appended to the progress file as it comes, so that a build
// stopped at any point resumes where it stopped. The positions of fewer discs then follow from
// their children's scores, without a search.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/solver/opening_book.h"
#include "engine/solver/solution.h"
#include "engine/solver/solver.h"

namespace {

using solver::Bitboard;
using solver::Position;

struct Settings {
    int depth = 8;
    int threads = 2;
    std::size_t tableMegabytes = 1024;
    std::string progress;
    std::string book;
};

// The positions of each ply up to `depth`, mirror images once, in the order a depth-first walk
// meets them; a position after a four in a row is no game in progress and is left out.
std::vector<std::vector<Position>> PositionsByPly(int depth) {
    std::vector<std::vector<Position>> plies(depth + 1);
    std::unordered_set<Bitboard> seen;
    std::vector<Position> stack = {Position()};
    while (!stack.empty()) {
        const Position position = stack.back();
        stack.pop_back();
        if (!seen.insert(position.SymmetricKey()).second) continue;
        plies[position.Moves()].push_back(position);
        if (position.Moves() == depth) continue;
        for (int column = solver::kWidth - 1; column >= 0; --column) {
            if (!position.CanPlay(column) || position.IsWinningMove(column)) continue;
            Position child = position;
            child.Play(column);
            stack.push_back(child);
        }
    }
    return plies;
}

// What the book needs: the side to move cannot win at once, which the search never asks.
bool NeedsScore(const Position& position) {
    return !position.CanWinNext();
}

// Scores by SymmetricKey(), read back from the progress file and appended to it.
class Progress {
  public:
    explicit Progress(const std::string& path) : path_(path) {
        std::ifstream in(path);
        unsigned long long key = 0;
        int score = 0;
        while (in >> key >> score)
            scores_[key] = score;
        out_.open(path, std::ios::app);
    }
    bool Ok() const { return static_cast<bool>(out_); }
    std::size_t Size() const { return scores_.size(); }
    bool Has(Bitboard key) const { return scores_.count(key) != 0; }
    int ScoreOf(Bitboard key) const { return scores_.at(key); }

    void Add(Bitboard key, int score) {
        const std::lock_guard lock(mutex_);
        scores_[key] = score;
        out_ << key << ' ' << score << '\n' << std::flush;
    }

  private:
    std::string path_;
    std::unordered_map<Bitboard, int> scores_;
    std::ofstream out_;
    std::mutex mutex_;
};

void SolveDeepest(const std::vector<Position>& positions, const Settings& settings,
                  Progress& progress) {
    std::vector<Position> todo;
    for (const Position& position : positions) {
        if (NeedsScore(position) && !progress.Has(position.SymmetricKey()))
            todo.push_back(position);
    }
    std::cerr << positions.size() << " positions of " << settings.depth << " discs, " << todo.size()
              << " left to solve on " << settings.threads << " threads\n";
    // Threads take runs of neighbours, which share the most work.
    constexpr std::size_t kRun = 32;
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = 0;
    const auto start = std::chrono::steady_clock::now();
    auto work = [&] {
        solver::Solver solver(settings.tableMegabytes / settings.threads);
        for (std::size_t first; (first = next.fetch_add(kRun)) < todo.size();) {
            for (std::size_t i = first; i < std::min(first + kRun, todo.size()); ++i) {
                progress.Add(todo[i].SymmetricKey(), solver.Score(todo[i]));
            }
            const std::size_t count = done += std::min(kRun, todo.size() - first);
            if (count % 1024 < kRun) {
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::fprintf(stderr, "%zu of %zu solved in %.0f s\n", count, todo.size(), seconds);
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < settings.threads; ++t)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();
}

// The score of `position` from its children's, which `scores` holds by SymmetricKey().
int BackedUpScore(const Position& position, const std::unordered_map<Bitboard, int>& scores) {
    int best = -solver::kCells;
    for (int column = 0; column < solver::kWidth; ++column) {
        if (!position.CanPlay(column)) continue;
        if (position.IsWinningMove(column)) return solver::ImmediateWinScore(position.Moves());
        Position child = position;
        child.Play(column);
        const int childScore = child.CanWinNext() ? solver::ImmediateWinScore(child.Moves())
                                                  : scores.at(child.SymmetricKey());
        best = std::max(best, -childScore);
    }
    return best;
}

int Run(const Settings& settings) {
    const auto plies = PositionsByPly(settings.depth);
    Progress progress(settings.progress);
    if (!progress.Ok()) {
        std::cerr << "error: cannot write " << settings.progress << '\n';
        return 1;
    }
    SolveDeepest(plies[settings.depth], settings, progress);

    std::unordered_map<Bitboard, int> scores;
    for (const Position& position : plies[settings.depth]) {
        if (NeedsScore(position))
            scores[position.SymmetricKey()] = progress.ScoreOf(position.SymmetricKey());
    }
    for (int ply = settings.depth - 1; ply >= 0; --ply) {
        for (const Position& position : plies[ply]) {
            if (NeedsScore(position))
                scores[position.SymmetricKey()] = BackedUpScore(position, scores);
        }
    }
    std::vector<std::uint64_t> entries;
    for (const auto& positions : plies) {
        for (const Position& position : positions) {
            if (NeedsScore(position)) {
                entries.push_back(
                    solver::OpeningBook::Entry(position, scores.at(position.SymmetricKey())));
            }
        }
    }
    std::sort(entries.begin(), entries.end());
    const std::string error =
        solver::OpeningBook(settings.depth, std::move(entries)).Save(settings.book);
    if (!error.empty()) {
        std::cerr << "error: " << error << '\n';
        return 1;
    }
    std::cerr << "wrote " << settings.book << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const bool hasValue = i + 1 < argc;
        if (word == "--depth" && hasValue) {
            settings.depth = std::atoi(argv[++i]);
        } else if (word == "--threads" && hasValue) {
            settings.threads = std::max(1, std::atoi(argv[++i]));
        } else if (word == "--table-mb" && hasValue) {
            settings.tableMegabytes = std::strtoul(argv[++i], nullptr, 10);
        } else if (word == "--progress" && hasValue) {
            settings.progress = argv[++i];
        } else if (!word.starts_with("--") && settings.book.empty()) {
            settings.book = word;
        } else {
            settings.book.clear();
            break;
        }
    }
    if (settings.book.empty() || settings.depth < 1 || settings.depth > 16) {
        std::cerr << "usage: kolomix-make-book [--depth D] [--threads N] [--table-mb M] "
                     "[--progress FILE] BOOK\n";
        return 2;
    }
    if (settings.progress.empty()) settings.progress = settings.book + ".progress";
    return Run(settings);
}
