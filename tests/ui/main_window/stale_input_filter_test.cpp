#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include "ui/main_window/stale_input_filter.h"

namespace {

QMouseEvent Mouse(QEvent::Type type, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    return QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), button, held, {});
}

// Runs the event loop once, as after a busy call has returned.
void OnePass() {
    QCoreApplication::processEvents();
}

}  // namespace

class StaleInputFilterTest : public QObject {
    Q_OBJECT

  private slots:
    void inputIsFreshUntilTheThreadIsBusy() {
        ui::StaleInputFilter filter;
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton)));
        QVERIFY(!filter.IsStale(QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a")));
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonRelease, Qt::LeftButton)));
    }

    // Presses and keys are stale for two passes of the event loop after the busy call, the
    // release of a stale press whenever it comes; other events never are.
    void pressesAndKeysQueuedWhileBusyAreStale() {
        ui::StaleInputFilter filter;
        filter.MarkBusy();
        filter.MarkBusy();  // a busy call marks itself busy many times
        QVERIFY(filter.IsStale(Mouse(QEvent::MouseButtonPress, Qt::RightButton)));
        QVERIFY(filter.IsStale(QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a")));
        QVERIFY(!filter.IsStale(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, {}, "a")));
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseMove, Qt::NoButton)));
        OnePass();
        QVERIFY(filter.IsStale(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
        QVERIFY(filter.IsStale(Mouse(QEvent::MouseButtonRelease, Qt::LeftButton)));
        OnePass();
        QVERIFY(!filter.IsStale(QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a")));
        // The right button was pressed while busy and is released only now.
        QVERIFY(filter.IsStale(Mouse(QEvent::MouseButtonRelease, Qt::RightButton)));
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonPress, Qt::RightButton)));
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonRelease, Qt::RightButton)));
    }

    // A window manager replays the click that activated the window passes later: the first press
    // after the activation is dropped with its release however late it comes within the second,
    // and only that one.
    void theClickBehindAnActivationIsStaleEvenAfterThePasses() {
        ui::StaleInputFilter filter;
        filter.DropActivatingClick();
        OnePass();
        OnePass();
        OnePass();
        QVERIFY(filter.IsStale(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
        QVERIFY(filter.IsStale(Mouse(QEvent::MouseButtonRelease, Qt::LeftButton)));
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonRelease, Qt::LeftButton)));
    }

    // Activated from the keyboard, or by a focus change of the window system's own, the window
    // gets no click: a press after the pointer has moved or a key was typed is the player's.
    void aPressAfterAMoveOrAKeyIsNotTheActivatingClick() {
        ui::StaleInputFilter filter;
        filter.DropActivatingClick();
        OnePass();
        OnePass();
        QMouseEvent move = Mouse(QEvent::MouseMove, Qt::NoButton);
        QSpontaneKeyEvent::setSpontaneous(&move);
        QVERIFY(!filter.IsStale(move));
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));

        filter.DropActivatingClick();
        OnePass();
        OnePass();
        QVERIFY(!filter.IsStale(QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}, " ")));
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
    }

    // A button held since before the busy time still ends its repeat when it is released.
    void theReleaseOfAnEarlierPressIsFresh() {
        ui::StaleInputFilter filter;
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
        filter.MarkBusy();
        QVERIFY(!filter.IsStale(Mouse(QEvent::MouseButtonRelease, Qt::LeftButton)));
    }

    // Busy again before the input of the first busy time has passed: the count starts anew.
    void busyAgainExtendsTheStaleTime() {
        ui::StaleInputFilter filter;
        filter.MarkBusy();
        OnePass();
        filter.MarkBusy();
        OnePass();
        QVERIFY(filter.IsStale(QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a")));
        OnePass();
        QVERIFY(!filter.IsStale(QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a")));
    }
};

QTEST_GUILESS_MAIN(StaleInputFilterTest)
#include "stale_input_filter_test.moc"
