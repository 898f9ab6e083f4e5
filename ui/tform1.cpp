#include "ui/tform1.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

#include "ui/analyse_button.h"
#include "ui/background_painter.h"
#include "ui/board_painter.h"
#include "ui/form_controls.h"
#include "ui/pictures.h"
#include "ui/static_text.h"
#include "ui/tinfo.h"
#include "ui/url_opener.h"
#include "ui/window_placement.h"

namespace ui {

namespace {

constexpr QColor kFormColor(235, 233, 211);
constexpr QRect kSpelBox(8, 3, 320, 280);
constexpr QRect kProgressBox(8, 296, 321, 11);

QLabel* StaticText(QWidget* parent, const char* name, QRect geometry, const QString& text,
                   const QFont& font, QColor color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    MakeStaticText(*label, QApplication::palette().color(QPalette::Light));
    label->setGeometry(geometry);
    label->setFont(font);
    SetTextColor(*label, color);
    return label;
}

QPushButton* StepButton(QWidget* parent, const char* name, QRect geometry, bool up, int tag) {
    QPushButton* button = MakeArrowButton(parent, name, geometry, up);
    button->setProperty("tag", tag);
    button->setEnabled(false);
    return button;
}

}  // namespace

TForm1::TForm1(engine::TickClock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      clock_(clock),
      game_(*this, clock),
      image_(473, 412, QImage::Format_RGB32),
      canvas_(image_, image_.rect(), this),
      spel_(image_, kSpelBox, this),
      progressbar_(image_, kProgressBox, this) {
    setObjectName("Form1");
    setWindowTitle("KOLOMIX 4.0N");
    setWindowIcon(KolomixIcon());
    setFixedSize(473, 412);
    setFont(PixelFont("Arial", 15, true));
    setMouseTracking(true);
    canvas_.SetFontFace("Arial");
    canvas_.SetFontPixelSize(15);
    canvas_.SetFontBold(true);
    CreateControls();
    SetTabOrder();
    qApp->installEventFilter(this);
    FormCreate();
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    // FormDestroy: the analysis labels are hidden and freed; the disc images go with the window.
    for (TInfo*& label : analysisLabels_) {
        label->hide();
        delete label;
        label = nullptr;
    }
}

void TForm1::SetOtherWindows(QWidget* aboutform, QWidget* form4) {
    aboutform_ = aboutform;
    form4_ = form4;
}

void TForm1::CreateControls() {
    const QFont comic17 = PixelFont("Comic Sans MS", 17);
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);

    AnalyseBtn = new AnalyseButton(this);
    AnalyseBtn->setObjectName("AnalyseBtn");
    AnalyseBtn->setGeometry(344, 48, 113, 41);
    AnalyseBtn->setFont(comic17);
    SetTextColor(*AnalyseBtn, blue);
    AnalyseBtn->setToolTip("vanaf niveau 2");
    connect(AnalyseBtn, &QToolButton::toggled, this,
            [this](bool down) { game_.AnalyseBtnToggled(down); });

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(LogoPicture());
    Image1->setGeometry(QRect(QPoint(16, 376), Image1->pixmap().size()));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip("bezoek website");

    level = StaticText(this, "level", QRect(344, 240, 65, 41), "2", PixelFont("Comic Sans MS", 33),
                       red);
    level->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    level->setToolTip("aantal zetten,dat computer vooruitdenkt");

    startBtn = MakeButton(this, "startBtn", QRect(384, 360, 81, 41));
    startBtn->setText("start");
    startBtn->setFont(PixelFont("Comic Sans MS", 20));
    SetTextColor(*startBtn, blue);
    startBtn->setEnabled(false);
    connect(startBtn, &QPushButton::clicked, this, [this] { game_.startBtnClick(); });

    msg = StaticText(this, "msg", QRect(12, 320, 317, 30), QString(), comic17, QColor());

    UpBtn = StepButton(this, "UpBtn", QRect(416, 240, 41, 17), true, game::kUpBtnTag);
    DownBtn = StepButton(this, "DownBtn", QRect(416, 264, 41, 17), false, game::kDownBtnTag);

    StaticText4 = StaticText(this, "StaticText4", QRect(344, 168, 65, 42), "0",
                             PixelFont("Comic Sans MS", 33), red);
    StaticText4->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    StratUp = StepButton(this, "StratUp", QRect(416, 168, 41, 17), true, game::kStratUpTag);
    StratDown = StepButton(this, "StratDown", QRect(416, 192, 41, 17), false, game::kStratDownTag);

    TerugBtn = MakeButton(this, "TerugBtn", QRect(336, 360, 33, 41));
    TerugBtn->setIcon(TerugGlyph());
    TerugBtn->setIconSize(QSize(26, 26));
    TerugBtn->setToolTip("zet terug");
    connect(TerugBtn, &QPushButton::clicked, this, [this] { game_.TerugBtnClick(); });

    ZetDisplay = StaticText(this, "ZetDisplay", QRect(416, 320, 41, 29), "0",
                            PixelFont("MS Sans Serif", 20), QColor(128, 0, 0));
    ZetDisplay->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    famebtn = MakeButton(this, "famebtn", QRect(280, 360, 40, 40));
    famebtn->setIconSize(QSize(34, 34));
    famebtn->setToolTip("ere-galerij");
    connect(famebtn, &QPushButton::clicked, this, [this] { famebtnClick(); });

    InfoBtn = MakeButton(this, "InfoBtn", QRect(344, 8, 75, 33));
    InfoBtn->setText("info");
    InfoBtn->setFont(comic17);
    SetTextColor(*InfoBtn, blue);
    connect(InfoBtn, &QPushButton::clicked, this, [this] { InfoBtnClick(); });

    beginkeuze = new QComboBox(this);
    beginkeuze->setObjectName("beginkeuze");
    beginkeuze->setGeometry(344, 112, 113, 28);
    beginkeuze->addItems({"speler", "computer"});
    for (int item = 0; item < beginkeuze->count(); ++item) {
        beginkeuze->setItemData(item, QSize(0, 20), Qt::SizeHintRole);
    }
    beginkeuze->setFont(PixelFont("MS Sans Serif", 17, true));
    SetTextColor(*beginkeuze, QColor(128, 0, 0));

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    connect(Timer1, &QTimer::timeout, this, [this] { game_.Timer1Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    connect(Timer2, &QTimer::timeout, this, [this] { game_.Timer2Timer(); });
}

void TForm1::SetTabOrder() {
    const QWidget* order[] = {StratUp,  StratDown, UpBtn,   DownBtn,   startBtn,
                              TerugBtn, famebtn,   InfoBtn, beginkeuze};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    }
    AnalyseBtn->setFocusPolicy(Qt::NoFocus);
}

void TForm1::FormCreate() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kFormColor);
    setPalette(palette);
    game_.SetFameState(game::hfEligible);
    SetTextColor(*msg, QColor(192, 146, 0));
    game_.engine().InitEngine();
    CreateDiscImages();
    CreateAnalysisLabels();
    game_.GameStep(game::evInit);
}

void TForm1::CreateDiscImages() {
    discImages_ = ui::CreateDiscImages();
    game_.board().ClearBoard();
}

void TForm1::CreateAnalysisLabels() {
    for (int i = 1; i <= 7; ++i) {
        auto* label = new TInfo(this);
        label->setObjectName(QString("AnalysisLabel%1").arg(i));
        label->move(kSpelBox.left() + 40 * i - 20, kSpelBox.top() + 1);
        analysisLabels_[i - 1] = label;
    }
}

// The window's content is rebuilt into its image when it is shown: first the form's colour,
// then its own paint handler, then the paint boxes in the order they were created.
void TForm1::RebuildCanvas() {
    image_.fill(kFormColor);
    FormPaint();
    DrawBoard();
    progressbarPaint();
}

void TForm1::FormPaint() {
    PaintFormBackground(canvas_, frameGeometry().size());
}

void TForm1::progressbarPaint() {
    game_.engine().DrawProgress(engine::pmRepaint);
}

void TForm1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void TForm1::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) CentreOnScreen(*this);
    RebuildCanvas();
    QWidget::showEvent(event);
}

void TForm1::famebtnClick() {
    if (!form4_) return;
    ShowOnTop(*form4_);
    DisableMainWindow();
}

void TForm1::InfoBtnClick() {
    if (!aboutform_) return;
    ShowOnTop(*aboutform_);
    DisableMainWindow();
}

void TForm1::Image1Click() {
    OpenUrl(QUrl(QStringLiteral(KOLOMIX_WEBSITE)));
}

}  // namespace ui
