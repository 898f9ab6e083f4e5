#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solver/opening_book.h"
#include "engine/solver/solver.h"

// kolomix-engine's exact solver requests, the solve of a position and the review of a game:
//   --solve [--weak] [--table-mb N] [--no-book] (--moves COLUMNS | POSITION)
//   --review [--table-mb N] [--no-book] --moves COLUMNS
// and the settings --table-mb N and --no-book beside --batch, whose lines may be such requests.
// Answers are one line of JSON. The table is kept from one request to the next.
class SolveCommand {
  public:
    // Whether `words` ask for the solver.
    static bool IsFor(std::span<const std::string_view> words);

    static constexpr int kBadRequest = 2;

    // What --table-mb N and --no-book set, beside --batch for every request of the batch or
    // in one request.
    struct Settings {
        std::size_t tableMegabytes = solver::kDefaultTableMegabytes;
        bool noBook = false;
    };

    // Takes --table-mb and --no-book beside --batch out of `words` into the settings and leaves
    // the rest in `rest`; a solver request stays whole. Returns "" or what is wrong: they stand
    // only beside --solve or --batch.
    std::string TakeBatchSettings(std::span<const std::string_view> words,
                                  std::vector<std::string_view>& rest);

    // What --table-mb and --no-book beside --batch set.
    const Settings& BatchSettings() const { return settings_; }

    // Answers the request `words`; on a bad request, or one whose table cannot be made, returns
    // "" and says why in `error`.
    std::string Answer(std::span<const std::string_view> words, std::string& error);
    // Answers the request `words` on standard output, or says on standard error what is wrong
    // with it, followed by `usage`; returns the exit status.
    int Run(std::span<const std::string_view> words, std::string_view usage);

  private:
    struct Request;
    std::string Parse(std::span<const std::string_view> words, Request& request) const;
    // The solver with the request's table and book; none, with why in `error`, when its table
    // cannot be made.
    solver::Solver* SolverFor(const Request& request, std::string& error);

    Settings settings_;
    std::unique_ptr<solver::Solver> solver_;
    std::optional<solver::OpeningBook> book_;
    bool bookTried_ = false;
};
