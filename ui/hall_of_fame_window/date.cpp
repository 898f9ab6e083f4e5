#include "ui/hall_of_fame_window/date.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace ui {

namespace {

// 1 January 0001 and 31 December 9999 as days since 30 December 1899.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;

}  // namespace

QString ShortDateFormat() {
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    return format.isEmpty() ? QStringLiteral("M/d/yy") : format;
}

QString HofDateText(double date, const QString& format) {
    if (!std::isfinite(date)) return {};
    const double day = std::trunc(date);
    if (day < kFirstDay || day > kLastDay) return {};
    const QDate calendarDate = QDate(1899, 12, 30).addDays(static_cast<qint64>(day));
    return QLocale::system().toString(calendarDate, format);
}

}  // namespace ui
