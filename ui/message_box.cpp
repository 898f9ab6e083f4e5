#include "ui/message_box.h"

#include <QMessageBox>
#include <QWidget>
#include <utility>

namespace ui {

namespace {

void RunMessageBox(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

MessageBoxFunction& CurrentFunction() {
    static MessageBoxFunction function = RunMessageBox;
    return function;
}

}  // namespace

void ShowMessageBox(QWidget* owner, const QString& text) {
    const QString title = owner != nullptr ? owner->window()->windowTitle() : QString();
    CurrentFunction()(owner, title, text);
}

MessageBoxFunction ReplaceMessageBoxFunction(MessageBoxFunction function) {
    if (!function) function = RunMessageBox;
    return std::exchange(CurrentFunction(), std::move(function));
}

}  // namespace ui
