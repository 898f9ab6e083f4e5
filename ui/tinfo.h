#pragma once

#include <QLabel>

namespace ui {

// An analysis label above a column of the board: a small sunken static text with the main
// window's font, hidden until the analysis is switched on.
class TInfo : public QLabel {
    Q_OBJECT

  public:
    explicit TInfo(QWidget* owner);
};

}  // namespace ui
