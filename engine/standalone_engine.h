#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/position_notation.h"

namespace engine {

// A window without a screen: the bar is not drawn and its steps do not wait; the labels keep
// their texts for reading back.
class QuietWindow : public EngineWindow {
  public:
    bool analysisDown = false;
    int firstMoveIndex = 0;

    void PaintProgress(ProgressMode mode, std::uint8_t step) override;
    // Keeps up to three characters, which every label text fits.
    void SetAnalysisLabel(int column, std::string_view text, LabelColor color) override;
    bool IsAnalysisDown() const override { return analysisDown; }
    int FirstMoveIndex() const override { return firstMoveIndex; }

    // Blanks every label to "" in black.
    void ClearLabels();
    // The text and colour of label `column` (1..7).
    std::string_view LabelText(int column) const;
    LabelColor LabelColorOf(int column) const { return labels_[column - 1].color; }
    // The ProgressMode::Step paints since the last ProgressMode::Reset.
    int StepsPainted() const { return stepsPainted_; }

  private:
    struct Label {
        std::array<char, 3> text{};
        std::uint8_t length = 0;
        LabelColor color{};
    };
    std::array<Label, kColumns> labels_{};
    int stepsPainted_ = 0;
};

// A tick count that stands still where it is set.
class SetTickClock : public TickClock {
  public:
    std::uint32_t ticks = 0;
    std::uint32_t GetTickCount() override { return ticks; }
};

// One search of the computer's move outside the game, as kolomix-engine, the tests and the
// benchmarks ask for it: a position in column notation (see ParseColumns) and the settings that
// decide the search.
struct SearchRequest {
    std::string position;
    std::uint8_t depth = 5;  // level 2
    std::uint8_t strategy = 0;
    std::uint32_t ticks = 0;  // the tick count the search reads
    bool analysis = false;
    bool perfect = false;  // level 9: the exact solver's move, whatever the depth
};

// The engine outside the game, for the command-line tool, the tests and the benchmarks: a
// fixed position in which the computer is to move, a quiet window and a set clock.
class StandaloneEngine {
  public:
    FixedGameSource game;
    QuietWindow window;
    SetTickClock clock;
    Engine engine;

    explicit StandaloneEngine(SearchWalk walk = SearchWalk::Fast)
        : engine(game, window, clock, walk) {
        engine.InitEngine();
    }
    StandaloneEngine(const StandaloneEngine&) = delete;
    StandaloneEngine& operator=(const StandaloneEngine&) = delete;

    // Sets up `request` for the next SearchMove: the computer's turn in its position (MoveCount
    // the number of discs plus one, the computer having begun when that number is even), its
    // strategy, tick count, analysis setting and depth, with every label blank. Returns "" or
    // what makes the position unplayable (also a full board or four in a row already on it),
    // leaving the engine as it was.
    std::string SetUp(const SearchRequest& request);

    // Reads the opening book of level 9 the first time it is called; returns "" or, that first
    // time, why it could not (level 9 then solves without it, correct but slow).
    std::string LoadBookOnce();

  private:
    std::string SetComputerTurn(std::string_view columns);

    bool bookTried_ = false;
};

}  // namespace engine
