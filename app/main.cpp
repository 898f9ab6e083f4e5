#include <QApplication>
#include <filesystem>
#include <system_error>

#include "ui/fonts.h"
#include "ui/hall_of_fame_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/qt_tick_clock.h"

// Start-up: the main window, then the help window, then the hall-of-fame window, all created
// before the event loop runs; only the main window is shown.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLOMIX_APP_ID));
    ui::RegisterFontSubstitutes();
    ui::QtTickClock clock;
    ui::MainWindow mainWindow(clock);
    ui::HelpWindow helpWindow(mainWindow);
    // Without a current directory "connect4.hof" stays a relative path.
    std::error_code noDirectory;
    ui::HallOfFameWindow hallOfFameWindow(mainWindow.Game(), mainWindow,
                                          std::filesystem::current_path(noDirectory));
    mainWindow.SetOtherWindows(&helpWindow, &hallOfFameWindow);
    mainWindow.show();
    return application.exec();
}
