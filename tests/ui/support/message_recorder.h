#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "ui/message_box.h"

namespace test {

// Stands in for the program's message boxes while it lives: each message is recorded instead of
// shown, so no test waits in a dialog. The destructor puts the previous function back.
class MessageRecorder {
  public:
    struct Message {
        QWidget* owner;
        QString title;
        QString text;
    };

    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<Message>& Messages() const { return messages_; }
    QStringList Texts() const;

  private:
    ui::MessageBoxFunction previous_;
    std::vector<Message> messages_;
};

}  // namespace test
