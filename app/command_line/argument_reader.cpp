#include "app/command_line/argument_reader.h"

#include <charconv>

#include "text/printable.h"

namespace command_line {

std::string Quoted(std::string_view what, std::string_view text) {
    // Built by appending: GCC 12 warns falsely about "literal" + std::string.
    std::string message(what);
    message += " '";
    message += text::Printable(text);
    message += "'";
    return message;
}

std::optional<std::string_view> ArgumentReader::Value() {
    if (next_ == words_.size()) {
        Fail(Quoted("a value is missing after", option_));
        return std::nullopt;
    }
    return words_[next_++];
}

std::optional<std::uint64_t> ArgumentReader::Integer(std::uint64_t low, std::uint64_t high) {
    const std::string_view option = option_;
    const std::optional<std::string_view> text = Value();
    if (!text) return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, failure] = std::from_chars(text->data(), end, value);
    if (text->empty() || failure != std::errc() || stop != end || value < low || value > high) {
        std::string range(option);
        range += " takes ";
        range += std::to_string(low);
        range += " to ";
        range += std::to_string(high);
        range += ", not";
        Fail(Quoted(range, *text));
        return std::nullopt;
    }
    return value;
}

void ArgumentReader::Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
}

}  // namespace command_line
