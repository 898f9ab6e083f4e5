#pragma once

#include <QString>

namespace ui {

// The user's short date format, "M/d/yy" where the locale gives none.
QString ShortDateFormat();

// A hall-of-fame date (days since 30 December 1899, the time of day ignored) written in `format`.
// Empty when the date is not finite or its whole part lies outside the years 1 to 9999: a
// verified record can still carry any date, and such a double must never become an integer.
QString HofDateText(double date, const QString& format);

}  // namespace ui
