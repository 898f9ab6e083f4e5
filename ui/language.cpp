/*
 * Picks the game's language from the desktop's list or from a code, and installs the single
 * translator that the choice needs: Qt's own texts for Dutch, the game's texts for English.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

namespace {

// Loads translation `file` from `directory` and installs it for the application's lifetime;
// a missing file leaves Qt's source texts.
void InstallTranslation(QCoreApplication& application, const QString& file,
                        const QString& directory) {
    // The application is the parent because installTranslator takes no ownership; after a failed
    // load the translator is deleted at once.
    auto* translator = new QTranslator(&application);
    if (translator->load(file, directory)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

Language LanguageOfDesktop(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty()) return Language::Dutch;
    // Later entries are not looked at: "en-US" followed by "nl-NL" gives English.
    const QString& preferred = uiLanguages.first();
    if (preferred == QLatin1String("C") || preferred == QLatin1String("POSIX")) {
        return Language::Dutch;
    }
    // Either separator may follow the language, so both are cut: "nl-BE" and "nl_NL" each give
    // "nl".
    const QString code = preferred.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return code.compare(QLatin1String("nl"), Qt::CaseInsensitive) == 0 ? Language::Dutch
                                                                       : Language::English;
}

std::optional<Language> LanguageOfCode(const QString& code) {
    if (code == QLatin1String("nl")) return Language::Dutch;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

void InstallTranslations(QCoreApplication& application, Language language) {
    // Qt's texts are English already; the game's are Dutch already.
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == Language::Dutch) {
        InstallTranslation(application, QStringLiteral("qtbase_nl"), qtTranslations);
    } else {
        InstallTranslation(application, QStringLiteral("kolomix_en"), QStringLiteral(":/i18n"));
    }
}

}  // namespace ui
