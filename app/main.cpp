#include <QApplication>

#include "ui/fonts.h"
#include "ui/qt_tick_clock.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::RegisterFontSubstitutes();
    ui::QtTickClock clock;
    ui::TForm1 form(clock);
    form.show();
    return application.exec();
}
