#pragma once

#include <cstdint>

#include "engine/engine_window.h"
#include "engine/game_source.h"
#include "engine/line_table.h"
#include "engine/search_position.h"
#include "engine/tick_clock.h"

namespace engine {

// The computer player: its copy of the position, the line table, the strategy chooser, the
// look-ahead search and the read-outs the search drives. One object holds the whole state of
// the engine; nothing is allocated after construction.
class Engine {
public:
    Engine(const GameSource& game, EngineWindow& window, TickClock& clock);

    // Builds the fixed tables once, before the first game.
    void InitEngine();

    // Copies the game's current position into the engine's board.
    void LoadSearchBoard();
    // See SearchPosition::FourInRow.
    TLineDirection FourInRow(std::uint8_t side, int column, int row) const;

    // SearchDepth := 2 * level + 1.
    void UpdateSearchDepth(std::uint8_t level);

    // The column the computer plays (1..7). The game has already counted this move and at
    // least one hole is empty.
    std::uint8_t SearchMove();

    // The progress bar's step protocol; returns the steps drawn since the last reset.
    std::uint8_t DrawProgress(TProgressMode mode);

    // Keeps the analysis of the computer's last search for its move number.
    void RecordAnalysis();
    // Writes the kept analysis of the last computer move on the board into the labels.
    void ShowAnalysis();

    const SearchPosition& Position() const { return position_; }
    const TLineTable& LineTable() const { return lineTable_; }
    std::uint8_t SearchDepth() const { return searchDepth_; }

private:
    const GameSource& game_;
    EngineWindow& window_;
    TickClock& clock_;

    SearchPosition position_;
    TLineTable lineTable_{};
    std::uint8_t searchDepth_ = 5;
    std::uint8_t progressStep_ = 0;
};

}  // namespace engine
