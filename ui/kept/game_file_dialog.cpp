/*
 * Asks the player for a saved game's file through a function that can be swapped. ChooseGameFile
 * calls whatever CurrentFunction holds, which is RunFileDialog until ReplaceGameFileDialogFunction
 * puts another in its place. RunFileDialog blocks until the player has chosen or cancelled, and
 * gives the keyboard back to the owner in both cases.
 */
#include "ui/kept/game_file_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <utility>

#include "ui/window_placement.h"

namespace ui {

namespace {

QString RunFileDialog(QWidget* owner, GameFileDialog kind, const QString& suggested) {
    QFileDialog dialog(owner);
    const bool save = kind == GameFileDialog::Save;
    dialog.setWindowTitle(save ? QCoreApplication::translate("saved_game", "partij bewaren")
                               : QCoreApplication::translate("saved_game", "partij openen"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QCoreApplication::translate("saved_game", "KOLOMIX-partijen (*.kolomix)"),
         QCoreApplication::translate("saved_game", "alle bestanden (*)")});
    // A name typed without its ending gets it; an existing file is replaced only once the player
    // has confirmed it in the dialog.
    if (save) dialog.setDefaultSuffix(QStringLiteral("kolomix"));
    if (!suggested.isEmpty()) dialog.selectFile(suggested);
    // An accepted dialog with nothing selected counts as cancelled, so first() below never meets
    // an empty list.
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    ReturnKeyboardTo(owner);
    return chosen ? dialog.selectedFiles().first() : QString();
}

// Returned by reference: the replacing function writes the same object that ChooseGameFile reads.
GameFileDialogFunction& CurrentFunction() {
    static GameFileDialogFunction function = RunFileDialog;
    return function;
}

}  // namespace

QString ChooseGameFile(QWidget* owner, GameFileDialog kind, const QString& suggested) {
    return CurrentFunction()(owner, kind, suggested);
}

// The caller can hand the returned function back later to undo the replacement.
GameFileDialogFunction ReplaceGameFileDialogFunction(GameFileDialogFunction function) {
    if (!function) function = RunFileDialog;
    return std::exchange(CurrentFunction(), std::move(function));
}

}  // namespace ui
