/*
 * Turns a failed open or save into one translated sentence that names the file. The reason for a
 * failed open takes two steps: ReasonText picks the untranslated source text for the fault, then
 * OpenFailureMessage looks up its translation and fits it into the sentence.
 */
#include "ui/kept/game_file_messages.h"

#include <QCoreApplication>

namespace ui {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below. A reason looked up under another
// context would not be found and would appear untranslated.
const char* const kContext = "saved_game";

const char* ReasonText(game::SavedGameFault fault) {
    using game::SavedGameFault;
    // There is no default case, so a compiler that checks enum switches can report a fault added
    // without a text.
    switch (fault) {
        case SavedGameFault::None:
            return "";
        case SavedGameFault::NoFile:
            return QT_TRANSLATE_NOOP("saved_game", "bestand bestaat niet");
        case SavedGameFault::NotRegularFile:
            return QT_TRANSLATE_NOOP("saved_game", "geen gewoon bestand");
        case SavedGameFault::Unreadable:
            return QT_TRANSLATE_NOOP("saved_game", "bestand niet te lezen");
        case SavedGameFault::TooBig:
            return QT_TRANSLATE_NOOP("saved_game", "bestand te groot");
        case SavedGameFault::NotText:
            return QT_TRANSLATE_NOOP("saved_game", "geen tekst");
        case SavedGameFault::WrongFirstLine:
            return QT_TRANSLATE_NOOP("saved_game", "geen KOLOMIX-partij");
        case SavedGameFault::LineTooLong:
            return QT_TRANSLATE_NOOP("saved_game", "regel te lang");
        case SavedGameFault::UnknownLine:
            return QT_TRANSLATE_NOOP("saved_game", "onbekende regel");
        case SavedGameFault::RepeatedField:
            return QT_TRANSLATE_NOOP("saved_game", "gegeven staat er twee keer");
        case SavedGameFault::MissingField:
            return QT_TRANSLATE_NOOP("saved_game", "gegeven ontbreekt");
        case SavedGameFault::BadValue:
            return QT_TRANSLATE_NOOP("saved_game", "ongeldige waarde");
        case SavedGameFault::NotAColumn:
            return QT_TRANSLATE_NOOP("saved_game", "zet is geen kolom 1-7");
        case SavedGameFault::FullColumn:
            return QT_TRANSLATE_NOOP("saved_game", "zet in een volle kolom");
        case SavedGameFault::MoveAfterEnd:
            return QT_TRANSLATE_NOOP("saved_game", "zet na het einde van het spel");
    }
    return "";
}

}  // namespace

QString OpenFailureMessage(const QString& path, game::SavedGameError error) {
    const QString reason = QCoreApplication::translate(kContext, ReasonText(error.fault));
    if (error.line == 0) {
        // Both texts go in with one arg call, so a path that itself contains "%2" is not mistaken
        // for the place of the reason.
        return QCoreApplication::translate("saved_game", "kan partij niet openen: %1: %2")
            .arg(path, reason);
    }
    return QCoreApplication::translate("saved_game", "kan partij niet openen: %1, regel %2: %3")
        .arg(path)
        .arg(error.line)
        .arg(reason);
}

QString SaveFailureMessage(const QString& path) {
    return QCoreApplication::translate("saved_game", "kan partij niet bewaren: %1").arg(path);
}

}  // namespace ui
