#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/position_notation.h"
#include "engine/standalone_engine.h"

namespace engine {
namespace {

// Keeps every paint the engine asks of the bar.
class PaintLog : public QuietWindow {
  public:
    struct Paint {
        ProgressMode mode;
        std::uint8_t step;
        friend bool operator==(const Paint&, const Paint&) = default;
    };
    std::vector<Paint> paints;

    void PaintProgress(ProgressMode mode, std::uint8_t step) override {
        paints.push_back({mode, step});
    }
};

TEST(DrawProgress, CountsStepsFromTheLastResetAndLetsTheWindowPaintThem) {
    FixedGameSource game;
    PaintLog window;
    SetTickClock clock;
    Engine engine(game, window, clock);

    EXPECT_EQ(engine.DrawProgress(ProgressMode::Repaint), 0);
    EXPECT_EQ(engine.DrawProgress(ProgressMode::Reset), 0);
    EXPECT_EQ(engine.DrawProgress(ProgressMode::Step), 1);
    for (int step = 2; step < 100; ++step)
        engine.DrawProgress(ProgressMode::Step);
    EXPECT_EQ(engine.DrawProgress(ProgressMode::Step), 100);
    EXPECT_EQ(engine.DrawProgress(ProgressMode::Repaint), 100);
    EXPECT_EQ(engine.DrawProgress(ProgressMode::Reset), 0);

    ASSERT_EQ(window.paints.size(), 104u);
    EXPECT_EQ(window.paints[0], (PaintLog::Paint{ProgressMode::Repaint, 0}));
    EXPECT_EQ(window.paints[1], (PaintLog::Paint{ProgressMode::Reset, 0}));
    for (int step = 0; step < 100; ++step) {
        EXPECT_EQ(window.paints[2 + step],
                  (PaintLog::Paint{ProgressMode::Step, std::uint8_t(step)}));
    }
    EXPECT_EQ(window.paints[102], (PaintLog::Paint{ProgressMode::Repaint, 100}));
}

}  // namespace
}  // namespace engine
