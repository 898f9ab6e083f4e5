#pragma once

#include <QMenuBar>
#include <array>
#include <cstdint>
#include <functional>

class QAction;

namespace ui {

// The entries of the main window's menu bar, each known by what it does.
enum class MenuEntry : std::uint8_t {
    NewGame,     // "start" or "nieuw", as the button reads
    TwoPlayers,  // two players at one board, or one against the computer
    OpenGame,    // a saved game taken up on the board
    SaveGame,    // the game on the board saved to a file
    HallOfFame,  // opens the hall of fame
    Review,      // the review of the game, beside the window
    Statistics,  // opens the statistics window
    Quit,
    TakeBack,
    Redo,      // puts back what was taken back
    Hint,      // the best column for the side to move
    Analysis,  // the analysis bulb, on or off
    Help,      // opens the help window
    Keys,      // the list of keys
    About,     // the program's version, licence and web site
};
inline constexpr int kMenuEntries = static_cast<int>(MenuEntry::About) + 1;

// The menu bar at the top of the main window, in the window itself on every desktop: the game,
// the move and the help, with the desktop's usual keys. Every entry acts through its QAction's
// triggered signal; the window decides which entries are greyed.
class MenuBar : public QMenuBar {
    Q_OBJECT

  public:
    explicit MenuBar(QWidget* window);

    QAction& Action(MenuEntry entry) const { return *actions_[static_cast<int>(entry)]; }
    // Greys every entry for which `wouldAct` says its action would do nothing now.
    void Refresh(const std::function<bool(MenuEntry)>& wouldAct);

  signals:
    // One of the menus is about to open: its entries are to be brought up to date.
    void Opening();

  private:
    QAction* AddEntry(QMenu& menu, MenuEntry entry, const QString& text,
                      const QList<QKeySequence>& keys = {});

    std::array<QAction*, kMenuEntries> actions_{};
};

}  // namespace ui
