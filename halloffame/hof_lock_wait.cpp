#include "halloffame/hof_lock_wait.h"

#include <chrono>
#include <thread>

namespace halloffame {

namespace {

class SleepingLockWait : public HofLockWait {
  public:
    bool PauseBeforeRetry(int failedTries) override {
        if (failedTries >= kTries) return false;
        std::this_thread::sleep_for(kPause);
        return true;
    }

  private:
    static constexpr std::chrono::milliseconds kPause{10};
    static constexpr int kTries = 200;
};

}  // namespace

HofLockWait& GameLockWait() {
    static SleepingLockWait wait;
    return wait;
}

}  // namespace halloffame
