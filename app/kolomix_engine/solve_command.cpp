#include "app/kolomix_engine/solve_command.h"

#include <algorithm>
#include <iostream>
#include <new>
#include <vector>

#include "app/command_line/argument_reader.h"
#include "app/command_line/json_writer.h"
#include "engine/exact_position.h"
#include "engine/opening_book_location.h"
#include "engine/solver/solution.h"
#include "engine/standalone_engine.h"
#include "text/printable.h"

namespace {

using command_line::Quoted;

constexpr std::size_t kMaxTableMegabytes = 4096;
constexpr std::string_view kExcluded[] = {"--level", "--depth", "--strategy", "--ticks",
                                          "--analysis"};

// Reads `word` into `settings` where it is --table-mb N or --no-book; false for any other word.
bool ReadSetting(std::string_view word, command_line::ArgumentReader& reader,
                 SolveCommand::Settings& settings) {
    if (word == "--no-book") {
        settings.noBook = true;
        return true;
    }
    if (word != "--table-mb") return false;
    if (const auto megabytes = reader.Integer(1, kMaxTableMegabytes))
        settings.tableMegabytes = *megabytes;
    return true;
}

// The position after `moves`, columns 1–7 from the empty board.
std::string PositionOfMoves(std::string_view moves, solver::Position& position) {
    std::size_t at = 0;
    switch (solver::ParseMoves(moves, position, at)) {
        case solver::MovesError::None:
            break;
        case solver::MovesError::NotAColumn:
            return Quoted(
                "--moves takes the columns 1 to 7, not",
                moves.substr(at, std::max<std::size_t>(text::Utf8Length(moves.substr(at)), 1)));
        case solver::MovesError::FullColumn:
            return "move " + std::to_string(at + 1) +
                   " of --moves drops a disc in the full column " +
                   std::string(moves.substr(at, 1));
        case solver::MovesError::GameOver:
            return "the game of --moves is over after move " + std::to_string(at);
    }
    if (position.Discs() == solver::kCells) return "the board is full after the moves of --moves";
    return {};
}

// The position of column notation `text`, X to move: one that level 9 would play as well.
std::string PositionOfColumns(std::string_view text, solver::Position& position) {
    engine::GamePosition game;
    std::string error = engine::ExactTurnOf(text, game);
    if (!error.empty()) return error;
    engine::SearchPosition board;
    board.LoadSearchBoard(game);
    position = engine::ExactPositionOf(board, engine::kComputerSide);
    return {};
}

std::string Json(const solver::Solution& solution) {
    static constexpr const char* kResults[] = {"loss", "draw", "win"};
    command_line::JsonArray columns;
    for (const std::optional<int> score : solution.columns) {
        if (score) {
            columns.Integer(*score);
        } else {
            columns.Null();
        }
    }
    command_line::JsonArray best;
    for (const int column : solution.BestColumns())
        best.Integer(column + 1);
    command_line::JsonObject out;
    out.Integer("score", solution.score)
        .Array("columns", columns)
        .Array("best", best)
        .String("result", kResults[static_cast<int>(solution.Result())]);
    // The format calls the field moves_to_end; it counts plies, both sides' discs.
    if (const auto plies = solution.PliesToEnd()) out.Integer("moves_to_end", *plies);
    out.Integer("nodes", solution.nodes).Boolean("book", solution.fromBook);
    return out.Text();
}

}  // namespace

struct SolveCommand::Request {
    solver::Position position;
    solver::Precision precision = solver::Precision::Exact;
    Settings settings;
};

bool SolveCommand::IsFor(std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), "--solve") != words.end();
}

std::string SolveCommand::TakeBatchSettings(std::span<const std::string_view> words,
                                            std::vector<std::string_view>& rest) {
    rest.assign(words.begin(), words.end());
    if (IsFor(words)) return {};
    rest.clear();
    bool settings = false;
    command_line::ArgumentReader reader(words);
    while (reader.More()) {
        const std::string_view word = reader.Next();
        if (ReadSetting(word, reader, settings_)) {
            settings = true;
        } else {
            rest.push_back(word);
        }
    }
    if (!reader.Error().empty()) return reader.Error();
    if (settings && (rest.size() != 1 || rest[0] != "--batch")) {
        return "--table-mb and --no-book stand only beside --solve or --batch";
    }
    return {};
}

std::string SolveCommand::Parse(std::span<const std::string_view> words, Request& request) const {
    request = Request{};
    request.settings = settings_;
    std::optional<std::string_view> moves;
    std::optional<std::string_view> columns;
    command_line::ArgumentReader reader(words);
    while (reader.More()) {
        const std::string_view word = reader.Next();
        if (word == "--solve" || ReadSetting(word, reader, request.settings)) continue;
        if (word == "--weak") {
            request.precision = solver::Precision::WinDrawLoss;
        } else if (word == "--moves") {
            const auto value = reader.Value();
            if (value && moves) reader.Fail("--moves is given twice");
            moves = value;
        } else if (std::find(std::begin(kExcluded), std::end(kExcluded), word) !=
                   std::end(kExcluded)) {
            reader.Fail(Quoted("--solve cannot stand beside", word));
        } else if (word.starts_with("--")) {
            reader.Fail(Quoted("unknown option", word));
        } else if (columns) {
            reader.Fail(Quoted("more than one POSITION:", word));
        } else {
            columns = word;
        }
    }
    if (!reader.Error().empty()) return reader.Error();
    if (moves && columns) return "--moves and a POSITION exclude each other";
    if (moves) return PositionOfMoves(*moves, request.position);
    if (columns) return PositionOfColumns(*columns, request.position);
    return "missing position after --solve: --moves COLUMNS, or seven columns joined by '/'";
}

solver::Solver* SolveCommand::SolverFor(const Request& request, std::string& error) {
    if (!solver_ || solver_->TableMegabytes() != request.settings.tableMegabytes) {
        // The old table goes before the new one is made: never both at once.
        solver_.reset();
        try {
            solver_ = std::make_unique<solver::Solver>(request.settings.tableMegabytes);
        } catch (const std::bad_alloc&) {
            error = "no memory for a table of " + std::to_string(request.settings.tableMegabytes) +
                    " MB (--table-mb)";
            return nullptr;
        }
    }
    if (!request.settings.noBook && !bookTried_) {
        bookTried_ = true;
        std::string error;
        book_ = engine::LoadOpeningBook(error);
        if (!book_) std::cerr << "warning: solving without the opening book: " << error << '\n';
    }
    solver_->SetBook(request.settings.noBook || !book_ ? nullptr : &*book_);
    return solver_.get();
}

std::string SolveCommand::Answer(std::span<const std::string_view> words, std::string& error) {
    Request request;
    error = Parse(words, request);
    if (!error.empty()) return {};
    solver::Solver* const solver = SolverFor(request, error);
    if (solver == nullptr) return {};
    return Json(solver->Solve(request.position, request.precision));
}

int SolveCommand::Run(std::span<const std::string_view> words, std::string_view usage) {
    std::string error;
    const std::string out = Answer(words, error);
    if (!error.empty()) {
        std::cerr << "error: " << error << '\n' << usage;
        return kBadRequest;
    }
    std::cout << out << '\n';
    return 0;
}
