#include "ui/message_box.h"

#include <QMessageBox>
#include <QWidget>
#include <utility>

#include "ui/window_placement.h"

namespace ui {

namespace {

void RunMessageBox(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.exec();
    ReturnKeyboardTo(owner);
}

bool RunConfirmBox(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    const bool confirmed = box.exec() == QMessageBox::Yes;
    ReturnKeyboardTo(owner);
    return confirmed;
}

ConfirmFunction& CurrentConfirmFunction() {
    static ConfirmFunction function = RunConfirmBox;
    return function;
}

QString TitleFor(QWidget* owner) {
    return owner != nullptr ? owner->window()->windowTitle() : QString();
}

MessageBoxFunction& CurrentFunction() {
    static MessageBoxFunction function = RunMessageBox;
    return function;
}

}  // namespace

void ShowMessageBox(QWidget* owner, const QString& text) {
    CurrentFunction()(owner, TitleFor(owner), text);
}

bool AskToConfirm(QWidget* owner, const QString& text) {
    return CurrentConfirmFunction()(owner, TitleFor(owner), text);
}

ConfirmFunction ReplaceConfirmFunction(ConfirmFunction function) {
    if (!function) function = RunConfirmBox;
    return std::exchange(CurrentConfirmFunction(), std::move(function));
}

MessageBoxFunction ReplaceMessageBoxFunction(MessageBoxFunction function) {
    if (!function) function = RunMessageBox;
    return std::exchange(CurrentFunction(), std::move(function));
}

}  // namespace ui
