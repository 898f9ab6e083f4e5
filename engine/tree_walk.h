#pragma once

#include <array>
#include <cstdint>

#include "engine/search_control.h"
#include "engine/search_position.h"
#include "engine/search_tables.h"

namespace engine {

// Indexed by the computer's column at ply 1 and the player's at ply 2, both 1..7 (row and
// element 0 unused): the value of ply 3 after them, kept while the analysis is on.
using AnalysisTable = std::array<std::array<ValueCode, 8>, 8>;

// What a walk of the look-ahead's tree works on, below ply 1 of the loaded position, as the
// search's preparation leaves it. The walk leaves its results in `search` (bestColumn,
// winColumn, plyBound[1]), `analyses` and `pliesEntered`.
struct WalkContext {
    SearchPosition& position;
    const SearchTables& tables;
    SearchState& search;
    AnalysisTable& analyses;
    std::uint8_t depth;
    // Every finished ply 3 is a step; the walk ends early once the search is to stop.
    ProgressSteps& progress;
    std::uint64_t pliesEntered = 0;
};

// A walk of the tree. Every walk enters the same plies in the same order and gives the same
// results; the game plays with FastWalk.
using TreeWalk = void (*)(WalkContext& walk);

// The tree on two bitboards, without playing a disc on the byte board.
void FastWalk(WalkContext& walk);

}  // namespace engine
