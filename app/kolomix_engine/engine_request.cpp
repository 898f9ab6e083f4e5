#include "app/kolomix_engine/engine_request.h"

#include <algorithm>
#include <cstdint>

#include "app/command_line/argument_reader.h"

using command_line::Quoted;

std::vector<std::string_view> LineWords(std::string_view line) {
    std::vector<std::string_view> words;
    constexpr std::string_view kBlanks = " \t\r\n";
    for (std::size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::string ParseRequest(std::span<const std::string_view> words, bool batchAllowed,
                         EngineRequest& request) {
    request = EngineRequest{};
    bool level = false;
    bool depth = false;
    bool position = false;
    // The command line's own --help and --version are answered before its words come here.
    for (const std::string_view word : words) {
        if (word == "--help" || word == "--version")
            return Quoted("cannot be given inside a batch:", word);
    }
    command_line::ArgumentReader reader(words);
    while (reader.More()) {
        const std::string_view word = reader.Next();
        if (word == "--batch") {
            if (!batchAllowed) return "--batch cannot be given inside a batch";
            if (words.size() != 1) return "--batch takes no other arguments";
            request.command = EngineCommand::Batch;
            return {};
        }
        if (word == "--analysis") {
            request.search.analysis = true;
        } else if (word == "--level") {
            if (const auto value = reader.Integer(1, engine::kPerfectLevel)) {
                request.search.perfect = *value == engine::kPerfectLevel;
                if (!request.search.perfect)
                    request.search.depth = static_cast<std::uint8_t>(2 * *value + 1);
                level = true;
            }
        } else if (word == "--depth") {
            if (const auto value = reader.Integer(1, 17)) {
                request.search.depth = static_cast<std::uint8_t>(*value);
                depth = true;
            }
        } else if (word == "--strategy") {
            if (const auto value = reader.Integer(0, 7))
                request.search.strategy = static_cast<std::uint8_t>(*value);
        } else if (word == "--ticks") {
            if (const auto value = reader.Integer(0, UINT32_MAX)) {
                request.search.ticks = static_cast<std::uint32_t>(*value);
                request.realTicks = false;
            }
        } else if (word.starts_with("--")) {
            reader.Fail(Quoted("unknown option", word));
        } else if (position) {
            reader.Fail(Quoted("more than one POSITION:", word));
        } else {
            request.search.position = std::string(word);
            position = true;
        }
        if (level && depth) reader.Fail("--level and --depth exclude each other");
    }
    if (!reader.Error().empty()) return reader.Error();
    if (!position) return "missing POSITION (seven columns joined by '/', e.g. XO/O/////)";
    return {};
}
