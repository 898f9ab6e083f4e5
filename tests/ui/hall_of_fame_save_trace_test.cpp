// The system calls with which the hall-of-fame window's first showing makes "connect4.hof": the
// test runs itself again under strace, and the copy under strace clicks the hall-of-fame button.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "support/hall_of_fame_windows.h"
#include "ui/fonts.h"

namespace {

// Set in the copy that runs under strace: the directory of the hall of fame it shows.
constexpr char kTracedDirectory[] = "KOLOMIX_TRACED_HOF_DIRECTORY";

// The line of `trace` at or after `from` that matches `pattern`, or -1.
qsizetype FindLine(const QStringList& trace, const QString& pattern, qsizetype from = 0) {
    const QRegularExpression expression(pattern);
    for (qsizetype line = from; line < trace.size(); ++line) {
        if (expression.match(trace[line]).hasMatch()) return line;
    }
    return -1;
}

// Whether lines matching `steps` come in this order in `trace`.
bool InOrder(const QStringList& trace, const QStringList& steps) {
    qsizetype at = 0;
    for (const QString& step : steps) {
        const qsizetype found = FindLine(trace, step, at);
        if (found < 0) return false;
        at = found + 1;
    }
    return true;
}

// The traces of every thread, one list of lines each: strace -ff writes one file per thread, so
// that no call is split by another thread's.
QList<QStringList> ThreadTraces(const QDir& directory, const QString& prefix) {
    QList<QStringList> traces;
    for (const QString& name : directory.entryList({prefix + ".*"}, QDir::Files)) {
        QFile file(directory.filePath(name));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            traces.append(QString::fromUtf8(file.readAll()).split('\n'));
    }
    return traces;
}

}  // namespace

class HallOfFameSaveTraceTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::RegisterFontSubstitutes(); }

    // The file is made as a temporary file beside it, written whole, synced and renamed into
    // place, with the directory synced after; "connect4.hof" itself is never opened for
    // writing.
    void theFirstShowingSavesThroughATemporaryFile() {
        const QString tracedDirectory = qEnvironmentVariable(kTracedDirectory);
        if (!tracedDirectory.isEmpty()) {
            test::HallOfFameWindows w(tracedDirectory);
            QVERIFY(w.ToSetUp());
            QVERIFY(w.OpenHallOfFame());
            QVERIFY(w.messages.Texts().isEmpty());
            return;
        }

        const QString strace = QStandardPaths::findExecutable("strace");
        if (strace.isEmpty()) QSKIP("strace is not installed");
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString file = QDir(directory.path()).filePath("connect4.hof");
        const QString log = QDir(directory.path()).filePath("trace.log");

        QProcess traced;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys()) {
            if (name.startsWith("LC_")) environment.remove(name);
        }
        environment.insert("LANG", "C.UTF-8");
        environment.insert(kTracedDirectory, directory.path());
        environment.insert("XDG_DATA_HOME", QDir(directory.path()).filePath("data"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // LeakSanitizer stops the process with ptrace at its exit, which a traced one forbids.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        traced.setProcessEnvironment(environment);
        traced.setWorkingDirectory(directory.path());
        traced.setProcessChannelMode(QProcess::ForwardedChannels);
        // -y names each descriptor's file, so that the calls on the table's files can be told.
        traced.start(strace, {"-f", "-ff", "-y", "-qq", "-o", log, "-e",
                              "trace=openat,write,pwrite64,fsync,fdatasync,rename,renameat,"
                              "renameat2",
                              QCoreApplication::applicationFilePath(),
                              "theFirstShowingSavesThroughATemporaryFile"});
        QVERIFY(traced.waitForFinished(120'000));
        QCOMPARE(traced.exitCode(), 0);

        const QString escapedFile = QRegularExpression::escape(file);
        const QString temporary = escapedFile + "\\.tmp-[A-Za-z0-9]{6}";
        const QStringList steps = {
            QString("openat\\(.*\"%1\", [^)]*O_CREAT").arg(temporary),
            QString("^write\\(\\d+<%1>, .*, 2880\\) = 2880$").arg(temporary),
            QString("^fsync\\(\\d+<%1>\\) = 0$").arg(temporary),
            QString("^rename(at2?)?\\(.*\"%1\", .*\"%2\".*\\) = 0$").arg(temporary, escapedFile),
            QString("^fsync\\(\\d+<%1>\\) = 0$").arg(QRegularExpression::escape(directory.path()))};
        const QString onTheFileItself =
            QString("(write|pwrite64)\\(\\d+<%1>|\"%1\", [^)]*O_(WRONLY|RDWR|TRUNC)")
                .arg(escapedFile);

        const QList<QStringList> traces = ThreadTraces(QDir(directory.path()), "trace.log");
        QVERIFY(!traces.isEmpty());
        bool saved = false;
        for (const QStringList& trace : traces) {
            saved = saved || InOrder(trace, steps);
            QCOMPARE(FindLine(trace, onTheFileItself), -1);
        }
        QVERIFY2(saved, qPrintable("no thread made these calls in order:\n" + steps.join('\n')));
        QCOMPARE(QFileInfo(file).size(), qint64(2880));
    }
};

QTEST_MAIN(HallOfFameSaveTraceTest)
#include "hall_of_fame_save_trace_test.moc"
