// The English translation: complete, chosen by the desktop's language, and fitting the windows.

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "ui/drawing/background_painter.h"
#include "ui/drawing/fonts.h"
#include "ui/language.h"
#include "ui/support/hall_of_fame_windows.h"
#include "ui/translated_text.h"

namespace {

// The Dutch texts the game shows on its message line and start button.
const char* const kMessages[] = {
    "... welkom bij KOLOMIX ...", "kies level/strategie .. en start",
    "... doe een zet ... ",       " ... je hebt gewonnen ... !",
    " computer zoekt ..",         " ... computer wint ... ",
    " ... einde spel ... ",
};

// Every caption a control of `window` shows, with the room its control gives it.
void VerifyCaptionsFit(const QWidget& window) {
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) continue;
        const int room = button->contentsRect().width();
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) < room,
                 qPrintable(button->objectName() + ": " + button->text()));
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                     label->contentsRect().width(),
                 qPrintable(label->objectName() + ": " + label->text()));
    }
    for (const QComboBox* choice : window.findChildren<QComboBox*>()) {
        for (int item = 0; item < choice->count(); ++item) {
            // The arrow box takes the right end of the choice.
            const int room = choice->width() - choice->height();
            QVERIFY2(QFontMetrics(choice->font()).horizontalAdvance(choice->itemText(item)) < room,
                     qPrintable(choice->itemText(item)));
        }
    }
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    void everyTextHasAFinishedEnglishTranslation() {
        QFile file(QStringLiteral(KOLOMIX_SOURCE_DIR "/translations/kolomix_en.ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader ts(&file);
        int messages = 0;
        QString source;
        while (!ts.atEnd()) {
            if (ts.readNext() != QXmlStreamReader::StartElement) continue;
            if (ts.name() == QLatin1String("source")) {
                source = ts.readElementText();
            } else if (ts.name() == QLatin1String("translation")) {
                ++messages;
                QVERIFY2(!ts.attributes().hasAttribute(QLatin1String("type")),
                         qPrintable("unfinished or dropped: " + source));
                QVERIFY2(!ts.readElementText().isEmpty(), qPrintable("empty: " + source));
            }
        }
        QVERIFY(!ts.hasError());
        QVERIFY(messages > 40);
    }

    void languageOfTheDesktop_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<ui::Language>("language");
        QTest::newRow("none chosen") << QStringList{"C"} << ui::Language::Dutch;
        QTest::newRow("POSIX") << QStringList{"POSIX"} << ui::Language::Dutch;
        QTest::newRow("empty") << QStringList{} << ui::Language::Dutch;
        QTest::newRow("Dutch") << QStringList{"nl-NL", "nl"} << ui::Language::Dutch;
        QTest::newRow("Flemish") << QStringList{"nl-BE", "nl"} << ui::Language::Dutch;
        QTest::newRow("English") << QStringList{"en-US", "en"} << ui::Language::English;
        QTest::newRow("German") << QStringList{"de-DE", "de"} << ui::Language::English;
        QTest::newRow("French first, then Dutch")
            << QStringList{"fr-FR", "nl-NL"} << ui::Language::English;
    }
    void languageOfTheDesktop() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(ui::Language, language);
        QCOMPARE(ui::LanguageOfDesktop(uiLanguages), language);
    }

    void languageOfTheCommandLine() {
        QCOMPARE(ui::LanguageOfCode("nl"), ui::Language::Dutch);
        QCOMPARE(ui::LanguageOfCode("en"), ui::Language::English);
        QCOMPARE(ui::LanguageOfCode("de"), std::nullopt);
        QCOMPARE(ui::LanguageOfCode(""), std::nullopt);
    }

    // The English texts fit the controls of the Dutch ones, at the same sizes and fonts. Runs
    // last: the translation stays installed for the rest of the program.
    void englishCaptionsFitTheirControls() {
        QCOMPARE(ui::TranslatedText("game", "nieuw"), QString("nieuw"));
        ui::InstallTranslations(*QCoreApplication::instance(), ui::Language::English);
        QCOMPARE(ui::TranslatedText("game", "nieuw"), QString("new"));
        QCOMPARE(ui::TranslatedText("game", "computer zoekt 17 zetten vooruit"),
                 QString("computer looks 17 moves ahead"));
        QCOMPARE(ui::TranslatedText("game", "12"), QString("12"));
        QCOMPARE(ui::TranslatedText("halloffame", halloffame::kSetAsideMessage).arg("x.bad"),
                 QString("damaged hall of fame kept as x.bad"));
        QCOMPARE(ui::TranslatedText("saved_game", "kan partij niet openen: %1, regel %2: %3")
                     .arg("x.kolomix")
                     .arg(6)
                     .arg(ui::TranslatedText("saved_game", "zet in een volle kolom")),
                 QString("cannot open the game: x.kolomix, line 6: a move into a full column"));

        QTemporaryDir directory;
        test::HallOfFameWindows windows(directory.path());
        QVERIFY(windows.ToSetUp());
        QCOMPARE(windows.mainWindow.findChild<QAbstractButton*>("helpButton")->text(),
                 QString("info"));
        QCOMPARE(windows.hallOfFameWindow.windowTitle(), QString("hall of fame"));
        VerifyCaptionsFit(windows.mainWindow);
        VerifyCaptionsFit(windows.hallOfFameWindow);

        auto* messageLine = windows.mainWindow.findChild<QLabel*>("messageLine");
        const QFontMetrics messageMetrics(messageLine->font());
        for (const char* message : kMessages) {
            const QString english = ui::TranslatedText("game", message);
            QVERIFY2(english != QString(message), message);
            QVERIFY2(messageMetrics.horizontalAdvance(english) <= messageLine->width(),
                     qPrintable(english));
        }

        // The captions painted on the background end before the control to their right.
        const QFontMetrics captionMetrics(windows.mainWindow.font());
        const auto* moveNumber = windows.mainWindow.findChild<QLabel*>("moveNumberDisplay");
        for (const ui::BackgroundCaption& caption : ui::kBackgroundCaptions) {
            const QString english = QCoreApplication::translate("ui::MainWindow", caption.text);
            const int end = caption.x + captionMetrics.horizontalAdvance(english);
            const int room =
                caption.y > moveNumber->y() ? moveNumber->x() : moveNumber->geometry().right();
            QVERIFY2(end <= room, qPrintable(english));
        }
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
