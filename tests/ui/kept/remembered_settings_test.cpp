// The settings file's text and folder: what it writes reads back, what is damaged is refused
// whole, and the folder follows the desktop's variables.

#include <QTest>
#include <optional>
#include <string>

#include "ui/kept/kept_folder.h"
#include "ui/kept/remembered_settings.h"

// Lets std::string be the type of a test column. The texts stay byte strings because one of them
// holds the byte ff, which is not valid UTF-8.
Q_DECLARE_METATYPE(std::string)

class RememberedSettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void whatIsWrittenReadsBack() {
        // Level comes first, then strategy. The second case has the highest strategy, 7, and a
        // window left of the origin; the third has the lowest values accepted, level 1 and
        // strategy 0.
        const ui::RememberedSettings cases[] = {
            {},
            {9, 7, game::FirstMover::Computer, true, true, ui::WindowPosition{-20, 1200}},
            {1, 0, game::FirstMover::Player, false, false, ui::WindowPosition{0, 0}},
        };
        for (const ui::RememberedSettings& settings : cases) {
            // Starts at level 5 and strategy 5, which neither of the filled-in cases has, so a
            // parser that skipped those fields would be caught.
            ui::RememberedSettings read{5, 5, game::FirstMover::Computer, true, true, {}};
            QCOMPARE(ui::ParseRememberedSettings(ui::RememberedSettingsText(settings), read),
                     std::nullopt);
            QVERIFY(read == settings);
        }
    }

    void aFieldLeftOutKeepsItsDefault() {
        // The 5s must not survive: a field missing from the text gets the default of a fresh
        // RememberedSettings, not what the caller had. The text also mixes both line endings with
        // a comment and an empty line.
        ui::RememberedSettings read{5, 5, game::FirstMover::Computer, true, true, {}};
        QCOMPARE(ui::ParseRememberedSettings("KOLOMIX settings 1\r\n# mine\n\nstrategy 6\n", read),
                 std::nullopt);
        ui::RememberedSettings expected;
        expected.strategy = 6;
        QVERIFY(read == expected);
    }

    void aDamagedTextIsRefusedWhole_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("why");
        const std::string first = "KOLOMIX settings 1\n";
        QTest::newRow("empty") << std::string() << std::string("line 1: not a settings file");
        QTest::newRow("another version")
            << std::string("KOLOMIX settings 2\n") << std::string("line 1: not a settings file");
        QTest::newRow("a level 0") << first + "strategy 3\nlevel 0\n"
                                   << std::string("line 3: a value out of range");
        QTest::newRow("a level with a sign") << first + "level +5\n"
                                             << std::string("line 2: a value out of range");
        QTest::newRow("a strategy 8") << first + "strategy 8\n"
                                      << std::string("line 2: a value out of range");
        QTest::newRow("analysis unknown") << first + "analysis yes\n"
                                          << std::string("line 2: a value out of range");
        QTest::newRow("a window without its y") << first + "window 100\n"
                                                << std::string("line 2: a value out of range");
        QTest::newRow("a window off every screen") << first + "window 1 99999999\n"
                                                   << std::string("line 2: a value out of range");
        QTest::newRow("a field twice") << first + "level 3\nlevel 4\n"
                                       << std::string("line 3: a field given twice");
        QTest::newRow("an unknown line") << first + "colour blue\n"
                                         << std::string("line 2: an unknown line");
        QTest::newRow("not text") << first + "level 3\xff\n" << std::string("line 2: not text");
        QTest::newRow("a line too long") << first + "#" + std::string(300, '-') + "\n"
                                         << std::string("line 2: a line too long");
    }
    void aDamagedTextIsRefusedWhole() {
        QFETCH(std::string, text);
        QFETCH(std::string, why);
        ui::RememberedSettings read{5, 5, game::FirstMover::Computer, true, true, {}};
        const ui::RememberedSettings before = read;
        QCOMPARE(ui::ParseRememberedSettings(text, read), std::optional<std::string>(why));
        // In the level 0 row a valid "strategy 3" comes first, yet it must not show in the result.
        // The parser may therefore hand over its values only once the whole text has been
        // accepted.
        QVERIFY(read == before);
    }

    // The first argument is the configuration folder and the second the home folder. An unset,
    // empty or relative configuration folder falls back to .config under home; if home is not
    // absolute either, there is no folder at all.
    void theFolderFollowsTheDesktop() {
        using Path = std::optional<std::filesystem::path>;
        QCOMPARE(ui::KeptFolder("/x/config", "/home/a"), Path("/x/config/kolomix"));
        QCOMPARE(ui::KeptFolder(std::nullopt, "/home/a"), Path("/home/a/.config/kolomix"));
        QCOMPARE(ui::KeptFolder("", "/home/a"), Path("/home/a/.config/kolomix"));
        QCOMPARE(ui::KeptFolder("relative", "/home/a"), Path("/home/a/.config/kolomix"));
        QCOMPARE(ui::KeptFolder(std::nullopt, "relative"), Path());
        QCOMPARE(ui::KeptFolder(std::nullopt, std::nullopt), Path());
    }
};

// Needs no window, so it runs without a display.
QTEST_GUILESS_MAIN(RememberedSettingsTest)
#include "remembered_settings_test.moc"
