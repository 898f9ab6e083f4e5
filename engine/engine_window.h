#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The mode of DrawProgress.
enum class ProgressMode : std::uint8_t {
    Reset = 0,    // draw the empty bar; the count of steps starts again at 0
    Step = 1,     // draw the next step, then wait
    Repaint = 2,  // draw the empty bar and the steps drawn so far
};

struct LabelColor {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const LabelColor&, const LabelColor&) = default;
};

// What the engine needs of the main window: its progress bar, the seven analysis labels,
// and two controls it reads. The window implements it; tests and tools fake it.
class EngineWindow {
  public:
    virtual ~EngineWindow() = default;

    // Draws the progress bar. ProgressMode::Reset and ProgressMode::Repaint draw the empty bar,
    // ProgressMode::Repaint then the first `step` steps; ProgressMode::Step draws step number
    // `step` (0..99) and then waits at least 4 ms by the tick count.
    virtual void PaintProgress(ProgressMode mode, std::uint8_t step) = 0;
    // Sets the text and font colour of the analysis label above `column` (1..7).
    virtual void SetAnalysisLabel(int column, std::string_view text, LabelColor color) = 0;
    // Lets the window repaint what the window system asks for while the engine works on without
    // a step of the bar (a long solve at level 9). A window that shows nothing does nothing.
    virtual void KeepPainted() {}
    // Whether the analysis toggle is down.
    virtual bool IsAnalysisDown() const = 0;
    // The item index of the first-move choice: 0 "speler", 1 "computer".
    virtual int FirstMoveIndex() const = 0;
};

}  // namespace engine
