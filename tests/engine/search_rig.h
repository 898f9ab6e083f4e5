#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/standalone_engine.h"

namespace test {

// What a search leaves to look at.
struct SearchOutcome {
    int column = 0;
    int strategyColumn = 0;
    int depth = 0;
    engine::AnalysisRecord row{};
    std::uint64_t plies = 0;
    int stepsBeforeFinish = 0;
    friend bool operator==(const SearchOutcome&, const SearchOutcome&) = default;
};

// An engine with a quiet window, kept on the heap: its tables are about 45 KB.
class SearchRig {
  public:
    explicit SearchRig(engine::SearchWalk walk = engine::SearchWalk::Fast)
        : standalone_(std::make_unique<engine::StandaloneEngine>(walk)) {}

    engine::StandaloneEngine& standalone() { return *standalone_; }
    engine::Engine& SearchEngine() { return standalone_->engine; }
    engine::QuietWindow& window() { return standalone_->window; }

    // Sets up the position as the computer's turn; fails the test on an impossible one.
    void Load(const engine::SearchRequest& request) {
        ASSERT_EQ(standalone_->SetUp(request), "") << request.position;
    }

    SearchOutcome Search(const engine::SearchRequest& request) {
        Load(request);
        SearchOutcome outcome;
        outcome.column = SearchEngine().SearchMove();
        outcome.strategyColumn = SearchEngine().StrategyColumn();
        outcome.depth = SearchEngine().SearchDepth();
        outcome.row = SearchEngine().AnalysisRecordOf(SearchEngine().ComputerMoveNumber());
        outcome.plies = SearchEngine().PliesEntered();
        outcome.stepsBeforeFinish = SearchEngine().StepsBeforeFinish();
        return outcome;
    }

  private:
    std::unique_ptr<engine::StandaloneEngine> standalone_;
};

}  // namespace test
