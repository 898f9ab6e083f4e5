// The windows on a display scaled by 2: their canvases are made at the device pixel ratio and
// drawn at that resolution, where the pixels of scale 1 stand.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "engine/cell_code.h"
#include "ui/drawing/disc_images.h"
#include "ui/drawing/fonts.h"
#include "ui/support/hall_of_fame_windows.h"

namespace {

constexpr qreal kRatio = 2;
constexpr QPoint kBoardBox(8, 3);

// Whether the 2 x 2 block of device pixels at (x, y) holds more than one colour: a picture
// scaled up from the logical resolution has no such block.
bool BlockDiffers(const QImage& image, int x, int y) {
    const QRgb first = image.pixel(x, y);
    return image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
           image.pixel(x + 1, y + 1) != first;
}

}  // namespace

class ScaledWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void theMainWindowsCanvasHasTheDeviceResolution() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        QVERIFY(windows.ToSetUp());
        QCOMPARE(windows.mainWindow.devicePixelRatio(), kRatio);
        const QImage image = windows.mainWindow.CanvasImage();
        QCOMPARE(image.devicePixelRatio(), kRatio);
        QCOMPARE(image.size(), QSize(946, 824));

        // The board's outer ring, two device pixels wide.
        const QPoint corner = 2 * kBoardBox;
        for (const QPoint offset : {QPoint(0, 0), QPoint(1, 1), QPoint(2, 0)})
            QCOMPARE(image.pixel(corner + offset), qRgb(250, 250, 0));
        QCOMPARE(image.pixel(corner + QPoint(2, 2)), qRgb(246, 246, 0));

        // Every hole is the empty picture at the device resolution.
        const ui::DiscImages discs = ui::CreateDiscImages(kRatio);
        const QImage empty = discs[int(engine::CellCode::Empty)];
        const QPoint hole = 2 * (kBoardBox + QPoint(20, 220));  // column 1, row 1
        QCOMPARE(image.copy(QRect(hole, empty.size())), empty.copy());
        QCOMPARE(image.pixel(hole + QPoint(40, 40)), qRgb(150, 150, 150));

        // The noise has a grey of its own for every device pixel, and the captions' letters are
        // drawn at the device resolution: blocks of yellow and another colour.
        int mixedCaptionBlocks = 0;
        for (int y = 2 * 80; y < 2 * 120; y += 2) {
            for (int x = 2 * 340; x < 2 * 450; x += 2) {
                const bool yellow = image.pixel(x, y) == qRgb(255, 255, 0);
                mixedCaptionBlocks += yellow && BlockDiffers(image, x, y);
            }
        }
        QVERIFY2(mixedCaptionBlocks > 20, qPrintable(QString::number(mixedCaptionBlocks)));
        QVERIFY(BlockDiffers(image, 2 * 460, 2 * 300) || BlockDiffers(image, 2 * 462, 2 * 300));

        // The logo too is drawn at the device resolution, in its place of 79 x 19.
        const auto* logo = test::HallOfFameWindows::Child<QLabel>(windows.mainWindow, "logo");
        QCOMPARE(logo->geometry(), QRect(16, 376, 79, 19));
        QCOMPARE(logo->pixmap().devicePixelRatio(), kRatio);
        QCOMPARE(logo->pixmap().size(), QSize(158, 38));
    }

    // The drop animation copies the picture row by logical row; the hole ends as one copy of it,
    // the computer's disc with the mark of the last disc.
    void aDropEndsAsTheWholePicture() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        QVERIFY(windows.ToSetUp());
        game::Game& game = windows.Game();
        QTest::mouseClick(
            test::HallOfFameWindows::Child<QPushButton>(windows.mainWindow, "startButton"),
            Qt::LeftButton);
        QTRY_VERIFY(game.PlayerMayMove());
        QTest::keyClick(windows.mainWindow.windowHandle(), Qt::Key_4);
        QTRY_VERIFY(game.PlayerMayMove());
        QCOMPARE(game.GameBoard().DiscCount(), 2);

        const ui::DiscImages discs = ui::CreateDiscImages(kRatio);
        const QImage image = windows.mainWindow.CanvasImage();
        int computerDiscs = 0;
        for (int column = 1; column <= 7; ++column) {
            for (int row = 1; row <= game.GameBoard().ColumnFillOf(column); ++row) {
                const engine::CellCode code = game.GameBoard().CellCodeOf(column, row);
                const QPoint hole = 2 * (kBoardBox + QPoint(40 * column - 20, 260 - 40 * row));
                const QImage& picture = discs[int(code)];
                QCOMPARE(image.copy(QRect(hole, QSize(80, 80))), code == engine::CellCode::Computer
                                                                     ? ui::MarkedDisc(picture)
                                                                     : picture.copy());
                computerDiscs += code == engine::CellCode::Computer;
            }
        }
        QCOMPARE(computerDiscs, 1);
    }

    // The title's letters are written in black at the device resolution, and every one of their
    // device pixels takes the shade of its row: none stays black, and the shade changes within a
    // logical row.
    void theHallOfFamesTitleIsShadedAtTheDeviceResolution() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        QVERIFY(windows.ToSetUp());
        QVERIFY(windows.OpenHallOfFame());
        const QImage image = windows.Image();
        QCOMPARE(image.devicePixelRatio(), kRatio);
        QCOMPARE(image.size(), QSize(1264, 880));
        const QRect title(2 * 88, 2 * 8, 2 * 385, 2 * 65);
        QSet<QRgb> shadesOfRow28;
        int mixedBlocks = 0;
        for (int y = title.top(); y <= title.bottom(); ++y) {
            for (int x = title.left(); x <= title.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY(pixel != qRgb(0, 0, 0));
                if (qRed(pixel) == 255 && qBlue(pixel) == 0 && (y - title.top()) / 2 == 28)
                    shadesOfRow28.insert(pixel);
                if ((x - title.left()) % 2 == 0 && (y - title.top()) % 2 == 0 &&
                    x < title.right() && y < title.bottom())
                    mixedBlocks += BlockDiffers(image, x, y);
            }
        }
        // Logical row 28 is shaded 250 at its top and 252 at its lower half.
        QCOMPARE(shadesOfRow28, (QSet<QRgb>{qRgb(255, 250, 0), qRgb(255, 252, 0)}));
        QVERIFY(mixedBlocks > 100);
    }
};

int main(int argc, char* argv[]) {
    // Before the application reads it; the other window tests run at scale 1.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    ScaledWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "scaled_windows_test.moc"
