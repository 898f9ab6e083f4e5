#include "ui/main_window/analysis_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/drawing/pictures.h"

namespace ui {

AnalysisButton::AnalysisButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setText(tr("analyse"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(30, 30));
    // Without an icon of its own the button would lay itself out as text only.
    setIcon(BulbPicture(BulbState::Up));
    // Reached by Tab and toggled by Space; a click leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
}

void AnalysisButton::paintEvent(QPaintEvent*) {
    BulbState state = BulbState::Up;
    if (!isEnabled()) {
        state = BulbState::Disabled;
    } else if (isDown()) {
        state = BulbState::Pressed;
    } else if (isChecked()) {
        state = BulbState::Down;
    }
    const QPixmap bulb = BulbPicture(state);
    QIcon icon;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        icon.addPixmap(bulb, mode, QIcon::Off);
        icon.addPixmap(bulb, mode, QIcon::On);
    }
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.icon = icon;
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

}  // namespace ui
