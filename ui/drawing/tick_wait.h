#pragma once

#include <cstdint>

#include "engine/tick_clock.h"

namespace ui {

// Busy-waits until the tick count has moved at least `ms` milliseconds from its value at the
// call, wrap-safe (engine::TicksApart). It handles no input meanwhile. Between two equal readings
// it sleeps for one millisecond, so the wait does not spin a core flat out; a clock that moves on
// every reading is never slept on.
void WaitTicks(engine::TickClock& clock, std::uint32_t ms);

}  // namespace ui
