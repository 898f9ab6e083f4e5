// While the computer searches, the window repaints what it is asked to, and nothing else runs:
// no timer fires, and input is dropped.

#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/main_window_fixture.h"
#include "ui/fonts.h"
#include "ui/main_window_geometry.h"

namespace {

// Counts the paint events of a widget that cover one point.
class PaintCounter : public QObject {
  public:
    PaintCounter(QWidget* widget, QPoint point) : point_(point) {
        widget->installEventFilter(this);
    }
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().contains(point_)) {
            ++count_;
        }
        return false;
    }

  private:
    QPoint point_;
    int count_ = 0;
};

}  // namespace

class BusyRepaintTest : public QObject, public test::MainWindowFixture {
    Q_OBJECT

  private:
    // Runs `atRead` at every reading of the clock from now on, until it returns false.
    void AtEveryRead(std::function<bool()> atRead) {
        clock_.AtNextRead([this, atRead] {
            if (atRead()) AtEveryRead(atRead);
        });
    }

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }
    void init() { QVERIFY(ShowNewWindow()); }
    void cleanup() {
        clock_.AtNextRead(nullptr);
        form_.reset();
    }

    // A repaint asked for at the search's start is done before it ends; a step button held down
    // when it starts, its repeat due at once, changes no level during it, and steps once the
    // search and the drop are over.
    void theSearchLetsOnlyRepaintsIn() {
        StartGame();
        auto* levelUp = Child<QPushButton>("levelUpButton");
        QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, levelUp->geometry().center());
        QCOMPARE(Text("levelDisplay"), QString("3"));
        auto* repeatTimer = Child<QTimer>("repeatTimer");
        QVERIFY(repeatTimer->isActive());

        // The corner of the window outside every control and the board.
        const QPoint corner(2, 2);
        PaintCounter corners(form_.get(), corner);
        // The start button is disabled exactly while the computer searches.
        auto* startButton = Child<QPushButton>("startButton");
        bool searched = false;
        int reads = 0;
        int cornersPaintedInSearch = 0;
        QString levelInSearch;
        AtEveryRead([&] {
            if (startButton->isEnabled()) return !searched;
            if (!searched) {
                searched = true;
                form_->update(QRect(corner, QSize(4, 4)));
                repeatTimer->start(0);
            }
            ++reads;
            cornersPaintedInSearch = corners.Count();
            levelInSearch += Text("levelDisplay");
            return true;
        });
        QTest::keyClick(form_->windowHandle(), Qt::Key_4);
        QTRY_VERIFY(Game().PlayerMayMove());
        clock_.AtNextRead(nullptr);

        QVERIFY(reads > 4);
        QVERIFY(cornersPaintedInSearch > 0);
        QCOMPARE(levelInSearch, QString(reads, '3'));
        QCOMPARE(Game().GameBoard().DiscCount(), 2);
        // Now the held button repeats, until it is let go.
        QTRY_VERIFY(Text("levelDisplay") != "3");
        QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {},
                            levelUp->geometry().center());
        QVERIFY(!repeatTimer->isActive());
    }
};

QTEST_MAIN(BusyRepaintTest)
#include "busy_repaint_test.moc"
