#include "ui/tform1.h"

namespace ui {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle("KOLOMIX 4.0N");
    setFixedSize(473, 412);
}

}  // namespace ui
