/*
 * Turns the opening book's error into the hint's tooltip, translated in the main window's own
 * context.
 */
#include "ui/main_window/hint_reason.h"

#include <QCoreApplication>

namespace ui {

QString HintUnavailableReason(const game::Game& game) {
    if (game.OpeningBookError().empty()) return {};
    return QCoreApplication::translate("ui::MainWindow", "tip niet beschikbaar: %1")
        .arg(QString::fromStdString(game.OpeningBookError()));
}

}  // namespace ui
