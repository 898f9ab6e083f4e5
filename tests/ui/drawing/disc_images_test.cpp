#include <QTest>
#include <cmath>

#include "engine/cell_code.h"
#include "ui/drawing/disc_images.h"
#include "ui/drawing/fonts.h"
#include "ui/support/pixels.h"

namespace {

const QRgb kFace = qRgb(235, 233, 211);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kBlack = qRgb(0, 0, 0);

bool OnDisc(QPoint at) {
    return (20 - at.x()) * (20 - at.x()) + (20 - at.y()) * (20 - at.y()) < 400;
}

}  // namespace

class DiscImagesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        ui::RegisterFontSubstitutes();
        images_ = ui::CreateDiscImages();
        imagesAtTwo_ = ui::CreateDiscImages(2);
    }

    void pixelsHaveTheirColours_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("color");
        QTest::newRow("empty centre")
            << int(engine::CellCode::Empty) << QPoint(20, 20) << QColor(150, 150, 150);
        QTest::newRow("empty rim")
            << int(engine::CellCode::Empty) << QPoint(20, 1) << QColor(207, 207, 207);
        QTest::newRow("empty rim left")
            << int(engine::CellCode::Empty) << QPoint(1, 20) << QColor(207, 207, 207);
        QTest::newRow("empty just off")
            << int(engine::CellCode::Empty) << QPoint(20, 0) << QColor(kFace);
        QTest::newRow("hover centre")
            << int(engine::CellCode::Hover) << QPoint(20, 20) << QColor(190, 250, 230);
        QTest::newRow("hover rim")
            << int(engine::CellCode::Hover) << QPoint(20, 1) << QColor(76, 136, 230);
        QTest::newRow("computer spot")
            << int(engine::CellCode::Computer) << QPoint(10, 10) << QColor(255, 170, 170);
        QTest::newRow("player spot")
            << int(engine::CellCode::Player) << QPoint(10, 10) << QColor(180, 220, 255);
        QTest::newRow("computer win centre")
            << int(engine::CellCode::ComputerWin) << QPoint(20, 20) << QColor(255, 220, 220);
        QTest::newRow("computer win diagonal")
            << int(engine::CellCode::ComputerWin) << QPoint(10, 10) << QColor(255, 110, 110);
        QTest::newRow("player win diagonal")
            << int(engine::CellCode::PlayerWin) << QPoint(10, 10) << QColor(110, 110, 255);
    }
    void pixelsHaveTheirColours() {
        QFETCH(int, code);
        QFETCH(QPoint, point);
        QFETCH(QColor, color);
        QCOMPARE(QColor(images_[code].pixel(point)), color);
    }

    // Every picture is a full 40 x 40 square: the corners and everything off the disc carry the
    // board's face colour.
    void offTheDiscIsTheBoardsFace() {
        for (const QImage& image : images_) {
            QCOMPARE(image.size(), QSize(40, 40));
            QCOMPARE(test::FirstMisfit(
                         image, image.rect(),
                         [](QPoint at, QRgb pixel) { return OnDisc(at) || pixel == kFace; }),
                     QString());
        }
    }

    // The discs carry their letter in yellow from (14, 11), its black shadow from (16, 12); the
    // hole and the marker carry none.
    void lettersStandWhereTheyAreWritten() {
        for (int code = 0; code < 6; ++code) {
            const QImage& image = images_[code];
            const QRect yellow = test::AreaOfColor(image, kYellow, image.rect());
            const QRect black = test::AreaOfColor(image, kBlack, image.rect());
            const bool hasLetter = code >= static_cast<int>(engine::CellCode::Computer);
            QCOMPARE(!yellow.isEmpty(), hasLetter);
            QCOMPARE(!black.isEmpty(), hasLetter);
            if (!hasLetter) continue;
            QVERIFY(yellow.left() >= 14 && yellow.top() >= 11);
            QVERIFY(black.left() >= 16 && black.top() >= 12);
            QVERIFY(yellow.bottom() < 11 + 20 && black.bottom() < 12 + 20);
        }
    }

    // The mark of the last disc is a white ring from 17.5 to 19 pixels off the centre, at both
    // ratios: within it and beyond it every pixel of the disc, its letter included, stays.
    void theMarkIsAWhiteRingInsideTheRim_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<qreal>("ratio");
        for (const auto code : {engine::CellCode::Computer, engine::CellCode::Player,
                                engine::CellCode::ComputerWin, engine::CellCode::PlayerWin}) {
            for (const qreal ratio : {1.0, 2.0})
                QTest::addRow("code %d, ratio %g", int(code), ratio) << int(code) << ratio;
        }
    }

    void theMarkIsAWhiteRingInsideTheRim() {
        QFETCH(int, code);
        QFETCH(qreal, ratio);
        const QImage& plain = (ratio == 1 ? images_ : imagesAtTwo_)[code];
        const QImage marked = ui::MarkedDisc(plain);
        QCOMPARE(marked.size(), plain.size());
        QCOMPARE(marked.devicePixelRatio(), ratio);
        int ringPixels = 0;
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                const qreal dx = 20 - x / ratio;
                const qreal dy = 20 - y / ratio;
                const qreal distance = std::sqrt(dx * dx + dy * dy);
                if (distance >= 17.5 && distance < 19) {
                    QCOMPARE(marked.pixel(x, y), qRgb(255, 255, 255));
                    ++ringPixels;
                } else {
                    QCOMPARE(marked.pixel(x, y), plain.pixel(x, y));
                }
            }
        }
        QVERIFY(ringPixels > 100 * ratio * ratio);
    }

    // At ratio 2 each picture has 80 x 80 device pixels, and each takes the colour of the
    // formulas at its top-left corner in logical pixels: the even ones those of ratio 1, the
    // others in between, so the rings and gradients are finer, not doubled.
    void atRatioTwoEveryDevicePixelTakesTheFormulasAtItsLogicalPoint_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPoint>("devicePoint");
        QTest::addColumn<QColor>("color");
        const int empty = int(engine::CellCode::Empty);
        const int hover = int(engine::CellCode::Hover);
        const int computerWin = int(engine::CellCode::ComputerWin);
        // Logical (20, 20): the centre.
        QTest::newRow("empty centre") << empty << QPoint(40, 40) << QColor(150, 150, 150);
        // (20.5, 20.5): d = 0.71, 3d = 2.1.
        QTest::newRow("empty beside the centre")
            << empty << QPoint(41, 41) << QColor(152, 152, 152);
        // (20, 0.5): d = 19.5, 3d = 58.5, on the disc where ratio 1 has the face at (20, 0).
        QTest::newRow("empty rim") << empty << QPoint(40, 1) << QColor(208, 208, 208);
        QTest::newRow("empty just off") << empty << QPoint(40, 0) << QColor(kFace);
        QTest::newRow("hover centre") << hover << QPoint(40, 40) << QColor(190, 250, 230);
        QTest::newRow("hover rim") << hover << QPoint(40, 1) << QColor(76, 136, 230);
        QTest::newRow("computer win centre")
            << computerWin << QPoint(40, 40) << QColor(255, 220, 220);
        QTest::newRow("computer win diagonal")
            << computerWin << QPoint(20, 20) << QColor(255, 110, 110);
        // (10.5, 10.5): 22000 div (9.5 * 9.5 + 100) = 115.
        QTest::newRow("computer win between")
            << computerWin << QPoint(21, 21) << QColor(255, 115, 115);
        QTest::newRow("computer spot")
            << int(engine::CellCode::Computer) << QPoint(20, 20) << QColor(255, 170, 170);
    }
    void atRatioTwoEveryDevicePixelTakesTheFormulasAtItsLogicalPoint() {
        QFETCH(int, code);
        QFETCH(QPoint, devicePoint);
        QFETCH(QColor, color);
        const QImage& image = imagesAtTwo_[code];
        QCOMPARE(image.size(), QSize(80, 80));
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(QColor(image.pixel(devicePoint)), color);
    }

    // Away from the letters the even device pixels repeat ratio 1's pixels exactly, while many
    // of the 2 x 2 blocks differ inside.
    void atRatioTwoThePictureIsRatioOnesSampledFiner() {
        for (int code = 0; code < 6; ++code) {
            const QImage& fine = imagesAtTwo_[code];
            const QImage& coarse = images_[code];
            int blocksThatDiffer = 0;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 40; ++x) {
                    if (QRect(12, 10, 22, 23).contains(x, y)) continue;  // the letters
                    QCOMPARE(fine.pixel(2 * x, 2 * y), coarse.pixel(x, y));
                    const QRgb first = fine.pixel(2 * x, 2 * y);
                    blocksThatDiffer += fine.pixel(2 * x + 1, 2 * y) != first ||
                                        fine.pixel(2 * x, 2 * y + 1) != first ||
                                        fine.pixel(2 * x + 1, 2 * y + 1) != first;
                }
            }
            QVERIFY2(blocksThatDiffer > 100, qPrintable(QString::number(blocksThatDiffer)));
        }
    }

    // The letters are written at the device resolution, where ratio 1 puts them.
    void atRatioTwoTheLettersAreWrittenFiner() {
        for (int code = int(engine::CellCode::Computer); code < 6; ++code) {
            const QImage& image = imagesAtTwo_[code];
            QRect yellow;
            for (int y = 0; y < 80; ++y) {
                for (int x = 0; x < 80; ++x) {
                    if (image.pixel(x, y) == kYellow) yellow |= QRect(x, y, 1, 1);
                }
            }
            QVERIFY(!yellow.isEmpty());
            QVERIFY(yellow.left() >= 28 && yellow.top() >= 22 && yellow.bottom() < 2 * (11 + 20));
            // Edges on odd device pixels: no letter of doubled pixels.
            QVERIFY(yellow.left() % 2 == 1 || yellow.right() % 2 == 0 || yellow.top() % 2 == 1 ||
                    yellow.bottom() % 2 == 0);
        }
    }

  private:
    ui::DiscImages images_;
    ui::DiscImages imagesAtTwo_;
};

QTEST_MAIN(DiscImagesTest)
#include "disc_images_test.moc"
