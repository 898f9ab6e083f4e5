#include <QApplication>
#include <QPalette>
#include <QTest>
#include <vector>

#include "game/game_window.h"
#include "ui/drawing/fame_glyph.h"
#include "ui/drawing/fonts.h"
#include "ui/support/pixels.h"

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// Points on the cross from (4, 4) to (32, 32) and from (4, 32) to (32, 4), and on the square
// frame through (2, 2) and (32, 32), away from the corners the two share.
const std::vector<QPoint> kCross = {{8, 8}, {18, 18}, {30, 30}, {8, 28}, {28, 8}};
const std::vector<QPoint> kFrame = {{17, 2}, {2, 17}, {32, 17}, {17, 32}, {2, 28}, {28, 2}};

}  // namespace

class FameGlyphTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void eachStateHasItsMarks_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("crossed");
        QTest::addColumn<bool>("framed");
        QTest::newRow("barred") << int(game::FameState::Barred) << true << false;
        QTest::newRow("eligible") << int(game::FameState::Eligible) << false << false;
        QTest::newRow("winner") << int(game::FameState::Winner) << false << true;
    }
    // A blue "G" on the button's face in every state; a red cross over it when barred, a blue
    // square round it for a winner.
    void eachStateHasItsMarks() {
        QFETCH(int, state);
        QFETCH(bool, crossed);
        QFETCH(bool, framed);
        const QImage glyph =
            ui::FameGlyph(game::FameState(state)).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(glyph.size(), QSize(34, 34));
        const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
        QCOMPARE(glyph.pixel(0, 0), face);
        QVERIFY(test::CountColor(glyph, kBlue) > 0);
        QCOMPARE(test::CountColor(glyph, kRed) > 0, crossed);
        for (const QPoint point : kCross) {
            if (crossed) QCOMPARE(glyph.pixel(point), kRed);
        }
        for (const QPoint point : kFrame)
            QCOMPARE(glyph.pixel(point), framed ? kBlue : face);
    }
};

QTEST_MAIN(FameGlyphTest)
#include "fame_glyph_test.moc"
