#include "ui/help_window/help_window.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWindow>

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "ui/controls.h"
#include "ui/help_window/help_code.h"
#include "ui/help_window/help_items.h"

namespace ui {
namespace {

QStringList StoredHelpItems(Language language) {
    QStringList items;
    const std::span<const std::string_view> stored =
        language == Language::English ? ScrambledEnglishHelpItems() : ScrambledHelpItems();
    for (const std::string_view item : stored) {
        items.append(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
    }
    return items;
}

// One help line from its stored item: a help character from each pair of stored characters; a
// last odd character is ignored. The help characters are Latin-1.
QString UnscrambleItem(const QString& stored) {
    const qsizetype pairs = stored.size() / 2;
    QString line;
    line.reserve(pairs);
    for (qsizetype j = 0; j < pairs; ++j) {
        const std::uint8_t c =
            UnscrambleHelpChar(stored[2 * j].unicode(), stored[2 * j + 1].unicode());
        line.append(QChar::fromLatin1(static_cast<char>(c)));
    }
    return line;
}

}  // namespace

HelpWindow::HelpWindow(MainWindowAccess& mainWindow, Language language, QWidget* parent)
    : HelpWindow(mainWindow, StoredHelpItems(language), parent) {}

HelpWindow::HelpWindow(MainWindowAccess& mainWindow, QStringList scrambledItems, QWidget* parent)
    : SecondaryWindow(mainWindow, parent),
      textView_(new QPlainTextEdit(this)),
      scrambledLines_(std::move(scrambledItems)) {
    setObjectName("helpWindow");
    setWindowTitle(tr("help / info"));
    setFixedSize(503, 435);
    setFont(PixelFont("MS Sans Serif", 13));

    textView_->setObjectName("textView");
    textView_->setAccessibleName(tr("help / info"));
    textView_->setGeometry(8, 8, 481, 417);
    textView_->setReadOnly(true);
    textView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A memo's vertical scroll bar stays in place, greyed while the text fits.
    textView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textView_->setFont(PixelFont("Comic Sans MS", 17));
    QPalette memoPalette = textView_->palette();
    memoPalette.setColor(QPalette::Text, QColor(0, 128, 0));
    textView_->setPalette(memoPalette);

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &HelpWindow::ActiveWindowChanged);
    InitialiseWindow();
}

HelpWindow::~HelpWindow() {
    // At program end the main window may already be destroyed, or be in its own destructor:
    // destruction only hides this window.
    ForgetMainWindow();
    HideAndReturn();
}

void HelpWindow::InitialiseWindow() {
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor(243, 221, 172));
    setPalette(windowPalette);
    setAutoFillBackground(true);
}

void HelpWindow::UnscrambleOnce() {
    if (!helpPending_) return;
    helpPending_ = false;
    for (QString& item : scrambledLines_)
        item = UnscrambleItem(item);
    QString text;
    for (const QString& item : scrambledLines_)
        text += item + QStringLiteral("\r\n");
    textView_->setPlainText(text);
}

void HelpWindow::PrepareForShow() {
    activeSinceShown_ = false;
    UnscrambleOnce();
}

// Escape closes the window as its close box does; the read-only text passes it on.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        HideAndReturn();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) UnscrambleOnce();
}

// Runs on every change of the focus window, after the application's active window has been
// updated. The window deactivates when activation moves from it to another window of this
// program; a switch to another application leaves no active window and keeps it open, and
// pop-ups such as the memo's context menu do not change the active window. An activation that
// arrives before this window was ever active since its showing is the opening click's own
// (a click on an inactive main window activates it, and on a bare X server that may come after
// the show) and is no loss.
void HelpWindow::ActiveWindowChanged() {
    const QWidget* active = QApplication::activeWindow();
    if (!isVisible() || active == nullptr) return;
    if (active == this) {
        activeSinceShown_ = true;
    } else if (activeSinceShown_) {
        HideAndReturnOnActivation();
    }
}

}  // namespace ui
