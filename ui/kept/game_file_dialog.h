#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

enum class GameFileDialog : std::uint8_t {
    Open,  // choose a saved game to open
    Save,  // choose where to save the game; a file that is there is replaced only when the
           // player confirms it
};

// Asks for a saved game's file in a modal file dialog, starting from `suggested`. Returns the
// path chosen, or an empty string when the dialog was cancelled.
QString ChooseGameFile(QWidget* owner, GameFileDialog kind, const QString& suggested);

// What ChooseGameFile runs: by default a QFileDialog. Tests put a chooser of their own in its
// place so that none of them waits in a dialog.
using GameFileDialogFunction =
    std::function<QString(QWidget* owner, GameFileDialog kind, const QString& suggested)>;
// Makes `function` the one ChooseGameFile runs and returns the one it replaces. An empty
// function restores the QFileDialog.
GameFileDialogFunction ReplaceGameFileDialogFunction(GameFileDialogFunction function);

}  // namespace ui
