#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// Shows `text` in a modal message box with an OK button, titled with the caption of `owner`'s
// window, and returns when the box is closed. Every message of the program goes through here.
void ShowMessageBox(QWidget* owner, const QString& text);

// What ShowMessageBox runs: by default a QMessageBox in its own event loop. Tests put a recorder
// in its place so that none of them waits in a dialog.
using MessageBoxFunction =
    std::function<void(QWidget* owner, const QString& title, const QString& text)>;
// Makes `function` the one ShowMessageBox runs and returns the one it replaces. An empty
// function restores the QMessageBox.
MessageBoxFunction ReplaceMessageBoxFunction(MessageBoxFunction function);

// Asks `text` in a modal message box with Yes and No, titled as ShowMessageBox titles it, and
// returns whether Yes was chosen.
bool AskToConfirm(QWidget* owner, const QString& text);

// What AskToConfirm runs: by default a QMessageBox in its own event loop, No the default button.
// Tests put an answer in its place.
using ConfirmFunction =
    std::function<bool(QWidget* owner, const QString& title, const QString& text)>;
// Makes `function` the one AskToConfirm runs and returns the one it replaces. An empty function
// restores the QMessageBox.
ConfirmFunction ReplaceConfirmFunction(ConfirmFunction function);

}  // namespace ui
