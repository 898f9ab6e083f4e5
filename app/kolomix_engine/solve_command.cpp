#include "app/kolomix_engine/solve_command.h"

#include <algorithm>
#include <iostream>
#include <new>
#include <vector>

#include "app/command_line/argument_reader.h"
#include "app/command_line/json_writer.h"
#include "engine/exact_position.h"
#include "engine/game_review.h"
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

// How a game of --moves may end: before its last move for --solve, which solves the position
// after them; with its last move for --review, which reviews every move.
enum class MovesEnd { InProgress, MayEnd };

// The position after `moves`, columns 1–7 from the empty board.
std::string PositionOfMoves(std::string_view moves, solver::Position& position,
                            MovesEnd end = MovesEnd::InProgress) {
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
            if (end == MovesEnd::MayEnd && at == moves.size()) return {};
            return "the game of --moves is over after move " + std::to_string(at);
    }
    if (end == MovesEnd::InProgress && position.Discs() == solver::kCells) {
        return "the board is full after the moves of --moves";
    }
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

constexpr std::string_view MarkName(engine::ReviewMark mark) {
    switch (mark) {
        case engine::ReviewMark::Kept:
            return "kept";
        case engine::ReviewMark::Slower:
            return "slower";
        case engine::ReviewMark::DrawLost:
            return "draw_lost";
        case engine::ReviewMark::WinLost:
            return "win_lost";
    }
    return {};
}

// Columns are counted from 1 here, as on the command line.
std::string Json(const engine::GameReview& review) {
    command_line::JsonArray discs;
    for (std::size_t index = 0; index < review.discs.size(); ++index) {
        const engine::ReviewedDisc& disc = review.discs[index];
        command_line::JsonArray best;
        for (const int column : disc.best)
            best.Integer(column + 1);
        discs.Object(command_line::JsonObject()
                         .Integer("disc", index + 1)
                         .Integer("column", disc.column + 1)
                         .Integer("before", disc.before)
                         .Integer("after", disc.after)
                         .Array("best", best)
                         .String("mark", MarkName(disc.mark)));
    }
    return command_line::JsonObject().Array("discs", discs).Text();
}

bool IsCommand(std::string_view word) {
    return word == "--solve" || word == "--review";
}

}  // namespace

struct SolveCommand::Request {
    solver::Position position;
    solver::Precision precision = solver::Precision::Exact;
    Settings settings;
    // --review: the columns of --moves (from 0), whose game is reviewed.
    bool review = false;
    std::vector<int> moves;
};

bool SolveCommand::IsFor(std::span<const std::string_view> words) {
    return std::find_if(words.begin(), words.end(), IsCommand) != words.end();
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
    std::optional<std::string_view> command;
    const auto excluded = [&](std::string_view word) {
        return word == "--weak" ? request.review
                                : std::find(std::begin(kExcluded), std::end(kExcluded), word) !=
                                      std::end(kExcluded);
    };
    request.review = std::find(words.begin(), words.end(), "--review") != words.end();
    command_line::ArgumentReader reader(words);
    while (reader.More()) {
        const std::string_view word = reader.Next();
        if (IsCommand(word)) {
            if (command && *command != word) reader.Fail("--solve and --review exclude each other");
            command = word;
            continue;
        }
        if (ReadSetting(word, reader, request.settings)) continue;
        if (excluded(word)) {
            reader.Fail(Quoted(
                std::string(request.review ? "--review" : "--solve") + " cannot stand beside",
                word));
        } else if (word == "--weak") {
            request.precision = solver::Precision::WinDrawLoss;
        } else if (word == "--moves") {
            const auto value = reader.Value();
            if (value && moves) reader.Fail("--moves is given twice");
            moves = value;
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
    if (request.review) {
        if (columns) return Quoted("--review takes --moves COLUMNS, not a POSITION:", *columns);
        if (!moves) return "missing --moves COLUMNS after --review";
        for (const char ch : *moves)
            request.moves.push_back(ch - '1');
        return PositionOfMoves(*moves, request.position, MovesEnd::MayEnd);
    }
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
    if (request.review) return Json(*engine::ReviewGame(*solver, request.moves));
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
