#include <QApplication>

#include "ui/fonts.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::RegisterFontSubstitutes();
    ui::TForm1 form;
    form.show();
    return application.exec();
}
