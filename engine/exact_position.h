#pragma once

#include <cstdint>

#include "engine/search_position.h"
#include "engine/solver/position.h"

namespace engine {

// The engine's position for the exact solver, `side` (kComputerSide or kPlayerSide) to move.
solver::Position ExactPositionOf(const SearchPosition& position, std::uint8_t side);

}  // namespace engine
