#include <benchmark/benchmark.h>

#include "engine/position_notation.h"
#include "engine/search_position.h"

namespace engine {
namespace {

// FourInRow for both sides in the next free cell of every column of a middle-game
// position, as the search's immediate-win test asks it.
void BM_FourInRow(benchmark::State& state) {
    GamePosition game;
    if (const std::string error = ParseColumns("XO/XOXXOO/OX//XO/XO/OX", game); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    SearchPosition position;
    position.LoadSearchBoard(game);
    std::int64_t calls = 0;
    for (auto _ : state) {
        for (std::uint8_t side : {kComputerSide, kPlayerSide}) {
            for (int c = 1; c <= kColumns; ++c) {
                const int row = position.searchFill[c] + 1;
                if (row > kRows) continue;
                benchmark::DoNotOptimize(position.FourInRow(side, c, row));
                ++calls;
            }
        }
    }
    state.counters["calls_per_second"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_FourInRow);

}  // namespace
}  // namespace engine
