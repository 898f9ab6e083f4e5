#pragma once

#include "game/analysis_look.h"

namespace test {

// The analysis labels' colours: the player wins, no decision, the computer wins.
inline constexpr game::LabelColor kBlue{0, 0, 250};
inline constexpr game::LabelColor kGreen{0, 200, 0};
inline constexpr game::LabelColor kRed{220, 0, 0};

}  // namespace test
