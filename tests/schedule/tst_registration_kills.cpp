// A registration and a day correction killed before each file operation from
// the confirmation (or the correction's button) until the creation form lets
// go of the employee, and a registration whose display goes away right after
// the confirmation: the program started again on the folder opens every table
// without a word, the files are sound with no journal left to undo, and the
// slots, the summary and the history are wholly as before or wholly as
// after, never the one without the other.
#include <QTimer>

#include <signal.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "KillPoints.h"
#include "TestMain.h"
#include "core/ConnectionStep.h"
#include "core/StartRecovery.h"
#include "schedule/UnitTimeChg.h"
#include "tst_registration_fixture.h"

using namespace fixture;

namespace {

const QStringList kPeriod{"2024", "4", "28", "2024", "5", "20"};
const QString kPattern = QStringLiteral("08:00 - 17:00");

// What SQLite says of a table file.
QString integrity(const QString &path)
{
    sqlite3 *db = nullptr;
    QString out;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                out += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// What Qt's X platform does when the display server ends: exit(1), at the
// next return to the event loop. Under LeakSanitizer (make sanitize) its
// check at an exit() in the middle of a run reports the event loop of a Qt
// thread still running (a normal end reports nothing): there the child ends
// without the exit handlers, which write nothing to the tables either way.
[[noreturn]] void displayGone()
{
#ifdef __SANITIZE_ADDRESS__
    std::_Exit(1);
#else
    std::exit(1);
#endif
}

// A rollback journal SQLite would play back: it begins with the header's magic.
bool undoes(const QString &journal)
{
    QFile f(journal);
    return f.open(QIODevice::ReadOnly) && f.read(8) == QByteArray::fromHex("d9d505f920a163d7");
}

void putBack(const QString &dir, const Snapshot &saved)
{
    QDir folder(dir);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QVERIFY(folder.remove(name));
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        QFile f(folder.filePath(it.key()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(it.value()), it.value().size());
    }
}

using Steps = std::function<void()>;

// Sends or receives one number over a pipe; false when the other end is gone.
bool send(int fd, int value) { return ::write(fd, &value, sizeof value) == ssize_t(sizeof value); }
bool receive(int fd, int *value) { return ::read(fd, value, sizeof *value) == ssize_t(sizeof *value); }

// A folder with the staff and the time patterns, 山田 太郎's schedule of 28
// April to 20 May 2024 registered with its totals. The program runs only in
// children of the test, each on the folder as the test leaves it.
class Folder {
public:
    Folder()
    {
        app.Seed(Staff());
        QList<QStringList> rows;
        for (const QString &p : TwoPatterns())
            rows << QStringList{p.mid(0, 2), p.mid(3, 2), p.mid(6, 2), p.mid(9, 2)};
        app.SeedRows(QStringLiteral("kovsystemini3"), rows);
        QCOMPARE(RunChild([] {
            OPEN_CREATION_FORM();
            GoFor(0, kPeriod);
            Finish();
            FormTarget->TimerWorkChgTimer();
        }), 0);
    }
    ~Folder() { EndKills(); }
    QString Dir() const { return app.StartDir(); }

    // Starts the program in a child of the test, with the work period of the
    // 26th to the 25th, runs the steps and ends: 0 when they went as the
    // test expects.
    int RunChild(const Steps &steps)
    {
        return killing::InChild([&] { return startAndRun(steps); });
    }

    // The program started in a child and brought up to the point of the
    // kills by the steps; it lets go of the folder and waits there. Each
    // KilledAt runs the rest from that point in a child of its own.
    void ReadyForKills(const Steps &ready, const Steps &rest)
    {
        int requests[2], answers[2];
        QVERIFY(::pipe(requests) == 0 && ::pipe(answers) == 0);
        QVERIFY(killing::PoolThreadsGone());
        std::fflush(nullptr);
        ready_ = fork();
        QVERIFY(ready_ >= 0);
        if (ready_ == 0) {
            ::close(requests[1]);
            ::close(answers[0]);
            if (startAndRun(ready) != 0)
                _exit(2);
            // The next start between the kills takes the folder.
            core::CloseStartFolder();
            int n = 0;
            while (receive(requests[0], &n) && n >= 0) {
                const int ending = killing::InChild([&] {
                    if (n > 0)
                        killing::Install(n, killing::Count::FileOperations);
                    rest();
                    return QTest::currentTestFailed() ? 2 : 0;
                });
                if (!send(answers[1], ending))
                    break;
            }
            _exit(0);
        }
        ::close(requests[0]);
        ::close(answers[1]);
        requests_ = requests[1];
        answers_ = answers[0];
    }

    // The rest run, killed before file operation n (never for 0): the
    // child's status, or minus the signal that ended it.
    int KilledAt(int n)
    {
        int ending = -1000;
        if (!send(requests_, n) || !receive(answers_, &ending))
            return -1000;
        return ending;
    }

    // Kills the rest before each file operation in turn, each time on the
    // folder put back as saved, until a run is not killed, and starts the
    // program again after each: what the next start finds must be one of
    // the states. How many kills left each, or nothing after a failure.
    QList<int> KillEach(const Snapshot &saved, const QList<QMap<QString, QString>> &states)
    {
        QList<int> seen(states.size(), 0);
        for (int n = 1;; ++n) {
            putBack(Dir(), saved);
            if (QTest::currentTestFailed())
                return {};
            const int ending = KilledAt(n);
            const QString at = QStringLiteral("killed before file operation %1").arg(n);
            if (ending != -SIGKILL && ending != 0) {
                qWarning("%s: ended with %d", qPrintable(at), ending);
                return {};
            }
            const int state = int(states.indexOf(NextStart(at)));
            if (QTest::currentTestFailed())
                return {};
            if (state < 0) {
                qWarning("%s: half stored", qPrintable(at));
                return {};
            }
            ++seen[state];
            if (ending == 0)
                return seen;
        }
    }

    void EndKills()
    {
        if (ready_ <= 0)
            return;
        send(requests_, -1);
        ::close(requests_);
        ::close(answers_);
        waitpid(ready_, nullptr, 0);
        ready_ = 0;
    }

    // The start's steps on the folder: the folder taken (with the recovery
    // of interrupted file work) and the connection step, which checks every
    // table file and opens every table, as the program does before a window
    // reads a table. Every table opens without a word; then the files are
    // sound, no journal is left to undo, and what they hold is returned.
    QMap<QString, QString> NextStart(const QString &at)
    {
        app.ClearShown();
        [&] {
            try {
                core::OpenStartFolder(Dir());
                {
                    TDataModule1 dm;
                    QVERIFY2(core::OpenConnection(&dm, Dir()), qPrintable(at));
                    for (db::TTable *t : dm.OpenOrder())
                        QVERIFY2(t->Active(), qPrintable(at + ": " + t->TableName()));
                }
                core::CloseStartFolder();
            } catch (const ProcessExit &) {
                QFAIL(qPrintable(at + QStringLiteral(": the start stopped")));
            }
            QCOMPARE(app.ShownTexts(), QStringList());
            for (const QString &file : FilesIn(Dir(), QStringLiteral("*.db")))
                QVERIFY2(integrity(QDir(Dir()).filePath(file)) == QLatin1String("ok"), qPrintable(at + ": " + file));
            // A journal cut short before its header was complete undoes
            // nothing: SQLite leaves it (and the super-journal it names) to
            // the table's next commit.
            for (const QString &journal : FilesIn(Dir(), QStringLiteral("*-journal")))
                QVERIFY2(!undoes(QDir(Dir()).filePath(journal)), qPrintable(at + ": " + journal));
        }();
        if (QTest::currentTestFailed())
            qWarning("%s", qPrintable(at));
        return DataFilesContent(Dir());
    }

    TestApp app;

private:
    int startAndRun(const Steps &steps)
    {
        app.Start();
        MainWindow()->Show();
        app.Connect();
        app.ClearShown();
        FormSetDay->TakeValues({QStringLiteral("26"), QStringLiteral("25"), QStringLiteral("オン")});
        steps();
        return QTest::currentTestFailed() ? 2 : 0;
    }

    pid_t ready_ = 0;
    int requests_ = -1, answers_ = -1;
};

// From the start to the confirmation: another schedule for 山田 太郎, with a
// day off and a day on the first pattern.
void readyToConfirm()
{
    OPEN_CREATION_FORM();
    GoFor(0, {"2024", "4", "26", "2024", "5", "25"});
    ClickTick(FormSchedule->CheckBox(29));
    PICK(FormSchedule, "ComboBox30", kPattern);
}

// The registration from its confirmation until the creation form lets go of
// the employee.
void confirm()
{
    Finish();
    FormTarget->TimerWorkChgTimer();
}

// The folder as saved, and what the next start finds before the registration
// and after it ran to its end; the folder is then put back as saved.
struct Outcomes {
    Snapshot saved;
    QMap<QString, QString> before, after;
};

Outcomes registeredOnce(Folder &f)
{
    Outcomes o{FolderSnapshot(f.Dir()), DataFilesContent(f.Dir()), {}};
    [&] {
        QCOMPARE(f.RunChild([] {
            readyToConfirm();
            confirm();
        }), 0);
        o.after = f.NextStart(QStringLiteral("not killed"));
        QVERIFY(o.after != o.before);
    }();
    putBack(f.Dir(), o.saved);
    return o;
}

// The correction form opened on 山田 太郎's schedule.
void openCorrection()
{
    OPEN_CREATION_FORM();
    ChooseEmployee(0);
    ui::Dialogs::Instance().QueueAnswer(ui::mrNo);
    TRIGGER(FormTarget, "N10");
    QVERIFY(FormTimeChg->isVisible());
}

// One correction, or two in one showing, then the form closed and the
// employee let go of.
void correct(int corrections)
{
    ClickTick(FormTimeChg->DayBox(TFormTimeChg::StartMonth, 30));
    PICK(FormTimeChg, "ComboBox1", kPattern);
    CLICK(FormTimeChg, "SpeedButtonGo");
    if (corrections == 2) {
        ClickTick(FormTimeChg->DayBox(TFormTimeChg::EndMonth, 10));
        PICK(FormTimeChg, "ComboBox1", QStringLiteral("休み"));
        CLICK(FormTimeChg, "SpeedButtonGo");
    }
    FormTimeChg->close();
    FormTarget->TimerWorkChgTimer();
}

}  // namespace

class TestRegistrationKills : public QObject {
    Q_OBJECT
private slots:
    // Killed before each file operation from the confirmation on, and
    // started again: the registration is wholly there with its summary and
    // history record, or not at all.
    void registrationKilled()
    {
        Folder f;
        const Outcomes o = registeredOnce(f);
        if (QTest::currentTestFailed())
            return;
        f.ReadyForKills(readyToConfirm, confirm);
        const QList<int> seen = f.KillEach(o.saved, {o.before, o.after});
        QVERIFY(!seen.isEmpty());
        // The kills fell before the commit and after it.
        QVERIFY(seen[0] > 0);
        QVERIFY(seen[1] > 1);
    }

    // The display gone right after the confirmation (a logout): Qt ends the
    // program at its next return to the event loop, before the creation
    // form's timer. The registration is there whole, or not at all.
    void registrationWhenTheDisplayGoes()
    {
        Folder f;
        const Outcomes o = registeredOnce(f);
        if (QTest::currentTestFailed())
            return;
        const int ending = f.RunChild([] {
            readyToConfirm();
            QTimer::singleShot(0, qApp, [] { displayGone(); });
            Finish();
            QTest::qWait(3000);
        });
        QCOMPARE(ending, 1);
        const QMap<QString, QString> now = f.NextStart(QStringLiteral("display gone"));
        QVERIFY2(now == o.before || now == o.after, "half stored");
    }

    // Two days corrected in one showing, killed before each file operation
    // from the first correction's button until the employee is let go of: the
    // bands, the summary and the showing's one history record stand as
    // before, after the first correction or after both.
    void correctionKilled()
    {
        Folder f;
        const Snapshot saved = FolderSnapshot(f.Dir());
        const QMap<QString, QString> before = DataFilesContent(f.Dir());
        QList<QMap<QString, QString>> after;
        for (int corrections : {1, 2}) {
            putBack(f.Dir(), saved);
            QCOMPARE(f.RunChild([corrections] {
                openCorrection();
                correct(corrections);
            }), 0);
            after << f.NextStart(QStringLiteral("not killed"));
        }
        QVERIFY(after[0] != before && after[1] != after[0]);

        putBack(f.Dir(), saved);
        f.ReadyForKills(openCorrection, [] { correct(2); });
        const QList<int> seen = f.KillEach(saved, {before, after[0], after[1]});
        QVERIFY(!seen.isEmpty());
        QVERIFY(seen[0] > 0 && seen[1] > 0 && seen[2] > 0);
    }
};

TEST_MAIN(TestRegistrationKills)
#include "tst_registration_kills.moc"
