#include <QFontMetrics>
#include <QTest>
#include <cmath>

#include "ui/drawing/canvas.h"
#include "ui/drawing/fonts.h"
#include "ui/support/pixels.h"
#include "ui/support/recording_surface.h"

namespace {

const QRgb kPaper = qRgb(10, 20, 30);
const QRgb kInk = qRgb(200, 0, 0);

QImage Paper(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

}  // namespace

class CanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void lineToLeavesOutItsEndPixel_data() {
        QTest::addColumn<QPoint>("to");
        QTest::newRow("right") << QPoint(15, 5);
        QTest::newRow("left") << QPoint(0, 5);
        QTest::newRow("down") << QPoint(5, 19);
        QTest::newRow("up") << QPoint(5, 0);
        QTest::newRow("diagonal") << QPoint(12, 12);
        QTest::newRow("shallow") << QPoint(19, 9);
        QTest::newRow("steep") << QPoint(1, 18);
        QTest::newRow("same point") << QPoint(5, 5);
    }
    void lineToLeavesOutItsEndPixel() {
        QFETCH(QPoint, to);
        QImage image = Paper(20, 20);
        ui::Canvas canvas(image);
        canvas.SetPenColor(QColor(kInk));
        canvas.MoveTo(5, 5);
        canvas.LineTo(to.x(), to.y());
        const int length = std::max(std::abs(to.x() - 5), std::abs(to.y() - 5));
        QCOMPARE(test::CountChanged(image, kPaper), length);
        QCOMPARE(image.pixel(to), kPaper);
        if (length > 0) QCOMPARE(image.pixel(5, 5), kInk);
        QCOMPARE(canvas.PenPosition(), to);
    }

    // Four lines round a square draw each corner exactly once, so the ring closes.
    void linesAroundARingCloseIt() {
        QImage image = Paper(10, 10);
        ui::Canvas canvas(image);
        canvas.SetPenColor(QColor(kInk));
        canvas.MoveTo(8, 1);
        for (const QPoint corner : {QPoint(1, 1), QPoint(1, 8), QPoint(8, 8), QPoint(8, 1)}) {
            canvas.LineTo(corner.x(), corner.y());
        }
        QCOMPARE(test::CountChanged(image, kPaper), 4 * 7);
        QCOMPARE(test::ChangedArea(image, kPaper), QRect(1, 1, 8, 8));
    }

    void wideLinesIncludeTheirEndPoints() {
        QImage image = Paper(20, 20);
        ui::Canvas canvas(image);
        canvas.SetPenColor(QColor(kInk));
        canvas.SetPenWidth(2);
        canvas.MoveTo(3, 10);
        canvas.LineTo(15, 10);
        QCOMPARE(image.pixel(3, 10), kInk);
        QCOMPARE(image.pixel(15, 10), kInk);
        QCOMPARE(image.pixel(17, 10), kPaper);
        QCOMPARE(image.pixel(9, 13), kPaper);
    }

    void aBoxShiftsAndClipsEveryOperation() {
        QImage image = Paper(50, 50);
        const QRect box(10, 20, 15, 12);
        ui::Canvas canvas(image, box);
        QCOMPARE(canvas.Width(), 15);
        QCOMPARE(canvas.Height(), 12);
        canvas.SetPenColor(QColor(kInk));
        canvas.MoveTo(-30, 2);
        canvas.LineTo(60, 2);
        QCOMPARE(test::ChangedArea(image, kPaper), QRect(10, 22, 15, 1));

        canvas.SetBrushColor(QColor(kInk));
        canvas.FillRect(QRect(-5, -5, 100, 100));
        canvas.SetPixel(-1, 0, kInk);
        canvas.SetPixel(15, 0, kInk);
        QImage picture(60, 60, QImage::Format_RGB32);
        picture.fill(kInk);
        canvas.Draw(-20, -20, picture);
        QCOMPARE(test::ChangedArea(image, kPaper), box);
        QCOMPARE(test::CountChanged(image, kPaper), 15 * 12);

        canvas.SetPixel(3, 4, qRgb(1, 2, 3));
        QCOMPARE(image.pixel(13, 24), qRgb(1, 2, 3));
        QCOMPARE(canvas.Pixel(3, 4), qRgb(1, 2, 3));
        QCOMPARE(canvas.ScanLine(4)[3], qRgb(1, 2, 3));
        QCOMPARE(canvas.Pixel(15, 4), QRgb(0));
    }

    void drawCopiesEveryPixel() {
        QImage image = Paper(10, 10);
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(qRgb(1, 1, 1));
        picture.setPixel(0, 0, qRgb(250, 250, 250));
        ui::Canvas(image).Draw(2, 5, picture);
        QCOMPARE(test::ChangedArea(image, kPaper), QRect(2, 5, 4, 3));
        QCOMPARE(image.pixel(2, 5), qRgb(250, 250, 250));
        QCOMPARE(image.pixel(5, 7), qRgb(1, 1, 1));
    }

    // The text cell's top-left stands at the point given: a solid brush fills exactly the cell
    // (advance by ascent plus descent), and a capital stands on the baseline y + ascent.
    void textOutPutsTheTextCellsTopLeftAtThePoint() {
        QImage image = Paper(120, 60);
        ui::Canvas canvas(image, QRect(5, 5, 110, 50));
        canvas.SetFontFace("Arial");
        canvas.SetFontBold(true);
        canvas.SetFontPixelSize(20);
        canvas.SetFontAntialias(false);
        canvas.SetBrushColor(QColor(0, 200, 0));
        canvas.SetFontColor(QColor(kInk));
        canvas.TextOut(10, 7, "HH");
        const QFontMetrics metrics(canvas.Font(), &image);
        const QRect cell(15, 12, metrics.horizontalAdvance("HH"),
                         metrics.ascent() + metrics.descent());
        QCOMPARE(test::ChangedArea(image, kPaper), cell);

        image.fill(kPaper);
        canvas.SetBrushStyle(ui::BrushStyle::Clear);
        canvas.TextOut(10, 7, "HH");
        const QRect ink = test::ChangedArea(image, kPaper);
        QVERIFY(cell.contains(ink));
        QCOMPARE(ink.bottom(), 12 + metrics.ascent() - 1);
        QCOMPARE(image.pixel(ink.left() + 1, ink.bottom()), kInk);
    }

    void cellHeightIsAscentPlusDescentAndFollowsTheFace() {
        QImage image = Paper(10, 10);
        ui::Canvas canvas(image);
        canvas.SetFontBold(true);
        canvas.SetFontCellHeight(20);
        const auto cellHeight = [&](int extraPixels) {
            QFont font = canvas.Font();
            font.setPixelSize(font.pixelSize() + extraPixels);
            const QFontMetrics metrics(font, &image);
            return metrics.ascent() + metrics.descent();
        };
        QCOMPARE(cellHeight(0), 20);
        // Comic Neue has no size of exactly 20: the largest that fits is taken.
        canvas.SetFontFace("Comic Sans MS");
        QVERIFY(cellHeight(0) <= 20);
        QVERIFY(cellHeight(1) > 20);
        canvas.SetFontPixelSize(20);
        QCOMPARE(canvas.Font().pixelSize(), 20);
    }

    // On an image at a device pixel ratio the coordinates stay logical: a pixel, a line's step
    // and a rectangle cover the device pixels whose centres lie in them, so at 1.5 pixels of one
    // and two device pixels alternate and neighbours tile without gaps or overlaps.
    void atARatioShapesCoverTheirDevicePixels_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("2") << qreal(2);
        QTest::newRow("1.5") << qreal(1.5);
    }
    void atARatioShapesCoverTheirDevicePixels() {
        QFETCH(qreal, ratio);
        const auto device = [ratio](int v) { return int(std::ceil(v * ratio - 0.5)); };
        QImage image = Paper(int(30 * ratio), int(30 * ratio));
        image.setDevicePixelRatio(ratio);
        ui::Canvas canvas(image, QRect(3, 5, 20, 20));
        QCOMPARE(canvas.Width(), 20);
        QCOMPARE(canvas.DeviceHeight(), device(25) - device(5));

        canvas.SetPixel(0, 0, kInk);
        QCOMPARE(test::ChangedArea(image, kPaper),
                 QRect(QPoint(device(3), device(5)), QPoint(device(4) - 1, device(6) - 1)));
        QCOMPARE(canvas.Pixel(0, 0), kInk);

        image.fill(kPaper);
        canvas.SetPenColor(QColor(kInk));
        canvas.MoveTo(1, 1);
        canvas.LineTo(11, 1);  // ten pixels, the end left out
        canvas.SetBrushColor(QColor(kInk));
        canvas.FillRect(QRect(1, 2, 10, 3));  // right below it
        const QRect expected(QPoint(device(4), device(6)), QPoint(device(14) - 1, device(10) - 1));
        QCOMPARE(test::ChangedArea(image, kPaper), expected);
        QCOMPARE(test::CountChanged(image, kPaper), expected.width() * expected.height());
    }

    // A picture at the canvas's ratio is copied device pixel for device pixel; its rows drawn one
    // logical row at a time land where the whole picture does, at any offset.
    void atARatioPicturesAndTheirRowsLandAlike() {
        for (const qreal ratio : {qreal(2), qreal(1.5)}) {
            QImage picture(int(6 * ratio), int(4 * ratio), QImage::Format_RGB32);
            picture.setDevicePixelRatio(ratio);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, qRgb(x * 10, y * 10, 99));
            }
            QImage whole = Paper(int(20 * ratio), int(20 * ratio));
            whole.setDevicePixelRatio(ratio);
            QImage rows = whole.copy();
            ui::Canvas wholeCanvas(whole, QRect(1, 3, 15, 15));
            ui::Canvas rowsCanvas(rows, QRect(1, 3, 15, 15));
            wholeCanvas.Draw(2, 3, picture);
            for (int y = 0; y < 4; ++y)
                rowsCanvas.DrawRows(2, 3, picture, y, 1);
            QCOMPARE(rows, whole);
            const int left = int(std::ceil(3 * ratio - 0.5));
            const int top = int(std::ceil(6 * ratio - 0.5));
            QCOMPARE(test::ChangedArea(whole, kPaper), QRect(QPoint(left, top), picture.size()));
            QCOMPARE(whole.pixel(left + 5, top + 4), picture.pixel(5, 4));
        }
    }

    // Text is written by a painter at the device resolution, where ratio 1 puts it.
    void atRatioTwoTextIsWrittenAtTheDeviceResolution() {
        QImage image = Paper(240, 120);
        image.setDevicePixelRatio(2);
        ui::Canvas canvas(image, QRect(5, 5, 110, 50));
        canvas.SetFontFace("Arial");
        canvas.SetFontPixelSize(20);
        canvas.SetBrushColor(QColor(0, 200, 0));
        canvas.SetFontColor(QColor(kInk));
        canvas.TextOut(10, 7, "HH");
        const QFontMetrics metrics(canvas.Font(), &image);
        QCOMPARE(test::ChangedArea(image, kPaper),
                 QRect(30, 24, 2 * metrics.horizontalAdvance("HH"),
                       2 * (metrics.ascent() + metrics.descent())));
        // The letters' rows and columns are not doubled: some 2 x 2 block differs inside.
        int blocksThatDiffer = 0;
        for (int y = 24; y + 1 < 24 + 2 * metrics.height(); y += 2) {
            for (int x = 30; x + 1 < 240; x += 2) {
                const QRgb first = image.pixel(x, y);
                blocksThatDiffer += image.pixel(x + 1, y) != first ||
                                    image.pixel(x, y + 1) != first ||
                                    image.pixel(x + 1, y + 1) != first;
            }
        }
        QVERIFY(blocksThatDiffer > 0);
    }

    void flushRepaintsTheBoxAreaAtOnce() {
        test::RecordingSurface surface(QSize(60, 50), kPaper);
        QVERIFY(surface.ShowExposed());
        ui::Canvas canvas(surface.Image(), QRect(8, 3, 40, 30), &surface);
        canvas.Flush(QRect(2, 4, 10, 5));
        QCOMPARE(surface.Painted().size(), std::size_t(1));
        QCOMPARE(surface.Painted().front(), QRect(10, 7, 10, 5));
        canvas.Flush(QRect(35, 25, 20, 20));
        QCOMPARE(surface.Painted().back(), QRect(43, 28, 5, 5));

        ui::Canvas offscreen(surface.Image());
        offscreen.Flush();
        QCOMPARE(surface.Painted().size(), std::size_t(2));
    }
};

QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
