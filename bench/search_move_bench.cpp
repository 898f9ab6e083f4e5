#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <span>
#include <string>

#include "bench/search_sets.h"
#include "engine/reference/literal_walk.h"
#include "engine/standalone_engine.h"

namespace engine {
namespace {

// The CPU time this thread has used, in seconds.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One walk of the search over the positions of a set: the plies it entered and the CPU time
// it took, in all and for its slowest move.
struct WalkTally {
    double plies = 0;
    double seconds = 0;
    double slowest = 0;

    // Returns "" or why the position cannot be searched.
    std::string Search(StandaloneEngine& standalone, const SearchRequest& request) {
        MoveResult result;
        const double start = ThreadSeconds();
        std::string error = standalone.Search(request, result);
        benchmark::DoNotOptimize(result.column);
        const double took = ThreadSeconds() - start;
        plies += static_cast<double>(result.positionsSearched);
        seconds += took;
        slowest = std::max(slowest, took);
        return error;
    }
};

// The search of `position` at `depth`.
SearchRequest RequestFor(const BenchPosition& position, std::uint8_t depth) {
    return {position.columns, depth, position.strategy, position.ticks, position.analysis};
}

// The computer's move in every position of a level's set, searched by the fast walk and then
// by the literal one, position by position, so that both run at the same speed of the machine
// and their ratio holds even where the machine's speed wanders. Reports each walk's plies per
// second, the ratio and the slowest move of the fast walk.
void BM_SearchSet(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::span<const BenchPosition> set =
        level == 8 ? std::span<const BenchPosition>(kLevel8Set) : kLevel6Set;
    const auto depth = static_cast<std::uint8_t>(2 * level + 1);
    const auto fast = std::make_unique<StandaloneEngine>(FastWalk);
    const auto literal = std::make_unique<StandaloneEngine>(LiteralWalk);

    WalkTally fastTally;
    WalkTally literalTally;
    for (auto _ : state) {
        for (const BenchPosition& position : set) {
            const SearchRequest request = RequestFor(position, depth);
            if (std::string error =
                    fastTally.Search(*fast, request) + literalTally.Search(*literal, request);
                !error.empty()) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
    state.counters["fast_plies_per_second"] = fastTally.plies / fastTally.seconds;
    state.counters["literal_plies_per_second"] = literalTally.plies / literalTally.seconds;
    state.counters["ratio"] = literalTally.seconds / fastTally.seconds;
    state.counters["slowest_fast_move_ms"] = fastTally.slowest * 1e3;
}

BENCHMARK(BM_SearchSet)->ArgName("level")->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
