// One program per data folder. A second start on a folder that a running
// program holds ends at once with its message, and leaves every file of the
// folder as it was, even a backup's temporary in the middle of its work;
// once the first program is gone, the next start takes the folder. And the
// program writes only into the folder it holds: renamed while it runs, with
// another data folder put at its path, neither folder takes a write, on a
// file system without locks too.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include "TestSupport.h"
#include "core/BackupFiles.h"
#include "core/FolderLock.h"
#include "core/MainState.h"
#include "core/StartRecovery.h"
#include "core/UnitBackUp.h"
#include "core/UnitDataModule.h"
#include "master/UnitMmasta.h"
#include "master/UnitSection.h"
#include "core/SettingsFile.h"
#include "platform/ui/ApplicationSetUp.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"
#include "platform/host/HeldFolder.h"

namespace {

// A file system without locks, where a row asks for one: this program's
// flock, which the folder lock calls in place of the system's, then fails as
// it does there.
bool locksMissing = false;

}  // namespace

extern "C" int flock(int fd, int operation)
{
    if (locksMissing) {
        errno = ENOLCK;
        return -1;
    }
    static const auto systemFlock = reinterpret_cast<int (*)(int, int)>(::dlsym(RTLD_NEXT, "flock"));
    return systemFlock(fd, operation);
}

namespace {

// The rows of a file system without locks set it while they take the folder.
struct WithoutLocks {
    explicit WithoutLocks(bool on) { locksMissing = on; }
    ~WithoutLocks() { locksMissing = false; }
};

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

enum class Writer { Backup, Restore, ManualCopy, EditRec, DepartmentClose };

// What becomes of the held folder "data" (in a folder "base") before a writer
// asks by a path.
enum class Change { None, Released, Renamed, OtherFolderPut, LinkToOtherPut, LinkToItselfPut };

}  // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Change)

class TestFolderLock : public QObject {
    Q_OBJECT
private slots:
    void outcomes();
    void secondProgramStopsWithoutTouching();
    void startInTheSameProcessRefused();
    void heldFolderByPath_data();
    void heldFolderByPath();
    void renamedFolderTakesNoWrite_data();
    void renamedFolderTakesNoWrite();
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

void TestFolderLock::heldFolderByPath_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("path");  // as the writer gives it, from the top folder
    QTest::addColumn<bool>("locks");    // the file system has locks
    QTest::addColumn<bool>("held");
    QTest::newRow("the path it was taken by") << Change::None << "base/data" << true << true;
    QTest::newRow("the same, ending in a slash") << Change::None << "base/data/" << true << true;
    QTest::newRow("another folder") << Change::None << "base/other" << true << true;
    QTest::newRow("renamed, nothing at its path") << Change::Renamed << "base/data" << true << false;
    QTest::newRow("renamed, by its new name") << Change::Renamed << "base/moved" << true << true;
    QTest::newRow("renamed, another folder at its path") << Change::OtherFolderPut << "base/data" << true << false;
    QTest::newRow("renamed, another folder at its path ending in a slash")
        << Change::OtherFolderPut << "base/data/" << true << false;
    QTest::newRow("renamed, another folder at its path through a link")
        << Change::OtherFolderPut << "link/data" << true << false;
    QTest::newRow("renamed, a link to another folder at its path") << Change::LinkToOtherPut << "base/data" << true
                                                                   << false;
    QTest::newRow("renamed, a link to it at its path") << Change::LinkToItselfPut << "base/data" << true << true;
    QTest::newRow("let go of, another folder at its path") << Change::Released << "base/data" << true << true;
    // Not locked, the folder is still the one the program works in.
    QTest::newRow("without locks: the path it was taken by") << Change::None << "base/data" << false << true;
    QTest::newRow("without locks: renamed, another folder at its path")
        << Change::OtherFolderPut << "base/data" << false << false;
    QTest::newRow("without locks: renamed, by its new name") << Change::Renamed << "base/moved" << false << true;
    QTest::newRow("without locks: let go of, another folder at its path")
        << Change::Released << "base/data" << false << true;
}

// Which paths lead to the folder the start folder's lock holds, as every
// writer asks before it writes.
void TestFolderLock::heldFolderByPath()
{
    QFETCH(Change, change);
    QFETCH(QString, path);
    QFETCH(bool, locks);
    QFETCH(bool, held);
    QTemporaryDir tmp;
    const QDir top(tmp.path());
    QVERIFY(top.mkpath(QStringLiteral("base/data")) && top.mkpath(QStringLiteral("base/other")));
    QVERIFY(QFile::link(top.filePath(QStringLiteral("base")), top.filePath(QStringLiteral("link"))));
    const QString data = top.filePath(QStringLiteral("base/data"));
    core::TFolderLock lock(core::TFolderLock::Role::DataFolder);
    {
        const WithoutLocks without(!locks);
        QCOMPARE(lock.Take(data), locks ? core::TFolderLock::Outcome::Held : core::TFolderLock::Outcome::Failed);
    }
    QCOMPARE(lock.Held(), locks);
    if (change == Change::Released)
        lock.Release();
    if (change != Change::None) {
        QVERIFY(QDir().rename(data, top.filePath(QStringLiteral("base/moved"))));
        if (change == Change::OtherFolderPut || change == Change::Released)
            QVERIFY(QDir().mkdir(data));
        else if (change == Change::LinkToOtherPut)
            QVERIFY(QFile::link(top.filePath(QStringLiteral("base/other")), data));
        else if (change == Change::LinkToItselfPut)
            QVERIFY(QFile::link(top.filePath(QStringLiteral("base/moved")), data));
    }
    QCOMPARE(host::IsHeldFolder(top.filePath(path)), held);
}

void TestFolderLock::renamedFolderTakesNoWrite_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("reconnects");  // the refusal loses the connection: the main window's step runs again
    QTest::addColumn<bool>("locks");       // the file system has locks
    QTest::newRow("backup") << Writer::Backup << QStringList{QStringLiteral("▽ バック・アップエラー！")} << false
                            << true;
    QTest::newRow("restore") << Writer::Restore
                             << QStringList{QStringLiteral(
                                                "【確認】\r\n\r\n最も最近のバックアップ・データファイルで復元します．"
                                                "それ以降のデータ内容の追加・変更等は欠如しますが，\r\n\r\nよろしいですか？"
                                                "\r\n\r\n▲ 本当によろしいですか？"),
                                            QStringLiteral("▽ リストア・エラー！")}
                             << false << true;
    QTest::newRow("manual copy") << Writer::ManualCopy << QStringList{QStringLiteral("▽ ファイルコピー・エラー！")}
                                 << false << true;
    const QStringList editRec{QStringLiteral("＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n"
                                             "開発者に連絡！\r\n\r\nError-Code:SDBN-ER")};
    QTest::newRow("Edit Rec") << Writer::EditRec << editRec << true << true;
    // Started without the lock, the program still writes only into its folder.
    QTest::newRow("Edit Rec, on a file system without locks") << Writer::EditRec << editRec << true << false;
    QTest::newRow("department close") << Writer::DepartmentClose
                                      << QStringList{settings::NotSavedMessage(QStringLiteral("kovsystem01.kov"))}
                                      << false << true;
}

// The start folder is renamed while the program runs and a copy of it put at
// its path: the program's path now leads into another data folder. Each
// writer refuses with its own error, and neither folder changes; nor does
// the connection step that a lost connection runs again, which would clear
// the other folder's leftovers (a second program's store there in progress
// among them) and show its rows as this program's own.
void TestFolderLock::renamedFolderTakesNoWrite()
{
    QFETCH(Writer, writer);
    QFETCH(QStringList, texts);
    QFETCH(bool, reconnects);
    QFETCH(bool, locks);
    TestApp app;
    {
        const WithoutLocks without(!locks);
        app.Start();
    }
    app.Connect();
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000001"));
    QVERIFY(backup::Backup(app.StartDir(), kDay).ok());
    RegisterEmployeeRows(DataModule1, QStringLiteral("A000002"));
    switch (writer) {
    case Writer::Backup:
    case Writer::Restore:
    case Writer::ManualCopy:
        MainWindow()->Show();
        TRIGGER(MainWindow(), "N44");
        QVERIFY(FormBackUp->isVisible());
        break;
    case Writer::EditRec:
        MainWindow()->Hide();
        FormMmasta->Show();
        break;
    case Writer::DepartmentClose:
        FormSection->Show();
        break;
    }

    const QString dir = app.StartDir();
    const QString moved = dir + QStringLiteral("-moved");
    QVERIFY(QDir().rename(dir, moved));
    QVERIFY(QDir().mkdir(dir));
    for (const QString &name : QDir(moved).entryList(QDir::Files | QDir::Hidden))
        QVERIFY(QFile::copy(QDir(moved).filePath(name), QDir(dir).filePath(name)));
    // What a connection step clears as a killed run's leftovers: a settings
    // store's temporary and a super-journal that no table's journal names.
    app.WriteFile(QStringLiteral("kovsystem01.kov.AbCdEf"), "A,B,C,");
    app.WriteFile(QStringLiteral("kovsystemdb01.db-mj0A1B2C3D"), "kovsystemdb01.db");
    const Snapshot held = FolderSnapshot(moved);
    const Snapshot other = FolderSnapshot(dir);
    QTemporaryDir elsewhere;
    app.ClearShown();

    switch (writer) {
    case Writer::Backup:
        CLICK(FormBackUp, "SpeedBtnBackUp");
        break;
    case Writer::Restore:
        CLICK(FormBackUp, "SpeedBtnRestore");
        break;
    case Writer::ManualCopy:
        ui::Dialogs::Instance().QueueFolder(elsewhere.path());
        CLICK(FormBackUp, "SpeedBtnMoveSave");
        // Refused before the folder is asked for.
        QCOMPARE(app.UnusedAnswers(), 1);
        break;
    case Writer::EditRec:
        CLICK(FormMmasta, "SpeedBtnEditRec");
        break;
    case Writer::DepartmentClose:
        FormSection->Close();
        break;
    }

    QCOMPARE(app.ShownTexts(), texts);
    QCOMPARE(FolderSnapshot(moved), held);
    QCOMPARE(FolderSnapshot(dir), other);
    QVERIFY(FolderSnapshot(elsewhere.path()).isEmpty());

    QCOMPARE(MainWindow()->findChild<ui::TTimer *>(QStringLiteral("TimerDBcon"))->Enabled(), reconnects);
    if (reconnects) {
        app.ClearShown();
        MainState->TimerDBconTimer();  // the main window's one-second step
        // As at a first table file it cannot use: its message, the menus off.
        QCOMPARE(app.ShownTexts(),
                 QStringList{QStringLiteral("【E-KOF01DB】\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．")});
        QCOMPARE(MainState->DbConnected, 0);
        for (const char *heading : {"Naction", "Ninit", "Nmasta", "Nschedu", "Nsearch", "Nprint", "Nfunc", "Nkovinfo"})
            QVERIFY2(!MainState->Item(QString::fromLatin1(heading))->isEnabled(), heading);
        QCOMPARE(FolderSnapshot(moved), held);
        QCOMPARE(FolderSnapshot(dir), other);
    }
    ui::Dialogs::Instance().SetTestMode(true);
    // The folder back at its place, for the program's end.
    QVERIFY(QDir(dir).removeRecursively());
    QVERIFY(QDir().rename(moved, dir));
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
