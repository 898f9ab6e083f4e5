// The mark of the last disc on the main window's board: a ring inside the rim of the computer's
// last disc, or between two players of the last disc played, moved on by the next one.

#include <QPushButton>
#include <QTest>
#include <optional>

#include "ui/drawing/disc_images.h"
#include "ui/drawing/fonts.h"
#include "ui/main_window/geometry.h"
#include "ui/support/main_window_fixture.h"

using engine::CellCode;

class LastDiscMarkTest : public QObject, public test::MainWindowFixture {
    Q_OBJECT

  private:
    // The one disc on the canvas drawn with the mark, every other disc and hole being its plain
    // picture (an empty hole perhaps the pointer's marker); none when no disc is marked. A hole
    // that is neither gives the hole (-1, -1).
    std::optional<game::Hole> MarkedHole() {
        const QImage& canvas = mainWindow_->CanvasImage();
        const ui::DiscImages pictures = ui::CreateDiscImages(canvas.devicePixelRatio());
        std::optional<game::Hole> marked;
        for (int column = 1; column <= 7; ++column) {
            for (int row = 1; row <= 6; ++row) {
                const QPoint topLeft =
                    ui::kBoardBox.topLeft() + QPoint(40 * column - 20, 260 - 40 * row);
                const QImage hole = canvas.copy(QRect(topLeft, QSize(40, 40)));
                const QImage& plain = pictures[int(Board().CellCodeOf(column, row))];
                const bool marker = Board().CellCodeOf(column, row) == CellCode::Empty &&
                                    hole == pictures[int(CellCode::Hover)];
                if (hole == plain || marker) continue;
                if (hole != ui::MarkedDisc(plain) || marked) {
                    qWarning("hole %d, %d is neither plain nor the one marked", column, row);
                    return game::Hole{-1, -1};
                }
                marked = game::Hole{column, row};
            }
        }
        return marked;
    }

    void TakeBack() {
        QTest::mouseClick(Child<QPushButton>("takeBackButton"), Qt::LeftButton);
        QTRY_VERIFY(Game().PlayerMayMove());
    }

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }
    void init() { QVERIFY(ShowNewWindow()); }
    void cleanup() { mainWindow_.reset(); }

    // The player's discs are never marked; the computer's last one is, from its landing until
    // its next disc lands, or until it is taken back.
    void theComputersLastDiscIsMarked() {
        StartGame();
        QCOMPARE(MarkedHole(), std::nullopt);
        ClickColumn(4);
        QTRY_VERIFY(Game().PlayerMayMove());
        const std::optional<game::Hole> first = Board().LastComputerDisc();
        QVERIFY(first);
        QCOMPARE(MarkedHole(), first);
        ClickColumn(7);
        QCOMPARE(MarkedHole(), first);  // the player's disc, the computer still to answer
        QTRY_VERIFY(Game().PlayerMayMove());
        const std::optional<game::Hole> second = Board().LastComputerDisc();
        QVERIFY(second != first);
        QCOMPARE(MarkedHole(), second);
        // A take-back of the computer's disc marks the one before it again.
        TakeBack();
        QCOMPARE(MarkedHole(), first);
        TakeBack();
        QCOMPARE(MarkedHole(), std::nullopt);
    }

    // The computer's winning disc keeps the mark over the winning line's cross.
    void theComputersWinningDiscIsMarked() {
        StartGame();
        LoadMoves("617161", false);  // the computer has three in column 1
        ClickColumn(7);
        QTRY_COMPARE(Board().CellCodeOf(1, 4), CellCode::ComputerWin);
        QTRY_COMPARE(MarkedHole(), (game::Hole{1, 4}));
    }

    // Between two players the last disc of either colour is marked.
    void betweenTwoPlayersTheLastDiscIsMarked() {
        ToSetUp();
        Game().SetTwoPlayers(true);
        QTest::mouseClick(Child<QPushButton>("startButton"), Qt::LeftButton);
        QTRY_VERIFY(Game().PlayerMayMove());
        const game::Hole holes[] = {{4, 1}, {4, 2}, {3, 1}};
        for (const game::Hole& hole : holes) {
            ClickColumn(hole.column);
            QTRY_VERIFY(Game().PlayerMayMove());
            QCOMPARE(MarkedHole(), hole);
        }
        TakeBack();
        QCOMPARE(MarkedHole(), (game::Hole{4, 2}));
    }
};

QTEST_MAIN(LastDiscMarkTest)
#include "last_disc_mark_test.moc"
