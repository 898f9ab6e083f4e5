#include "app/command_line/json_writer.h"

#include <cstdio>

#include "text/printable.h"

namespace command_line {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const char ch = text[at];
        const std::size_t length = text::Utf8Length(text.substr(at));
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (length == 0) {
            // A byte that starts no character: the replacement character, so that the output
            // stays UTF-8.
            out += "\\ufffd";
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
            out += escaped;
        } else {
            out += text.substr(at, length);
            at += length;
            continue;
        }
        ++at;
    }
    out += '"';
    return out;
}

// Built by appending throughout: GCC 12 warns falsely about "literal" + std::string.

std::string JsonArray::Text() const {
    std::string out = "[";
    out += elements_;
    out += ']';
    return out;
}

JsonArray& JsonArray::Object(const JsonObject& object) {
    return Append(object.Text());
}

JsonArray& JsonArray::Append(std::string_view json) {
    if (!elements_.empty()) elements_ += ',';
    elements_ += json;
    return *this;
}

std::string JsonObject::Text() const {
    std::string out = "{";
    out += fields_;
    out += '}';
    return out;
}

JsonObject& JsonObject::Add(std::string_view name, std::string_view json) {
    if (!fields_.empty()) fields_ += ',';
    fields_ += '"';
    fields_ += name;
    fields_ += "\":";
    fields_ += json;
    return *this;
}

}  // namespace command_line
