#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace command_line {

// `what` followed by `text` in single quotes: how an error names the word it is about, as
// text::Printable quotes input.
std::string Quoted(std::string_view what, std::string_view text);

// Reads the words of a command line (without the program's name) or of an input line, one at a
// time: options, the values that follow them, and the plain words between. The first error is
// kept, and ends the reading.
class ArgumentReader {
  public:
    explicit ArgumentReader(std::span<const std::string_view> words) : words_(words) {}

    // Whether a word is left to read and no error has ended the reading.
    bool More() const { return next_ < words_.size() && error_.empty(); }
    // The next word. Only where More().
    std::string_view Next() { return option_ = words_[next_++]; }

    // The word after the option just read, as its value; none where the option is the last
    // word ("a value is missing after '--depth'").
    std::optional<std::string_view> Value();
    // The value after the option just read, as a whole decimal number within [low, high]; none
    // where it is missing or another word ("--depth takes 1 to 17, not 'deep'").
    std::optional<std::uint64_t> Integer(std::uint64_t low, std::uint64_t high);

    // Ends the reading with `message`, unless an error came first.
    void Fail(std::string message);
    // "" or the first error.
    const std::string& Error() const { return error_; }

  private:
    std::span<const std::string_view> words_;
    std::size_t next_ = 0;
    std::string_view option_;  // the word read last
    std::string error_;
};

}  // namespace command_line
