// The CPU time of the computer's move at level 9 over positions from random games, as the game
// makes it (the strategy's scores, then the exact solver with the opening book, the solver's
// table kept from one move to the next), without the progress bar's waits:
//
//   kolomix-perfect-bench [--positions N] [--seed S] [--least-discs D] [--most-discs D]
//                         [--analysis 0|1] [--threads T]
//
// Each position comes from a game of D random discs, D drawn evenly from the range (0 to 41 by
// default), that nobody has won yet. With --analysis 1, each move also solves the player's
// replies, as the game does with the analysis on. The solver searches on T threads, by default as
// many as the game gives it on this machine; the time counted is the calling thread's, which the
// helpers' threads shorten as they do the move's wait. Prints the median and the maximum, the
// slowest move of each number of discs and the positions searched in all, which on one thread,
// unlike the times, stay the same from run to run. A plain loop rather than Google Benchmark: each
// position is timed once, and what matters is the spread over the positions, not a mean over
// repetitions of one.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/command_line/argument_reader.h"
#include "engine/perfect_player.h"
#include "engine/reference/column_notation.h"
#include "engine/solver/position.h"
#include "engine/standalone_engine.h"

namespace {

struct Settings {
    int positions = 1000;
    unsigned seed = 27;
    int leastDiscs = 0;
    int mostDiscs = 41;
    bool analysis = false;
    int threads =
        engine::SolverHelpersFor(static_cast<int>(std::thread::hardware_concurrency())) + 1;
};

std::optional<Settings> ReadSettings(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    command_line::ArgumentReader reader(words);
    Settings settings;
    while (reader.More()) {
        const std::string_view word = reader.Next();
        if (word == "--positions") {
            if (const auto value = reader.Integer(0, 1'000'000))
                settings.positions = static_cast<int>(*value);
        } else if (word == "--seed") {
            if (const auto value = reader.Integer(0, UINT32_MAX))
                settings.seed = static_cast<unsigned>(*value);
        } else if (word == "--least-discs") {
            if (const auto value = reader.Integer(0, 41))
                settings.leastDiscs = static_cast<int>(*value);
        } else if (word == "--most-discs") {
            if (const auto value = reader.Integer(0, 41))
                settings.mostDiscs = static_cast<int>(*value);
        } else if (word == "--analysis") {
            if (const auto value = reader.Integer(0, 1)) settings.analysis = *value == 1;
        } else if (word == "--threads") {
            if (const auto value = reader.Integer(1, 64))
                settings.threads = static_cast<int>(*value);
        } else {
            reader.Fail("unknown option");
        }
    }
    if (!reader.Error().empty() || settings.leastDiscs > settings.mostDiscs) return {};
    return settings;
}

// Column notation of a game of `discs` random discs that nobody has won, the computer (X) to
// move; none when a disc completed four.
std::optional<std::string> RandomPosition(int discs, std::mt19937& random) {
    solver::Position position;
    for (int i = 0; i < discs; ++i) {
        std::vector<int> playable;
        for (int c = 0; c < solver::kWidth; ++c) {
            if (position.CanPlay(c)) playable.push_back(c);
        }
        const int column =
            playable[std::uniform_int_distribution<std::size_t>(0, playable.size() - 1)(random)];
        if (IsWinningMove(position, column)) return std::nullopt;
        position.Play(column);
    }
    return engine::ColumnNotationOf(position);
}

// A move at least this slow is printed as it comes.
constexpr double kSlowMs = 1000;

// The CPU time this thread has used, in ms: on a shared machine it stays what the move costs,
// where the time on the clock grows with the load.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Settings> settings = ReadSettings(argc, argv);
    if (!settings) {
        std::fputs(
            "usage: kolomix-perfect-bench [--positions N] [--seed S] [--least-discs D] "
            "[--most-discs D] [--analysis 0|1] [--threads T] (discs 0 to 41)\n",
            stderr);
        return 2;
    }
    const auto standalone = std::make_unique<engine::StandaloneEngine>();
    standalone->player.SetSolverHelpers(settings->threads - 1);
    if (const std::string error = standalone->LoadBookOnce(); !error.empty()) {
        std::fprintf(stderr, "without the opening book: %s\n", error.c_str());
    }
    // The first move makes the solver and clears its table: not counted.
    engine::MoveResult result;
    standalone->Search({"//////", 5, 0, 0, false, true}, result);
    std::mt19937 random(settings->seed);
    std::vector<double> times;
    std::map<int, double> slowestByDiscs;
    std::string slowestPosition;
    std::uint64_t positionsSearched = 0;
    while (static_cast<int>(times.size()) < settings->positions) {
        const int discs =
            std::uniform_int_distribution<int>(settings->leastDiscs, settings->mostDiscs)(random);
        const std::optional<std::string> position = RandomPosition(discs, random);
        if (!position) continue;
        engine::SearchRequest request{*position,
                                      5,
                                      static_cast<std::uint8_t>(times.size() % 8),
                                      static_cast<std::uint32_t>(times.size()),
                                      settings->analysis,
                                      true};
        if (engine::GamePosition game; !engine::ComputerTurnOf(*position, game).empty()) continue;
        const double start = ThreadMilliseconds();
        standalone->Search(request, result);
        const double took = ThreadMilliseconds() - start;
        positionsSearched += result.positionsSearched;
        if (times.empty() || took > *std::max_element(times.begin(), times.end()))
            slowestPosition = *position;
        times.push_back(took);
        slowestByDiscs[discs] = std::max(slowestByDiscs[discs], took);
        // A slow move is told at once, so that a run cut short still says where the time went.
        if (took >= kSlowMs) {
            std::printf("move %zu, %d discs: %.0f ms (%s)\n", times.size(), discs, took,
                        position->c_str());
            std::fflush(stdout);
        }
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("level 9%s over %zu positions of %d to %d discs (seed %u), %d threads\n",
                settings->analysis ? " with the analysis" : "", sorted.size(), settings->leastDiscs,
                settings->mostDiscs, settings->seed, settings->threads);
    std::printf("median %.3f ms, 90th percentile %.3f ms, maximum %.3f ms (%s)\n",
                sorted[sorted.size() / 2], sorted[sorted.size() * 9 / 10], sorted.back(),
                slowestPosition.c_str());
    std::printf("slowest move by discs:");
    for (const auto& [discs, slowest] : slowestByDiscs)
        std::printf(" %d:%.1f", discs, slowest);
    std::printf(" (ms)\n");
    std::printf("positions searched: %llu\n", static_cast<unsigned long long>(positionsSearched));
    return 0;
}
