// A key acts once per press however the window system reports its hold: as repeated presses,
// as presses marked repeated, or as release-and-press pairs made together.

#include <QKeyEvent>
#include <QStringList>
#include <QTest>
#include <memory>

#include "ui/held_keys.h"

namespace {

// One key event written as a word: "p" press or "r" release, then the events' clock, then "a"
// when marked as an auto-repeat, or "k" to name the 3 key instead of the 2: "p100", "r250a",
// "p300k".
std::unique_ptr<QKeyEvent> KeyEvent(const QString& word) {
    const bool press = word.startsWith('p');
    const bool repeated = word.endsWith('a');
    const bool otherKey = word.endsWith('k');
    const QString clock = word.mid(1, word.size() - 1 - ((repeated || otherKey) ? 1 : 0));
    auto event = std::make_unique<QKeyEvent>(press ? QEvent::KeyPress : QEvent::KeyRelease,
                                             otherKey ? Qt::Key_3 : Qt::Key_2, Qt::NoModifier,
                                             otherKey ? "3" : "2", repeated);
    event->setTimestamp(clock.toULongLong());
    return event;
}

}  // namespace

class HeldKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void aKeyActsOncePerPress_data() {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("fresh");  // one letter per press: y fresh, n not
        QTest::newRow("one press") << "p0"
                                   << "y";
        QTest::newRow("presses without a release") << "p0 p500 p533"
                                                   << "ynn";
        QTest::newRow("presses marked repeated") << "p0 p500a r600 p900a"
                                                 << "ynn";
        QTest::newRow("a pair of one time") << "p0 r500 p500 r533 p533"
                                            << "ynn";
        QTest::newRow("a pair a millisecond apart") << "p0 r500 p501"
                                                    << "yn";
        QTest::newRow("a release marked repeated keeps the key down") << "p0 r500a p900"
                                                                      << "yn";
        QTest::newRow("lifted and pressed again") << "p0 r100 p200 r300 p400"
                                                  << "yyy";
        QTest::newRow("a pair across the clock's wrap") << "p4294967000 r4294967290 p5"
                                                        << "yn";
        QTest::newRow("another key is a key of its own") << "p0 p100k r200k p300 p400k"
                                                         << "yyny";
    }

    void aKeyActsOncePerPress() {
        QFETCH(QString, events);
        QFETCH(QString, fresh);
        ui::HeldKeys keys;
        QString answers;
        for (const QString& word : events.split(' ')) {
            const std::unique_ptr<QKeyEvent> event = KeyEvent(word);
            if (event->type() == QEvent::KeyPress) {
                answers += keys.Press(*event) ? 'y' : 'n';
            } else {
                keys.Release(*event);
            }
        }
        QCOMPARE(answers, fresh);
    }

    // A key released while another program had the keyboard is up again when the program
    // forgets its keys.
    void clearingForgetsTheHeldKeys() {
        ui::HeldKeys keys;
        QVERIFY(keys.Press(*KeyEvent("p0")));
        keys.Clear();
        QVERIFY(keys.Press(*KeyEvent("p5000")));
    }
};

QTEST_MAIN(HeldKeysTest)
#include "held_keys_test.moc"
