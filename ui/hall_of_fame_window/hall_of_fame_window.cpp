#include "ui/hall_of_fame_window/hall_of_fame_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <string>

#include "halloffame/windows1252.h"
#include "ui/controls.h"
#include "ui/drawing/canvas_image.h"
#include "ui/drawing/pictures.h"
#include "ui/hall_of_fame_window/name_edit.h"
#include "ui/hall_of_fame_window/windows1252_validator.h"
#include "ui/label_look.h"

namespace ui {

namespace {

constexpr QColor kWindowColor(132, 171, 198);
constexpr QColor kBlue(0, 0, 255);
constexpr int kLastStrategy = halloffame::kStrategies - 1;
// The longest name the field takes: a record holds 20 bytes.
constexpr int kNameMaxLength = 17;

QFont Font(int pixelSize, bool bold) {
    return PixelFont("MS Sans Serif", pixelSize, bold);
}

// A caption label without a border, on the window's colour.
QLabel* CaptionLabel(QWidget* parent, const char* name, QRect geometry, const QString& text,
                     const QFont& font, QColor color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    MakeSunkenLabel(*label, kWindowColor);
    label->setFrameStyle(QFrame::NoFrame);
    label->setAutoFillBackground(false);
    label->setGeometry(geometry);
    label->setFont(font);
    SetTextColor(*label, color);
    return label;
}

}  // namespace

HallOfFameWindow::HallOfFameWindow(game::Game& game, MainWindowAccess& mainWindow,
                                   const halloffame::HofLocation& location, QWidget* parent)
    : SecondaryWindow(mainWindow, parent),
      game_(game),
      messages_(*this),
      location_(location),
      hallOfFame_(messages_, calendar_, halloffame::HofFilePath{location.file}),
      image_(CanvasImageFor(*this, QSize(632, 440))),
      canvas_(image_, image_.rect(), this),
      titleBox_(image_, QRect(88, 8, 385, 65), this),
      tableBox_(image_, QRect(3, 88, 518, 300), this) {
    setObjectName("hallOfFameWindow");
    setWindowTitle(tr("ere - galerij"));
    setWindowIcon(KolomixIcon());
    setFixedSize(632, 440);
    setFont(Font(17, true));
    SetTextColor(*this, kBlue);
    CreateControls();
    SetTabOrder();
    qApp->installEventFilter(this);  // key preview
    InitialiseWindow();
}

void HallOfFameWindow::CreateControls() {
    addNameButton_ = MakeButton(this, "addNameButton", QRect(532, 392, 89, 41));
    addNameButton_->setText(tr("add name"));
    addNameButton_->setFont(Font(13, true));
    SetTextColor(*addNameButton_, QColor(255, 0, 255));
    addNameButton_->setEnabled(false);
    connect(addNameButton_, &QPushButton::clicked, this, [this] { AddName(); });

    nextStrategyButton_ =
        MakeArrowButton(this, "nextStrategyButton", QRect(592, 128, 33, 25), true);
    connect(nextStrategyButton_, &QPushButton::clicked, this, [this] { ShowNextStrategy(); });
    previousStrategyButton_ =
        MakeArrowButton(this, "previousStrategyButton", QRect(592, 152, 33, 25), false);
    nextStrategyButton_->setAccessibleName(tr("volgende strategie"));
    previousStrategyButton_->setAccessibleName(tr("vorige strategie"));
    connect(previousStrategyButton_, &QPushButton::clicked, this,
            [this] { ShowPreviousStrategy(); });

    strategyDisplay_ = new QLabel("0", this);
    strategyDisplay_->setObjectName("strategyDisplay");
    MakeSunkenLabel(*strategyDisplay_, QApplication::palette().color(QPalette::Light));
    strategyDisplay_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    strategyDisplay_->setGeometry(536, 128, 49, 50);
    strategyDisplay_->setFont(Font(40, false));
    SetTextColor(*strategyDisplay_, kBlue);
    strategyDisplay_->setAccessibleName(tr("strategie %1").arg(0));

    strategyCaption_ = CaptionLabel(this, "strategyCaption", QRect(536, 96, 75, 24),
                                    tr("strategie"), Font(17, true), QColor(128, 128, 128));
    strategyCaption_->setWordWrap(false);
    strategyCaption_->adjustSize();  // sized to its text

    closeButton_ = MakeButton(this, "closeButton", QRect(532, 336, 89, 41));
    closeButton_->setText(tr("sluiten"));
    closeButton_->setFont(Font(17, true));
    SetTextColor(*closeButton_, kBlue);
    connect(closeButton_, &QPushButton::clicked, this, [this] { HideAndReturn(); });

    nameEdit_ = new NameEdit(tr("no entrance"), this);
    nameEdit_->setObjectName("nameEdit");
    nameEdit_->setAccessibleName(tr("naam"));
    nameEdit_->setGeometry(180, 400, 341, 33);
    nameEdit_->setFont(Font(20, false));
    SetTextColor(*nameEdit_, kBlue);
    QPalette editPalette = nameEdit_->palette();
    editPalette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Light));
    nameEdit_->setPalette(editPalette);
    nameEdit_->setMaxLength(kNameMaxLength);
    nameEdit_->setValidator(new Windows1252Validator(nameEdit_));
    nameEdit_->setReadOnly(true);

    nameCaption_ = CaptionLabel(this, "nameCaption", QRect(96, 400, 73, 33), tr("naam"),
                                Font(20, false), kBlue);
    nameCaption_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

void HallOfFameWindow::SetTabOrder() {
    setTabOrder(addNameButton_, previousStrategyButton_);
    setTabOrder(previousStrategyButton_, nextStrategyButton_);
    setTabOrder(nextStrategyButton_, closeButton_);
    setTabOrder(closeButton_, nameEdit_);
}

// The table was made with the file's path still to be read and nothing valid to save.
void HallOfFameWindow::InitialiseWindow() {
    game_.SetFameState(game::FameState::Barred);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, kWindowColor);
    setPalette(windowPalette);
}

void HallOfFameWindow::SetShownStrategy(int strategy) {
    shownStrategy_ = strategy;
    strategyDisplay_->setText(QString::number(strategy));
    strategyDisplay_->setAccessibleName(tr("strategie %1").arg(strategyDisplay_->text()));
}

void HallOfFameWindow::PrepareForShow() {
    SetShownStrategy(game_.Strategy());
    if (hallOfFame_.HofLoadPending()) {
        // The table is written where it is missing: its folder is made first.
        halloffame::MakeHofFolder(location_);
        hallOfFame_.LoadHallOfFame();
    } else {
        // Another copy of the game may have added winners since.
        hallOfFame_.ReloadHallOfFame();
    }
    if (game_.CurrentFameState() == game::FameState::Winner) {
        nameEdit_->setReadOnly(false);
        nameEdit_->clear();
        addNameButton_->setEnabled(true);
        nameEdit_->setFocus();
    } else {
        nextStrategyButton_->setFocus();
        LockNameEntry();
    }
    // Last, so that a reopened window shows the game's current strategy.
    RebuildCanvas();
}

void HallOfFameWindow::LockNameEntry() {
    nameEdit_->setText(tr("   geen toegang"));
    nameEdit_->setReadOnly(true);
    addNameButton_->setEnabled(false);
}

void HallOfFameWindow::StepStrategy(int delta) {
    SetShownStrategy(ShownStrategy() + delta);
    DrawRowStripes();
    DrawPlaces();
}

// The window stays on the strategy of the game just won until the name is added.
void HallOfFameWindow::ShowNextStrategy() {
    if (game_.CurrentFameState() != game::FameState::Winner && ShownStrategy() < kLastStrategy) {
        StepStrategy(+1);
    }
}

void HallOfFameWindow::ShowPreviousStrategy() {
    if (game_.CurrentFameState() != game::FameState::Winner && ShownStrategy() > 0)
        StepStrategy(-1);
}

void HallOfFameWindow::AddName() {
    if (nameEdit_->text().isEmpty()) {
        nameEdit_->setFocus();
        return;
    }
    const std::string name = halloffame::EncodeWindows1252(nameEdit_->text().toStdU32String());
    // The rows are drawn after the entry is written: the table then holds what the file holds,
    // with the entries that another copy of the game added meanwhile.
    hallOfFame_.AddWinner(ShownStrategy(), name, game_.Level(), game_.GameBoard().MoveCount());
    DrawRowStripes();
    DrawPlaces();
    LockNameEntry();
    game_.SetFameState(game::FameState::Barred);
}

// Key preview: Escape anywhere in the window closes it as "sluiten" does. While the entry is
// open, Enter anywhere in the window adds the name, unless a button has the focus, which takes
// Enter as its own click.
bool HallOfFameWindow::HandleWindowWideKey(QObject* watched, const QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape) {
        HideAndReturn();
        return true;
    }
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!enter || game_.CurrentFameState() != game::FameState::Winner) return false;
    if (qobject_cast<QAbstractButton*>(watched) != nullptr) return false;
    AddName();
    return true;
}

bool HallOfFameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    return HandleWindowWideKey(watched, *static_cast<QKeyEvent*>(event));
}

void HallOfFameWindow::paintEvent(QPaintEvent* event) {
    PaintCanvas(*this, image_, *event, rebuildQueued_, [this] { RebuildCanvas(); });
}

}  // namespace ui
