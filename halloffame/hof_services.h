#pragma once

#include <string_view>

namespace halloffame {

// The two texts the hall of fame ever shows.
inline constexpr std::string_view kCannotReadMessage = "kan ere-galerij niet lezen";
inline constexpr std::string_view kCannotWriteMessage = "kan ere-galerij niet schrijven";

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

// Paces the tries for the file's lock while another copy of the game holds it; the wait is
// bounded, since the window waits with it.
class HofLockWait {
  public:
    virtual ~HofLockWait() = default;
    // Called after `failedTries` tries (1, 2, ...) found the lock taken: pauses before the next
    // try and returns true, or returns false at once when the wait is over.
    virtual bool PauseBeforeRetry(int failedTries) = 0;
};

}  // namespace halloffame
