#pragma once

#include <QLabel>

namespace ui {

// An analysis label above a column of the board: a small sunken label with the main
// window's font, hidden until the analysis is switched on.
class AnalysisLabel : public QLabel {
    Q_OBJECT

  public:
    explicit AnalysisLabel(QWidget* owner);
};

}  // namespace ui
