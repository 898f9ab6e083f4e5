#pragma once

#include <cstdint>

#include "engine/tick_clock.h"

namespace test {

// A tick count that moves on by `advance` at every reading, so a wait on it ends after a known
// number of readings without any real time passing.
class FakeTickClock : public engine::TickClock {
  public:
    FakeTickClock(std::uint32_t start, std::uint32_t advance) : now_(start), advance_(advance) {}

    std::uint32_t GetTickCount() override {
        ++reads_;
        const std::uint32_t reading = now_;
        now_ += advance_;
        return reading;
    }

    // The value the next reading returns, without reading.
    std::uint32_t Peek() const { return now_; }
    int Reads() const { return reads_; }

  private:
    std::uint32_t now_;
    std::uint32_t advance_;
    int reads_ = 0;
};

}  // namespace test
