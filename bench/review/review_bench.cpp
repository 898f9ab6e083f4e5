// The time of a whole game's review, as the review window makes it (the exact solver with the
// opening book, a table of its own, one helper: two threads), over balanced games:
//
//   kolomix-review-bench [--strategies N] [--threads T]
//
// The games are level 8 against level 9, each side beginning once, under each of the first N
// strategies (4 by default): games that stay undecided long, since level 8 rarely throws a
// draw away early. Each review starts from an empty table. Prints each game's moves and review
// time, then the median and the maximum; the time is on the clock, as the player waits for it.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line/argument_reader.h"
#include "engine/game_review.h"
#include "engine/opening_book_location.h"
#include "engine/reference/column_notation.h"
#include "engine/solver/position.h"
#include "engine/standalone_engine.h"

namespace {

struct Settings {
    int strategies = 4;
    int threads = 2;
};

std::optional<Settings> ReadSettings(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    command_line::ArgumentReader reader(words);
    Settings settings;
    while (reader.More()) {
        const std::string_view word = reader.Next();
        if (word == "--strategies") {
            if (const auto value = reader.Integer(1, 8))
                settings.strategies = static_cast<int>(*value);
        } else if (word == "--threads") {
            if (const auto value = reader.Integer(1, 64))
                settings.threads = static_cast<int>(*value);
        } else {
            reader.Fail("unknown option");
        }
    }
    if (!reader.Error().empty()) return {};
    return settings;
}

// Level 8's depth of look-ahead.
constexpr std::uint8_t kLevelEightDepth = 17;

// The columns (from 0) of a game of level 8 against level 9 under `strategy`, level 9 beginning
// when `perfectFirst`.
std::vector<int> BalancedGame(engine::StandaloneEngine& standalone, int strategy,
                              bool perfectFirst) {
    std::vector<int> columns;
    solver::Position position;
    while (!LastMoverWon(position) && position.Discs() < solver::kCells) {
        const bool perfect = (position.Discs() % 2 == 0) == perfectFirst;
        engine::MoveResult result;
        standalone.Search({engine::ColumnNotationOf(position), kLevelEightDepth,
                           static_cast<std::uint8_t>(strategy),
                           static_cast<std::uint32_t>(position.Discs()), false, perfect},
                          result);
        const int column = result.column - 1;
        columns.push_back(column);
        position.Play(column);
    }
    return columns;
}

std::string MovesText(const std::vector<int>& columns) {
    std::string text;
    for (const int column : columns)
        text += static_cast<char>('1' + column);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Settings> settings = ReadSettings(argc, argv);
    if (!settings) {
        std::fputs("usage: kolomix-review-bench [--strategies 1..8] [--threads T]\n", stderr);
        return 2;
    }
    std::string error;
    const std::optional<solver::OpeningBook> book = engine::LoadOpeningBook(error);
    if (!book) std::fprintf(stderr, "without the opening book: %s\n", error.c_str());
    const auto standalone = std::make_unique<engine::StandaloneEngine>();
    if (const std::string warning = standalone->LoadBookOnce(); !warning.empty())
        std::fprintf(stderr, "level 9 without the opening book: %s\n", warning.c_str());
    solver::Solver solver(solver::kDefaultTableMegabytes, book ? &*book : nullptr,
                          settings->threads - 1);

    std::vector<double> seconds;
    for (int strategy = 0; strategy < settings->strategies; ++strategy) {
        for (const bool perfectFirst : {false, true}) {
            const std::vector<int> columns = BalancedGame(*standalone, strategy, perfectFirst);
            solver.ClearTable();
            const auto start = std::chrono::steady_clock::now();
            const std::optional<engine::GameReview> review = engine::ReviewGame(solver, columns);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (!review) return 1;
            seconds.push_back(took.count());
            const auto first = review->FirstDecisiveMistake(engine::ReviewSide::First);
            const auto second = review->FirstDecisiveMistake(engine::ReviewSide::Second);
            std::printf(
                "strategy %d, level %d first: %s (%zu discs), review %.3f s; first "
                "decisive mistakes: disc %d, disc %d\n",
                strategy, perfectFirst ? 9 : 8, MovesText(columns).c_str(), columns.size(),
                took.count(), first ? static_cast<int>(*first) + 1 : 0,
                second ? static_cast<int>(*second) + 1 : 0);
            std::fflush(stdout);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    const double median = n % 2 == 1 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
    std::printf("%zu games on %d threads: median %.3f s, maximum %.3f s\n", n, settings->threads,
                median, seconds.back());
    return 0;
}
