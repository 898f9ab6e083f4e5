#pragma once

#include <QWidget>

#include "statistics/statistics_file.h"
#include "ui/main_window_access.h"
#include "ui/secondary_window.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ui {

// The statistics window: a table of the games won, lost, drawn and given up at each level with
// the share won, the line of the two players' games, where the file lives, and a button that
// resets the counts after a confirmation. It is one of the main window's secondary windows: the
// file is read again at each show, so that the games of another copy of the game show too.
class StatisticsWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    // Created hidden at start-up. `statistics` and `mainWindow` must outlive the window;
    // destruction calls neither.
    StatisticsWindow(statistics::StatisticsFile& statistics, MainWindowAccess& mainWindow,
                     QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // The counts shown: the table's text at `row` 0..8 (level 1..9) and `column` (level, won,
    // lost, drawn, given up, share won), and the two players' line.
    QString CellText(int row, int column) const;
    QString TwoPlayersText() const;
    QString NoteText() const;

  protected:
    // The file read again and the counts shown.
    void PrepareForShow() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowCounts();
    void ResetAfterConfirmation();

    statistics::StatisticsFile& statistics_;
    QTableWidget* table_;
    QLabel* twoPlayers_;
    QLabel* note_;
    QPushButton* resetButton_;
    QPushButton* closeButton_;
};

}  // namespace ui
