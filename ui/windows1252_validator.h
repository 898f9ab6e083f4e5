#pragma once

#include <QValidator>

namespace ui {

// Accepts only text that Windows-1252 holds. The hall of fame stores names in that code page, so
// a character it lacks (a Greek letter, an emoji) is refused as it is typed, and the name shown
// is the name stored.
class Windows1252Validator : public QValidator {
    Q_OBJECT

  public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

}  // namespace ui
