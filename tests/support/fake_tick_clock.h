#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>

#include "engine/tick_clock.h"

namespace test {

// A tick count that moves on by `advance` at every reading, so a wait on it ends after a known
// number of readings without any real time passing. The computer's search reads it on a thread of
// its own: every reading is taken under a lock.
class FakeTickClock : public engine::TickClock {
  public:
    FakeTickClock(std::uint32_t start, std::uint32_t advance) : now_(start), advance_(advance) {}

    std::uint32_t GetTickCount() override {
        std::function<void()> action;
        {
            const std::lock_guard lock(mutex_);
            ++reads_;
            action = std::exchange(onNextRead_, nullptr);
        }
        if (action) action();
        const std::lock_guard lock(mutex_);
        const std::uint32_t reading = now_;
        now_ += advance_;
        return reading;
    }

    // The value the next reading returns, without reading.
    std::uint32_t Peek() const {
        const std::lock_guard lock(mutex_);
        return now_;
    }
    // Sets the value the next reading returns: the test's own passing of time.
    void MoveTo(std::uint32_t now) {
        const std::lock_guard lock(mutex_);
        now_ = now;
    }
    // How far each reading moves the count from now on: 0 stops the game's clock, and with it
    // the progress bar and the drops, for as long as a test needs a move to last.
    void SetAdvance(std::uint32_t advance) {
        const std::lock_guard lock(mutex_);
        advance_ = advance;
    }
    int Reads() const {
        const std::lock_guard lock(mutex_);
        return reads_;
    }
    // Runs `action` at the next reading, on the thread that reads.
    void AtNextRead(std::function<void()> action) {
        const std::lock_guard lock(mutex_);
        onNextRead_ = std::move(action);
    }

  private:
    mutable std::mutex mutex_;
    std::uint32_t now_;
    std::uint32_t advance_;
    int reads_ = 0;
    std::function<void()> onNextRead_;
};

}  // namespace test
