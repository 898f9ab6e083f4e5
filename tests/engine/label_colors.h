#pragma once

#include "engine/engine_window.h"

namespace test {

// The analysis labels' colours: the player wins, no decision, the computer wins.
inline constexpr engine::LabelColor kBlue{0, 0, 250};
inline constexpr engine::LabelColor kGreen{0, 200, 0};
inline constexpr engine::LabelColor kRed{220, 0, 0};

}  // namespace test
