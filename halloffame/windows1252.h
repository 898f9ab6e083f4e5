#pragma once

#include <string>
#include <string_view>

namespace halloffame {

// Names are stored as Windows-1252 bytes. A character that the code page lacks becomes '?'.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number, both ways, so that every byte reads back as it was.
std::string EncodeWindows1252(std::u32string_view text);
std::u32string DecodeWindows1252(std::string_view bytes);

}  // namespace halloffame
