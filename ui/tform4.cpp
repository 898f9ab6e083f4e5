#include "ui/tform4.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <string>

#include "halloffame/windows1252.h"
#include "ui/form_controls.h"
#include "ui/pictures.h"
#include "ui/static_text.h"
#include "ui/tform4_name_edit.h"
#include "ui/window_placement.h"

namespace ui {

namespace {

constexpr QColor kFormColor(132, 171, 198);
constexpr QColor kBlue(0, 0, 255);
constexpr int kLastStrategy = halloffame::kStrategies - 1;
// The longest name the field takes: a record holds 20 bytes.
constexpr int kNameMaxLength = 17;

QFont Font(int pixelSize, bool bold) {
    return PixelFont("MS Sans Serif", pixelSize, bold);
}

// A static text without a border, on the window's colour.
QLabel* PlainStaticText(QWidget* parent, const char* name, QRect geometry, const QString& text,
                        const QFont& font, QColor color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    MakeStaticText(*label, kFormColor);
    label->setFrameStyle(QFrame::NoFrame);
    label->setAutoFillBackground(false);
    label->setGeometry(geometry);
    label->setFont(font);
    SetTextColor(*label, color);
    return label;
}

}  // namespace

TForm4::TForm4(game::Game& game, MainWindowAccess& mainWindow,
               const std::filesystem::path& startDirectory, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      game_(game),
      mainWindow_(mainWindow),
      messages_(*this),
      hallOfFame_(messages_, calendar_, startDirectory),
      image_(632, 440, QImage::Format_RGB32),
      canvas_(image_, image_.rect(), this),
      PaintBox1(image_, QRect(88, 8, 385, 65), this),
      PaintBox2(image_, QRect(3, 88, 518, 300), this) {
    setObjectName("Form4");
    setWindowTitle("ere - galerij");
    setWindowIcon(KolomixIcon());
    setFixedSize(632, 440);
    setFont(Font(17, true));
    SetTextColor(*this, kBlue);
    CreateControls();
    SetTabOrder();
    qApp->installEventFilter(this);  // key preview
    FormCreate();
}

void TForm4::CreateControls() {
    BitBtn1 = MakeButton(this, "BitBtn1", QRect(532, 392, 89, 41));
    BitBtn1->setText("add name");
    BitBtn1->setFont(Font(13, true));
    SetTextColor(*BitBtn1, QColor(255, 0, 255));
    BitBtn1->setEnabled(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    BitBtn4 = MakeArrowButton(this, "BitBtn4", QRect(592, 128, 33, 25), true);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    BitBtn3 = MakeArrowButton(this, "BitBtn3", QRect(592, 152, 33, 25), false);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });

    StaticText1 = new QLabel("0", this);
    StaticText1->setObjectName("StaticText1");
    MakeStaticText(*StaticText1, QApplication::palette().color(QPalette::Light));
    StaticText1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    StaticText1->setGeometry(536, 128, 49, 50);
    StaticText1->setFont(Font(40, false));
    SetTextColor(*StaticText1, kBlue);
    StaticText1->setProperty("tag", 0);

    StaticText2 = PlainStaticText(this, "StaticText2", QRect(536, 96, 75, 24), "strategie",
                                  Font(17, true), QColor(128, 128, 128));
    StaticText2->setWordWrap(false);
    StaticText2->adjustSize();  // sized to its text

    BitBtn5 = MakeButton(this, "BitBtn5", QRect(532, 336, 89, 41));
    BitBtn5->setText("sluiten");
    BitBtn5->setFont(Font(17, true));
    SetTextColor(*BitBtn5, kBlue);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });

    Edit1 = new TForm4NameEdit("no entrance", this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(180, 400, 341, 33);
    Edit1->setFont(Font(20, false));
    SetTextColor(*Edit1, kBlue);
    QPalette editPalette = Edit1->palette();
    editPalette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Light));
    Edit1->setPalette(editPalette);
    Edit1->setMaxLength(kNameMaxLength);
    Edit1->setReadOnly(true);

    StaticText3 = PlainStaticText(this, "StaticText3", QRect(96, 400, 73, 33), "naam",
                                  Font(20, false), kBlue);
    StaticText3->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

void TForm4::SetTabOrder() {
    setTabOrder(BitBtn1, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    setTabOrder(BitBtn4, BitBtn5);
    setTabOrder(BitBtn5, Edit1);
}

// The table was made with the file's path still to be read and nothing valid to save.
void TForm4::FormCreate() {
    game_.SetFameState(game::hfBarred);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, kFormColor);
    setPalette(windowPalette);
}

int TForm4::ShownStrategy() const {
    return StaticText1->property("tag").toInt();
}

void TForm4::SetShownStrategy(int strategy) {
    StaticText1->setProperty("tag", strategy);
    StaticText1->setText(QString::number(strategy));
}

void TForm4::FormShow() {
    SetShownStrategy(game_.Strategy());
    if (hallOfFame_.HofLoadPending()) hallOfFame_.LoadHallOfFame();
    if (game_.FameState() == game::hfWinner) {
        Edit1->setReadOnly(false);
        Edit1->clear();
        BitBtn1->setEnabled(true);
        Edit1->setFocus();
    } else {
        BitBtn4->setFocus();
        LockNameEntry();
    }
}

void TForm4::LockNameEntry() {
    Edit1->setText("   geen toegang");
    Edit1->setReadOnly(true);
    BitBtn1->setEnabled(false);
}

void TForm4::BitBtn5Click() {
    if (givingBack_) return;
    givingBack_ = true;
    hide();
    mainWindow_.EnableMainWindow();
    givingBack_ = false;
}

void TForm4::ShowStrategyGroup(int delta) {
    SetShownStrategy(ShownStrategy() + delta);
    DrawRowStripes();
    DrawHofRows();
}

// The window stays on the strategy of the game just won until the name is added.
void TForm4::BitBtn4Click() {
    if (game_.FameState() != game::hfWinner && ShownStrategy() < kLastStrategy) {
        ShowStrategyGroup(+1);
    }
}

void TForm4::BitBtn3Click() {
    if (game_.FameState() != game::hfWinner && ShownStrategy() > 0) ShowStrategyGroup(-1);
}

void TForm4::BitBtn1Click() {
    if (Edit1->text().isEmpty()) {
        Edit1->setFocus();
        return;
    }
    const std::string name = halloffame::EncodeWindows1252(Edit1->text().toStdU32String());
    // The rows are drawn after the entry is written: the table then holds what the file holds,
    // with the entries that another copy of the game added meanwhile.
    hallOfFame_.AddWinner(ShownStrategy(), name, game_.Level(), game_.board().MoveCount());
    DrawRowStripes();
    DrawHofRows();
    LockNameEntry();
    game_.SetFameState(game::hfBarred);
}

// Key preview: while the entry is open, Enter anywhere in the window adds the name, unless a
// button has the focus, which takes Enter as its own click.
bool TForm4::FormKeyPress(QObject* watched, const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!enter || game_.FameState() != game::hfWinner) return false;
    if (qobject_cast<QAbstractButton*>(watched) != nullptr) return false;
    BitBtn1Click();
    return true;
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    return FormKeyPress(watched, *static_cast<QKeyEvent*>(event));
}

void TForm4::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void TForm4::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    CentreOnScreen(*this);
    FormShow();
    // After FormShow, so that a reopened window shows the game's current strategy.
    RebuildCanvas();
    activateWindow();
}

void TForm4::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hiding is what the program or the close box does; the window system's own hiding
    // (minimising, another desktop) gives nothing back.
    if (!event->spontaneous()) BitBtn5Click();
}

}  // namespace ui
