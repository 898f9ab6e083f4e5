#pragma once

#include <QToolButton>

namespace ui {

// The analysis toggle: a button that stays down until clicked again, with a light bulb that
// is unlit when up, lit when down, and drawn in outline while pressed or disabled. Tab reaches
// it and Space toggles it.
class AnalysisButton : public QToolButton {
    Q_OBJECT

  public:
    explicit AnalysisButton(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
