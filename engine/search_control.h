#pragma once

namespace engine {

// What a search tells of its progress and asks while it runs, on whatever thread it runs.
class SearchControl {
  public:
    virtual ~SearchControl() = default;

    // Progress step number `stepsMade` (1..100) has been made.
    virtual void OnProgressStep(int stepsMade) = 0;
    // Whether the search is to give up at once: its answer will not be used.
    virtual bool StopRequested() const = 0;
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

  private:
    SearchControl& control_;
    int made_ = 0;
};

}  // namespace engine
