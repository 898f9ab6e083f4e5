#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace solver {

// Threads that wait for a task, all run the one posted, and wait again. A task either races
// the caller (the first of the caller and the helpers to finish answers, and the others stop)
// or runs in the background, answering nothing, until it is stopped. The pool knows nothing of
// what a task searches; the searches poll its stop flag.
class HelperPool {
  public:
    // The work of the helper numbered `helper` (from 0) on a posted task: its answer.
    using Task = std::function<int(int helper)>;
    enum class Kind { Race, Background };

    explicit HelperPool(int helpers);
    // Stops the task under way, if any, and ends the threads.
    ~HelperPool();
    HelperPool(const HelperPool&) = delete;
    HelperPool& operator=(const HelperPool&) = delete;

    int Size() const { return static_cast<int>(threads_.size()); }
    // Set while the task under way is to stop: a racer has answered, or Stop() or the pool's end
    // has come.
    const std::atomic<bool>& StopFlag() const { return stop_; }

    // Hands `task` to every helper and returns at once. The helpers must be idle (see Stop).
    void Post(Task task, Kind kind);
    // Claims a race for the caller, having finished its part: whether no helper finished before
    // it. Either way the others are told to stop.
    bool ClaimRace() { return !stop_.exchange(true); }
    // The answer of the helper that won the last race; valid once Stop() has returned.
    int HelperAnswer() const { return helperAnswer_; }
    // Stops whatever the helpers are doing (a race, a background task, nothing) and waits until
    // every one is idle.
    void Stop();

  private:
    // A helper's thread: runs each task posted until the pool ends.
    void Help(int helper);

    std::vector<std::thread> threads_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::condition_variable finished_;
    Task task_;
    Kind kind_ = Kind::Race;
    std::uint64_t taskNumber_ = 0;
    int helpersBusy_ = 0;
    int helperAnswer_ = 0;
    bool quitting_ = false;
};

}  // namespace solver
