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
// The help text is stored scrambled (help_code.h) as the items of ListBox1 and unscrambled into
// Memo1 once per run, at the first show or activation.
class Taboutform : public QWidget {
    Q_OBJECT

  public:
    // A hidden help window holding the program's stored help text. mainWindow must stay valid
    // while the window can be shown or hidden; the destructor never calls it, so at program end
    // either window may be destroyed first.
    explicit Taboutform(MainWindowAccess& mainWindow, QWidget* parent = nullptr);
    // The same holding the given stored items, one per help line.
    Taboutform(MainWindowAccess& mainWindow, QStringList scrambledItems, QWidget* parent = nullptr);
    ~Taboutform() override;

    // Creation: the window's colour.
    void FormCreate();
    // Activation, and the first show: the first call of a run unscrambles the items of ListBox1
    // in place and puts them into Memo1; later calls change nothing.
    void FormActivate();
    // Hiding, deactivation and destruction: hides the window and gives control back to the main
    // window (enables, shows, raises and activates it), except during destruction.
    void BitBtn1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ActiveWindowChanged();

    // Null once destruction has begun: the main window may already be gone at program end.
    MainWindowAccess* MainWindow;
    QPlainTextEdit* Memo1;
    // The stored help lines, never shown; after the first activation the plain ones.
    QStringList ListBox1;
    bool HelpPending = true;
    // Set while BitBtn1Click runs: its own hide() sends a hide event that must not give control
    // back a second time.
    bool GivingBack = false;
    // The window has been the active window since it was last shown. Only then does another
    // window's activation take control back: the click that opened it may activate the main
    // window after it was shown.
    bool activeSinceShown_ = false;
};

}  // namespace ui
