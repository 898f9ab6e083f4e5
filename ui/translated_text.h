#pragma once

#include <QString>
#include <string_view>

namespace ui {

// A text that the game logic or the hall of fame gives the window (marked there with
// KOLOMIX_TRANSLATABLE under `context`), in the player's language. A text that the game has
// filled with a number is found by its template, the number replaced by %1 ("computer zoekt 5
// zetten vooruit" by "computer zoekt %1 zetten vooruit"). A text without a translation, such as
// a number, is shown as given.
QString TranslatedText(const char* context, std::string_view text);

}  // namespace ui
