#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <span>
#include <vector>

#include "bench/search_sets.h"
#include "engine/standalone_engine.h"

namespace engine {
namespace {

// One engine per position of a set, set up before the clock runs.
std::vector<std::unique_ptr<StandaloneEngine>> SetUp(benchmark::State& state,
                                                     std::span<const BenchPosition> set,
                                                     SearchWalk walk) {
    std::vector<std::unique_ptr<StandaloneEngine>> engines;
    for (const BenchPosition& position : set) {
        auto standalone = std::make_unique<StandaloneEngine>(walk);
        if (const std::string error = standalone->SetComputerTurn(position.columns);
            !error.empty()) {
            state.SkipWithError(error.c_str());
            return {};
        }
        standalone->game.strategy = position.strategy;
        standalone->clock.ticks = position.ticks;
        standalone->window.analysisDown = position.analysis;
        engines.push_back(std::move(standalone));
    }
    return engines;
}

// The computer's move in every position of a level's set, with the fast walk or the literal
// one. plies_per_second is the speed of the walk over the whole set; slowest_move_ms the
// longest single search.
void BM_SearchSet(benchmark::State& state, SearchWalk walk, int level) {
    const std::span<const BenchPosition> set =
        level == 8 ? std::span<const BenchPosition>(kLevel8Set) : kLevel6Set;
    const auto engines = SetUp(state, set, walk);
    const auto depth = static_cast<std::uint8_t>(2 * level + 1);

    std::uint64_t plies = 0;
    std::chrono::duration<double, std::milli> slowest{0};
    for (auto _ : state) {
        for (const auto& standalone : engines) {
            const auto start = std::chrono::steady_clock::now();
            standalone->engine.SetSearchDepth(depth);
            benchmark::DoNotOptimize(standalone->engine.SearchMove());
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start));
            plies += standalone->engine.PliesEntered();
        }
    }
    state.counters["plies_per_second"] =
        benchmark::Counter(static_cast<double>(plies), benchmark::Counter::kIsRate);
    state.counters["slowest_move_ms"] = slowest.count();
}

BENCHMARK_CAPTURE(BM_SearchSet, fast_level6, SearchWalk::kFast, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchSet, literal_level6, SearchWalk::kLiteral, 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchSet, fast_level8, SearchWalk::kFast, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchSet, literal_level8, SearchWalk::kLiteral, 8)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
