#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine_window.h"
#include "engine/exact_outcome.h"
#include "engine/game_source.h"
#include "engine/line_table.h"
#include "engine/search_position.h"
#include "engine/search_tables.h"
#include "engine/solver/opening_book.h"
#include "engine/solver/solver.h"
#include "engine/strategy_move.h"
#include "engine/tick_clock.h"

namespace engine {

// For the computer's chosen column, the value of each reply 1..7 of the player (element
// c - 1): the result of ply 3 in the computer's view, 200 for a reply that completes four at
// once, 0 where nothing was recorded.
using AnalysisRecord = std::array<ValueCode, kColumns>;
// Indexed by the computer's column at ply 1 and the player's at ply 2, both 1..7 (row and
// element 0 unused).
using AnalysisTable = std::array<std::array<ValueCode, 8>, 8>;

inline constexpr int kComputerMoves = 21;

// How SearchMove walks its tree. Both walks enter the same plies in the same order and give
// the same results. The literal walk follows the search's steps one by one on the byte board;
// it is kept as the reference that the fast walk, which the game plays with, is tested and
// measured against.
enum class SearchWalk : std::uint8_t { Fast, Literal };

// The helpers the game gives the exact solver on a machine of `threads` hardware threads (0 when
// unknown): all but the caller's, at most 7, as a few suffice for the slowest moves and a game
// should not take every core of a large machine.
int SolverHelpersFor(int threads);

// The computer player: its copy of the position, the line table, the strategy chooser, the
// look-ahead search, the perfect play of level 9 and the read-outs they drive. One object holds
// the whole state of the engine; nothing is allocated after construction but the exact solver,
// its table and its helpers' threads, at the first move of level 9.
class Engine : private solver::SolveObserver {
  public:
    Engine(const GameSource& game, EngineWindow& window, TickClock& clock,
           SearchWalk walk = SearchWalk::Fast);

    // Builds the fixed tables once, before the first game: the line table, then keyIndex,
    // then the value tables.
    void InitEngine();

    // Copies the game's current position into the engine's board.
    void LoadSearchBoard();
    // See SearchPosition::FourInRow.
    LineDirection FourInRow(std::uint8_t side, int column, int row) const;

    // SearchDepth := 2 * level + 1 for the levels 1..8. Level 9 (kPerfectLevel) plays perfectly
    // instead, with SearchDepth 0: no look-ahead limit.
    void UpdateSearchDepth(std::uint8_t level);
    // SearchDepth := depth (1..17) directly, for the command-line tool and the tests.
    void SetSearchDepth(std::uint8_t depth) {
        searchDepth_ = depth;
        perfectPlay_ = false;
    }
    bool PlaysPerfectly() const { return perfectPlay_; }

    // Reads the exact solver's opening book (see OpeningBookPlaces); returns "" or why it could
    // not. Level 9 is offered only with the book: without it a move can take minutes.
    std::string LoadOpeningBook();
    bool HasOpeningBook() const { return openingBook_.has_value(); }
    // Threads beside the caller's that the exact solver searches on at level 9, from the first
    // level-9 move on: none by default, which keeps the positions searched the same from one
    // run to the next.
    void SetSolverHelpers(int helpers) { solverHelpers_ = helpers; }

    // The column the computer plays (1..7). The game has already counted this move and at
    // least one hole is empty. Makes exactly 100 progress steps, then records the analysis
    // and shows it. Lowers SearchDepth to the number of empty holes when it is larger. The
    // literal walk leaves its first trial disc on the engine's board when it ends by filling
    // the player's winning hole; the fast walk leaves the board as loaded. It is loaded
    // afresh before it is read again.
    // At level 9 the column is one of the best exact value (the quickest win, else a draw, else
    // the slowest loss), chosen among those by the strategy's scores and then by the tick count,
    // from the first move of a game on; the bar makes 100 steps all the same, and the analysis
    // records the exact outcome of each of the player's replies.
    std::uint8_t SearchMove();

    // The strategy's column for the loaded position: the highest-scoring column that is not
    // full, ties broken by the tick count. One progress step per playable column; the
    // position is the same on return. Precondition: a column is not full.
    std::uint8_t StrategyMove();
    // The strategy's score of every column that is not full (0 for a full one), one progress
    // step each, as StrategyMove weighs them.
    ColumnScores StrategyScores();

    // The progress bar's step protocol; returns the steps drawn since the last reset.
    std::uint8_t DrawProgress(ProgressMode mode);

    // Keeps the analysis of the computer's last search for its move number: the chosen
    // column's row of AnalysisTable with the analysis on, all 0 with it off.
    void RecordAnalysis();
    // Writes the kept analysis of the last computer move on the board into the labels, while
    // the analysis is on; labels whose code shows nothing are left as they are.
    void ShowAnalysis();

    // (the first-move choice's item index + MoveCount) div 2: the number of the last computer move
    // on the board, 1..21, or 0 (or less) when the computer has not moved yet.
    int ComputerMoveNumber() const;
    // The record kept for computer move `moveNumber` (1..21).
    const AnalysisRecord& AnalysisRecordOf(int moveNumber) const;
    // The exact outcomes kept for computer move `moveNumber` (1..21): at level 9 with the
    // analysis on, one for each reply of the player; otherwise all ExactResult::None.
    const ExactRecord& ExactRecordOf(int moveNumber) const;

    const SearchPosition& Position() const { return position_; }
    const LineTable& Lines() const { return lineTable_; }
    std::uint8_t SearchDepth() const { return searchDepth_; }
    std::uint8_t ProgressStep() const { return progressStep_; }

    // Read-outs of the last search.
    // What StrategyMove returned.
    std::uint8_t StrategyColumn() const { return strategyColumn_; }
    // The plies entered: the search's fingerprint, 0 for the first three moves of a game. At
    // level 9 the positions the exact solver entered, for the move and its analysis.
    std::uint64_t PliesEntered() const { return pliesEntered_; }
    // At level 9: the exact score of the position for the computer (see solver::Solution), and
    // the exact score of each reply of the player in the player's view, where it was solved.
    int ExactScore() const { return exactScore_; }
    const std::array<std::optional<int>, kColumns>& ExactReplyScores() const {
        return exactReplyScores_;
    }
    // The progress steps made before the final fill of the bar.
    std::uint8_t StepsBeforeFinish() const { return stepsBeforeFinish_; }
    const AnalysisTable& Analyses() const { return analysisTable_; }

  private:
    enum class Step : std::uint8_t { Enter, Next, Leave, BackUp, Finish };

    void PrepareSearch();
    // Level 9: the column of the best exact value, and the exact analysis of the replies.
    void PerfectMove();
    // `position`: the computer to move, before its disc in `column`. The replies' exact scores
    // now with the analysis on; without it, worked out by the solver's helpers in the background.
    void SolveReplies(solver::Position position, int column);
    solver::Solver& ExactSolver();
    // solver::SolveObserver: a long solve steps the bar, then keeps the window painted.
    void OnProgress(std::uint64_t nodes) override;
    // The tree below ply 1, from its entry to its leaving, on the loaded position.
    void FastWalk();
    void LiteralWalk();
    Step Enter();
    Step Next();
    Step Leave();
    Step BackUp();
    std::uint8_t Finish();

    const GameSource& game_;
    EngineWindow& window_;
    TickClock& clock_;
    const SearchWalk walk_;

    SearchPosition position_;
    LineTable lineTable_{};
    SearchTables tables_;
    SearchState search_;
    AnalysisTable analysisTable_{};
    // Records of computer moves 1..21 at elements 0..20; they live as long as the engine.
    std::array<AnalysisRecord, kComputerMoves> analysisHistory_{};
    std::array<ExactRecord, kComputerMoves> exactHistory_{};

    bool perfectPlay_ = false;
    std::optional<solver::OpeningBook> openingBook_;
    std::unique_ptr<solver::Solver> solver_;
    int solverHelpers_ = 0;
    // The last perfect move's read-outs, and the progress steps its solve has made so far.
    int exactScore_ = 0;
    std::array<std::optional<int>, kColumns> exactReplyScores_{};
    ExactRecord exactReplies_{};
    int solveSteps_ = 0;

    std::uint8_t searchDepth_ = 5;
    std::uint8_t progressStep_ = 0;
    std::uint8_t strategyColumn_ = 0;
    std::uint8_t stepsBeforeFinish_ = 0;
    std::uint64_t pliesEntered_ = 0;
};

}  // namespace engine
