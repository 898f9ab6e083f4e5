#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "ui/language.h"

// What the game's command line asks for:
//   kolomix [--hall-of-fame FILE] [--language nl|en] [--two-players] [GAME]
//   kolomix --help | --version
struct CommandLine {
    enum class Action {
        Play,          // start the game
        PrintHelp,     // print `text` to standard output and exit 0
        PrintVersion,  // the same
        Refuse,        // print `text`, the fault and the usage, to standard error and exit 2
    };
    Action action = Action::Play;
    QString text;
    std::optional<std::filesystem::path> hallOfFameFile;
    std::optional<ui::Language> language;  // none: the desktop's
    QString gameFile;                      // a saved game to open at start; empty: none
    bool twoPlayers = false;               // two players at one board chosen from the start
};

// Reads the arguments, the program's name first. Needs no application object, so that --help
// and --version work without a display.
CommandLine ReadCommandLine(const QStringList& arguments);
