#pragma once

#include <QStringList>
#include <QWidget>

#include "ui/main_window_access.h"

class QPlainTextEdit;

namespace ui {

// The help window: the help text in a read-only memo. The main window shows it (and blocks its
// own input meanwhile); whenever it is hidden, by its close box or because another window of the
// program was activated, it gives control back to the main window.
//
// The help text is stored scrambled (help_code.h) as the items of scrambledLines_ and unscrambled
// into textView_ once per run, at the first show or activation.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    // A hidden help window holding the program's stored help text. mainWindow must stay valid
    // while the window can be shown or hidden; the destructor never calls it, so at program end
    // either window may be destroyed first.
    explicit HelpWindow(MainWindowAccess& mainWindow, QWidget* parent = nullptr);
    // The same holding the given stored items, one per help line.
    HelpWindow(MainWindowAccess& mainWindow, QStringList scrambledItems, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Creation: the window's colour.
    void InitialiseWindow();
    // Activation, and the first show: the first call of a run unscrambles the items of
    // scrambledLines_ in place and puts them into textView_; later calls change nothing.
    void UnscrambleOnce();
    // Hiding, deactivation and destruction: hides the window and gives control back to the main
    // window (enables, shows, raises and activates it), except during destruction.
    void HideAndReturn();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ActiveWindowChanged();

    // Null once destruction has begun: the main window may already be gone at program end.
    MainWindowAccess* mainWindow_;
    QPlainTextEdit* textView_;
    // The stored help lines, never shown; after the first activation the plain ones.
    QStringList scrambledLines_;
    bool helpPending_ = true;
    // Set while HideAndReturn runs: its own hide() sends a hide event that must not give control
    // back a second time.
    bool givingBack_ = false;
    // The window has been the active window since it was last shown. Only then does another
    // window's activation take control back: the click that opened it may activate the main
    // window after it was shown.
    bool activeSinceShown_ = false;
};

}  // namespace ui
