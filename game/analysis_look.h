#pragma once

#include <cstdint>
#include <string_view>

#include "engine/exact_outcome.h"
#include "engine/search_tables.h"

namespace game {

struct LabelColor {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const LabelColor&, const LabelColor&) = default;
};

// What an analysis label shows for a code: the text and its font colour.
struct LabelLook {
    std::string_view text;
    LabelColor color;
};

// The label for `code`, as the player reads it for a disc in that column: "W1".."W10" the
// player completes four, " ==" neither side does within the search depth, "V10".."V1" the
// computer completes four. Null for 0 and every other code, which leave a label unchanged.
const LabelLook* AnalysisLabelFor(engine::ValueCode code);

// The label for an exact outcome at level 9, in the colours of the codes: "W1".."W21" the player
// completes four, " ==" (as a column without decision) a draw, "V21".."V1" the computer completes
// four. Null for ExactResult::None, which leaves a label unchanged.
const LabelLook* ExactLabelFor(engine::ExactOutcome outcome);

// The label of a reply whose look-ahead code is `code` and exact outcome `outcome`: the code's,
// else the outcome's (one of them at most shows something). Null when neither does.
const LabelLook* ReplyLabelFor(engine::ValueCode code, engine::ExactOutcome outcome);

}  // namespace game
