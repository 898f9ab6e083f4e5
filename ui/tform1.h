#pragma once

#include <QWidget>

namespace ui {

// The main window: the board, the settings and the game's controls.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
};

}  // namespace ui
