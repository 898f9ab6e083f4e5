#pragma once

#include "engine/tree_walk.h"

namespace engine {

// The search's steps one by one on the byte board: Enter a ply, try its Next column, Leave it,
// Back up its result, as the search's recipe writes them. It enters the same plies in the same
// order as FastWalk and gives the same results; it is the reference that the fast walk is tested
// and measured against, never played with.
void LiteralWalk(WalkContext& walk);

}  // namespace engine
