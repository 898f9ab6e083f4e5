#include "app/kolomix/command_line.h"

#include <QCommandLineParser>

namespace {

const char* const kUsage =
    "Usage: kolomix [--hall-of-fame FILE] [--language nl|en] [--two-players] [GAME]\n"
    "       kolomix --help | --version\n"
    "Four in a row against the computer or for two players at one board.\n"
    "GAME is a game saved with Ctrl+S, opened on the board at start.\n"
    "\n"
    "Options:\n"
    "  --hall-of-fame FILE  keep the hall of fame in FILE\n"
    "  --language nl|en     play in Dutch or English, whatever the desktop's language\n"
    "  --two-players        start with two players at one board chosen\n"
    "  -h, --help           print this help and exit\n"
    "  --version            print the version and exit\n"
    "\n"
    "Without --hall-of-fame the hall of fame is ./connect4.hof when the directory the game\n"
    "starts in holds one, otherwise $XDG_DATA_HOME/kolomix/connect4.hof\n"
    "(~/.local/share/kolomix/connect4.hof when XDG_DATA_HOME is not set).\n"
    "Without --language the game speaks Dutch on a Dutch desktop and where no language is set\n"
    "(the C locale), English on any other.\n"
    "The settings and a game left unfinished are kept in $XDG_CONFIG_HOME/kolomix/\n"
    "(~/.config/kolomix/ when XDG_CONFIG_HOME is not set): settings.conf and\n"
    "kept-game.kolomix.\n";

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    const QCommandLineOption hallOfFame("hall-of-fame", QString(), "FILE");
    const QCommandLineOption language("language", QString(), "LANGUAGE");
    const QCommandLineOption twoPlayers("two-players");
    parser.addOptions({help, version, hallOfFame, language, twoPlayers});

    CommandLine commandLine;
    QString fault;
    if (!parser.parse(arguments)) {
        fault = parser.errorText();
    } else if (parser.positionalArguments().size() > 1) {
        fault = QString("Unexpected argument '%1'.").arg(parser.positionalArguments().at(1));
    } else if (parser.isSet(language)) {
        commandLine.language = ui::LanguageOfCode(parser.value(language));
        if (!commandLine.language)
            fault = QString("Unknown language '%1'.").arg(parser.value(language));
    }
    if (!fault.isEmpty()) {
        commandLine.action = CommandLine::Action::Refuse;
        commandLine.text = "kolomix: " + fault + '\n' + kUsage;
    } else if (parser.isSet(help)) {
        commandLine.action = CommandLine::Action::PrintHelp;
        commandLine.text = kUsage;
    } else if (parser.isSet(version)) {
        commandLine.action = CommandLine::Action::PrintVersion;
        commandLine.text = QStringLiteral("kolomix " KOLOMIX_VERSION "\n");
    } else {
        if (parser.isSet(hallOfFame))
            commandLine.hallOfFameFile = parser.value(hallOfFame).toStdString();
        if (!parser.positionalArguments().isEmpty())
            commandLine.gameFile = parser.positionalArguments().first();
    }
    commandLine.twoPlayers = parser.isSet(twoPlayers);
    return commandLine;
}
