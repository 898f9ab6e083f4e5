#include <QApplication>
#include <filesystem>
#include <system_error>

#include "ui/fonts.h"
#include "ui/qt_tick_clock.h"
#include "ui/taboutform.h"
#include "ui/tform1.h"
#include "ui/tform4.h"

// Start-up: the main window, then the help window, then the hall-of-fame window, all created
// before the event loop runs; only the main window is shown.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLOMIX_APP_ID));
    ui::RegisterFontSubstitutes();
    ui::QtTickClock clock;
    ui::TForm1 form(clock);
    ui::Taboutform aboutform(form);
    // Without a current directory "connect4.hof" stays a relative path.
    std::error_code noDirectory;
    ui::TForm4 form4(form.Game(), form, std::filesystem::current_path(noDirectory));
    form.SetOtherWindows(&aboutform, &form4);
    form.show();
    return application.exec();
}
