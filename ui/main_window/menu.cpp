// The main window's menu bar: what each entry does, when it is greyed, and the two texts of the
// help menu that are not the help window.

#include <QAction>
#include <QPushButton>

#include "ui/main_window/analysis_button.h"
#include "ui/main_window/hint_reason.h"
#include "ui/main_window/main_window.h"
#include "ui/message_box.h"

namespace ui {

// Wires each entry's action to ActOnMenuEntry. The loop needs the enumerators to run without gaps
// from 0 to kMenuEntries - 1 (NewGame is 0, About is 14, so 15 entries), and the MenuBar
// constructor to have filled the slot of each one, since Action() dereferences the stored pointer.
void MainWindow::CreateMenuBar() {
    menuBar_ = new MenuBar(this);
    for (int i = 0; i < kMenuEntries; ++i) {
        const auto entry = static_cast<MenuEntry>(i);
        // A click on an entry and its keyboard shortcut both arrive as triggered, and a greyed
        // action emits it for neither. The lambda copies `entry`, because the loop variable is
        // gone by the time it runs.
        connect(&menuBar_->Action(entry), &QAction::triggered, this,
                [this, entry] { ActOnMenuEntry(entry); });
    }
    connect(menuBar_, &MenuBar::Opening, this, [this] { RefreshMenu(); });
}

// Reads the buttons as well as the game, so the window's controls must exist before the first
// call.
void MainWindow::RefreshMenu() {
    menuBar_->Refresh([this](MenuEntry entry) { return MenuEntryWouldAct(entry); });
    // The two check marks are copied from the real state, since Qt flips a checkable action's mark
    // by itself when it is triggered. setChecked emits toggled but not triggered, so setting a
    // mark here does not run the entry's action.
    menuBar_->Action(MenuEntry::Analysis).setChecked(analysisButton_->isChecked());
    menuBar_->Action(MenuEntry::TwoPlayers).setChecked(game_.TwoPlayers());
    // Without a reason the tooltip is the entry's text.
    menuBar_->Action(MenuEntry::Hint).setToolTip(HintUnavailableReason(game_));
    menuBar_->Action(MenuEntry::Review).setToolTip(ReviewUnavailableReason());
}

// An entry is greyed exactly when its action would do nothing: all of them while another window
// of the program holds control.
bool MainWindow::MenuEntryWouldAct(MenuEntry entry) const {
    if (inputBlocked_) return false;
    switch (entry) {
        case MenuEntry::NewGame:
            return startButton_->isEnabled() && !game_.MakingMove();
        case MenuEntry::TwoPlayers:
            return game_.CanChangeTwoPlayers();
        case MenuEntry::OpenGame:
            return CanOpenGame();
        case MenuEntry::SaveGame:
            return CanSaveGame();
        case MenuEntry::HallOfFame:
            // The window is held in a QPointer, which turns null when the window is destroyed; the
            // entry then greys instead of leading to a dangling pointer.
            return hallOfFameWindow_ && hallOfFameButton_->isEnabled();
        case MenuEntry::Statistics:
            return static_cast<bool>(statisticsWindow_);
        case MenuEntry::Review:
            return ReviewWouldAct();
        case MenuEntry::TakeBack:
            // The button is off while a take-back is being wiped, yet a further take-back may be
            // asked then, so either condition will do as long as the game still has something to
            // take back.
            return game_.CanTakeBack() && (takeBackButton_->isEnabled() || game_.WipingTakeBack());
        case MenuEntry::Redo:
            return game_.CanRedo();
        case MenuEntry::Hint:
            return game_.CanHint();
        case MenuEntry::Analysis:
            return analysisButton_->isEnabled();
        case MenuEntry::Help:
            return helpWindow_ && helpButton_->isEnabled();
        case MenuEntry::Quit:
        case MenuEntry::Keys:
        case MenuEntry::About:
            return true;
    }
    // Reached only by a value that is no enumerator. Leaving out a default case lets a compiler
    // warn when a new entry is not handled above.
    return false;
}

// The entries of the window's buttons act as a click on the button. A take-back asked during a
// take-back's wipe, while its button is off, follows the wipe.
void MainWindow::ActOnMenuEntry(MenuEntry entry) {
    // Nothing here asks MenuEntryWouldAct again: the entries rely on being greyed beforehand.
    // Those that go through click() have a second guard, as click() does nothing on a disabled
    // button.
    switch (entry) {
        case MenuEntry::NewGame:
            startButton_->click();
            break;
        case MenuEntry::TwoPlayers:
            // The new value is derived from the game, not from the action's check mark, which Qt
            // has already flipped by now. With one player, TwoPlayers() is false and true is
            // passed on.
            game_.SetTwoPlayers(!game_.TwoPlayers());
            break;
        case MenuEntry::OpenGame:
            OpenGame();
            break;
        case MenuEntry::SaveGame:
            SaveGame();
            break;
        case MenuEntry::HallOfFame:
            hallOfFameButton_->click();
            break;
        case MenuEntry::Statistics:
            ShowStatistics();
            break;
        case MenuEntry::Review:
            ReviewGame();
            break;
        case MenuEntry::Quit:
            // Goes through closeEvent, as closing the window by its frame does.
            close();
            break;
        case MenuEntry::TakeBack:
            // During the wipe click() would be swallowed by the disabled button, so the game is
            // asked directly.
            if (game_.WipingTakeBack()) {
                game_.TakeBack();
            } else {
                takeBackButton_->click();
            }
            break;
        case MenuEntry::Redo:
            game_.Redo();
            break;
        case MenuEntry::Hint:
            game_.RequestHint();
            break;
        case MenuEntry::Analysis:
            analysisButton_->click();
            break;
        case MenuEntry::Help:
            helpButton_->click();
            break;
        case MenuEntry::Keys:
            ShowKeys();
            break;
        case MenuEntry::About:
            ShowAbout();
            break;
    }
    // Comes after the action, so that greying and check marks show its outcome: if the game did
    // not take up the two-player choice, the mark Qt had flipped goes back.
    RefreshMenu();
}

// The list is written by hand, not read from the actions: a shortcut changed in the MenuBar
// constructor must be changed here too.
void MainWindow::ShowKeys() {
    // The whole list is one source string for tr(), so altering any line of it needs a new
    // translation of the whole.
    ShowMessageBox(this, tr("1 tot 7: een schijf in die kolom (ook op het numerieke toetsenblok)\n"
                            "Ctrl+N: start, of nieuw spel\n"
                            "Ctrl+Z: zet terug\n"
                            "Ctrl+Shift+Z of Ctrl+Y: zet opnieuw\n"
                            "H: tip\n"
                            "A: analyse aan of uit\n"
                            "Ctrl+H: ere-galerij\n"
                            "    (GNOME-spellen geven met Ctrl+H een tip; hier is dat H)\n"
                            "Ctrl+O: bewaard spel openen\n"
                            "Ctrl+S: spel bewaren\n"
                            "Ctrl+R: terugblik op het spel\n"
                            "F1: help\n"
                            "Tab en spatie: de knoppen\n"
                            "Esc: sluit de help en de ere-galerij\n"
                            "Ctrl+Q: afsluiten"));
}

// Both macros must expand to string literals, as QStringLiteral requires. The two-argument arg()
// fills %1 and %2 in one pass, so a percent sign in the version text is not taken for a place
// marker.
void MainWindow::ShowAbout() {
    ShowMessageBox(this,
                   tr("KOLOMIX %1\n"
                      "vier op een rij tegen de computer of met twee spelers\n\n"
                      "Licentie: eigendom van de makers van KOLOMIX, alle rechten "
                      "voorbehouden.\n"
                      "Website: %2")
                       .arg(QStringLiteral(KOLOMIX_VERSION), QStringLiteral(KOLOMIX_WEBSITE)));
}

}  // namespace ui
