#pragma once

#include <span>
#include <string_view>

namespace ui {

// The help text as the program stores it: one item per line of the help text, each help
// character kept as a pair of stored characters (help_code.h). The build generates the items
// from ui/help_window/help.txt with scramble_help (ui/help_window/scramble_help.cpp).
std::span<const std::string_view> ScrambledHelpItems();
// The same for the English help text, ui/help/help_en.txt.
std::span<const std::string_view> ScrambledEnglishHelpItems();

}  // namespace ui
