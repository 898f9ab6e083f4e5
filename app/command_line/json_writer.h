#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace command_line {

// A JSON integer: any integer type but bool, which is a JSON boolean.
template <typename T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool>;

// "text" with '"', '\' and the control characters escaped, each byte that starts no well-formed
// UTF-8 character as \ufffd, the replacement character, and the rest as it is: valid UTF-8,
// whatever `text` holds.
std::string JsonString(std::string_view text);

class JsonObject;

// A JSON array, written as its values are appended: "[" values joined by "," "]", no blanks.
class JsonArray {
  public:
    JsonArray& Integer(JsonInteger auto value) { return Append(std::to_string(value)); }
    JsonArray& String(std::string_view text) { return Append(JsonString(text)); }
    JsonArray& Null() { return Append("null"); }
    JsonArray& Object(const JsonObject& object);

    std::string Text() const;

  private:
    JsonArray& Append(std::string_view json);

    std::string elements_;
};

// A JSON object, written as its fields are added, in that order: {"name":value,...}, no blanks,
// on one line. The names are the program's own and are written as they are.
class JsonObject {
  public:
    JsonObject& Integer(std::string_view name, JsonInteger auto value) {
        return Add(name, std::to_string(value));
    }
    JsonObject& String(std::string_view name, std::string_view text) {
        return Add(name, JsonString(text));
    }
    JsonObject& Boolean(std::string_view name, bool value) {
        return Add(name, value ? "true" : "false");
    }
    JsonObject& Null(std::string_view name) { return Add(name, "null"); }
    JsonObject& Array(std::string_view name, const JsonArray& array) {
        return Add(name, array.Text());
    }

    std::string Text() const;

  private:
    JsonObject& Add(std::string_view name, std::string_view json);

    std::string fields_;
};

}  // namespace command_line
