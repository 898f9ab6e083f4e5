#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace test {

// An opening book of a format the program does not read, in a folder of its own, named by
// KOLOMIX_BOOK while this lives: a window or a review made meanwhile finds no book to play by.
class DamagedBook {
  public:
    DamagedBook() : path_(folder_.filePath("kolomix.book")) {
        QFile book(path_);
        if (!book.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path_));
        book.write("kolomix-book 1 2 30\n");
        book.close();
        qputenv("KOLOMIX_BOOK", path_.toLocal8Bit());
    }
    ~DamagedBook() { qunsetenv("KOLOMIX_BOOK"); }
    DamagedBook(const DamagedBook&) = delete;
    DamagedBook& operator=(const DamagedBook&) = delete;

    // The reason the program gives for not reading it.
    QString Reason() const { return "the opening book " + path_ + " is of format 1"; }

  private:
    QTemporaryDir folder_;
    QString path_;
};

}  // namespace test
