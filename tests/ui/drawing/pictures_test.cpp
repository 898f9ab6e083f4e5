/*
 * Checks the drawn pictures pixel by pixel: their sizes and clear corners, the four bulb states
 * held by one icon, the symmetry of the arrows and the few colours of the program's icon. Pictures
 * and icons first pass through one helper that gives them a common image format, and the checks
 * then compare whole images or single pixels. The tests share no state, so they can run in any
 * order once the font substitutes are registered.
 */
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTest>

#include "ui/drawing/fonts.h"
#include "ui/drawing/pictures.h"
#include "ui/support/pixels.h"

namespace {

// QImage counts images of different formats as unequal, so both sides of a comparison are brought
// to ARGB32, which also keeps the alpha the corner checks read.
QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    // Every picture has the size its button or image shows it at, and those on buttons let the
    // button's face show through at least two of their corners.
    void picturesHaveTheirSizes_data() {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("logo") << ui::LogoPicture() << QSize(79, 19);
        QTest::newRow("bulb up") << ui::BulbPicture(ui::BulbState::Up) << QSize(30, 30);
        QTest::newRow("bulb disabled") << ui::BulbPicture(ui::BulbState::Disabled) << QSize(30, 30);
        QTest::newRow("bulb pressed") << ui::BulbPicture(ui::BulbState::Pressed) << QSize(30, 30);
        QTest::newRow("bulb down") << ui::BulbPicture(ui::BulbState::Down) << QSize(30, 30);
        QTest::newRow("terug") << ui::TakeBackGlyph() << QSize(26, 26);
        QTest::newRow("arrow up") << ui::ArrowGlyph(true) << QSize(17, 10);
        QTest::newRow("arrow down") << ui::ArrowGlyph(false) << QSize(17, 10);
    }
    void picturesHaveTheirSizes() {
        QFETCH(QPixmap, picture);
        QFETCH(QSize, size);
        QCOMPARE(picture.size(), size);
        const QImage image = Pixels(picture);
        int clearCorners = 0;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
              QPoint(size.width() - 1, size.height() - 1)}) {
            clearCorners += qAlpha(image.pixel(corner)) == 0;
        }
        // Two is the most an up arrow can give: its bottom row is opaque from x = 0 to 16, which
        // leaves only (0, 0) and (16, 0).
        QVERIFY(clearCorners >= 2);
    }

    void bulbIconHoldsTheFourStates() {
        const QIcon icon = ui::AnalysisButtonGlyph();
        // QIcon falls back on another mode or state when it has no picture for the one asked, so
        // only the pixels tell whether the right one is there.
        const auto shown = [&](QIcon::Mode mode, QIcon::State state) {
            return Pixels(icon.pixmap(QSize(30, 30), mode, state));
        };
        QCOMPARE(shown(QIcon::Normal, QIcon::Off), Pixels(ui::BulbPicture(ui::BulbState::Up)));
        QCOMPARE(shown(QIcon::Normal, QIcon::On), Pixels(ui::BulbPicture(ui::BulbState::Down)));
        QCOMPARE(shown(QIcon::Disabled, QIcon::On),
                 Pixels(ui::BulbPicture(ui::BulbState::Disabled)));
        QCOMPARE(shown(QIcon::Selected, QIcon::Off),
                 Pixels(ui::BulbPicture(ui::BulbState::Pressed)));
        // If these two pictures were alike, the checks above could not notice them being swapped.
        QVERIFY(Pixels(ui::BulbPicture(ui::BulbState::Disabled)) !=
                Pixels(ui::BulbPicture(ui::BulbState::Pressed)));
    }

    // Up and down are mirror images: the point on the middle column, the base a full red row.
    void arrowsPointUpAndDown() {
        const QImage up = Pixels(ui::ArrowGlyph(true));
        QCOMPARE(Pixels(ui::ArrowGlyph(false)), up.mirrored(false, true));
        // Column 8 is the middle of 17, with eight on either side. The clear pixel at column 7
        // shows that the point is one pixel wide on its left.
        QVERIFY(qRed(up.pixel(8, 0)) >= 150 && qAlpha(up.pixel(8, 0)) == 255);
        QCOMPARE(qAlpha(up.pixel(7, 0)), 0);
        QCOMPARE(test::FirstMisfit(up, QRect(0, 9, 17, 1),
                                   [](QPoint, QRgb pixel) { return qAlpha(pixel) == 255; }),
                 QString());
    }

    void iconIsSixteenColoursOfDiscsOnBlack() {
        const QIcon icon = ui::KolomixIcon();
        const QImage image = Pixels(icon.pixmap(QSize(32, 32)));
        QCOMPARE(image.size(), QSize(32, 32));
        const QSet<QRgb> colors = test::Colors(image);
        // The set holds each colour once, so its size is the number of different colours used.
        QVERIFY(colors.size() <= 16);
        QVERIFY(colors.contains(qRgb(0, 0, 0)));
        QVERIFY(colors.contains(qRgb(255, 0, 0)));
        QVERIFY(colors.contains(qRgb(0, 0, 255)));
        // qRgb() gives an alpha of 255, so the corner has to be opaque black and not merely clear.
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
