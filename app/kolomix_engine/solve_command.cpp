#include "app/kolomix_engine/solve_command.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <iostream>
#include <vector>

#include "engine/exact_position.h"
#include "engine/opening_book_location.h"
#include "engine/position_notation.h"
#include "engine/solver/solution.h"

namespace {

constexpr std::size_t kMaxTableMegabytes = 4096;
constexpr std::string_view kExcluded[] = {"--level", "--depth", "--strategy", "--ticks",
                                          "--analysis"};

std::string Quoted(std::string_view what, std::string_view text) {
    std::string message(what);
    message += " '";
    message += text;
    message += "'";
    return message;
}

std::optional<std::size_t> Megabytes(std::string_view text) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc() || stop != end || value < 1 ||
        value > kMaxTableMegabytes) {
        return std::nullopt;
    }
    return value;
}

// The position after `moves`, columns 1–7 from the empty board.
std::string PositionOfMoves(std::string_view moves, solver::Position& position) {
    std::size_t at = 0;
    switch (solver::ParseMoves(moves, position, at)) {
        case solver::MovesError::None:
            return {};
        case solver::MovesError::NotAColumn:
            return Quoted("--moves takes the columns 1 to 7, not", moves.substr(at, 1));
        case solver::MovesError::FullColumn:
            return "move " + std::to_string(at + 1) +
                   " of --moves drops a disc in the full column " +
                   std::string(moves.substr(at, 1));
        case solver::MovesError::GameOver:
            return "the game of --moves is over after move " + std::to_string(at);
    }
    return {};
}

// The position of column notation `text`, X to move.
std::string PositionOfColumns(std::string_view text, solver::Position& position) {
    engine::FixedGameSource game;
    std::string error = engine::ParseColumns(text, game.position);
    if (!error.empty()) return error;
    engine::SearchPosition board;
    board.LoadSearchBoard(game);
    const solver::Position parsed = engine::ExactPositionOf(board, engine::kComputerSide);
    const int xDiscs = std::popcount(parsed.Own());
    const int oDiscs = parsed.Discs() - xDiscs;
    if (oDiscs != xDiscs && oDiscs != xDiscs + 1) {
        return "X cannot be to move with " + std::to_string(xDiscs) + " X and " +
               std::to_string(oDiscs) + " O discs";
    }
    if (solver::cells::HasFour(parsed.Own()) || solver::cells::HasFour(parsed.Opponent())) {
        return Quoted("the game is already over in", text);
    }
    position = parsed;
    return {};
}

std::string Score(std::optional<int> score) {
    return score ? std::to_string(*score) : "null";
}

std::string Json(const solver::Solution& solution) {
    static constexpr const char* kResults[] = {"loss", "draw", "win"};
    std::string out = "{\"score\":";
    out += std::to_string(solution.score);
    out += ",\"columns\":[";
    for (int c = 0; c < solver::kWidth; ++c) {
        if (c > 0) out += ',';
        out += Score(solution.columns[c]);
    }
    out += "],\"best\":[";
    const std::vector<int> best = solution.BestColumns();
    for (std::size_t i = 0; i < best.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(best[i] + 1);
    }
    out += "],\"result\":\"";
    out += kResults[static_cast<int>(solution.Result())];
    out += '"';
    if (const auto plies = solution.PliesToEnd()) {
        // The format calls the field moves_to_end; it counts plies, both sides' discs.
        out += ",\"moves_to_end\":";
        out += std::to_string(*plies);
    }
    out += ",\"nodes\":";
    out += std::to_string(solution.nodes);
    out += ",\"book\":";
    out += solution.fromBook ? "true" : "false";
    out += '}';
    return out;
}

}  // namespace

struct SolveCommand::Request {
    solver::Position position;
    solver::Precision precision = solver::Precision::Exact;
    std::size_t tableMegabytes = 0;
    bool noBook = false;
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
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--no-book") {
            noBook_ = settings = true;
        } else if (words[i] == "--table-mb") {
            if (i + 1 == words.size()) return "a value is missing after '--table-mb'";
            const auto value = Megabytes(words[++i]);
            if (!value) return Quoted("--table-mb takes 1 to 4096, not", words[i]);
            tableMegabytes_ = *value;
            settings = true;
        } else {
            rest.push_back(words[i]);
        }
    }
    if (settings && (rest.size() != 1 || rest[0] != "--batch")) {
        return "--table-mb and --no-book stand only beside --solve or --batch";
    }
    return {};
}

std::string SolveCommand::Parse(std::span<const std::string_view> words, Request& request) const {
    request = Request{};
    request.tableMegabytes = tableMegabytes_;
    request.noBook = noBook_;
    std::optional<std::string_view> moves;
    std::optional<std::string_view> columns;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--solve") continue;
        if (word == "--weak") {
            request.precision = solver::Precision::WinDrawLoss;
        } else if (word == "--no-book") {
            request.noBook = true;
        } else if (word == "--table-mb" || word == "--moves") {
            if (i + 1 == words.size()) return Quoted("a value is missing after", word);
            const std::string_view value = words[++i];
            if (word == "--moves") {
                if (moves) return "--moves is given twice";
                moves = value;
            } else if (const auto megabytes = Megabytes(value)) {
                request.tableMegabytes = *megabytes;
            } else {
                return Quoted("--table-mb takes 1 to 4096, not", value);
            }
        } else if (std::find(std::begin(kExcluded), std::end(kExcluded), word) !=
                   std::end(kExcluded)) {
            return Quoted("--solve cannot stand beside", word);
        } else if (word.starts_with("--")) {
            return Quoted("unknown option", word);
        } else if (columns) {
            return Quoted("more than one POSITION:", word);
        } else {
            columns = word;
        }
    }
    if (moves && columns) return "--moves and a POSITION exclude each other";
    if (moves) return PositionOfMoves(*moves, request.position);
    if (columns) return PositionOfColumns(*columns, request.position);
    return "missing position after --solve: --moves COLUMNS, or seven columns joined by '/'";
}

solver::Solver& SolveCommand::SolverFor(const Request& request) {
    if (!solver_ || solver_->TableMegabytes() != request.tableMegabytes) {
        solver_ = std::make_unique<solver::Solver>(request.tableMegabytes);
    }
    if (!request.noBook && !bookTried_) {
        bookTried_ = true;
        std::string error;
        book_ = engine::LoadOpeningBook(error);
        if (!book_) std::cerr << "warning: solving without the opening book: " << error << '\n';
    }
    solver_->SetBook(request.noBook || !book_ ? nullptr : &*book_);
    return *solver_;
}

std::string SolveCommand::Answer(std::span<const std::string_view> words, std::string& error) {
    Request request;
    error = Parse(words, request);
    if (!error.empty()) return {};
    return Json(SolverFor(request).Solve(request.position, request.precision));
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
