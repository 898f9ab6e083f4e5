#pragma once

#include <QElapsedTimer>

#include "engine/tick_clock.h"

namespace ui {

// The tick count from Qt's monotonic clock, truncated to 32 bits as the system's count is.
class QtTickClock : public engine::TickClock {
  public:
    QtTickClock() { clock_.start(); }
    std::uint32_t GetTickCount() override { return static_cast<std::uint32_t>(clock_.elapsed()); }

  private:
    QElapsedTimer clock_;
};

}  // namespace ui
