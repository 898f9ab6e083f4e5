#pragma once

#include <filesystem>
#include <string_view>

#include "text/translatable.h"

namespace halloffame {

// The two failures the hall of fame shows.
inline constexpr std::string_view kCannotReadMessage =
    KOLOMIX_TRANSLATABLE("halloffame", "kan ere-galerij niet lezen");
inline constexpr std::string_view kCannotWriteMessage =
    KOLOMIX_TRANSLATABLE("halloffame", "kan ere-galerij niet schrijven");
// And where a damaged file went, its new path in place of %1.
inline constexpr std::string_view kSetAsideMessage =
    KOLOMIX_TRANSLATABLE("halloffame", "beschadigde ere-galerij bewaard als %1");

// Shows a message modally with an OK button and returns when it is closed. The hall-of-fame
// window implements it; tests record the messages.
class HofMessages {
  public:
    virtual ~HofMessages() = default;
    virtual void ShowMessage(std::string_view text) = 0;
    // kSetAsideMessage with `movedTo`, where a file that was not a valid table now lies.
    virtual void ShowSetAside(const std::filesystem::path& movedTo) = 0;
};

// The local calendar date.
class HofCalendar {
  public:
    virtual ~HofCalendar() = default;
    // Today as a whole number of days since 30 December 1899 (that day is 0.0).
    virtual double Today() = 0;
};

}  // namespace halloffame
