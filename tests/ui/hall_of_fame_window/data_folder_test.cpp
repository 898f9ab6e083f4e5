// The hall-of-fame window makes the data folder before it first reads the table, which it then
// writes there.

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "halloffame/hof_location.h"
#include "ui/support/hall_of_fame_windows.h"

namespace fs = std::filesystem;

class DataFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void theWindowMakesTheDataFolderBeforeItsFirstRead() {
        QTemporaryDir root;
        const fs::path file =
            fs::path(root.path().toStdString()) / "share" / "kolomix" / "connect4.hof";
        test::HallOfFameWindows windows(halloffame::HofLocation{file, true});
        QVERIFY(windows.ToSetUp());
        QVERIFY(!fs::exists(file.parent_path()));
        QVERIFY(windows.OpenHallOfFame());
        QCOMPARE(fs::file_size(file), std::uintmax_t{2880});
        QVERIFY(windows.messages.Messages().empty());
    }
};

QTEST_MAIN(DataFolderTest)
#include "data_folder_test.moc"
