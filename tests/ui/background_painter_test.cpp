#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include <vector>

#include "ui/background_painter.h"
#include "ui/fonts.h"

namespace {

const QSize kWindow(473, 412);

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
        QImage image(kWindow, QImage::Format_RGB32);
        image.fill(Qt::green);
        ui::Canvas window(image);
        window.SetFontFace("Arial");
        window.SetFontBold(true);
        window.SetFontCellHeight(20);
        ui::PaintFormBackground(window, QSize(479, 441));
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
            QRect yellow;
            QRect black;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    if (image.pixel(x, y) == qRgb(255, 255, 0)) yellow |= QRect(x, y, 1, 1);
                    if (image.pixel(x, y) == qRgb(0, 0, 0)) black |= QRect(x, y, 1, 1);
                }
            }
            QVERIFY2(!yellow.isEmpty() && !black.isEmpty(), label.text);
            QVERIFY(black.left() >= label.x && black.top() >= label.y);
            QVERIFY(yellow.right() < black.right() && yellow.bottom() < black.bottom());
        }
        int greysSeen = 0;  // bit g - 160 for every grey g found
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inCaption =
                    std::any_of(cells.begin(), cells.end(),
                                [&](const QRect& cell) { return cell.contains(x, y); });
                if (!inCaption && !IsNoise(image.pixel(x, y))) {
                    QFAIL(qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
                }
                if (IsNoise(image.pixel(x, y))) greysSeen |= 1 << (qRed(image.pixel(x, y)) - 160);
            }
        }
        QCOMPARE(greysSeen, (1 << 20) - 1);

        // Every paint draws the noise afresh.
        const QImage first = image;
        ui::PaintFormBackground(window, QSize(479, 441));
        QVERIFY(image != first);
    }
};

QTEST_MAIN(BackgroundPainterTest)
#include "background_painter_test.moc"
