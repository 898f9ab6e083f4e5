#pragma once

#include <QStringList>
#include <QWidget>

#include "ui/language.h"
#include "ui/main_window_access.h"
#include "ui/secondary_window.h"

class QPlainTextEdit;

namespace ui {

// The help window: the help text in a read-only memo. It is one of the main window's secondary
// windows, and it also gives control back when another window of the program is activated.
//
// The help text is stored scrambled (help_code.h) as the items of scrambledLines_ and unscrambled
// into textView_ once per run, at the first show or activation.
class HelpWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    // A hidden help window holding the program's stored help text in `language`. mainWindow
    // must stay valid while the window can be shown or hidden; the destructor never calls it, so
    // at program end either window may be destroyed first.
    explicit HelpWindow(MainWindowAccess& mainWindow, Language language = Language::Dutch,
                        QWidget* parent = nullptr);
    // The same holding the given stored items, one per help line.
    HelpWindow(MainWindowAccess& mainWindow, QStringList scrambledItems, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Creation: the window's colour.
    void InitialiseWindow();
    // Activation, and the first show: the first call of a run unscrambles the items of
    // scrambledLines_ in place and puts them into textView_; later calls change nothing.
    void UnscrambleOnce();

  protected:
    // The text is there before the window is first seen; activation may come later or, on some
    // platforms, not at all.
    void PrepareForShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ActiveWindowChanged();

    QPlainTextEdit* textView_;
    // The stored help lines, never shown; after the first activation the plain ones.
    QStringList scrambledLines_;
    bool helpPending_ = true;
    // The window has been the active window since it was last shown. Only then does another
    // window's activation take control back: the click that opened it may activate the main
    // window after it was shown.
    bool activeSinceShown_ = false;
};

}  // namespace ui
