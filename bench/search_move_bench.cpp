#include <benchmark/benchmark.h>

#include <memory>

#include "engine/standalone_engine.h"
#include "tests/engine/fingerprint_table.h"

namespace engine {
namespace {

// SearchMove over the fingerprint positions; plies_per_second is the search's speed.
void BM_SearchMove(benchmark::State& state) {
    const Fingerprint& print = kFingerprints[state.range(0)];
    const auto depth = static_cast<std::uint8_t>(2 * state.range(1) + 1);
    const auto standalone = std::make_unique<StandaloneEngine>();
    if (const std::string error = standalone->SetComputerTurn(print.columns); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    standalone->game.strategy = print.strategy;
    standalone->clock.ticks = print.ticks;
    standalone->window.analysisDown = print.analysis;

    std::uint64_t plies = 0;
    for (auto _ : state) {
        standalone->engine.SetSearchDepth(depth);
        benchmark::DoNotOptimize(standalone->engine.SearchMove());
        plies += standalone->engine.PliesEntered();
    }
    state.counters["plies"] = static_cast<double>(standalone->engine.PliesEntered());
    state.counters["plies_per_second"] =
        benchmark::Counter(static_cast<double>(plies), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SearchMove)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kFingerprints) - 1, 1), {6, 8}})
    ->ArgNames({"position", "level"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
