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
        TProgressMode mode;
        std::uint8_t step;
        friend bool operator==(const Paint&, const Paint&) = default;
    };
    std::vector<Paint> paints;

    void PaintProgress(TProgressMode mode, std::uint8_t step) override {
        paints.push_back({mode, step});
    }
};

TEST(DrawProgress, CountsStepsFromTheLastResetAndLetsTheWindowPaintThem) {
    FixedGameSource game;
    PaintLog window;
    SetTickClock clock;
    Engine engine(game, window, clock);

    EXPECT_EQ(engine.DrawProgress(pmRepaint), 0);
    EXPECT_EQ(engine.DrawProgress(pmReset), 0);
    EXPECT_EQ(engine.DrawProgress(pmStep), 1);
    for (int step = 2; step < 100; ++step)
        engine.DrawProgress(pmStep);
    EXPECT_EQ(engine.DrawProgress(pmStep), 100);
    EXPECT_EQ(engine.DrawProgress(pmRepaint), 100);
    EXPECT_EQ(engine.DrawProgress(pmReset), 0);

    ASSERT_EQ(window.paints.size(), 104u);
    EXPECT_EQ(window.paints[0], (PaintLog::Paint{pmRepaint, 0}));
    EXPECT_EQ(window.paints[1], (PaintLog::Paint{pmReset, 0}));
    for (int step = 0; step < 100; ++step) {
        EXPECT_EQ(window.paints[2 + step], (PaintLog::Paint{pmStep, std::uint8_t(step)}));
    }
    EXPECT_EQ(window.paints[102], (PaintLog::Paint{pmRepaint, 100}));
}

}  // namespace
}  // namespace engine
