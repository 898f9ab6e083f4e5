#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "ui/help_window/help_window.h"
#include "ui/main_window/play_area.h"
#include "ui/support/hall_of_fame_windows.h"

namespace {

QString Accessible(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(text);
}

// The controls of `window` a screen reader lists: every visible child widget that is not
// a part of another control (a combo box's view, a scroll bar); those of the main window's play
// area, which holds them, as its own.
QList<QWidget*> Controls(const QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<ui::PlayArea*>(child) != nullptr) {
            controls.append(Controls(*child));
        } else if (child->isVisible()) {
            controls.append(child);
        }
    }
    return controls;
}

}  // namespace

// A screen reader can name every control of the three windows, and tell what the ones without
// a telling caption do.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlHasAName() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        ui::HelpWindow help(windows.mainWindow);
        QVERIFY(windows.ToSetUp());
        windows.hallOfFameWindow.show();
        help.show();
        for (const QWidget* window :
             {static_cast<QWidget*>(&windows.mainWindow),
              static_cast<QWidget*>(&windows.hallOfFameWindow), static_cast<QWidget*>(&help)}) {
            const QList<QWidget*> controls = Controls(*window);
            QVERIFY(!controls.isEmpty());
            for (QWidget* control : controls) {
                QVERIFY2(!Accessible(control, QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(control->objectName()));
            }
        }
    }

    // Glyph-only controls are named in Dutch; a value display says what it shows with its value;
    // a hint is also the description.
    void namesAndDescriptions() {
        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        QVERIFY(windows.ToSetUp());
        const auto control = [&](const char* name) {
            return test::HallOfFameWindows::Child<QWidget>(windows.mainWindow, name);
        };
        QCOMPARE(Accessible(control("takeBackButton"), QAccessible::Name), QString("zet terug"));
        QCOMPARE(Accessible(control("levelUpButton"), QAccessible::Name), QString("level hoger"));
        QCOMPARE(Accessible(control("levelDisplay"), QAccessible::Name), QString("level 2"));
        QCOMPARE(Accessible(control("levelDisplay"), QAccessible::Description),
                 QString("computer zoekt 5 zetten vooruit"));
        windows.Game().ChangeLevel(+1);
        QCOMPARE(Accessible(control("levelDisplay"), QAccessible::Name), QString("level 3"));
        QCOMPARE(Accessible(control("levelDisplay"), QAccessible::Description),
                 QString("computer zoekt 7 zetten vooruit"));
        QCOMPARE(Accessible(control("strategyDisplay"), QAccessible::Description),
                 QString("random"));
        QCOMPARE(Accessible(control("logo"), QAccessible::Description), QString("bezoek website"));
        QCOMPARE(Accessible(windows.Child<QWidget>("nextStrategyButton"), QAccessible::Name),
                 QString("volgende strategie"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
