// A restore or a backup killed before each of its file operations, and the
// program started again on the folder: every table opens, the data files are
// wholly the set before or wholly the set after, the dated copies are one
// complete generation with its record, nothing of the killed run is left, and
// a copy changed afterwards is still refused.
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

#include <cstdio>
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

#include "KillPoints.h"
#include "TestSupport.h"
#include "core/BackupFiles.h"
#include "core/MainState.h"
#include "core/StartRecovery.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/ApplicationSetUp.h"

namespace {

const QDate kDayBefore(2026, 3, 4);  // prefix "202634"
const QDate kDay(2026, 3, 5);        // prefix "202635"

enum class Command { Restore, SameDayBackup, NewDayBackup };

enum class Ending { Killed, Finished, Failed };

// The children are forked by a small helper: this program started afresh
// ("--children"), which reads "<work> <n> <folder>" lines and answers each
// with how its child ended. Forking the test itself would leave its memory to
// be copied page by page after every child, and starting a program per child
// costs more than the child's work.
const char kChildren[] = "--children";

// Where the manual copy of the children copies to: beside the start folder.
QString copyTargetOf(const QString &dir) { return QFileInfo(dir).dir().filePath(QStringLiteral("target")); }

// The child's work, in the folder: "restore", "backup" (on kDay), "copy"
// (the manual copy into copyTargetOf) or "start" (what the program's start
// does first). "backup-writes" is the backup killed at SQLite's n-th write
// rather than at the n-th file operation of its own.
bool childWork(const QByteArray &work, const QString &dir)
{
    if (work == "restore")
        return backup::Restore(dir).ok();
    if (work == "backup" || work == "backup-writes")
        return backup::Backup(dir, kDay).ok();
    if (work == "copy")
        return backup::CopyOut(dir, copyTargetOf(dir)).ok();
    return backup::FinishInterrupted(dir).ok();
}

int childrenMain(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QFile in, out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly))
        return 1;
    for (;;) {
        // The folder comes last and may hold blanks.
        QByteArray line = in.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        const qsizetype first = line.indexOf(' '), second = line.indexOf(' ', first + 1);
        if (first < 0 || second < 0)
            return 0;
        const QList<QByteArray> request{line.left(first), line.mid(first + 1, second - first - 1), line.mid(second + 1)};
        const int n = request[1].toInt();
        const pid_t child = fork();
        if (child == 0) {
            if (request[0] == "backup-writes")
                killing::Install(n);
            else
                backup::SetOperationHook([n](int number) {
                    if (number == n)
                        ::kill(::getpid(), SIGKILL);
                    return true;
                });
            _exit(childWork(request[0], QFile::decodeName(request[2])) ? 0 : 1);
        }
        int status = 0;
        const char *ending = "failed";
        if (child > 0 && waitpid(child, &status, 0) == child) {
            if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                ending = "killed";
            else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                ending = "finished";
        }
        out.write(QByteArray(ending) + '\n');
        out.flush();
    }
}

class Children {
public:
    Children()
    {
        int toChildren[2], fromChildren[2];
        if (pipe(toChildren) != 0 || pipe(fromChildren) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChildren[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChildren[1], 1);
        for (int fd : {toChildren[0], toChildren[1], fromChildren[0], fromChildren[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        char *args[] = {const_cast<char *>("children"), const_cast<char *>(kChildren), nullptr};
        if (posix_spawn(&pid_, "/proc/self/exe", &actions, nullptr, args, environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(toChildren[0]);
        ::close(fromChildren[1]);
        requests_ = fdopen(toChildren[1], "w");
        answers_ = fdopen(fromChildren[0], "r");
    }
    ~Children()
    {
        if (requests_)
            fclose(requests_);
        if (answers_)
            fclose(answers_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }

    // Runs the work in a child process that is killed (SIGKILL) just before
    // its n-th file operation.
    Ending RunKilledAt(int n, const char *work, const QString &dir)
    {
        if (pid_ <= 0 || !requests_ || !answers_)
            return Ending::Failed;
        std::fprintf(requests_, "%s %d %s\n", work, n, QFile::encodeName(dir).constData());
        std::fflush(requests_);
        char answer[32] = {};
        if (!std::fgets(answer, sizeof answer, answers_))
            return Ending::Failed;
        const QByteArray ending = QByteArray(answer).trimmed();
        return ending == "killed" ? Ending::Killed : ending == "finished" ? Ending::Finished : Ending::Failed;
    }

private:
    pid_t pid_ = 0;
    FILE *requests_ = nullptr;
    FILE *answers_ = nullptr;
};

Children &children()
{
    static Children c;
    return c;
}

Ending runKilledAt(int n, const char *work, const QString &dir) { return children().RunKilledAt(n, work, dir); }

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The record as the copies in the folder are: "<sha256> <size> <name>" per copy.
QByteArray recordOf(const QString &dir, const QString &prefix)
{
    QByteArray out;
    for (const QString &name : backup::DataFileNames()) {
        const QByteArray bytes = readAll(QDir(dir).filePath(backup::CopyName(prefix, name)));
        out += QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + ' ' + QByteArray::number(bytes.size())
               + ' ' + backup::CopyName(prefix, name).toUtf8() + '\n';
    }
    return out;
}

QByteArray folderDigest(const QString &dir)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const Snapshot s = FolderSnapshot(dir);
    for (auto it = s.cbegin(); it != s.cend(); ++it) {
        hash.addData(it.key().toUtf8() + '\0');
        hash.addData(QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256));
    }
    return hash.result();
}

// A folder's files: their bytes and the times they were last written (the
// start tells a file from the one that replaced it by its size and time).
// What a kill left is not put back this way: a file set aside is put back
// only when it is the very file set aside, which no copy of it is. The kill
// is run again instead.
struct Saved {
    Snapshot bytes;
    QMap<QString, struct timespec> written;
};

Saved save(const QString &dir)
{
    Saved saved{FolderSnapshot(dir), {}};
    for (const QString &name : saved.bytes.keys()) {
        struct stat st;
        if (::lstat(QFile::encodeName(QDir(dir).filePath(name)).constData(), &st) == 0)
            saved.written.insert(name, st.st_mtim);
    }
    return saved;
}

void putBack(const QString &dir, const Saved &saved)
{
    QDir folder(dir);
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (QFileInfo(folder.filePath(name)).isDir())
            QDir(folder.filePath(name)).removeRecursively();
        else
            QVERIFY(folder.remove(name));
    }
    for (auto it = saved.bytes.cbegin(); it != saved.bytes.cend(); ++it) {
        {
            QFile f(folder.filePath(it.key()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(it.value()), it.value().size());
        }
        const struct timespec times[2] = {saved.written.value(it.key()), saved.written.value(it.key())};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(folder.filePath(it.key())).constData(), times, 0), 0);
    }
}

// A folder with one backup generation and data changed since, and what its
// data files hold at the backup and now.
struct Scene {
    TestApp app;
    QMap<QString, QString> atBackup;  // the data files when the generation was made
    QMap<QString, QString> now;       // the data files before the command
    QString prefix;                   // the generation's
    Saved folder;

    QString Dir() const { return app.StartDir(); }

    explicit Scene(const QDate &backupDay) : prefix(backup::DatePrefix(backupDay))
    {
        addEmployee(QStringLiteral("A000001"));
        app.WriteFile(QStringLiteral("kovsystem01.kov"), "A,");
        app.WriteFile(QStringLiteral("kovsystem02.kov"), "0,0,0,");
        atBackup = DataFilesContent(Dir());
        QVERIFY(backup::Backup(Dir(), backupDay).ok());
        addEmployee(QStringLiteral("A000002"));
        app.WriteFile(QStringLiteral("kovsystem01.kov"), "A,B,");
        app.WriteFile(QStringLiteral("kovsystem02.kov"), "21,20,オン,");
        now = DataFilesContent(Dir());
        QVERIFY(now != atBackup);
        folder = save(Dir());
    }

    void addEmployee(const QString &id)
    {
        app.Start();
        app.Connect();
        RegisterEmployeeRows(DataModule1, id);
        app.Stop();
    }

    // Starts the program on the folder as a user would: every table opens without a word.
    void StartProgram()
    {
        app.ClearShown();
        app.Start();
        app.Connect();
        QCOMPARE(app.ShownTexts(), QStringList());
        QCOMPARE(MainState->DbConnected, 1);
        for (db::TTable *t : DataModule1->OpenOrder())
            QVERIFY2(t->Active(), qPrintable(t->TableName()));
        app.Stop();
    }

    // The folder holds the fourteen data files, one generation of their
    // copies with its record, and nothing else. Returns the generation's prefix.
    QString VerifyOneGeneration()
    {
        const backup::Listing listing = backup::List(Dir());
        if (listing.generations.size() != 1)
            return QString();
        const backup::Generation g = listing.generations.first();
        QStringList expected = backup::DataFileNames() + g.CopyNames() << backup::RecordName(g.prefix);
        QStringList present = QDir(Dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        expected.sort();
        present.sort();
        if (present != expected || g.fileNames != backup::DataFileNames())
            return QString();
        if (readAll(QDir(Dir()).filePath(backup::RecordName(g.prefix))) != recordOf(Dir(), g.prefix))
            return QString();
        return g.prefix;
    }

    // A value changed in a stored row of a table copy (SQLite still finds the
    // file sound) is refused, and nothing changes.
    void VerifyChangedCopyRefused(const QString &generation)
    {
        const QString copy = QDir(Dir()).filePath(backup::CopyName(generation, QStringLiteral("kovsystemdb01.db")));
        QByteArray bytes = readAll(copy);
        const QByteArray value = QStringLiteral("値A000001").toUtf8();
        const qsizetype at = bytes.indexOf(value);
        QVERIFY(at >= 0);
        bytes[at + value.size() - 1] = '7';
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        const Snapshot before = FolderSnapshot(Dir());
        const backup::Result result = backup::Restore(Dir());
        QCOMPARE(result.status, backup::Status::CopyDamaged);
        QCOMPARE(result.file, QStringLiteral("kovsystemdb01.db"));
        QCOMPARE(FolderSnapshot(Dir()), before);
    }
};

}  // namespace

Q_DECLARE_METATYPE(Command)

class TestBackupKills : public QObject {
    Q_OBJECT
private slots:
    void killedBeforeEachOperation_data();
    void killedBeforeEachOperation();
    void killedWhileSqliteWrites();
    void startKilledWhileFinishing_data();
    void startKilledWhileFinishing();
    void manualCopyKilled_data();
    void manualCopyKilled();
    void linksWhereTheToolActs_data();
    void linksWhereTheToolActs();
    void setAsideFileNumberedAnew_data();
    void setAsideFileNumberedAnew();
};

void TestBackupKills::killedBeforeEachOperation_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("restore") << Command::Restore;
    QTest::newRow("second backup on the same day") << Command::SameDayBackup;
    QTest::newRow("backup on a new day") << Command::NewDayBackup;
}

void TestBackupKills::killedBeforeEachOperation()
{
    QFETCH(Command, command);
    Scene scene(command == Command::NewDayBackup ? kDayBefore : kDay);
    const QString dir = scene.Dir();
    const QString newPrefix = backup::DatePrefix(kDay);
    const char *work = command == Command::Restore ? "restore" : "backup";

    // What the kills left, as the next start finds it: before or after.
    int before = 0, after = 0, deleted = 0;
    QSet<QByteArray> started;
    for (int n = 1;; ++n) {
        putBack(dir, scene.folder);
        const Ending ending = runKilledAt(n, work, dir);
        QVERIFY2(ending != Ending::Failed, qPrintable(QStringLiteral("the command failed at %1").arg(n)));
        const Snapshot killed = FolderSnapshot(dir);
        // A temporary that brings other bytes than its target holds.
        QString temporary;
        for (const QString &name : FilesIn(dir, QStringLiteral("*.tmp")))
            if (temporary.isEmpty() && killed.value(name) != killed.value(name.chopped(4)))
                temporary = name;
        bool done = false;
        // As the kill left it, then once more with that temporary gone before
        // the start (removed by hand or by a cleaning tool): a move whose
        // temporary is gone is not a move that is done.
        for (const bool temporaryGone : {false, true}) {
            if (temporaryGone) {
                if (temporary.isEmpty())
                    break;
                putBack(dir, scene.folder);
                QCOMPARE(runKilledAt(n, work, dir), ending);
                QVERIFY(QFile::remove(QDir(dir).filePath(temporary)));
                ++deleted;
            }
            const QString at = QStringLiteral("killed before operation %1%2")
                                   .arg(n)
                                   .arg(temporaryGone ? QStringLiteral(", then ") + temporary + " removed" : QString());

            // The start's first step finishes what the kill left; the rest of the
            // start sees only the folder's files, so the program is started once
            // on each different folder that step leaves.
            core::FinishInterruptedFileWork(dir);
            const QByteArray state = folderDigest(dir);
            if (!started.contains(state)) {
                scene.StartProgram();
                started.insert(state);
            }
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(at));
            const QString generation = scene.VerifyOneGeneration();
            QVERIFY2(!generation.isEmpty(), qPrintable(at));
            const QMap<QString, QString> live = DataFilesContent(dir);
            const QMap<QString, QString> copies = DataFilesContent(dir, generation);
            switch (command) {
            case Command::Restore:
                QVERIFY2(live == scene.now || live == scene.atBackup, qPrintable(at));
                QVERIFY2(copies == scene.atBackup, qPrintable(at));
                done = live == scene.atBackup;
                break;
            case Command::SameDayBackup:
            case Command::NewDayBackup:
                QVERIFY2(live == scene.now, qPrintable(at));
                // On the same day both generations carry the day's prefix.
                if (command == Command::SameDayBackup)
                    QVERIFY2(generation == newPrefix && (copies == scene.now || copies == scene.atBackup), qPrintable(at));
                else
                    QVERIFY2(copies == (generation == newPrefix ? scene.now : scene.atBackup), qPrintable(at));
                done = copies == scene.now;
                break;
            }
            // While a temporary waits, the moves are not all done: without it
            // they are all undone.
            if (temporaryGone)
                QVERIFY2(!done, qPrintable(at));
            else
                ++(done ? after : before);
            scene.VerifyChangedCopyRefused(generation);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(at));
        }
        if (ending == Ending::Finished) {
            QVERIFY(done);
            break;
        }
    }
    // The kills fell both before and after the point of no return.
    QVERIFY(before > 0);
    QVERIFY(after > 1);
    QVERIFY(deleted > 0);
}

// A second backup on the same day killed while SQLite writes a copy (VACUUM
// INTO), at each of its writes: the next start leaves one complete
// generation and nothing of SQLite's own journal of the copy.
void TestBackupKills::killedWhileSqliteWrites()
{
    Scene scene(kDay);
    const QString dir = scene.Dir();
    int journalsLeft = 0;
    for (int n = 1;; ++n) {
        putBack(dir, scene.folder);
        const Ending ending = runKilledAt(n, "backup-writes", dir);
        QVERIFY2(ending != Ending::Failed, qPrintable(QStringLiteral("the backup failed at write %1").arg(n)));
        if (!FilesIn(dir, QStringLiteral("*.tmp-journal")).isEmpty())
            ++journalsLeft;
        const QString at = QStringLiteral("killed before SQLite's write %1").arg(n);
        core::FinishInterruptedFileWork(dir);
        const QString generation = scene.VerifyOneGeneration();
        QVERIFY2(generation == backup::DatePrefix(kDay), qPrintable(at));
        QVERIFY2(DataFilesContent(dir) == scene.now, qPrintable(at));
        const QMap<QString, QString> copies = DataFilesContent(dir, generation);
        QVERIFY2(copies == scene.now || copies == scene.atBackup, qPrintable(at));
        if (ending == Ending::Finished) {
            QVERIFY(copies == scene.now);
            break;
        }
    }
    QVERIFY(journalsLeft > 0);
}

enum class Left { HalfMoved, HalfMovedTemporaryDamaged };
Q_DECLARE_METATYPE(Left)

// A restore killed once half of its files are set aside, before its
// operation `at` (0: the first such operation is looked for, and kept in
// `at` for the kill to be run again); with a damaged temporary the start
// must undo it.
void killRestoreHalfWay(Scene &scene, Left left, int &at)
{
    const QString dir = scene.Dir();
    for (int n = at > 0 ? at : 1;; ++n) {
        putBack(dir, scene.folder);
        QCOMPARE(runKilledAt(n, "restore", dir), Ending::Killed);
        if (FilesIn(dir, QStringLiteral("*.old")).size() >= 7) {
            at = n;
            break;
        }
    }
    QVERIFY(QFile::exists(QDir(dir).filePath(backup::JournalName())));
    const QStringList waiting = FilesIn(dir, QStringLiteral("*.tmp"));
    QVERIFY(!waiting.isEmpty());
    if (left == Left::HalfMovedTemporaryDamaged) {
        QFile temp(QDir(dir).filePath(waiting.first()));
        QVERIFY(temp.open(QIODevice::Append));
        temp.write("x");
    }
}

// The journal as a program of the second form would have written it: without
// the ids of the files set aside.
void toSecondJournalForm(const QString &dir)
{
    const QString path = QDir(dir).filePath(backup::JournalName());
    QList<QByteArray> lines = readAll(path).split('\n');
    QVERIFY(lines.size() > 3 && lines[0] == "dienvo file moves 3" && lines.takeLast().isEmpty());
    QVERIFY(lines.takeLast().startsWith("end "));
    lines[0] = "dienvo file moves 2";
    for (QByteArray &line : lines) {
        QList<QByteArray> words = line.split(' ');
        if (words[0] != "move")
            continue;
        // move <had> <journal> <size> <sha256> <size before> <time before> <ids: four numbers> <target>
        QCOMPARE(words.size(), 12);
        words.remove(7, 4);
        line = words.join(' ');
    }
    QByteArray text = lines.join('\n') + '\n';
    text += "end " + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() + '\n';
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(text), text.size());
}

// The start itself killed while it finishes a killed restore, at each of its
// operations, and started again. (That the program then opens its tables is
// shown above; here the start's first step runs alone.) The start that
// undoes a journal writes it again first: one of the second form must stay
// one, or the next start would take the ids it lacks for files that are none
// and refuse every set-aside file.
void TestBackupKills::startKilledWhileFinishing_data()
{
    QTest::addColumn<Left>("left");
    QTest::addColumn<bool>("secondForm");  // the restore's journal as an earlier program wrote it
    QTest::newRow("restore half-way through its moves: completed") << Left::HalfMoved << false;
    QTest::newRow("and a temporary no longer whole: undone") << Left::HalfMovedTemporaryDamaged << false;
    QTest::newRow("undone, its journal of the second form") << Left::HalfMovedTemporaryDamaged << true;
}

void TestBackupKills::startKilledWhileFinishing()
{
    QFETCH(Left, left);
    QFETCH(bool, secondForm);
    Scene scene(kDay);
    const QString dir = scene.Dir();
    int at = 0;
    auto killRestore = [&] {
        killRestoreHalfWay(scene, left, at);
        if (secondForm && !QTest::currentTestFailed())
            toSecondJournalForm(dir);
    };
    killRestore();
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QString> expected = left == Left::HalfMoved ? scene.atBackup : scene.now;

    for (int m = 1;; ++m) {
        if (m > 1)
            killRestore();
        if (QTest::currentTestFailed())
            return;
        const Ending ending = runKilledAt(m, "start", dir);
        QVERIFY(ending != Ending::Failed);
        const QString at = QStringLiteral("start killed before operation %1").arg(m);
        try {
            core::FinishInterruptedFileWork(dir);
        } catch (const ProcessExit &) {
            QFAIL(qPrintable(at + QStringLiteral(": the next start stopped: ") + scene.app.ShownTexts().join(u' ')));
        }
        QVERIFY2(scene.VerifyOneGeneration() == backup::DatePrefix(kDay), qPrintable(at));
        QVERIFY2(DataFilesContent(dir) == expected, qPrintable(at));
        if (ending == Ending::Finished)
            break;
    }
}

void TestBackupKills::manualCopyKilled_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("the target there at the next start") << true;
    QTest::newRow("the target out of reach at the next start") << false;
}

// A manual copy into a folder that holds an older copy of the same
// generation, killed before each of its operations. The next start finishes
// the target (or, out of reach, leaves it noted until the next copy into it):
// the target holds wholly the older copy or wholly the new one.
void TestBackupKills::manualCopyKilled()
{
    QFETCH(bool, reachable);
    Scene scene(kDay);
    const QString dir = scene.Dir();
    const QString target = copyTargetOf(dir);
    const QString away = target + QStringLiteral("-away");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(backup::CopyOut(dir, target).ok());
    const Saved targetOld = save(target);
    QVERIFY(backup::Backup(dir, kDay).ok());
    const Saved start = save(dir);
    Snapshot targetNew;
    for (const QString &name : targetOld.bytes.keys())
        targetNew.insert(name, start.bytes.value(name));
    QVERIFY(targetNew != targetOld.bytes);
    const QString note = QDir(dir).filePath(backup::CopyTargetsName());

    int old = 0, renewed = 0;
    for (int n = 1;; ++n) {
        putBack(dir, start);
        putBack(target, targetOld);
        const Ending ending = runKilledAt(n, "copy", dir);
        QVERIFY(ending != Ending::Failed);
        const QString at = QStringLiteral("killed before operation %1").arg(n);
        const bool noted = QFile::exists(note);
        if (!reachable)
            QVERIFY(QDir().rename(target, away));
        core::FinishInterruptedFileWork(dir);
        if (!reachable) {
            QVERIFY2(QFile::exists(note) == noted, qPrintable(at));
            QVERIFY(QDir().rename(away, target));
            // The next copy into it finishes the killed one first.
            if (noted)
                QVERIFY2(backup::CopyOut(dir, target).ok(), qPrintable(at));
        }
        const Snapshot t = FolderSnapshot(target);
        QVERIFY2(t == targetOld.bytes || t == targetNew, qPrintable(at));
        QVERIFY2(!QFile::exists(note), qPrintable(at));
        QVERIFY2(FolderSnapshot(dir) == start.bytes, qPrintable(at));
        ++(t == targetNew ? renewed : old);
        if (ending == Ending::Finished) {
            QVERIFY(t == targetNew);
            break;
        }
    }
    QVERIFY(old > 0);
    QVERIFY(renewed > 1);
}

enum class Link {
    SetAsideTableIsALink,       // the start would put it back as the live table
    SetAsideTableHardLink,      // the same with another name of a table outside, its temporary gone
    JournalTemporaryHardLink,   // the start would write the journal through it
    JournalTemporaryIsALink,
    CopysJournalHardLink,       // a backup's SQLite would write its journal through it
    TemporaryIsALink,           // a backup would write its copy through it
};
Q_DECLARE_METATYPE(Link)

void TestBackupKills::linksWhereTheToolActs_data()
{
    QTest::addColumn<Link>("link");
    QTest::newRow("start: a set-aside table is a link") << Link::SetAsideTableIsALink;
    QTest::newRow("start: a temporary gone, its set-aside name another name of a table outside")
        << Link::SetAsideTableHardLink;
    QTest::newRow("start: the journal's temporary another name of a file outside") << Link::JournalTemporaryHardLink;
    QTest::newRow("start: the journal's temporary a link") << Link::JournalTemporaryIsALink;
    QTest::newRow("backup: a copy's SQLite journal another name of a file outside") << Link::CopysJournalHardLink;
    QTest::newRow("backup: a copy's temporary a link") << Link::TemporaryIsALink;
}

// Names in the folder that lead outside it, where the start or a command
// would act: nothing outside changes, and the folder ends wholly old or
// wholly new, or the start stops touching nothing.
void TestBackupKills::linksWhereTheToolActs()
{
    QFETCH(Link, link);
    Scene scene(kDay);
    const QString dir = scene.Dir();
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("outside"));
    // Someone else's table of the same kind: put in place of the live one,
    // nothing would tell.
    const QByteArray outsideBytes =
        link == Link::SetAsideTableHardLink
            ? readAll(QDir(dir).filePath(backup::CopyName(backup::DatePrefix(kDay), QStringLiteral("kovsystemdb24.db"))))
            : QByteArray("a file of someone else's");
    {
        QFile f(outside);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(outsideBytes);
    }
    auto place = [&](const QString &name, bool hard) {
        const QByteArray from = QFile::encodeName(outside), to = QFile::encodeName(QDir(dir).filePath(name));
        ::unlink(to.constData());
        QCOMPARE(hard ? ::link(from.constData(), to.constData()) : ::symlink(from.constData(), to.constData()), 0);
    };

    switch (link) {
    case Link::SetAsideTableIsALink:
    case Link::SetAsideTableHardLink:
    case Link::JournalTemporaryHardLink:
    case Link::JournalTemporaryIsALink: {
        int at = 0;
        killRestoreHalfWay(scene, link == Link::SetAsideTableHardLink ? Left::HalfMoved : Left::HalfMovedTemporaryDamaged, at);
        if (QTest::currentTestFailed())
            return;
        QString setAside;
        if (link == Link::SetAsideTableIsALink) {
            setAside = QStringLiteral("kovsystemdb01.db.old");
            place(setAside, false);
        } else if (link == Link::SetAsideTableHardLink) {
            // Killed late: the table waits for its move, and without its
            // temporary the start must undo the others.
            QVERIFY(QFile::remove(QDir(dir).filePath(QStringLiteral("kovsystemdb24.db.tmp"))));
            setAside = QStringLiteral("kovsystemdb24.db.old");
            place(setAside, true);
        } else {
            place(backup::JournalName() + QStringLiteral(".tmp"), link == Link::JournalTemporaryHardLink);
        }
        const Snapshot before = FolderSnapshot(dir);
        scene.app.ClearShown();
        int code = 0;
        try {
            core::FinishInterruptedFileWork(dir);
        } catch (const ProcessExit &e) {
            code = e.code;
        }
        if (!setAside.isEmpty()) {
            QCOMPARE(code, 1);
            QCOMPARE(scene.app.ShownTexts().size(), 1);
            QVERIFY(scene.app.ShownTexts().first().startsWith(
                core::InterruptedFileWorkMessage(QString()).section(QStringLiteral("\r\n"), 0, 0)));
            QVERIFY(scene.app.ShownTexts().first().contains(setAside));
            QCOMPARE(FolderSnapshot(dir), before);
            if (link == Link::SetAsideTableIsALink)
                QVERIFY(QFileInfo(QDir(dir).filePath(setAside)).isSymLink());
        } else {
            QCOMPARE(code, 0);
            QCOMPARE(scene.VerifyOneGeneration(), backup::DatePrefix(kDay));
            QVERIFY(DataFilesContent(dir) == scene.now);
        }
        break;
    }
    case Link::CopysJournalHardLink:
    case Link::TemporaryIsALink:
        if (link == Link::CopysJournalHardLink)
            place(backup::CopyName(backup::DatePrefix(kDay), QStringLiteral("kovsystemdb01.db.tmp-journal")), true);
        else
            place(backup::CopyName(backup::DatePrefix(kDay), QStringLiteral("kovsystemdb21.db.tmp")), false);
        QCOMPARE(backup::Backup(dir, kDay).status, backup::Status::Ok);
        QCOMPARE(scene.VerifyOneGeneration(), backup::DatePrefix(kDay));
        QVERIFY(DataFilesContent(dir, backup::DatePrefix(kDay)) == scene.now);
        break;
    }
    QCOMPARE(readAll(outside), outsideBytes);
}

enum class Renumbered { SameStamp, SameStampNamedOutside, OtherTime };
Q_DECLARE_METATYPE(Renumbered)

void TestBackupKills::setAsideFileNumberedAnew_data()
{
    QTest::addColumn<Renumbered>("renumbered");
    QTest::addColumn<bool>("putBack");
    QTest::newRow("its size and time, one name: put back") << Renumbered::SameStamp << true;
    QTest::newRow("its size and time, and a name outside too: refused") << Renumbered::SameStampNamedOutside << false;
    QTest::newRow("another time: refused") << Renumbered::OtherTime << false;
}

// A restore killed late on a file system that numbers its files anew when it
// is mounted again (a stick plugged in again, vfat's inodes), then undone at
// the next start: the set-aside table is on another inode. It is put back
// when it is a file of the folder's own with the size and time the target
// had; another name of a file outside, or a file of another time, stops the
// start with nothing changed.
void TestBackupKills::setAsideFileNumberedAnew()
{
    QFETCH(Renumbered, renumbered);
    QFETCH(bool, putBack);
    Scene scene(kDay);
    const QString dir = scene.Dir();
    int at = 0;
    killRestoreHalfWay(scene, Left::HalfMoved, at);
    if (QTest::currentTestFailed())
        return;
    // A temporary gone: the start must undo the moves.
    QVERIFY(QFile::remove(QDir(dir).filePath(FilesIn(dir, QStringLiteral("*.tmp")).first())));

    const QString aside = QDir(dir).filePath(QStringLiteral("kovsystemdb01.db.old"));
    const QString copy = aside + QStringLiteral(".copy");
    struct stat was;
    QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &was), 0);
    {
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(readAll(aside)), qint64(was.st_size));
    }
    struct timespec times[2] = {was.st_atim, was.st_mtim};
    if (renumbered == Renumbered::OtherTime)
        times[1].tv_sec += 1;
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0), 0);
    QVERIFY(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(aside).constData()) == 0);
    struct stat now;
    QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &now), 0);
    QVERIFY(now.st_ino != was.st_ino);
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("outside"));
    if (renumbered == Renumbered::SameStampNamedOutside)
        QCOMPARE(::link(QFile::encodeName(aside).constData(), QFile::encodeName(outside).constData()), 0);

    const Snapshot before = FolderSnapshot(dir);
    scene.app.ClearShown();
    int code = 0;
    try {
        core::FinishInterruptedFileWork(dir);
    } catch (const ProcessExit &e) {
        code = e.code;
    }
    if (putBack) {
        QCOMPARE(code, 0);
        QCOMPARE(scene.app.ShownTexts(), QStringList());
        QCOMPARE(scene.VerifyOneGeneration(), backup::DatePrefix(kDay));
        QVERIFY(DataFilesContent(dir) == scene.now);
    } else {
        QCOMPARE(code, 1);
        QCOMPARE(scene.app.ShownTexts().size(), 1);
        QVERIFY(scene.app.ShownTexts().first().startsWith(
            core::InterruptedFileWorkMessage(QString()).section(QStringLiteral("\r\n"), 0, 0)));
        QVERIFY(scene.app.ShownTexts().first().contains(aside));
        QCOMPARE(FolderSnapshot(dir), before);
    }
}

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], kChildren) == 0)
        return childrenMain(argc, argv);
    // A kill is what is tried here, not a power cut: the folders may live
    // where flushing costs nothing.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    QApplication app(argc, argv);
    ui::SetUpApplication();
    TestBackupKills test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backup_kills.moc"
