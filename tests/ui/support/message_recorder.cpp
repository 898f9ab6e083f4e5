#include "ui/support/message_recorder.h"

#include <utility>

namespace test {

MessageRecorder::MessageRecorder()
    : previous_(ui::ReplaceMessageBoxFunction(
          [this](QWidget* owner, const QString& title, const QString& text) {
              messages_.push_back({owner, title, text});
          })) {}

MessageRecorder::~MessageRecorder() {
    ui::ReplaceMessageBoxFunction(std::move(previous_));
}

QStringList MessageRecorder::Texts() const {
    QStringList texts;
    for (const Message& message : messages_)
        texts.append(message.text);
    return texts;
}

}  // namespace test
