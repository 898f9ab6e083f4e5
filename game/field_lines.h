#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// The text files that a player keeps (a saved game, the settings) are lines of fields, after a
// first line that names the format and its version:
//
//   NAME OF THE FORMAT 1
//   field value
//   # a remark
//
// A field's name runs to the line's first space, its value from after that space to the end of
// the line. Empty lines and lines that begin with '#' are passed over. Lines end with a line feed
// (a carriage return before it is allowed); the last one may lack it. Only printable ASCII and
// tabs are text.

// One field line; `number` counts the file's lines from 1.
struct FieldLine {
    int number = 0;
    std::string_view name;
    std::string_view value;
};

enum class FieldLinesFault : std::uint8_t {
    None,
    WrongFirstLine,  // the first line is not the one expected (or there is none)
    LineTooLong,     // a line longer than the limit
    NotText,         // a byte that is not text
    Refused,         // `take` refused a field
};

struct FieldLinesResult {
    FieldLinesFault fault = FieldLinesFault::None;
    int line = 0;  // the line of the fault; the number of lines when there is none
};

// Checks the first line of `text` and hands every field line to `take` in order, stopping at the
// first line that is no field, too long or not text, or that `take` refuses (returns false for).
FieldLinesResult ReadFieldLines(std::string_view text, std::string_view firstLine,
                                std::size_t lineLimit,
                                const std::function<bool(const FieldLine&)>& take);

}  // namespace game
