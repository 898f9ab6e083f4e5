// kolomix-solver-bench: solves a benchmark set read from standard input, one "<moves> <score>"
// a line (the score alone for the empty board), with a fresh table for every position, and prints
// one line of totals in the form the other solvers' harnesses use, so that one runner reads them
// all:
//   positions= correct= wrong= mean_wall_us= median_wall_us= max_wall_us= mean_cpu_us= mean_nodes=
// Options: -w (win, draw or loss only), --table-mb N, --book FILE, --keep-table (one table for the
// whole set, as `kolomix-engine --batch` keeps it from line to line).

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solver/solver.h"

namespace {

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

}  // namespace

int main(int argc, char** argv) {
    solver::Precision precision = solver::Precision::Exact;
    std::size_t tableMegabytes = solver::kDefaultTableMegabytes;
    std::optional<solver::OpeningBook> book;
    bool keepTable = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "-w") {
            precision = solver::Precision::WinDrawLoss;
        } else if (word == "--keep-table") {
            keepTable = true;
        } else if (word == "--table-mb" && i + 1 < argc) {
            tableMegabytes = std::strtoul(argv[++i], nullptr, 10);
        } else if (word == "--book" && i + 1 < argc) {
            std::string error;
            book = solver::OpeningBook::Load(argv[++i], error);
            if (!book) {
                std::cerr << "error: " << error << '\n';
                return 2;
            }
        } else {
            std::cerr << "usage: kolomix-solver-bench [-w] [--table-mb N] [--book FILE] "
                         "[--keep-table] < SET\n";
            return 2;
        }
    }
    solver::Solver solver(tableMegabytes, book ? &*book : nullptr);

    std::vector<double> wall;
    double cpuTotal = 0;
    std::uint64_t nodesTotal = 0;
    int correct = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        // A line of the score alone is the empty board.
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;)
            words.push_back(word);
        if (words.empty() || words.size() > 2) continue;
        const std::string moves = words.size() == 2 ? words[0] : "";
        const int expected = std::atoi(words.back().c_str());
        solver::Position position;
        std::size_t at = 0;
        if (solver::ParseMoves(moves, position, at) != solver::MovesError::None) {
            std::cerr << "error: not a game in progress: " << moves << '\n';
            return 2;
        }
        const int wanted =
            precision == solver::Precision::Exact ? expected : (expected > 0) - (expected < 0);
        if (!keepTable) solver.ClearTable();
        const std::uint64_t nodesBefore = solver.Nodes();
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMicroseconds();
        const int score = solver.Score(position, precision);
        cpuTotal += ThreadCpuMicroseconds() - cpuStart;
        wall.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart)
                .count());
        nodesTotal += solver.Nodes() - nodesBefore;
        if (score == wanted) {
            ++correct;
        } else {
            std::cerr << "wrong: " << moves << " expected " << wanted << " got " << score << '\n';
        }
    }
    const std::size_t count = wall.size();
    if (count == 0) {
        std::cerr << "error: no positions on standard input\n";
        return 2;
    }
    double wallTotal = 0;
    for (const double w : wall)
        wallTotal += w;
    std::sort(wall.begin(), wall.end());
    std::printf(
        "positions=%zu correct=%d wrong=%zu mean_wall_us=%.2f median_wall_us=%.2f max_wall_us=%.0f "
        "mean_cpu_us=%.2f mean_nodes=%.1f\n",
        count, correct, count - correct, wallTotal / count, wall[count / 2], wall.back(),
        cpuTotal / count, static_cast<double>(nodesTotal) / count);
    return correct == static_cast<int>(count) ? 0 : 1;
}
