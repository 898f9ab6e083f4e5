#include <QTest>

#include "ui/fonts.h"
#include "ui/tform1.h"

class TForm1Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void windowHasItsFixedSizeAndCaption() {
        ui::TForm1 form;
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
