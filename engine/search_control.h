#pragma once

#include <atomic>

namespace engine {

// What a search tells of its progress and asks while it runs, on whatever thread it runs.
class SearchControl {
  public:
    virtual ~SearchControl() = default;

    // Progress step number `stepsMade` (1..100) has been made.
    virtual void OnProgressStep(int stepsMade) = 0;

    // Whether the search is to give up at once: its answer will not be used.
    bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }
    // The flag behind StopRequested, for searches that poll it too often for a call.
    const std::atomic<bool>& StopFlag() const { return stop_; }

  protected:
    // From any thread: the search under way, if any, is to give up.
    void RequestStop() { stop_.store(true, std::memory_order_relaxed); }
    // Before the next search.
    void ClearStop() { stop_.store(false, std::memory_order_relaxed); }

  private:
    std::atomic<bool> stop_ = false;
};

// The steps of one move, counted and reported to the search's control.
class ProgressSteps {
  public:
    explicit ProgressSteps(SearchControl& control) : control_(control) {}

    // Makes one step; false once the search is to stop.
    bool Step() {
        control_.OnProgressStep(++made_);
        return !control_.StopRequested();
    }
    int Made() const { return made_; }
    bool StopRequested() const { return control_.StopRequested(); }
    const std::atomic<bool>& StopFlag() const { return control_.StopFlag(); }

  private:
    SearchControl& control_;
    int made_ = 0;
};

}  // namespace engine
