#include "ui/drawing/tick_wait.h"

#include <chrono>
#include <thread>

namespace ui {

void WaitTicks(engine::TickClock& clock, std::uint32_t ms) {
    const std::uint32_t start = clock.GetTickCount();
    std::uint32_t previous = start;
    for (;;) {
        const std::uint32_t now = clock.GetTickCount();
        if (engine::TicksApart(start, now, ms)) return;
        if (now == previous) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        previous = now;
    }
}

}  // namespace ui
