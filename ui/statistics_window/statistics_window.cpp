/*
 * Shows the played games' counts in a fixed-size table, with a line for two-player games and a
 * note on the file. The constructor builds the widgets and fills them from the counts the
 * statistics object already holds. Each show by the program then passes through PrepareForShow,
 * which reads the file before ShowCounts copies the counts into the widgets. A confirmed reset
 * ends in ShowCounts too, while the close button and Escape hand control back through
 * HideAndReturn.
 */
#include "ui/statistics_window/statistics_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/message_box.h"

namespace ui {

namespace {

using statistics::kLevels;
using statistics::LevelCounts;

constexpr int kColumns = 6;

QString Count(std::uint32_t count) {
    return QString::number(count);
}

}  // namespace

StatisticsWindow::StatisticsWindow(statistics::StatisticsFile& statistics,
                                   MainWindowAccess& mainWindow, QWidget* parent)
    : SecondaryWindow(mainWindow, parent),
      statistics_(statistics),
      table_(new QTableWidget(kLevels, kColumns, this)),
      twoPlayers_(new QLabel(this)),
      note_(new QLabel(this)),
      resetButton_(new QPushButton(tr("&Wissen"), this)),
      closeButton_(new QPushButton(tr("&Sluiten"), this)) {
    setObjectName("statisticsWindow");
    setWindowTitle(tr("statistieken"));

    table_->setObjectName("statisticsTable");
    table_->setAccessibleName(tr("gespeelde spellen per level"));
    table_->setHorizontalHeaderLabels({tr("level"), tr("gewonnen"), tr("verloren"), tr("gelijk"),
                                       tr("opgegeven"), tr("gewonnen %")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Each cell gets its item here, once, and the table owns it. ShowCounts and CellText use
    // item() without a null check, so they depend on this loop having run. Column 0 is filled only
    // here; ShowCounts starts at column 1.
    for (int row = 0; row < kLevels; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
        table_->item(row, 0)->setText(QString::number(row + 1));
        table_->item(row, 0)->setTextAlignment(Qt::AlignCenter);
    }

    twoPlayers_->setObjectName("twoPlayersLine");
    note_->setObjectName("statisticsNote");
    note_->setWordWrap(true);
    // Lets the user select and copy the file's path.
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    resetButton_->setObjectName("resetButton");
    closeButton_->setObjectName("closeButton");
    closeButton_->setDefault(true);
    connect(resetButton_, &QPushButton::clicked, this, [this] { ResetAfterConfirmation(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { HideAndReturn(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(resetButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(twoPlayers_);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    // The cells must hold their text before the columns are measured, or the fixed width would fit
    // only the headings.
    ShowCounts();
    // The table shown whole: its columns' width and its rows' height, and no more.
    table_->resizeColumnsToContents();
    // The frame counts twice, for the left and right edges. The hidden row header and the
    // switched-off scroll bars take no room.
    int width = table_->frameWidth() * 2;
    for (int column = 0; column < kColumns; ++column)
        width += table_->columnWidth(column);
    int height = table_->frameWidth() * 2 + table_->horizontalHeader()->height();
    for (int row = 0; row < kLevels; ++row)
        height += table_->rowHeight(row);
    table_->setFixedSize(width, height);
    // With its width fixed, a long path wraps downwards instead of widening the window.
    note_->setFixedWidth(width);
    // The layout holds the window at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// At program end the main window may already be gone: destruction only hides this window.
StatisticsWindow::~StatisticsWindow() {
    ForgetMainWindow();
}

// Outside the table item() returns null, so `row` and `column` must be in range.
QString StatisticsWindow::CellText(int row, int column) const {
    return table_->item(row, column)->text();
}

QString StatisticsWindow::TwoPlayersText() const {
    return twoPlayers_->text();
}

QString StatisticsWindow::NoteText() const {
    return note_->text();
}

void StatisticsWindow::PrepareForShow() {
    statistics_.Read();
    ShowCounts();
    // Set at each show, as focus may have been left on the reset button.
    closeButton_->setFocus();
}

// A plain QWidget does not close on Escape by itself, as a QDialog does.
void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        HideAndReturn();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Reads no file: it shows what `statistics_` holds at the time. Rows count from 0 and levels from
// 1, so row 0 takes AtLevel(1) and row 8 AtLevel(9).
void StatisticsWindow::ShowCounts() {
    const statistics::Counts& counts = statistics_.LastCounts();
    for (int row = 0; row < kLevels; ++row) {
        const LevelCounts& level = counts.AtLevel(row + 1);
        table_->item(row, 1)->setText(Count(level.won));
        table_->item(row, 2)->setText(Count(level.lost));
        table_->item(row, 3)->setText(Count(level.drawn));
        table_->item(row, 4)->setText(Count(level.abandoned));
        // Without a percentage the cell shows "-", which keeps it apart from a real "0%". In "%1%"
        // only "%1" is a place marker, so 50 gives "50%".
        const std::optional<int> percent = statistics::WonPercent(level);
        table_->item(row, 5)->setText(percent ? QStringLiteral("%1%").arg(*percent)
                                              : QStringLiteral("-"));
    }
    const statistics::TwoPlayersCounts& two = counts.twoPlayers;
    twoPlayers_->setText(tr("Twee spelers: blauw won %1, rood won %2, gelijk %3")
                             .arg(Count(two.blueWon), Count(two.redWon), Count(two.drawn)));

    const QString file = QString::fromStdString(statistics_.File().string());
    QString note;
    switch (statistics_.Problem()) {
        case statistics::StatisticsProblem::None:
            note = tr("Bewaard in %1").arg(file);
            break;
        case statistics::StatisticsProblem::CannotRead:
            note = tr("kan statistieken niet lezen: %1").arg(file);
            break;
        case statistics::StatisticsProblem::CannotWrite:
            note = tr("kan statistieken niet schrijven: %1").arg(file);
            break;
    }
    // Independent of the switch above: this line is added below whichever note was chosen.
    if (const auto& aside = statistics_.SetAside()) {
        note += "\n" + tr("beschadigde statistieken bewaard als %1")
                           .arg(QString::fromStdString(aside->string()));
    }
    note_->setText(note);
}

// A refusal returns before anything changes. ShowCounts after the reset renews the note as well as
// the table, so a problem that Problem() then reports is seen at once.
void StatisticsWindow::ResetAfterConfirmation() {
    if (!AskToConfirm(this, tr("Alle statistieken op nul zetten?"))) return;
    statistics_.Reset();
    ShowCounts();
}

}  // namespace ui
