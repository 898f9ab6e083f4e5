#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "app/kolomix/command_line.h"
#include "halloffame/hof_location.h"
#include "statistics/statistics_file.h"
#include "ui/drawing/fonts.h"
#include "ui/hall_of_fame_window/hall_of_fame_window.h"
#include "ui/help_window/help_window.h"
#include "ui/kept/kept_folder.h"
#include "ui/language.h"
#include "ui/main_window/main_window.h"
#include "ui/qt_tick_clock.h"
#include "ui/statistics_window/statistics_window.h"

namespace {

constexpr int kBadCommandLine = 2;

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

// Start-up: the command line, read before any window exists; then the main window, the help
// window, the hall-of-fame window and the statistics window, all created before the event loop
// runs; only the main window is shown.
int main(int argc, char* argv[]) {
    const CommandLine commandLine = ReadCommandLine(Arguments(argc, argv));
    switch (commandLine.action) {
        case CommandLine::Action::PrintHelp:
        case CommandLine::Action::PrintVersion:
            std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::Refuse:
            std::fputs(commandLine.text.toLocal8Bit().constData(), stderr);
            return kBadCommandLine;
        case CommandLine::Action::Play:
            break;
    }
    // Fixed before anything can change the working directory.
    const halloffame::HofLocation hofLocation =
        halloffame::FindHofLocation(commandLine.hallOfFameFile);
    statistics::StatisticsFile statistics(statistics::FindStatisticsLocation());

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLOMIX_APP_ID));
    ui::RegisterFontSubstitutes();
    const ui::Language language =
        commandLine.language.value_or(ui::LanguageOfDesktop(QLocale::system().uiLanguages()));
    ui::InstallTranslations(application, language);
    ui::QtTickClock clock;
    ui::MainWindow mainWindow(clock);
    ui::HelpWindow helpWindow(mainWindow, language);
    ui::HallOfFameWindow hallOfFameWindow(mainWindow.Game(), mainWindow, hofLocation);
    mainWindow.SetOtherWindows(&helpWindow, &hallOfFameWindow);
    ui::StatisticsWindow statisticsWindow(statistics, mainWindow);
    mainWindow.SetStatisticsWindow(&statisticsWindow);
    // Made before the main window, the statistics outlive the game that tells them its games.
    mainWindow.Game().SetRecorder(&statistics);
    if (const auto keptFolder = ui::KeptFolder()) mainWindow.KeepBetweenRuns(*keptFolder);
    if (commandLine.gameFile.isEmpty()) mainWindow.TakeUpKeptGame();
    // Chosen for this run over what was remembered, unless a kept game is on the board.
    if (commandLine.twoPlayers) mainWindow.ChooseTwoPlayersForTheRun();
    mainWindow.show();
    // A game named on the command line is opened once the window stands, so that a message
    // about it has the window to stand on; the kept game comes back only where it cannot be.
    if (!commandLine.gameFile.isEmpty()) {
        QMetaObject::invokeMethod(
            &mainWindow, [&] { mainWindow.OpenAtStart(commandLine.gameFile); },
            Qt::QueuedConnection);
    }
    return application.exec();
}
