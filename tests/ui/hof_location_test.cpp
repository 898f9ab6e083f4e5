// Where the hall of fame lives: the command line's file, a table in the working directory, or the
// desktop's data folder, made when the table is first read.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>

#include "support/hall_of_fame_windows.h"
#include "ui/hof_location.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Value(const QString& text) {
    if (text == "unset") return std::nullopt;
    return text.toStdString();
}

}  // namespace

class HofLocationTest : public QObject {
    Q_OBJECT

  private slots:
    void theFirstThatAppliesWins_data() {
        QTest::addColumn<QString>("commandLine");  // "unset": no --hall-of-fame
        QTest::addColumn<QString>("workingFile");  // what "connect4.hof" is there: none, file, link
        QTest::addColumn<QString>("dataHome");     // $XDG_DATA_HOME, or "unset"
        QTest::addColumn<QString>("home");         // $HOME, or "unset"
        QTest::addColumn<QString>("expected");     // "WORK/" for the working directory
        QTest::addColumn<bool>("inDataFolder");
        QTest::newRow("command line, relative") << "tables/mine.hof"
                                                << "file"
                                                << "/data"
                                                << "/home/ann"
                                                << "WORK/tables/mine.hof" << false;
        QTest::newRow("command line, absolute") << "/srv/fame.hof"
                                                << "none"
                                                << "/data"
                                                << "/home/ann"
                                                << "/srv/fame.hof" << false;
        QTest::newRow("a table in the working directory") << "unset"
                                                          << "file"
                                                          << "/data"
                                                          << "/home/ann"
                                                          << "WORK/connect4.hof" << false;
        QTest::newRow("a link in the working directory, even to nothing")
            << "unset"
            << "link"
            << "/data"
            << "/home/ann"
            << "WORK/connect4.hof" << false;
        QTest::newRow("the data folder") << "unset"
                                         << "none"
                                         << "/data"
                                         << "/home/ann"
                                         << "/data/kolomix/connect4.hof" << true;
        QTest::newRow("no XDG_DATA_HOME") << "unset"
                                          << "none"
                                          << "unset"
                                          << "/home/ann"
                                          << "/home/ann/.local/share/kolomix/connect4.hof" << true;
        QTest::newRow("an empty XDG_DATA_HOME")
            << "unset"
            << "none"
            << ""
            << "/home/ann"
            << "/home/ann/.local/share/kolomix/connect4.hof" << true;
        QTest::newRow("a relative XDG_DATA_HOME")
            << "unset"
            << "none"
            << "data"
            << "/home/ann"
            << "/home/ann/.local/share/kolomix/connect4.hof" << true;
        QTest::newRow("neither variable absolute") << "unset"
                                                   << "none"
                                                   << "data"
                                                   << "unset"
                                                   << "WORK/connect4.hof" << false;
    }

    void theFirstThatAppliesWins() {
        QFETCH(QString, commandLine);
        QFETCH(QString, workingFile);
        QFETCH(QString, dataHome);
        QFETCH(QString, home);
        QFETCH(QString, expected);
        QFETCH(bool, inDataFolder);
        QTemporaryDir work;
        const fs::path workPath = work.path().toStdString();
        if (workingFile == "file") {
            QFile file(work.filePath("connect4.hof"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (workingFile == "link") {
            fs::create_symlink(workPath / "gone.hof", workPath / "connect4.hof");
        }
        ui::HofLocationInputs inputs{std::nullopt, workPath, Value(dataHome), Value(home)};
        if (commandLine != "unset") inputs.commandLineFile = commandLine.toStdString();

        const ui::HofLocation location = ui::FindHofLocation(inputs);
        QCOMPARE(QString::fromStdString(location.file.string()),
                 QString(expected).replace("WORK", work.path()));
        QCOMPARE(location.inDataFolder, inDataFolder);
    }

    // The data folder and every missing folder above it are made, for the user alone; a folder
    // that was named is not.
    void onlyTheDataFolderIsMade() {
        QTemporaryDir root;
        const fs::path home = root.path().toStdString();
        const ui::HofLocation named{home / "named" / "connect4.hof", false};
        ui::MakeHofFolder(named);
        QVERIFY(!fs::exists(home / "named"));

        const ui::HofLocation data{home / ".local" / "share" / "kolomix" / "connect4.hof", true};
        ui::MakeHofFolder(data);
        for (const fs::path& folder :
             {home / ".local", home / ".local" / "share", home / ".local" / "share" / "kolomix"}) {
            QVERIFY(fs::is_directory(folder));
            QCOMPARE(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
        }
        ui::MakeHofFolder(data);  // made already: nothing changes
        QVERIFY(!fs::exists(data.file));
    }

    // The hall-of-fame window makes the data folder before it first reads the table, which it
    // then writes there.
    void theWindowMakesTheDataFolderBeforeItsFirstRead() {
        QTemporaryDir root;
        const fs::path file =
            fs::path(root.path().toStdString()) / "share" / "kolomix" / "connect4.hof";
        test::HallOfFameWindows windows(ui::HofLocation{file, true});
        QVERIFY(windows.ToSetUp());
        QVERIFY(!fs::exists(file.parent_path()));
        QVERIFY(windows.OpenHallOfFame());
        QCOMPARE(fs::file_size(file), std::uintmax_t{2880});
        QVERIFY(windows.messages.Messages().empty());
    }
};

QTEST_MAIN(HofLocationTest)
#include "hof_location_test.moc"
