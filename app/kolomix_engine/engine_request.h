#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/standalone_engine.h"

// What kolomix-engine is asked to do.
enum class EngineCommand {
    Search,  // search the request's position
    Batch,   // answer one request per input line
};

// One request to kolomix-engine, as its words give it:
//   [--level N | --depth N] [--strategy S] [--ticks T] [--analysis] POSITION
//   --batch
struct EngineRequest {
    EngineCommand command = EngineCommand::Search;
    engine::SearchRequest search;
    bool realTicks = true;  // no --ticks: the search reads the real tick count, not search.ticks
};

// The words of one line of a batch: what blanks (spaces, tabs, carriage returns) part.
std::vector<std::string_view> LineWords(std::string_view line);

// Reads `words` (the arguments without the program's name, or one line of a batch) into
// `request`. Returns "" or what is wrong with them. `--batch` is accepted only alone and only
// when `batchAllowed`; `--help` and `--version`, which the command line answers before it asks
// for a request, never.
std::string ParseRequest(std::span<const std::string_view> words, bool batchAllowed,
                         EngineRequest& request);
