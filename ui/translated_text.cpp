/*
 * Tries the text literally first and, on a miss, once more with its first run of digits turned
 * into a placeholder.
 */
#include "ui/translated_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <string>

namespace ui {

QString TranslatedText(const char* context, std::string_view text) {
    const std::string source(text);
    const QString translation = QCoreApplication::translate(context, source.c_str());
    const QString given = QString::fromStdString(source);
    // translate() hands back its source text on a miss, so an equal result means nothing was
    // found.
    if (translation != given) return translation;

    static const QRegularExpression number(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = number.match(given);
    if (!match.hasMatch() || match.capturedLength() == given.size()) return given;
    // Only the first number is replaced: "5 van 10" gives "%1 van 10".
    const QString pattern =
        QString(given).replace(match.capturedStart(), match.capturedLength(), QStringLiteral("%1"));
    const QString translatedPattern =
        QCoreApplication::translate(context, pattern.toUtf8().constData());
    return translatedPattern == pattern ? given : translatedPattern.arg(match.captured());
}

}  // namespace ui
