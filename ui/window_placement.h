#pragma once

class QWidget;

namespace ui {

// Moves a top-level window so that its frame stands in the middle of its screen.
void CentreOnScreen(QWidget& window);

}  // namespace ui
