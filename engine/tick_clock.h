#pragma once

#include <cstdint>

namespace engine {

// The system's millisecond tick count: a monotonic clock read as an unsigned 32-bit number
// that wraps after about 49.7 days.
class TickClock {
  public:
    virtual ~TickClock() = default;
    virtual std::uint32_t GetTickCount() = 0;
};

// True once `now` lies at least `ms` milliseconds from `start`, in either direction. The
// difference is taken as a signed 32-bit number and made absolute, so a wrap of the count from
// 2^32 - 1 to 0 between the two readings does not end a wait early.
constexpr bool TicksApart(std::uint32_t start, std::uint32_t now, std::uint32_t ms) {
    const auto difference = static_cast<std::int32_t>(now - start);
    const std::uint32_t distance = difference < 0 ? 0u - static_cast<std::uint32_t>(difference)
                                                  : static_cast<std::uint32_t>(difference);
    return distance >= ms;
}

}  // namespace engine
