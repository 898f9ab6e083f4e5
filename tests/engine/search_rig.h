#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/standalone_engine.h"

namespace test {

using engine::AnalysisRecord;
using engine::Engine;
using engine::QuietWindow;
using engine::SearchRequest;
using engine::SearchWalk;
using engine::StandaloneEngine;

// What a search leaves to look at.
struct SearchOutcome {
    int column = 0;
    int strategyColumn = 0;
    int depth = 0;
    AnalysisRecord row{};
    std::uint64_t plies = 0;
    int stepsBeforeFinish = 0;
    friend bool operator==(const SearchOutcome&, const SearchOutcome&) = default;
};

// An engine with a quiet window, kept on the heap: its tables are about 45 KB.
class SearchRig {
  public:
    explicit SearchRig(SearchWalk walk = SearchWalk::Fast)
        : standalone_(std::make_unique<StandaloneEngine>(walk)) {}

    StandaloneEngine& standalone() { return *standalone_; }
    Engine& SearchEngine() { return standalone_->engine; }
    QuietWindow& window() { return standalone_->window; }

    // Sets up the position as the computer's turn; fails the test on an impossible one.
    void Load(const SearchRequest& request) {
        ASSERT_EQ(standalone_->SetUp(request), "") << request.position;
    }

    SearchOutcome Search(const SearchRequest& request) {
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
    std::unique_ptr<StandaloneEngine> standalone_;
};

}  // namespace test
