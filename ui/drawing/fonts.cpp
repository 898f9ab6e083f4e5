#include "ui/drawing/fonts.h"

#include <QFont>

namespace ui {

void RegisterFontSubstitutes() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    // DejaVu Sans is about 12 % wider and would overflow the fixed-size controls.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
}

}  // namespace ui
