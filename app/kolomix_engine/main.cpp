// kolomix-engine: the computer player on the command line, for scripts, tests and benchmarks.
// Prints, for a position in which the computer is to move, one line of JSON with the column
// the search plays and what it found on the way; --batch answers one request per input line.

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line/json_writer.h"
#include "app/kolomix_engine/engine_request.h"
#include "app/kolomix_engine/solve_command.h"
#include "engine/standalone_engine.h"
#include "game/analysis_look.h"

namespace {

constexpr int kBadInput = 2;

constexpr std::string_view kUsage =
    "Usage: kolomix-engine [--level N | --depth N] [--strategy S] [--ticks T] [--analysis] "
    "POSITION\n"
    "       kolomix-engine --batch [--table-mb N] [--no-book]\n"
    "       kolomix-engine --solve [--weak] [--table-mb N] [--no-book] (--moves COLUMNS | "
    "POSITION)\n"
    "       kolomix-engine --review [--table-mb N] [--no-book] --moves COLUMNS\n"
    "       kolomix-engine --help | --version\n"
    "Prints the column the KOLOMIX computer plays in POSITION, where it is to move, and what its\n"
    "search found, as one line of JSON. POSITION is seven columns joined by '/', each from the\n"
    "bottom up, X the computer's discs and O the player's, e.g. XO/O/////.\n"
    "\n"
    "Options:\n"
    "  --level N     look 2 x N + 1 moves ahead, N from 1 to 8 (default 2); level 9 plays\n"
    "                perfectly, from the exact solver and its opening book\n"
    "  --depth N     look N moves ahead, 1 to 17\n"
    "  --strategy S  play strategy S, 0 to 7 (default 0)\n"
    "  --ticks T     break the strategy's ties by the clock value T, for repeatable answers\n"
    "  --analysis    fill the analysis of every column\n"
    "  --batch       answer one request (the options and POSITION) per line of standard input\n"
    "  --solve       give the exact value of the position and of every column, for the side to\n"
    "                move, from the exact solver: POSITION with X to move, or --moves COLUMNS,\n"
    "                the columns 1 to 7 played from the empty board (e.g. --moves 4453)\n"
    "  --weak        with --solve: win, draw or loss only\n"
    "  --review      review every disc of the game of --moves COLUMNS, from the empty board:\n"
    "                the exact value before it and of its column, the best columns, and\n"
    "                whether it kept the value, made a win slower, or threw a draw or a win away\n"
    "  --table-mb N  with --solve, --review or --batch: the solver's table, 1 to 4096 MB\n"
    "                (default 64)\n"
    "  --no-book     with --solve, --review or --batch: solve without the opening book\n"
    "  --help        print this help and exit\n"
    "  --version     print the version and exit\n";

std::uint32_t RealTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::string ErrorJson(std::string_view message) {
    return command_line::JsonObject().String("error", message).Text();
}

// What the analysis label above `column` (1..7) shows after `result`: blank with the analysis off.
std::string_view LabelText(const engine::MoveResult& result, int column, bool analysis) {
    if (!analysis) return {};
    const game::LabelLook* label =
        game::ReplyLabelFor(result.analysis[column - 1], result.exactReplies[column - 1]);
    return label != nullptr ? label->text : std::string_view{};
}

// Searches the request's position and describes the result; `error` is set instead when the
// position cannot be played. Level 9 reads the opening book at its first request, unless
// `noBook`.
std::string Answer(engine::StandaloneEngine& standalone, const EngineRequest& request, bool noBook,
                   std::string& error) {
    engine::SearchRequest search = request.search;
    if (request.realTicks) search.ticks = RealTickCount();
    engine::GamePosition position;
    error = search.perfect ? engine::ExactTurnOf(search.position, position)
                           : engine::ComputerTurnOf(search.position, position);
    if (!error.empty()) return {};
    if (search.perfect && !noBook) {
        if (const std::string warning = standalone.LoadBookOnce(); !warning.empty())
            std::cerr << "warning: level 9 without the opening book: " << warning << '\n';
    }
    engine::MoveResult result;
    error = standalone.Search(search, result);
    if (!error.empty()) return {};

    command_line::JsonArray analysis;
    command_line::JsonArray labels;
    for (int c = 1; c <= engine::kColumns; ++c) {
        if (!search.perfect) {
            analysis.Integer(result.analysis[c - 1]);
        } else if (const std::optional<int> score = result.exactReplyScores[c - 1]) {
            analysis.Integer(*score);
        } else {
            analysis.Null();
        }
        labels.String(LabelText(result, c, search.analysis));
    }
    command_line::JsonObject out;
    out.Integer("column", result.column)
        .Integer("strategyColumn", result.strategyColumn)
        .Integer("depth", result.depth)
        .Array("analysis", analysis)
        .Array("labels", labels)
        .Integer("nodes", result.positionsSearched)
        .Integer("progressSteps", result.stepsBeforeFinish);
    if (search.perfect) out.Integer("score", result.exactScore);
    return out.Text();
}

int RunBatch(engine::StandaloneEngine& standalone, SolveCommand& solve) {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        EngineRequest request;
        const std::vector<std::string_view> words = LineWords(line);
        std::string error;
        std::string out;
        if (SolveCommand::IsFor(words)) {
            out = solve.Answer(words, error);
        } else if (error = ParseRequest(words, false, request); error.empty()) {
            out = Answer(standalone, request, solve.BatchSettings().noBook, error);
        }
        std::cout << (error.empty() ? out : ErrorJson(error)) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // --help, and then --version, win wherever they stand, beside any other words.
    for (const std::string_view asked : {"--help", "--version"}) {
        if (std::find(arguments.begin(), arguments.end(), asked) == arguments.end()) continue;
        if (asked == "--help") {
            std::cout << kUsage;
        } else {
            std::cout << "kolomix-engine " KOLOMIX_VERSION "\n";
        }
        return 0;
    }
    SolveCommand solve;
    std::vector<std::string_view> words;
    std::string error = solve.TakeBatchSettings(arguments, words);
    if (error.empty() && SolveCommand::IsFor(words)) return solve.Run(words, kUsage);
    EngineRequest request;
    if (error.empty()) error = ParseRequest(words, true, request);
    if (error.empty()) {
        // About 45 KB of fixed tables: kept off the stack.
        const auto standalone = std::make_unique<engine::StandaloneEngine>();
        if (request.command == EngineCommand::Batch) return RunBatch(*standalone, solve);
        const std::string out = Answer(*standalone, request, false, error);
        if (error.empty()) {
            std::cout << out << '\n';
            return 0;
        }
    }
    std::cerr << "error: " << error << '\n' << kUsage;
    return kBadInput;
}
