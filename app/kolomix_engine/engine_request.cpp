#include "app/kolomix_engine/engine_request.h"

#include <charconv>
#include <optional>

namespace {

// A whole decimal number within [low, high], or none.
std::optional<std::uint32_t> NumberIn(std::string_view text, std::uint32_t low,
                                      std::uint32_t high) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// `what` followed by `text` in quotes. Built by appending: GCC 12 warns falsely about
// "literal" + std::string.
std::string Quoting(std::string_view what, std::string_view text) {
    std::string message(what);
    message += " '";
    message += text;
    message += "'";
    return message;
}

}  // namespace

std::string ParseRequest(std::span<const std::string_view> words, bool batchAllowed,
                         EngineRequest& request) {
    request = EngineRequest{};
    bool level = false;
    bool depth = false;
    bool position = false;
    for (const std::string_view word : words) {
        if (word != "--help" && word != "--version") continue;
        if (!batchAllowed) return Quoting("cannot be given inside a batch:", word);
        request.command = word == "--help" ? EngineCommand::Help : EngineCommand::Version;
        return {};
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--batch") {
            if (!batchAllowed) return "--batch cannot be given inside a batch";
            if (words.size() != 1) return "--batch takes no other arguments";
            request.command = EngineCommand::Batch;
            return {};
        }
        if (word == "--analysis") {
            request.search.analysis = true;
            continue;
        }
        if (word == "--level" || word == "--depth" || word == "--strategy" || word == "--ticks") {
            if (i + 1 == words.size()) return Quoting("a value is missing after", word);
            const std::string_view text = words[++i];
            if (word == "--level") {
                const auto value = NumberIn(text, 1, engine::kPerfectLevel);
                if (!value) return Quoting("--level takes 1 to 9, not", text);
                request.search.perfect = *value == engine::kPerfectLevel;
                if (!request.search.perfect)
                    request.search.depth = static_cast<std::uint8_t>(2 * *value + 1);
                level = true;
            } else if (word == "--depth") {
                const auto value = NumberIn(text, 1, 17);
                if (!value) return Quoting("--depth takes 1 to 17, not", text);
                request.search.depth = static_cast<std::uint8_t>(*value);
                depth = true;
            } else if (word == "--strategy") {
                const auto value = NumberIn(text, 0, 7);
                if (!value) return Quoting("--strategy takes 0 to 7, not", text);
                request.search.strategy = static_cast<std::uint8_t>(*value);
            } else {
                const auto value = NumberIn(text, 0, UINT32_MAX);
                if (!value) return Quoting("--ticks takes 0 to 4294967295, not", text);
                request.search.ticks = *value;
                request.realTicks = false;
            }
            if (level && depth) return "--level and --depth exclude each other";
            continue;
        }
        if (word.starts_with("--")) return Quoting("unknown option", word);
        if (position) return Quoting("more than one POSITION:", word);
        request.search.position = std::string(word);
        position = true;
    }
    if (!position) return "missing POSITION (seven columns joined by '/', e.g. XO/O/////)";
    return {};
}
