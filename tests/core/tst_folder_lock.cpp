// One program per data folder. A second start on a folder that a running
// program holds ends at once with its message, and leaves every file of the
// folder as it was, even a backup's temporary in the middle of its work;
// once the first program is gone, the next start takes the folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <signal.h>
#include <unistd.h>

#include "TestSupport.h"
#include "core/BackupFiles.h"
#include "core/FolderLock.h"
#include "core/StartRecovery.h"
#include "core/UnitDataModule.h"
#include "platform/ui/ApplicationSetUp.h"
#include "platform/ui/Dialogs.h"

namespace {

const QDate kDay(2026, 3, 5);

// The children are this program started afresh in one of these modes, with
// the folder as the second argument.
const char kHold[] = "--hold";    // the start's first step, then a backup that stops once a temporary exists
const char kStart[] = "--start";  // the start's first step, then "started"

int childMain(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A box is recorded, not shown: nobody is there to close it.
    ui::Dialogs::Instance().SetTestMode(true);
    const QString dir = QFile::decodeName(argv[2]);
    core::OpenStartFolder(dir);
    if (qstrcmp(argv[1], kStart) == 0) {
        std::printf("started\n");
        std::fflush(stdout);
        core::CloseStartFolder();
        return 0;
    }
    backup::SetOperationHook([dir](int) {
        if (!FilesIn(dir, QStringLiteral("*.tmp")).isEmpty()) {
            std::printf("paused\n");
            std::fflush(stdout);
            for (;;)
                ::pause();
        }
        return true;
    });
    backup::Backup(dir, kDay);
    return 2;
}

struct Child {
    int code = -1;
    QByteArray out, err;
};

Child runStart(const QString &dir)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStart), dir});
    Child c;
    if (!p.waitForFinished(60000))
        return c;
    c.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    c.out = p.readAllStandardOutput();
    c.err = p.readAllStandardError();
    return c;
}

// A folder with the fourteen data files, as a first start leaves it.
void makeDataFolder(TestApp &app)
{
    app.Start();
    app.Connect();
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000001"));
    app.Stop();
}

}  // namespace

class TestFolderLock : public QObject {
    Q_OBJECT
private slots:
    void outcomes();
    void secondProgramStopsWithoutTouching();
    void startInTheSameProcessRefused();
};

// Only another holder is "busy"; what cannot be locked at all is told apart,
// and a folder let go of is free at once.
void TestFolderLock::outcomes()
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    core::TFolderLock first, second;
    QCOMPARE(first.Take(dir), core::TFolderLock::Outcome::Held);
    QVERIFY(first.Held());
    QCOMPARE(second.Take(dir), core::TFolderLock::Outcome::Busy);
    QVERIFY(!second.Held());
    QVERIFY(!second.Error().isEmpty());
    first.Release();
    QCOMPARE(second.Take(dir), core::TFolderLock::Outcome::Held);

    core::TFolderLock other;
    QCOMPARE(other.Take(QDir(dir).filePath(QStringLiteral("missing"))), core::TFolderLock::Outcome::Failed);
    QFile file(QDir(dir).filePath(QStringLiteral("a file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(other.Take(file.fileName()), core::TFolderLock::Outcome::Failed);
    QVERIFY(!other.Held());
    // Nothing was created in the folder.
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"a file"});
}

void TestFolderLock::secondProgramStopsWithoutTouching()
{
    TestApp app;
    makeDataFolder(app);
    const QString dir = app.StartDir();

    QProcess first;
    first.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kHold), dir});
    QVERIFY(first.waitForStarted());
    while (!first.canReadLine())
        QVERIFY2(first.waitForReadyRead(60000), first.readAllStandardError().constData());
    QCOMPARE(first.readLine(), QByteArray("paused\n"));
    const Snapshot held = FolderSnapshot(dir);
    QVERIFY(!FilesIn(dir, QStringLiteral("*.tmp")).isEmpty());

    const Child second = runStart(dir);
    QCOMPARE(second.code, 1);
    QVERIFY(second.out.isEmpty());
    QVERIFY2(QString::fromUtf8(second.err).contains(core::FolderInUseMessage()), second.err.constData());
    QCOMPARE(FolderSnapshot(dir), held);

    // The system lets go of the folder with the process that held it.
    ::kill(pid_t(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished());
    const Child third = runStart(dir);
    QCOMPARE(third.code, 0);
    QCOMPARE(third.out, QByteArray("started\n"));
    QVERIFY(!QString::fromUtf8(third.err).contains(core::FolderInUseMessage()));
    // Its start finished what the first left: the temporaries are gone.
    QVERIFY(FilesIn(dir, QStringLiteral("*.tmp")).isEmpty());
}

// The harness's start is the program's: a folder held elsewhere stops it
// before any window is made.
void TestFolderLock::startInTheSameProcessRefused()
{
    TestApp app;
    makeDataFolder(app);
    app.WriteFile(QStringLiteral("kovsystemdb01.db.tmp"), "left by a run still going");
    const Snapshot before = FolderSnapshot(app.StartDir());
    core::TFolderLock other;
    QCOMPARE(other.Take(app.StartDir()), core::TFolderLock::Outcome::Held);

    int code = 0;
    try {
        app.Start();
    } catch (const ProcessExit &e) {
        code = e.code;
    }
    QCOMPARE(code, 1);
    QCOMPARE(app.ShownTexts(), QStringList{core::FolderInUseMessage()});
    QCOMPARE(FolderSnapshot(app.StartDir()), before);

    other.Release();
    app.ClearShown();
    app.Start();
    QVERIFY(!QFile::exists(app.FilePath(QStringLiteral("kovsystemdb01.db.tmp"))));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && (qstrcmp(argv[1], kHold) == 0 || qstrcmp(argv[1], kStart) == 0))
        return childMain(argc, argv);
    QApplication app(argc, argv);
    ui::SetUpApplication();
    TestFolderLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_folder_lock.moc"
