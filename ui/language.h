#pragma once

#include <QStringList>
#include <optional>

class QCoreApplication;

namespace ui {

// The languages the game speaks. Its texts are written in Dutch; English is a translation.
enum class Language { Dutch, English };

// The language for the desktop's preferred languages, most preferred first, as
// QLocale::system().uiLanguages() gives them: Dutch for Dutch, and where no language is chosen
// (the C or POSIX locale), so that a bare system shows the game as it was made; English for
// any other language.
Language LanguageOfDesktop(const QStringList& uiLanguages);

// The language named by its code on the command line, "nl" or "en"; none for another code.
std::optional<Language> LanguageOfCode(const QString& code);

// Makes `application` speak `language`: installs the game's translation (from the program's
// resources) and Qt's own, where the system has it, for the texts of Qt's dialogs and menus.
void InstallTranslations(QCoreApplication& application, Language language);

}  // namespace ui
