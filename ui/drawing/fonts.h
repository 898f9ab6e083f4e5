#pragma once

namespace ui {

// Maps the Windows faces the windows ask for onto free faces with the same metrics or look.
// Call once in main(), before any widget exists.
void RegisterFontSubstitutes();

}  // namespace ui
