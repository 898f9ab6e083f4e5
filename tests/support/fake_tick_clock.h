#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tick_clock.h"

namespace test {

// A tick count that moves on by `advance` at every reading, so a wait on it ends after a known
// number of readings without any real time passing.
class FakeTickClock : public engine::TickClock {
  public:
    FakeTickClock(std::uint32_t start, std::uint32_t advance) : now_(start), advance_(advance) {}

    std::uint32_t GetTickCount() override {
        ++reads_;
        if (onNextRead_) std::exchange(onNextRead_, nullptr)();
        const std::uint32_t reading = now_;
        now_ += advance_;
        return reading;
    }

    // The value the next reading returns, without reading.
    std::uint32_t Peek() const { return now_; }
    // Sets the value the next reading returns: the test's own passing of time.
    void MoveTo(std::uint32_t now) { now_ = now; }
    int Reads() const { return reads_; }
    // Runs `action` at the next reading, inside whatever wait or search reads the clock: a test
    // makes input there that the program can only see once it returns to its event loop.
    void AtNextRead(std::function<void()> action) { onNextRead_ = std::move(action); }

  private:
    std::uint32_t now_;
    std::uint32_t advance_;
    int reads_ = 0;
    std::function<void()> onNextRead_;
};

}  // namespace test
