#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One request to kolomix-engine, as its words give it:
//   [--level N | --depth N] [--strategy S] [--ticks T] [--analysis] POSITION
//   --batch
struct EngineRequest {
    bool batch = false;
    std::uint8_t depth = 5;  // level 2
    std::uint8_t strategy = 0;
    std::optional<std::uint32_t> ticks;  // none: the real tick count
    bool analysis = false;
    std::string position;
};

// Reads `words` (the arguments without the program's name, or one line of a batch) into
// `request`. Returns "" or what is wrong with them. `--batch` is accepted only alone and only
// when `batchAllowed`.
std::string ParseRequest(std::span<const std::string_view> words, bool batchAllowed,
                         EngineRequest& request);
