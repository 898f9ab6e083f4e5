#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reference/literal_walk.h"
#include "engine/standalone_engine.h"
#include "engine/tree_walk.h"
#include "game/analysis_look.h"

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

// The whole analysis table of the last walk, which the move's answer keeps one row of.
inline engine::AnalysisTable lastAnalyses;

template <engine::TreeWalk walk>
void RecordingWalk(engine::WalkContext& context) {
    walk(context);
    lastAnalyses = context.analyses;
}

// The walk a rig searches with: the game's, or the reference it is held to.
enum class Walk { Fast, Literal };

// A computer player outside the game, kept on the heap: its tables are about 45 KB.
class SearchRig {
  public:
    explicit SearchRig(Walk walk = Walk::Fast)
        : standalone_(std::make_unique<engine::StandaloneEngine>(
              walk == Walk::Literal ? RecordingWalk<engine::LiteralWalk>
                                    : RecordingWalk<engine::FastWalk>)) {}

    engine::StandaloneEngine& standalone() { return *standalone_; }

    SearchOutcome Search(const engine::SearchRequest& request) {
        lastAnalyses = {};
        analysis_ = request.analysis;
        EXPECT_EQ(standalone_->Search(request, result_), "") << request.position;
        SearchOutcome outcome;
        outcome.column = result_.column;
        outcome.strategyColumn = result_.strategyColumn;
        outcome.depth = result_.depth;
        outcome.row = result_.analysis;
        outcome.plies = result_.positionsSearched;
        outcome.stepsBeforeFinish = result_.stepsBeforeFinish;
        return outcome;
    }

    const engine::MoveResult& Result() const { return result_; }
    // The progress steps the last search made, the bar's fill included.
    int StepsMade() const { return standalone_->control.StepsMade(); }
    const engine::AnalysisTable& Analyses() const { return lastAnalyses; }
    // What the analysis label above `column` (1..7) shows after the last search: nothing with
    // the analysis off.
    std::string_view LabelText(int column) const {
        const game::LabelLook* label = Label(column);
        return label != nullptr ? label->text : std::string_view{};
    }
    game::LabelColor LabelColorOf(int column) const {
        const game::LabelLook* label = Label(column);
        return label != nullptr ? label->color : game::LabelColor{};
    }

  private:
    const game::LabelLook* Label(int column) const {
        if (!analysis_) return nullptr;
        return game::ReplyLabelFor(result_.analysis[column - 1], result_.exactReplies[column - 1]);
    }

    std::unique_ptr<engine::StandaloneEngine> standalone_;
    engine::MoveResult result_;
    bool analysis_ = false;
};

}  // namespace test
