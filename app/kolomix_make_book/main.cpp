// kolomix-make-book: solves every position of the first plies once and writes the opening book.
//
//   kolomix-make-book [--depth D] [--threads N] [--table-mb M] [--progress FILE] BOOK
//
// Only the positions of D discs are searched, each thread with a table of its own kept from one
// position to the next, in the order a walk of the game tree meets them so that neighbours share
// their work; every shallower position then takes the best of its children's scores, without a
// search. Every score is appended to the progress file as it comes, and the scores of the book
// already there are taken as known, so that a build stopped at any point resumes where it
// stopped; the book is written anew once a minute (a book of a deep ply grows to megabytes,
// which take as long to sort and write as a position takes to solve), so that one cut short still
// holds the plies of the book before it and nearly all positions of D discs solved so far. A book
// that reaches beyond D keeps its deeper positions.

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/command_line/argument_reader.h"
#include "engine/solver/opening_book.h"
#include "engine/solver/solution.h"
#include "engine/solver/solver.h"

namespace {

using solver::Bitboard;
using solver::Position;

// How often a build writes the book of what it has solved so far.
constexpr std::chrono::seconds kWriteEvery{60};

// The limits of the command line, well beyond what a build can use: the book's deepest plies
// take days each, and these caps only catch a mistyped number before it allocates or spawns.
constexpr std::uint64_t kMostDiscs = 16;
constexpr std::uint64_t kMostThreads = 256;
constexpr std::uint64_t kMostTableMegabytes = 65536;

struct Settings {
    int depth = 4;
    int threads = 2;
    std::size_t tableMegabytes = 1024;
    std::string progress;
    std::string book;
};

// The positions of each ply up to `depth`, mirror images once, in the order a depth-first walk
// meets them, centre first; a position after a four in a row is no game in progress and is left
// out.
std::vector<std::vector<Position>> PositionsByPly(int depth) {
    std::vector<std::vector<Position>> plies(depth + 1);
    std::unordered_set<Bitboard> seen;
    std::vector<Position> stack = {Position()};
    while (!stack.empty()) {
        const Position position = stack.back();
        stack.pop_back();
        if (!seen.insert(position.SymmetricKey()).second) continue;
        plies[position.Discs()].push_back(position);
        if (position.Discs() == depth) continue;
        // Pushed so that the walk goes centre first: the games that start in the centre, the
        // only winning first move, come first, and a build cut short serves them best.
        for (const int column : {0, 6, 1, 5, 2, 4, 3}) {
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
    // Takes the scores of an earlier book as known.
    void Seed(const solver::OpeningBook& book) {
        for (const std::uint64_t entry : book.Entries()) {
            scores_.emplace(solver::OpeningBook::KeyOf(entry), solver::OpeningBook::ScoreOf(entry));
        }
    }
    std::unordered_map<Bitboard, int> Scores() const {
        const std::lock_guard lock(mutex_);
        return scores_;
    }

    void Add(Bitboard key, int score) {
        const std::lock_guard lock(mutex_);
        scores_[key] = score;
        out_ << key << ' ' << score << '\n' << std::flush;
    }

  private:
    std::string path_;
    std::unordered_map<Bitboard, int> scores_;
    std::ofstream out_;
    mutable std::mutex mutex_;
};

// The discs of the position whose key is `key`: a column of h discs adds a number from 2^h − 1
// to 2^(h+1) − 2 to it (see Position::Key).
int DiscsOf(Bitboard key) {
    int discs = 0;
    for (int column = 0; column < solver::kWidth; ++column) {
        const Bitboard bits = (key >> column * solver::cells::kColumnBits) & 0x7f;
        discs += std::bit_width(bits + 1) - 1;
    }
    return discs;
}

// Writes the book of every score known so far: those of this build's plies, and those the book
// held before, so that a build of fewer plies than the book keeps its deeper positions.
std::string WriteBook(const Progress& progress, const std::string& path) {
    std::vector<std::uint64_t> entries;
    int depth = 0;
    for (const auto& [key, score] : progress.Scores()) {
        entries.push_back(solver::OpeningBook::Entry(key, score));
        depth = std::max(depth, DiscsOf(key));
    }
    std::sort(entries.begin(), entries.end());
    return solver::OpeningBook(depth, std::move(entries)).Save(path);
}

// Scores every position of fewer discs than the deepest ply by its children's, from the deepest
// up: the best of minus each child's score, where a disc that wins at once scores by the discs
// it completes the four with.
void ScoreFromChildren(const std::vector<std::vector<Position>>& plies, Progress& progress) {
    auto scores = progress.Scores();
    for (int ply = static_cast<int>(plies.size()) - 2; ply >= 0; --ply) {
        for (const Position& position : plies[ply]) {
            if (!NeedsScore(position) || scores.contains(position.SymmetricKey())) continue;
            int best = -solver::kCells;
            for (int column = 0; column < solver::kWidth; ++column) {
                if (!position.CanPlay(column)) continue;
                Position child = position;
                child.Play(column);
                const int childScore = child.CanWinNext() ? solver::ImmediateWinScore(child.Discs())
                                                          : scores.at(child.SymmetricKey());
                best = std::max(best, -childScore);
            }
            scores[position.SymmetricKey()] = best;
            progress.Add(position.SymmetricKey(), best);
        }
    }
}

int Run(const Settings& settings) {
    const auto plies = PositionsByPly(settings.depth);
    Progress progress(settings.progress);
    if (!progress.Ok()) {
        std::cerr << "error: cannot write " << settings.progress << '\n';
        return 1;
    }
    // The book as it stands is where the build goes on from, from a fresh checkout too. It
    // serves the search: a position of D discs starts from the bound the ply before gives.
    std::string unread;
    const auto earlier = solver::OpeningBook::Load(settings.book, unread);
    if (earlier) {
        progress.Seed(*earlier);
    } else if (std::error_code missing; std::filesystem::exists(settings.book, missing)) {
        // A book of an older format or a damaged one: its scores count for nothing, and the
        // build goes on from the progress file alone.
        std::cerr << "warning: " << unread << "; only the scores of " << settings.progress
                  << " count as known\n";
    }
    std::vector<std::unique_ptr<solver::Solver>> solvers;
    for (int t = 0; t < settings.threads; ++t) {
        solvers.push_back(std::make_unique<solver::Solver>(
            settings.tableMegabytes / settings.threads, earlier ? &*earlier : nullptr));
    }
    std::mutex bookMutex;
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    const auto known = progress.Scores();
    std::vector<Position> todo;
    for (const Position& position : plies[settings.depth]) {
        if (NeedsScore(position) && !known.contains(position.SymmetricKey())) {
            todo.push_back(position);
        }
    }
    std::cerr << todo.size() << " positions of " << settings.depth << " discs left to solve on "
              << settings.threads << " threads\n";
    std::atomic<std::size_t> next = 0;
    auto lastWritten = start;
    auto work = [&](solver::Solver& solver) {
        for (std::size_t i; (i = next++) < todo.size();) {
            const std::uint64_t nodesBefore = solver.Nodes();
            const int score = solver.Score(todo[i]);
            const std::uint64_t nodes = solver.Nodes() - nodesBefore;
            progress.Add(todo[i].SymmetricKey(), score);
            const std::lock_guard lock(bookMutex);
            const auto now = std::chrono::steady_clock::now();
            if (now - lastWritten >= kWriteEvery) {
                const std::string failure = WriteBook(progress, settings.book);
                if (!failure.empty()) error = failure;
                lastWritten = now;
            }
            const double seconds = std::chrono::duration<double>(now - start).count();
            std::fprintf(stderr,
                         "position %zu of %zu (%d discs): score %d, %llu nodes, after %.0f s\n",
                         i + 1, todo.size(), todo[i].Discs(), score,
                         static_cast<unsigned long long>(nodes), seconds);
        }
    };
    std::vector<std::thread> threads;
    for (auto& solver : solvers)
        threads.emplace_back(work, std::ref(*solver));
    for (std::thread& thread : threads)
        thread.join();
    if (!error.empty()) {
        std::cerr << "error: " << error << '\n';
        return 1;
    }
    ScoreFromChildren(plies, progress);
    const std::string failure = WriteBook(progress, settings.book);
    if (!failure.empty()) {
        std::cerr << "error: " << failure << '\n';
        return 1;
    }
    std::cerr << "wrote " << settings.book << '\n';
    return 0;
}

// Reads the command line into `settings`; returns "" or what is wrong with it.
std::string ReadSettings(std::span<const std::string_view> words, Settings& settings) {
    command_line::ArgumentReader reader(words);
    while (reader.More()) {
        const std::string_view word = reader.Next();
        if (word == "--depth") {
            if (const auto value = reader.Integer(1, kMostDiscs))
                settings.depth = static_cast<int>(*value);
        } else if (word == "--threads") {
            if (const auto value = reader.Integer(1, kMostThreads))
                settings.threads = static_cast<int>(*value);
        } else if (word == "--table-mb") {
            if (const auto value = reader.Integer(1, kMostTableMegabytes))
                settings.tableMegabytes = *value;
        } else if (word == "--progress") {
            if (const auto value = reader.Value()) settings.progress = *value;
        } else if (word.starts_with("--")) {
            reader.Fail(command_line::Quoted("unknown option", word));
        } else if (!settings.book.empty()) {
            reader.Fail(command_line::Quoted("more than one BOOK:", word));
        } else {
            settings.book = word;
        }
    }
    if (!reader.Error().empty()) return reader.Error();
    if (settings.book.empty()) return "missing BOOK";
    // Each thread has a table of its own, of the threads' share of --table-mb.
    if (settings.tableMegabytes < static_cast<std::size_t>(settings.threads))
        return "--table-mb must give each of the --threads at least 1 MB";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    Settings settings;
    if (const std::string error = ReadSettings(words, settings); !error.empty()) {
        std::cerr << "error: " << error << "\n"
                  << "usage: kolomix-make-book [--depth D] [--threads N] [--table-mb M] "
                     "[--progress FILE] BOOK\n";
        return 2;
    }
    if (settings.progress.empty()) settings.progress = settings.book + ".progress";
    return Run(settings);
}
