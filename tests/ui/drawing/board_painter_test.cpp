#include <QFontMetrics>
#include <QTest>
#include <algorithm>

#include "engine/cell_code.h"
#include "ui/drawing/board_painter.h"
#include "ui/drawing/fonts.h"
#include "ui/main_window/geometry.h"
#include "ui/support/pixels.h"
#include "ui/support/recording_surface.h"

namespace {

const QRgb kPaper = qRgb(10, 20, 30);
const QRect kBoard = ui::kBoardBox;
const QSize kWindow = ui::kMainWindowSize;

// Six plain pictures, told apart by colour.
ui::DiscImages PlainImages() {
    ui::DiscImages images;
    for (int code = 0; code < 6; ++code) {
        images[static_cast<int>(code)] = QImage(40, 40, QImage::Format_RGB32);
        images[static_cast<int>(code)].fill(qRgb(40 * code, 100, 200 - 30 * code));
    }
    return images;
}

// The colour the frame gives pixel (x, y) of `board`: ring i = the distance to the nearest edge;
// its top row and left column (bottom-left corner excepted) light, the rest dark.
QRgb FrameColor(int x, int y) {
    const int ring = std::min({x, y, 319 - x, 279 - y});
    const bool light = y == ring || (x == ring && y != 279 - ring);
    const int level = light ? 250 - 4 * ring : 150 + 4 * ring;
    return qRgb(level, level, 0);
}

}  // namespace

class BoardPainterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    // Every pixel of the 20-pixel frame has its ring's colour, with no pixel missing or drawn
    // twice at a corner, and the holes' area is left alone.
    void frameRingsHaveTheirColoursAndClose() {
        QImage image(kWindow, QImage::Format_RGB32);
        image.fill(kPaper);
        ui::Canvas board(image, kBoard);
        ui::DrawBoardFrame(board);
        QCOMPARE(board.Pixel(0, 0), qRgb(250, 250, 0));
        QCOMPARE(board.Pixel(160, 19), qRgb(174, 174, 0));
        QCOMPARE(board.Pixel(160, 279), qRgb(150, 150, 0));
        QCOMPARE(board.Pixel(300, 140), qRgb(226, 226, 0));
        QCOMPARE(test::FirstMisfit(image, kBoard,
                                   [](QPoint at, QRgb pixel) {
                                       const int x = at.x() - kBoard.left();
                                       const int y = at.y() - kBoard.top();
                                       const bool hole = x >= 20 && x < 300 && y >= 20 && y < 260;
                                       return pixel == (hole ? kPaper : FrameColor(x, y));
                                   }),
                 QString());
        QCOMPARE(test::ChangedArea(image, kPaper), kBoard);
    }

    void drawCellCoversExactlyItsHole_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QRect>("hole");
        QTest::newRow("bottom left") << 1 << 1 << QRect(20, 220, 40, 40);
        QTest::newRow("top right") << 7 << 6 << QRect(260, 20, 40, 40);
    }
    void drawCellCoversExactlyItsHole() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QRect, hole);
        test::RecordingSurface surface(kWindow, kPaper);
        QVERIFY(surface.ShowExposed());
        ui::Canvas board(surface.Image(), kBoard, &surface);
        const ui::DiscImages images = PlainImages();
        ui::DrawCellImage(board, images, column, row, engine::CellCode::Player);
        const QRect inWindow = hole.translated(kBoard.topLeft());
        QCOMPARE(test::ChangedArea(surface.Image(), kPaper), inWindow);
        QCOMPARE(surface.Image().pixel(inWindow.topLeft()),
                 images[static_cast<int>(engine::CellCode::Player)].pixel(0, 0));
        QCOMPARE(surface.Painted().size(), std::size_t(1));
        QCOMPARE(surface.Painted().front(), inWindow);
    }

    // The numbers stand on the bottom frame, each within the text cell whose top-left is at
    // window point (40n + 3, 265); the canvas keeps white text of cell height 20 afterwards.
    void columnNumbersStandUnderTheirColumns() {
        QImage image(kWindow, QImage::Format_RGB32);
        image.fill(kPaper);
        ui::Canvas window(image);
        window.SetFontFace("Arial");
        window.SetFontBold(true);
        window.SetFontPixelSize(15);
        window.SetBrushColor(QColor(0, 255, 0));
        ui::DrawColumnNumbers(window);

        const QFontMetrics metrics(window.Font(), &image);
        QCOMPARE(metrics.ascent() + metrics.descent(), 20);
        QCOMPARE(window.FontColor(), QColor(255, 255, 255));
        QCOMPARE(window.GetBrushStyle(), ui::BrushStyle::Clear);
        QRect cells;
        for (int n = 1; n <= 7; ++n) {
            const QRect cell(40 * n + 3, 265, metrics.horizontalAdvance(QString::number(n)), 20);
            cells |= cell;
            const QRect ink = test::ChangedArea(image, kPaper, cell);
            QVERIFY(!ink.isEmpty());
            QVERIFY2(test::CountColor(image, qRgb(255, 255, 255), ink) > 0,
                     qPrintable(QString("number %1").arg(n)));
            // Nothing between this cell and the next one.
            const QRect gap(cell.right() + 1, 265, 40 * (n + 1) + 3 - cell.right() - 1, 20);
            QVERIFY(test::ChangedArea(image, kPaper, gap).isEmpty());
        }
        QVERIFY(cells.contains(test::ChangedArea(image, kPaper)));
    }
};

QTEST_MAIN(BoardPainterTest)
#include "board_painter_test.moc"
