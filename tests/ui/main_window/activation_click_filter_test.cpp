#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include "ui/main_window/activation_click_filter.h"

namespace {

QMouseEvent Mouse(QEvent::Type type, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    return QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), button, held, {});
}

}  // namespace

class ActivationClickFilterTest : public QObject {
    Q_OBJECT

  private slots:
    void withoutAnActivationEveryClickCounts() {
        ui::ActivationClickFilter filter;
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton)));
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonRelease, Qt::LeftButton)));
    }

    // The first press after the activation is dropped with its release, and only that one; a
    // button held since before it still ends its repeat.
    void theClickBehindAnActivationIsDropped() {
        ui::ActivationClickFilter filter;
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonPress, Qt::RightButton)));
        filter.DropActivatingClick();
        QVERIFY(filter.IsActivatingClick(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonRelease, Qt::RightButton)));
        QVERIFY(filter.IsActivatingClick(Mouse(QEvent::MouseButtonRelease, Qt::LeftButton)));
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonRelease, Qt::LeftButton)));
    }

    // Without a window manager the click that activates the window reaches it first, while the
    // window over it still holds control: the next click after the activation is the player's.
    void aClickThatCameFirstIsNotAwaited() {
        ui::ActivationClickFilter filter;
        filter.ClickCameFirst();
        filter.DropActivatingClick();
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonRelease, Qt::LeftButton)));
        // Taken by that activation: the next one awaits its click again.
        filter.DropActivatingClick();
        QVERIFY(filter.IsActivatingClick(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
    }

    // Activated from the keyboard, or by a focus change of the window system's own, the window
    // gets no click: a press after the pointer has moved or a key was typed is the player's.
    void aPressAfterAMoveOrAKeyIsNotTheActivatingClick() {
        ui::ActivationClickFilter filter;
        filter.DropActivatingClick();
        QMouseEvent move = Mouse(QEvent::MouseMove, Qt::NoButton);
        QSpontaneKeyEvent::setSpontaneous(&move);
        QVERIFY(!filter.IsActivatingClick(move));
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));

        filter.DropActivatingClick();
        QVERIFY(!filter.IsActivatingClick(QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}, " ")));
        QVERIFY(!filter.IsActivatingClick(Mouse(QEvent::MouseButtonPress, Qt::LeftButton)));
    }
};

QTEST_GUILESS_MAIN(ActivationClickFilterTest)
#include "activation_click_filter_test.moc"
