#pragma once

#include <string>

#include "engine/solver/position.h"

namespace engine {

// `position` in column notation (see ParseColumns), 'X' the discs of the side to move.
std::string ColumnNotationOf(const solver::Position& position);

}  // namespace engine
