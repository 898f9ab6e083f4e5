#include <QTest>

#include "engine/cell_code.h"
#include "ui/disc_images.h"
#include "ui/fonts.h"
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

  private:
    ui::DiscImages images_;
};

QTEST_MAIN(DiscImagesTest)
#include "disc_images_test.moc"
