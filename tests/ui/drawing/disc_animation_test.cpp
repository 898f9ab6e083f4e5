// The drops run on a timer, row by row at the drop's pace, one after another.

#include <QTest>
#include <string>
#include <vector>

#include "engine/cell_code.h"
#include "support/fake_tick_clock.h"
#include "ui/drawing/board_painter.h"
#include "ui/drawing/disc_animation.h"
#include "ui/main_window/geometry.h"
#include "ui/support/pixels.h"
#include "ui/support/recording_surface.h"

namespace {

using engine::CellCode;

const QRgb kPaper = qRgb(10, 20, 30);
const QRect kBoard = ui::kBoardBox;
const QSize kWindow = ui::kMainWindowSize;

// Six plain pictures, told apart by colour.
ui::DiscImages PlainImages() {
    ui::DiscImages images;
    for (int code = 0; code < 6; ++code) {
        images[code] = QImage(40, 40, QImage::Format_RGB32);
        images[code].fill(qRgb(40 * code, 100, 200 - 30 * code));
    }
    return images;
}

// Hole (column, row) in window coordinates.
QRect HoleRect(int column, int row) {
    return QRect(40 * column - 20, 260 - 40 * row, 40, 40).translated(kBoard.topLeft());
}

}  // namespace

class DiscAnimationTest : public QObject {
    Q_OBJECT

  private slots:
    // The drop fills the hole from the top, one flushed row at a time, each row at least 13 ticks
    // after the one before (the first after the start), also when the tick count wraps; the call
    // itself returns at once.
    void aDropDrawsRowByRowAtItsPace() {
        test::RecordingSurface surface(kWindow, kPaper);
        QVERIFY(surface.ShowExposed());
        ui::Canvas board(surface.Image(), kBoard, &surface);
        const ui::DiscImages images = PlainImages();
        ui::DrawCellImage(board, images, 3, 2, CellCode::Computer);
        surface.ClearPainted();

        const std::uint32_t start = 0xFFFFFF00u;
        test::FakeTickClock clock(start, 5);
        int done = 0;
        ui::DiscAnimation animation(board, images, clock, [&] { ++done; });
        const QRect hole = HoleRect(3, 2);
        std::vector<std::uint32_t> paintTimes;
        bool fillsFromTop = true;
        surface.OnPaint([&] {
            paintTimes.push_back(clock.Peek());
            const int filledRows = int(paintTimes.size());
            for (int y = 0; y < 40; ++y) {
                const CellCode code = y < filledRows ? CellCode::Empty : CellCode::Computer;
                fillsFromTop =
                    fillsFromTop && surface.Image().pixel(hole.left() + 39, hole.top() + y) ==
                                        images[static_cast<int>(code)].pixel(39, y);
            }
        });
        animation.Animate(3, 2, CellCode::Empty);
        QVERIFY(animation.Running());
        QVERIFY(surface.Painted().empty());
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, 5000);

        QVERIFY(!animation.Running());
        QVERIFY(fillsFromTop);
        QCOMPARE(surface.Painted().size(), std::size_t(40));
        for (int y = 0; y < 40; ++y) {
            QCOMPARE(surface.Painted()[y], QRect(hole.left(), hole.top() + y, 40, 1));
            const std::uint32_t previous = y == 0 ? start : paintTimes[y - 1];
            QVERIFY(paintTimes[y] - previous >= 13);
        }
        QVERIFY(clock.Peek() < start);  // the count wrapped during the drop
    }

    // What is drawn while a drop runs shows in the order it was asked for: a whole hole after the
    // drop before it, a second drop after the first; the end is told once, after the last.
    void drawsWaitTheirTurnBehindADrop() {
        test::RecordingSurface surface(kWindow, kPaper);
        QVERIFY(surface.ShowExposed());
        ui::Canvas board(surface.Image(), kBoard, &surface);
        const ui::DiscImages images = PlainImages();
        test::FakeTickClock clock(0, 13);
        std::vector<std::string> order;
        ui::DiscAnimation animation(board, images, clock, [&] { order.push_back("done"); });

        animation.Draw(1, 1, CellCode::Player);  // nothing runs: drawn at once
        QCOMPARE(surface.Painted().size(), std::size_t(1));
        animation.Animate(4, 1, CellCode::Computer);
        animation.Draw(4, 1, CellCode::ComputerWin);
        animation.Animate(5, 1, CellCode::Computer);
        QCOMPARE(surface.Painted().size(), std::size_t(1));
        surface.OnPaint([&] {
            const QRect painted = surface.Painted().back();
            if (painted.height() == 40) order.push_back("hole " + std::to_string(painted.x()));
            if (painted.height() == 1 && painted.y() == HoleRect(1, 1).top())
                order.push_back("first row " + std::to_string(painted.x()));
        });
        QTRY_VERIFY_WITH_TIMEOUT(!order.empty() && order.back() == "done", 5000);

        const int x4 = HoleRect(4, 1).x();
        const int x5 = HoleRect(5, 1).x();
        QCOMPARE(order, (std::vector<std::string>{"first row " + std::to_string(x4),
                                                  "hole " + std::to_string(x4),
                                                  "first row " + std::to_string(x5), "done"}));
        QCOMPARE(surface.Image().pixel(HoleRect(4, 1).center()),
                 images[static_cast<int>(CellCode::ComputerWin)].pixel(20, 20));
    }
};

QTEST_MAIN(DiscAnimationTest)
#include "disc_animation_test.moc"
