/*
 * Checks text by encoding it to Windows-1252 and back.
 */
#include "ui/windows1252_validator.h"

#include <string>

#include "halloffame/windows1252.h"

namespace ui {

QValidator::State Windows1252Validator::validate(QString& input, int&) const {
    const std::u32string text = input.toStdU32String();
    const bool stored = halloffame::DecodeWindows1252(halloffame::EncodeWindows1252(text)) == text;
    // Intermediate is never returned, so a line edit refuses the change at once.
    return stored ? Acceptable : Invalid;
}

}  // namespace ui
