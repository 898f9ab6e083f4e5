#pragma once

#include <array>
#include <charconv>
#include <string_view>

namespace game {

// A small number written in decimal into a buffer of its own, so that showing a move number or
// a level allocates nothing.
class DecimalText {
  public:
    explicit DecimalText(int value) {
        size_ = static_cast<std::size_t>(
            std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(), value).ptr -
            buffer_.data());
    }
    std::string_view View() const { return {buffer_.data(), size_}; }

  private:
    std::array<char, 12> buffer_{};  // room for any int, sign included
    std::size_t size_ = 0;
};

}  // namespace game
