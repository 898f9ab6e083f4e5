#pragma once

#include <string_view>

#include "text/translatable.h"

namespace halloffame {

// The two texts the hall of fame ever shows.
inline constexpr std::string_view kCannotReadMessage =
    KOLOMIX_TRANSLATABLE("halloffame", "kan ere-galerij niet lezen");
inline constexpr std::string_view kCannotWriteMessage =
    KOLOMIX_TRANSLATABLE("halloffame", "kan ere-galerij niet schrijven");

// Shows a message modally with an OK button and returns when it is closed. The hall-of-fame
// window implements it; tests record the messages.
class HofMessages {
  public:
    virtual ~HofMessages() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};

// The local calendar date.
class HofCalendar {
  public:
    virtual ~HofCalendar() = default;
    // Today as a whole number of days since 30 December 1899 (that day is 0.0).
    virtual double Today() = 0;
};

}  // namespace halloffame
