#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "support/fake_tick_clock.h"
#include "ui/fonts.h"
#include "ui/tform1.h"

class TForm1Test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void windowHasItsFixedSizeAndCaption() {
        test::FakeTickClock clock(0, 13);
        ui::TForm1 form(clock);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), QSize(473, 412));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.windowTitle(), QString("KOLOMIX 4.0N"));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    }
};

QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
