#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What kolomix-engine is asked to do.
enum class EngineCommand {
    Search,   // search the request's position
    Batch,    // answer one request per input line
    Help,     // print the usage
    Version,  // print the version
};

// One request to kolomix-engine, as its words give it:
//   [--level N | --depth N] [--strategy S] [--ticks T] [--analysis] POSITION
//   --batch
//   --help | --version
struct EngineRequest {
    EngineCommand command = EngineCommand::Search;
    std::uint8_t depth = 5;  // level 2
    std::uint8_t strategy = 0;
    std::optional<std::uint32_t> ticks;  // none: the real tick count
    bool analysis = false;
    std::string position;
};

// Reads `words` (the arguments without the program's name, or one line of a batch) into
// `request`. Returns "" or what is wrong with them. `--batch` is accepted only alone and only
// when `batchAllowed`, as the command line's own options `--help` and `--version`, which win over
// every other word.
std::string ParseRequest(std::span<const std::string_view> words, bool batchAllowed,
                         EngineRequest& request);
