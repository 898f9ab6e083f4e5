// The hall of fame's name field takes only characters that its file can keep.

#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "support/hall_of_fame_windows.h"
#include "ui/windows1252_validator.h"

class Windows1252ValidatorTest : public QObject {
    Q_OBJECT

  private slots:
    void onlyWhatTheFileKeepsIsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("plain letters") << "Anna" << true;
        QTest::newRow("accented Latin") << "Zoë Müller-Ñúñez" << true;
        QTest::newRow("sharp s and ligature") << "ßŒæ" << true;
        QTest::newRow("euro sign and dagger") << "€†" << true;
        QTest::newRow("question mark") << "wie?" << true;
        QTest::newRow("Greek") << "Ωmega" << false;
        QTest::newRow("Chinese") << "李" << false;
        QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80") << false;
        QTest::newRow("Polish l with stroke") << "Łukasz" << false;
        QTest::newRow("Cyrillic") << "Иван" << false;
    }

    // Typed into a field that already holds "Al", the text is added whole or refused whole.
    void onlyWhatTheFileKeepsIsTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        QLineEdit field;
        field.setValidator(new ui::Windows1252Validator(&field));
        field.setText("Al");
        field.setCursorPosition(2);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, {}, typed);
        QCoreApplication::sendEvent(&field, &key);
        QCOMPARE(field.text(), kept ? "Al" + typed : QString("Al"));
    }

    void theHallOfFamesNameFieldUsesIt() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        const auto* field = windows.Child<QLineEdit>("nameEdit");
        QVERIFY(qobject_cast<const ui::Windows1252Validator*>(field->validator()) != nullptr);
    }
};

QTEST_MAIN(Windows1252ValidatorTest)
#include "windows1252_validator_test.moc"
