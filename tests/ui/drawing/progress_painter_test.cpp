#include <QTest>

#include "game/game_window.h"
#include "ui/drawing/fonts.h"
#include "ui/drawing/progress_painter.h"
#include "ui/main_window/geometry.h"
#include "ui/support/pixels.h"
#include "ui/support/recording_surface.h"

namespace {

const QRgb kPaper = qRgb(10, 20, 30);
const QRect kBar = ui::kProgressBox;
const QSize kWindow = ui::kMainWindowSize;

const QRgb kRed = qRgb(250, 0, 0);
const QRgb kWhite = qRgb(250, 250, 250);
const QRgb kBlue = qRgb(0, 0, 250);

// The fill of each of the bar's eleven rows, top to bottom: where it starts (the rows form an
// arrowhead pointing right) and its colour (red over white over blue).
const struct {
    int shift;
    QRgb color;
} kFillRows[] = {
    {0, kRed},  {1, kRed},  {2, kRed},  {3, kRed},  {4, kWhite}, {5, kWhite},
    {4, kBlue}, {3, kBlue}, {2, kBlue}, {1, kBlue}, {0, kBlue},
};

// The window's image after a reset and `steps` steps.
QImage BarAfterSteps(int steps) {
    QImage image(kWindow, QImage::Format_RGB32);
    image.fill(kPaper);
    ui::Canvas bar(image, kBar);
    ui::DrawProgressBar(bar, game::ProgressMode::Reset, 0);
    for (int step = 0; step < steps; ++step) {
        ui::DrawProgressBar(bar, game::ProgressMode::Step, std::uint8_t(step));
    }
    return image;
}

QImage BarRepainted(int steps) {
    QImage image(kWindow, QImage::Format_RGB32);
    image.fill(kPaper);
    ui::Canvas bar(image, kBar);
    ui::DrawProgressBar(bar, game::ProgressMode::Repaint, std::uint8_t(steps));
    return image;
}

}  // namespace

class ProgressPainterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    // Grey rows in a bevel: dark along the top and the notched left end, light along the bottom
    // and the pointed right end; the notch itself is left as it was.
    void emptyBarHasItsBevelAndArrowheads() {
        const QImage image = BarAfterSteps(0);
        const auto at = [&](int x, int y) { return image.pixel(kBar.left() + x, kBar.top() + y); };
        QCOMPARE(at(100, 0), qRgb(0, 0, 0));
        QCOMPARE(at(100, 1), qRgb(0, 0, 0));
        QCOMPARE(at(100, 2), qRgb(128, 128, 128));
        QCOMPARE(at(100, 8), qRgb(128, 128, 128));
        QCOMPARE(at(100, 9), qRgb(240, 240, 240));
        QCOMPARE(at(100, 10), qRgb(240, 240, 240));
        QCOMPARE(at(5, 5), qRgb(0, 0, 0));
        QCOMPARE(at(6, 5), qRgb(0, 0, 0));
        QCOMPARE(at(7, 5), qRgb(128, 128, 128));
        QCOMPARE(at(320, 5), qRgb(240, 240, 240));
        QCOMPARE(at(319, 5), qRgb(240, 240, 240));
        QCOMPARE(at(318, 5), qRgb(128, 128, 128));
        for (int x = 0; x < 5; ++x)
            QCOMPARE(at(x, 5), kPaper);
        QCOMPARE(test::ChangedArea(image, kPaper), kBar);
    }

    // After k steps every row is coloured from its shift up to the last pixel of step k - 1, and
    // not beyond.
    void stepsFillTheRowsUpToTheLastStep_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("lastFilled");
        QTest::newRow("0") << 0 << -1;
        QTest::newRow("1") << 1 << 3;
        QTest::newRow("25") << 25 << 78;
        QTest::newRow("99") << 99 << 312;
        QTest::newRow("100") << 100 << 315;
    }
    void stepsFillTheRowsUpToTheLastStep() {
        QFETCH(int, steps);
        QFETCH(int, lastFilled);
        const QImage image = BarAfterSteps(steps);
        for (int y = 0; y < 11; ++y) {
            const auto [shift, color] = kFillRows[y];
            const QRect filled(kBar.left() + shift, kBar.top() + y, lastFilled + 1, 1);
            QCOMPARE(test::CountColor(image, color, filled), filled.width());
            QVERIFY(image.pixel(filled.right() + 1, filled.top()) != color);
        }
    }

    // A repaint shows what the steps drew; a reset takes any fill away again.
    void repaintAndResetGiveTheSamePictureAsTheSteps() {
        const QImage full = BarAfterSteps(100);
        QCOMPARE(BarRepainted(100), full);
        QCOMPARE(BarRepainted(0), BarAfterSteps(0));

        QImage image = full;
        ui::Canvas bar(image, kBar);
        ui::DrawProgressBar(bar, game::ProgressMode::Reset, 0);
        QCOMPARE(image, BarAfterSteps(0));
    }

    // Every mode flushes what it drew at once: a step its part of the bar.
    void everyModeFlushes() {
        test::RecordingSurface surface(kWindow, kPaper);
        QVERIFY(surface.ShowExposed());
        ui::Canvas bar(surface.Image(), kBar, &surface);
        ui::DrawProgressBar(bar, game::ProgressMode::Reset, 0);
        ui::DrawProgressBar(bar, game::ProgressMode::Repaint, 50);
        QCOMPARE(surface.Painted().size(), std::size_t(2));
        ui::DrawProgressBar(bar, game::ProgressMode::Step, 50);
        QCOMPARE(surface.Painted().size(), std::size_t(3));
        QCOMPARE(surface.Painted().back(), kBar);
    }
};

QTEST_MAIN(ProgressPainterTest)
#include "progress_painter_test.moc"
