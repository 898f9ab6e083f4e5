// kolomix-make-book: solves every position of the first plies once and writes the opening book.
//
//   kolomix-make-book [--depth D] [--threads N] [--table-mb M] [--progress FILE] [--after MOVES]
//                     [--shard K/N | --merge N] BOOK
//
// Only the positions of D discs are searched, each thread with a table of its own kept from one
// position to the next, in the order a walk of the game tree meets them so that neighbours share
// their work; every shallower position then takes the best of its children's scores, without a
// search. Every score is appended to the progress file as it comes, and the scores of the book
// already there are taken as known, so that a build stopped at any point resumes where it
// stopped; the book is written anew once a minute (a book of a deep ply grows to megabytes,
// which take as long to sort and write as a position takes to solve), so that one cut short still
// holds the plies of the book before it and nearly all positions of D discs solved so far. A book
// that reaches beyond D keeps its deeper positions. --after MOVES makes the book of the games that
// begin with MOVES alone.
//
// Across machines: --shard K/N solves only the K-th of N equal runs of the positions of D discs, in
// the walk's order, into the progress file FILE.K-of-N and leaves the book alone, so that shards
// run as independent jobs anywhere (GNU parallel over ssh, say); a resumed or repeated shard takes
// up its own file and changes nothing. --merge N then reads the N files, checks that every position
// of D discs has its score, and writes the book: the same, byte for byte, as one run's, since the
// book is the sorted scores by key, whoever found them.

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/command_line/argument_reader.h"
#include "app/kolomix_make_book/book_scores.h"
#include "engine/solver/opening_book.h"
#include "engine/solver/position.h"
#include "engine/solver/solver.h"

namespace {

using make_book::NeedsScore;
using make_book::Position;
using make_book::PositionsByPly;
using make_book::Progress;
using make_book::ScoreFromChildren;
using make_book::WriteBook;

// How often a build writes the book of what it has solved so far.
constexpr std::chrono::seconds kWriteEvery{60};

// The limits of the command line, well beyond what a build can use: the book's deepest plies
// take days each, and these caps only catch a mistyped number before it allocates or spawns.
constexpr std::uint64_t kMostDiscs = 16;
constexpr std::uint64_t kMostThreads = 256;
constexpr std::uint64_t kMostTableMegabytes = 65536;
constexpr int kMostShards = 4096;

struct Settings {
    int depth = 4;
    int threads = 2;
    std::size_t tableMegabytes = 1024;
    std::string progress;
    std::string book;
    // The games the book covers: those that begin with these moves, columns '1'–'7'.
    std::string after;
    // With shards: the one to solve, 1 to `shards`, or 0 to merge them all into the book.
    int shard = 0;
    int shards = 0;
};

// The progress file of shard `shard` of `shards`.
std::string ShardPath(const std::string& progress, int shard, int shards) {
    return progress + "." + std::to_string(shard) + "-of-" + std::to_string(shards);
}

// The positions of the deepest ply that the book needs, in the walk's order; with shards, the
// shard's equal run of them.
std::vector<Position> DeepestPly(const std::vector<std::vector<Position>>& plies,
                                 const Settings& settings) {
    std::vector<Position> deepest;
    for (const Position& position : plies[settings.depth]) {
        if (NeedsScore(position)) deepest.push_back(position);
    }
    if (settings.shard == 0) return deepest;
    const std::size_t count = deepest.size();
    const std::size_t first = count * (settings.shard - 1) / settings.shards;
    const std::size_t last = count * settings.shard / settings.shards;
    return {deepest.begin() + static_cast<std::ptrdiff_t>(first),
            deepest.begin() + static_cast<std::ptrdiff_t>(last)};
}

// Scores the plies above the deepest from its scores and writes the book.
int Finish(const std::vector<std::vector<Position>>& plies, Progress& progress,
           const std::string& book) {
    ScoreFromChildren(plies, progress);
    const std::string failure = WriteBook(progress, book);
    if (!failure.empty()) {
        std::cerr << "error: " << failure << '\n';
        return 1;
    }
    std::cerr << "wrote " << book << '\n';
    return 0;
}

// Reads the book as it stands at `path` into `earlier` (none where there is no file yet) and takes
// its scores as known. A file that is there but does not load stops the build with the loader's
// message, rather than have it solve again what the book holds and then write over it. Returns
// whether the build goes on.
bool StartFromBook(const std::string& path, Progress& progress,
                   std::optional<solver::OpeningBook>& earlier) {
    if (!std::filesystem::exists(path)) return true;
    std::string error;
    earlier = solver::OpeningBook::Load(path, error);
    if (!earlier) {
        std::cerr << "error: " << error << '\n';
        return false;
    }
    progress.Seed(*earlier);
    return true;
}

// Writes the book from the book as it stands and the progress files of all shards, once every
// position of the deepest ply has its score.
int Merge(const std::vector<std::vector<Position>>& plies, const Settings& settings) {
    Progress progress;
    std::optional<solver::OpeningBook> earlier;
    if (!StartFromBook(settings.book, progress, earlier)) return 1;
    for (int shard = 1; shard <= settings.shards; ++shard) {
        const std::string path = ShardPath(settings.progress, shard, settings.shards);
        if (!progress.Read(path)) {
            std::cerr << "error: shard " << shard << " of " << settings.shards
                      << " has not run: no " << path << '\n';
            return 1;
        }
    }
    const auto known = progress.Scores();
    Settings whole = settings;
    whole.shard = 0;
    std::size_t missing = 0;
    for (const Position& position : DeepestPly(plies, whole))
        missing += !known.contains(SymmetricKey(position));
    if (missing > 0) {
        std::cerr << "error: a shard has not finished: " << missing << " of the positions of "
                  << settings.depth << " discs have no score yet\n";
        return 1;
    }
    return Finish(plies, progress, settings.book);
}

int Run(const Settings& settings) {
    Position start;
    std::size_t at = 0;
    solver::ParseMoves(settings.after, start, at);  // checked with the command line
    const auto plies = PositionsByPly(start, settings.depth);
    if (settings.shards > 0 && settings.shard == 0) return Merge(plies, settings);
    const std::string progressPath =
        settings.shard == 0 ? settings.progress
                            : ShardPath(settings.progress, settings.shard, settings.shards);
    Progress progress(progressPath);
    if (!progress.Ok()) {
        std::cerr << "error: cannot write " << progressPath << '\n';
        return 1;
    }
    // The book as it stands is where the build goes on from, from a fresh checkout too. It
    // serves the search: a position of D discs starts from the bound the ply before gives.
    std::optional<solver::OpeningBook> earlier;
    if (!StartFromBook(settings.book, progress, earlier)) return 1;
    std::vector<std::unique_ptr<solver::Solver>> solvers;
    for (int t = 0; t < settings.threads; ++t) {
        solvers.push_back(std::make_unique<solver::Solver>(
            settings.tableMegabytes / settings.threads, earlier ? &*earlier : nullptr));
    }
    std::mutex bookMutex;
    std::string error;
    const auto startTime = std::chrono::steady_clock::now();
    const auto known = progress.Scores();
    std::vector<Position> todo;
    for (const Position& position : DeepestPly(plies, settings)) {
        if (!known.contains(SymmetricKey(position))) todo.push_back(position);
    }
    std::cerr << todo.size() << " positions of " << settings.depth << " discs left to solve on "
              << settings.threads << " threads\n";
    std::atomic<std::size_t> next = 0;
    auto lastWritten = startTime;
    auto work = [&](solver::Solver& solver) {
        for (std::size_t i; (i = next++) < todo.size();) {
            const std::uint64_t nodesBefore = solver.Nodes();
            const int score = solver.Score(todo[i]);
            const std::uint64_t nodes = solver.Nodes() - nodesBefore;
            progress.Add(SymmetricKey(todo[i]), score);
            const std::lock_guard lock(bookMutex);
            const auto now = std::chrono::steady_clock::now();
            // A shard leaves the book to the merge.
            if (settings.shard == 0 && now - lastWritten >= kWriteEvery) {
                const std::string failure = WriteBook(progress, settings.book);
                if (!failure.empty()) error = failure;
                lastWritten = now;
            }
            const double seconds = std::chrono::duration<double>(now - startTime).count();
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
    if (settings.shard != 0) {
        std::cerr << "shard " << settings.shard << " of " << settings.shards
                  << " done: " << progressPath << '\n';
        return 0;
    }
    return Finish(plies, progress, settings.book);
}

// Reads "K/N" into the settings' shard and shards; returns whether it is one.
bool ReadShard(std::string_view text, Settings& settings) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return false;
    int shard = 0;
    int shards = 0;
    const auto number = [](std::string_view digits, int& value) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size();
    };
    if (!number(text.substr(0, slash), shard) || !number(text.substr(slash + 1), shards) ||
        shards < 1 || shards > kMostShards || shard < 1 || shard > shards) {
        return false;
    }
    settings.shard = shard;
    settings.shards = shards;
    return true;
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
        } else if (word == "--after") {
            if (const auto value = reader.Value()) settings.after = *value;
        } else if (word == "--shard") {
            if (const auto value = reader.Value()) {
                if (!ReadShard(*value, settings)) {
                    reader.Fail(command_line::Quoted("--shard takes K/N, N from 1 to " +
                                                         std::to_string(kMostShards) +
                                                         " and K from 1 to N, not",
                                                     *value));
                }
            }
        } else if (word == "--merge") {
            if (const auto value = reader.Integer(1, kMostShards)) {
                settings.shards = static_cast<int>(*value);
                settings.shard = 0;
            }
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
    Position start;
    std::size_t at = 0;
    if (solver::ParseMoves(settings.after, start, at) != solver::MovesError::None ||
        start.Discs() > settings.depth) {
        return command_line::Quoted(
            "--after takes the moves of a game in progress of at most --depth discs, not",
            settings.after);
    }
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
                     "[--progress FILE] [--after MOVES] [--shard K/N | --merge N] BOOK\n";
        return 2;
    }
    if (settings.progress.empty()) settings.progress = settings.book + ".progress";
    return Run(settings);
}
