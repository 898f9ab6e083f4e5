/*
 * Builds the three menus and keeps a pointer to each entry's action in an array indexed by the
 * entry's enum value. The constructor fills that array through AddEntry; Refresh and Action() then
 * read it without a null check, so an enumerator that gets no AddEntry call would crash them. What
 * an entry does, and whether it is greyed, is left to the owner, which connects to the actions,
 * listens to Opening and passes a predicate to Refresh.
 */
#include "ui/main_window/menu_bar.h"

#include <QAction>
#include <QMenu>

namespace ui {

MenuBar::MenuBar(QWidget* window) : QMenuBar(window) {
    setObjectName("menuBar");
    // In the window, where the player sees it, not in a desktop's global menu.
    setNativeMenuBar(false);
    setAccessibleName(tr("menu"));

    QMenu* game = addMenu(tr("&Spel"));
    game->setObjectName("gameMenu");
    // The review's tooltip says why it is greyed without the opening book.
    game->setToolTipsVisible(true);
    AddEntry(*game, MenuEntry::NewGame, tr("&Nieuw spel"), {Qt::CTRL | Qt::Key_N});
    // Checkable, so Qt flips the mark at each trigger; the owner has to set it to the true state
    // afterwards.
    AddEntry(*game, MenuEntry::TwoPlayers, tr("&Twee spelers"))->setCheckable(true);
    game->addSeparator();
    AddEntry(*game, MenuEntry::OpenGame, tr("&Openen..."), {Qt::CTRL | Qt::Key_O});
    AddEntry(*game, MenuEntry::SaveGame, tr("&Bewaren..."), {Qt::CTRL | Qt::Key_S});
    game->addSeparator();
    AddEntry(*game, MenuEntry::HallOfFame, tr("&Ere-galerij"), {Qt::CTRL | Qt::Key_H});
    AddEntry(*game, MenuEntry::Review, tr("Te&rugblik"), {Qt::CTRL | Qt::Key_R});
    AddEntry(*game, MenuEntry::Statistics, tr("&Statistieken"));
    game->addSeparator();
    AddEntry(*game, MenuEntry::Quit, tr("&Afsluiten"), {Qt::CTRL | Qt::Key_Q});

    QMenu* move = addMenu(tr("&Zet"));
    move->setObjectName("moveMenu");
    // The hint's tooltip says why it is greyed when it cannot be given.
    move->setToolTipsVisible(true);
    AddEntry(*move, MenuEntry::TakeBack, tr("Zet &terug"), {Qt::CTRL | Qt::Key_Z});
    // Either key sequence triggers the entry; the first in the list is the one the menu shows
    // beside the text.
    AddEntry(*move, MenuEntry::Redo, tr("Zet &opnieuw"),
             {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
    move->addSeparator();
    AddEntry(*move, MenuEntry::Hint, tr("T&ip"), {QKeySequence(Qt::Key_H)});
    AddEntry(*move, MenuEntry::Analysis, tr("&Analyse"), {QKeySequence(Qt::Key_A)})
        ->setCheckable(true);

    QMenu* help = addMenu(tr("&Help"));
    help->setObjectName("helpMenu");
    AddEntry(*help, MenuEntry::Help, tr("&Help"), {QKeySequence(Qt::Key_F1)});
    AddEntry(*help, MenuEntry::Keys, tr("&Toetsen"));
    help->addSeparator();
    AddEntry(*help, MenuEntry::About, tr("&Over KOLOMIX"));

    // Signal connected to signal: aboutToShow comes before the menu appears, so whoever answers
    // Opening can still change the entries in time.
    for (QMenu* menu : {game, move, help})
        connect(menu, &QMenu::aboutToShow, this, &MenuBar::Opening);
}

QAction* MenuBar::AddEntry(QMenu& menu, MenuEntry entry, const QString& text,
                           const QList<QKeySequence>& keys) {
    QAction* action = menu.addAction(text);
    action->setShortcuts(keys);
    // Adding the same entry twice would leave the first action in its menu but out of reach of
    // Refresh and Action().
    actions_[static_cast<int>(entry)] = action;
    return action;
}

// Disabling an action turns off its shortcuts as well, so the predicate governs keys and clicks
// alike.
void MenuBar::Refresh(const std::function<bool(MenuEntry)>& wouldAct) {
    for (int i = 0; i < kMenuEntries; ++i)
        actions_[i]->setEnabled(wouldAct(static_cast<MenuEntry>(i)));
}

}  // namespace ui
