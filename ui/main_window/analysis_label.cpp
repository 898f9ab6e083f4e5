#include "ui/main_window/analysis_label.h"

#include "ui/label_look.h"

namespace ui {

AnalysisLabel::AnalysisLabel(QWidget* owner) : QLabel(owner) {
    MakeSunkenLabel(*this, QColor(224, 224, 224));
    setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    setFixedSize(36, 18);
    // The labels overlap the board's frame: a click on one must not reach the board.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
}

}  // namespace ui
