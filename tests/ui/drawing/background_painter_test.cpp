#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include <vector>

#include "ui/drawing/background_painter.h"
#include "ui/drawing/fonts.h"
#include "ui/main_window/geometry.h"
#include "ui/support/pixels.h"

namespace {

bool IsNoise(QRgb pixel) {
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) >= 160 &&
           qRed(pixel) < 180;
}

}  // namespace

class BackgroundPainterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    // Grey noise everywhere but in the captions' cells; each caption has its yellow face from
    // (X - 2, Y - 1) over its black shadow from (X, Y).
    void noiseCoversTheWindowAndCaptionsStandInPlace() {
        QImage image(ui::kMainWindowSize, QImage::Format_RGB32);
        image.fill(Qt::green);
        ui::Canvas window(image);
        window.SetFontFace("Arial");
        window.SetFontBold(true);
        window.SetFontCellHeight(20);
        ui::PaintWindowBackground(window, QSize(479, 441));
        QCOMPARE(window.GetBrushStyle(), ui::BrushStyle::Clear);

        const QFontMetrics metrics(window.Font(), &image);
        std::vector<QRect> cells;
        struct Caption {
            const char* text;
            int x;
            int y;
        };
        const Caption captions[] = {{"eerste zet", 344, 95},
                                    {"strategie", 344, 150},
                                    {"levelDisplay", 344, 220},
                                    {"zet", 385, 325}};
        for (const Caption& label : captions) {
            const QRect cell(label.x - 2, label.y - 1, metrics.horizontalAdvance(label.text) + 2,
                             21);
            cells.push_back(cell);
            const QRect yellow = test::AreaOfColor(image, qRgb(255, 255, 0), cell);
            const QRect black = test::AreaOfColor(image, qRgb(0, 0, 0), cell);
            QVERIFY2(!yellow.isEmpty() && !black.isEmpty(), label.text);
            QVERIFY(black.left() >= label.x && black.top() >= label.y);
            QVERIFY(yellow.right() < black.right() && yellow.bottom() < black.bottom());
        }
        const auto inCaption = [&](QPoint at) {
            return std::any_of(cells.begin(), cells.end(),
                               [&](const QRect& cell) { return cell.contains(at); });
        };
        QCOMPARE(test::FirstMisfit(
                     image, image.rect(),
                     [&](QPoint at, QRgb pixel) { return inCaption(at) || IsNoise(pixel); }),
                 QString());
        int greysSeen = 0;  // bit g - 160 for every grey g found
        for (const QRgb color : test::Colors(image)) {
            if (IsNoise(color)) greysSeen |= 1 << (qRed(color) - 160);
        }
        QCOMPARE(greysSeen, (1 << 20) - 1);

        // Every paint draws the noise afresh.
        const QImage first = image;
        ui::PaintWindowBackground(window, QSize(479, 441));
        QVERIFY(image != first);
    }
};

QTEST_MAIN(BackgroundPainterTest)
#include "background_painter_test.moc"
