#include "BenchFirstUse.h"
#include "BenchRun.h"
#include "BenchPrintTarget.h"
#include "BenchSchedule.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/AppObjects.h"
#include "app/UnitMain.h"
#include "charts/UnitGraph3.h"
#include "charts/UnitTerm.h"
#include "core/MainState.h"
#include "core/StartRecovery.h"
#include "core/Tables.h"
#include "core/UnitAboutBox.h"
#include "core/UnitBackUp.h"
#include "core/UnitDataModule.h"
#include "core/UnitUser.h"
#include "master/UnitMmasta.h"
#include "master/UnitView01.h"
#include "platform/db/Table.h"
#include "platform/plot/Chart.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "print/UnitPrintTarget.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitTarget.h"
#include "search/UnitSearch1.h"

void FinishBackgroundReading(TDataModule1 &dm)
{
    dm.Database1->ReadWhileIdle(dm.ReadingOrder());
    while (dm.Database1->ReadSlice()) {
    }
}

namespace {

// The actions of a first use: the key on the child's command line and the
// name on the line, in the line's order.
struct Action {
    const char *key;
    const char *name;
};
const Action kActions[] = {{"master", "master form"},
                           {"list", "list view"},
                           {"creation", "creation form"},
                           {"history", "history window"},
                           {"search", "search by name"},
                           {"gathering", "time-band gathering"},
                           {"print", "individual print window"},
                           {"backup", "backup"}};

qint64 residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLongLong() * sysconf(_SC_PAGESIZE) / 1024 : -1;
}

sqlite3 *openReadOnly(const QString &dir, const QString &table)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(QDir(dir).filePath(table + QStringLiteral(".db")).toUtf8().constData(), &h, SQLITE_OPEN_READONLY,
                    nullptr);
    return h;
}

// Steps the statement to its end, reading every column as what it holds
// (a text as UTF-8, a number as a number); the rows read.
int drain(sqlite3_stmt *st)
{
    int rows = 0;
    volatile double sink = 0;
    const int cols = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < cols; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                sink = sink + double(sqlite3_column_int64(st, c));
                break;
            case SQLITE_FLOAT:
                sink = sink + sqlite3_column_double(st, c);
                break;
            case SQLITE_TEXT:
                sink = sink + sqlite3_column_text(st, c)[0] + sqlite3_column_bytes(st, c);
                break;
            default:
                break;
            }
        }
    }
    sqlite3_finalize(st);
    return rows;
}

sqlite3_stmt *prepare(sqlite3 *h, const QString &sql)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr);
    return st;
}

const QByteArray &employedUtf8()
{
    static const QByteArray employed = QStringLiteral("就業中").toUtf8();
    return employed;
}

// The surname and given name of the last employee in key order.
QStringList lastEmployeeName(const QString &dir)
{
    sqlite3 *h = openReadOnly(dir, QStringLiteral("kovsystemdb01"));
    sqlite3_stmt *st = prepare(h, QStringLiteral("SELECT \"苗字\", \"名前\" FROM kovsystemdb01 ORDER BY \"管理ID\" DESC LIMIT 1"));
    QStringList name;
    if (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < 2; ++c)
            name << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
    sqlite3_finalize(st);
    sqlite3_close(h);
    return name;
}

// ---------------------------------------------------------------------------
// Plain SQLite's side of each action

// The employed staff's IDs and names in key order (the list view, the
// creation form and the print window list them).
int plainEmployedNames(const QString &dir)
{
    sqlite3 *h = openReadOnly(dir, QStringLiteral("kovsystemdb01"));
    const int count = PlainEmployedList(h);
    sqlite3_close(h);
    return count;
}

int plainMaster(const QString &dir)
{
    sqlite3 *h = openReadOnly(dir, QStringLiteral("kovsystemdb01"));
    const int rows = drain(prepare(h, QStringLiteral("SELECT * FROM kovsystemdb01 ORDER BY \"管理ID\"")));
    sqlite3_close(h);
    return rows;
}

int plainHistory(const QString &dir)
{
    sqlite3 *h = openReadOnly(dir, QStringLiteral("vuvadovudor20b"));
    const int rows = drain(prepare(h, QStringLiteral("SELECT * FROM vuvadovudor20b")));
    sqlite3_close(h);
    return rows;
}

// The first employee of the name in key order, and his five schedule rows.
int plainSearch(const QString &dir, const QStringList &name)
{
    sqlite3 *h = openReadOnly(dir, QStringLiteral("kovsystemdb01"));
    sqlite3_stmt *st = prepare(h, QStringLiteral("SELECT * FROM kovsystemdb01 WHERE \"苗字\" = ? AND \"名前\" = ? "
                                                 "ORDER BY \"管理ID\" LIMIT 1"));
    const QByteArray surname = name.value(0).toUtf8(), given = name.value(1).toUtf8();
    sqlite3_bind_text(st, 1, surname.constData(), int(surname.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, given.constData(), int(given.size()), SQLITE_STATIC);
    QByteArray id;
    if (sqlite3_step(st) == SQLITE_ROW)
        id = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(h);
    int rows = id.isEmpty() ? 0 : 1;
    for (const char *table : {"vuvadovudor20", "kovsystemdb21", "kovsystemdb22", "kovsystemdb23", "kovsystemdb24"}) {
        sqlite3 *t = openReadOnly(dir, QString::fromLatin1(table));
        sqlite3_stmt *row = prepare(t, QStringLiteral("SELECT * FROM %1 WHERE \"管理ID\" = ?").arg(QString::fromLatin1(table)));
        sqlite3_bind_text(row, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        rows += drain(row);
        sqlite3_close(t);
    }
    return rows;
}

// The employed staff joined with their summary, day and time-band rows.
int plainGathering(const QString &dir)
{
    sqlite3 *h = openReadOnly(dir, QStringLiteral("kovsystemdb01"));
    for (const char *table : {"vuvadovudor20", "kovsystemdb21", "kovsystemdb22"}) {
        const QString sql = QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                .arg(QDir(dir).filePath(QString::fromLatin1(table) + QStringLiteral(".db")), QString::fromLatin1(table));
        sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_stmt *st = prepare(h, QStringLiteral(
        "SELECT * FROM kovsystemdb01 m JOIN vuvadovudor20.vuvadovudor20 s ON s.\"管理ID\" = m.\"管理ID\" "
        "JOIN kovsystemdb21.kovsystemdb21 d ON d.\"管理ID\" = m.\"管理ID\" "
        "JOIN kovsystemdb22.kovsystemdb22 b ON b.\"管理ID\" = m.\"管理ID\" "
        "WHERE m.\"就業状態\" = ? ORDER BY m.\"管理ID\""));
    sqlite3_bind_text(st, 1, employedUtf8().constData(), int(employedUtf8().size()), SQLITE_STATIC);
    const int rows = drain(st);
    sqlite3_close(h);
    return rows;
}

// Each table file copied and flushed to the disk.
int plainCopy(const QString &dir)
{
    const QString target = QDir(dir).filePath(QStringLiteral("plain-copies"));
    QDir().mkpath(target);
    int copied = 0;
    for (const db::TableDef &def : tables::Definitions()) {
        QFile in(QDir(dir).filePath(def.fileName)), out(QDir(target).filePath(def.fileName));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return -1;
        if (out.write(in.readAll()) == in.size() && out.flush() && ::fsync(out.handle()) == 0)
            ++copied;
    }
    return copied;
}

int plainFirstUse(const QString &key, const QString &dir, const QStringList &name)
{
    if (key == QLatin1String("master"))
        return plainMaster(dir);
    if (key == QLatin1String("list") || key == QLatin1String("creation") || key == QLatin1String("print"))
        return plainEmployedNames(dir);
    if (key == QLatin1String("history"))
        return plainHistory(dir);
    if (key == QLatin1String("search"))
        return plainSearch(dir, name);
    if (key == QLatin1String("gathering"))
        return plainGathering(dir);
    if (key == QLatin1String("backup"))
        return plainCopy(dir);
    return -1;
}

// ---------------------------------------------------------------------------
// The program's side: the start as main() makes it, then the action

// The start of main(), with the dialogs in test mode and no splash wait: the
// folder taken, the objects made, the main window shown and the connection
// step run (as its timer runs it), beforeConnection just before it. False
// after a line on stderr.
bool startProgram(const QString &dir, const std::function<void()> &beforeConnection = {})
{
    QDir::setCurrent(dir);
    TAboutBox::ModalSplash = false;
    db::TDatabase::SetIdleReading(true);
    core::OpenStartFolder(dir);
    CreateApplicationObjects();
    FormMain->Show();
    QCoreApplication::processEvents();
    if (beforeConnection)
        beforeConnection();
    MainState->TimerDBconTimer();
    if (MainState->DbConnected != 1) {
        std::fprintf(stderr, "the connection step failed\n");
        return false;
    }
    return true;
}

// One step of a user's action: what the user does, and what ends his wait:
// the widget drawn (a paint of it or of a widget in it, then the event loop's
// next turn), the widget hidden, or else the return of what he did.
struct Step {
    std::function<void()> act;
    QWidget *drawn = nullptr;
    QWidget *hidden = nullptr;
};

// Runs the steps one after the other from the event loop, each timed from
// the user's act to the end of his wait; the idle moments between two steps
// (the user moving to the next control) are not timed.
class StepRun : public QObject {
public:
    StepRun(QList<Step> steps, QEventLoop &loop) : steps_(std::move(steps)), loop_(loop) {}

    void Next()
    {
        ++step_;
        if (step_ >= steps_.size()) {
            loop_.quit();
            return;
        }
        drawn_ = acted_ = ended_ = false;
        clock_.start();
        steps_[step_].act();
        acted_ = true;
        const Step &s = steps_[step_];
        if (!s.drawn && !s.hidden && !ended_)
            EndStep();
    }
    // The loop's turn ends: a step whose widget was drawn ends here, before
    // any reading slice of the same idle moment.
    void AboutToBlock()
    {
        if (Running() && acted_ && drawn_ && !ended_)
            EndStep();
    }
    bool Running() const { return step_ >= 0 && step_ < steps_.size() && !ended_; }
    bool Done() const { return step_ >= steps_.size() || (step_ == steps_.size() - 1 && ended_); }
    double TotalMs() const { return total_; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!Running() || !o->isWidgetType())
            return false;
        const Step &s = steps_[step_];
        auto *w = static_cast<QWidget *>(o);
        if (s.drawn && e->type() == QEvent::Paint && (w == s.drawn || s.drawn->isAncestorOf(w)))
            drawn_ = true;
        else if (s.hidden && e->type() == QEvent::Hide && w == s.hidden)
            EndStep();
        return false;
    }

private:
    void EndStep()
    {
        ended_ = true;
        total_ += clock_.nsecsElapsed() / 1e6;
        QTimer::singleShot(0, this, [this] { Next(); });
    }

    QList<Step> steps_;
    QEventLoop &loop_;
    int step_ = -1;
    bool drawn_ = false, acted_ = false, ended_ = false;
    QElapsedTimer clock_;
    double total_ = 0;
};

std::function<void()> trigger(const char *item)
{
    return [item] { MainState->Item(QString::fromLatin1(item))->trigger(); };
}

QList<Step> stepsOf(const QString &key, const QStringList &name)
{
    if (key == QLatin1String("master"))
        return {{trigger("Nmasta1"), FormMmasta}};
    if (key == QLatin1String("list"))
        return {{trigger("NmastaView"), FormView01}};
    if (key == QLatin1String("creation"))
        return {{trigger("N5"), FormTarget}};
    if (key == QLatin1String("history"))
        return {{trigger("N42"), FormUser}};
    if (key == QLatin1String("gathering"))
        return {{trigger("Ngraph2"), FormTerm->RichEdit1}};
    if (key == QLatin1String("print"))
        return {{trigger("N27"), FormPrintTarget}};
    if (key == QLatin1String("search"))
        // The panel from the menu, the name window from its launcher, then
        // the name typed and searched: the report is written when Search returns.
        return {{trigger("N20"), FormMain->PnlSchedule},
                {[] { FormMain->SpeedBtnNe->click(); }, FormSearch1},
                {[name] {
                     FormSearch1->EditFindHead->setText(name.value(0));
                     FormSearch1->EditFindTail->setText(name.value(1));
                     FormSearch1->SpeedBtnSearch->click();
                 }}};
    if (key == QLatin1String("backup"))
        // The window from the menu, then its backup: the window closes right
        // after the closing notice, and the program ends.
        return {{trigger("N44"), FormBackUp}, {[] { FormBackUp->SpeedBtnBackUp->click(); }, nullptr, FormBackUp}};
    return {};
}

// What the user sees at the end of the action, or why not.
QString outcomeProblem(const QString &key, const QString &dir, const QStringList &name)
{
    auto shown = [](QWidget *w) { return w->isVisible() ? QString() : w->objectName() + QStringLiteral(" is not shown"); };
    if (key == QLatin1String("master"))
        return shown(FormMmasta);
    if (key == QLatin1String("list"))
        return shown(FormView01);
    if (key == QLatin1String("history"))
        return shown(FormUser);
    if (key == QLatin1String("creation"))
        return FormTarget->ListBox1->Count() > 0 ? shown(FormTarget) : QStringLiteral("the creation form lists nobody");
    if (key == QLatin1String("print"))
        return FormPrintTarget->ListBox1->Count() > 0 ? shown(FormPrintTarget)
                                                      : QStringLiteral("the print window lists nobody");
    if (key == QLatin1String("gathering"))
        return FormTerm->Lines().size() > 14 ? shown(FormTerm) : QStringLiteral("the gathering made no lines");
    if (key == QLatin1String("search")) {
        const QString heading = QStringLiteral("[ %1 %2 ] 勤務スケジュール情報").arg(name.value(0), name.value(1));
        const QString text = MainState->RichEditSearch->toPlainText();
        return text.contains(heading) ? QString() : QStringLiteral("the search did not find the employee:\n") + text;
    }
    if (key == QLatin1String("backup")) {
        const QStringList texts = ui::Dialogs::Instance().ShownTexts();
        const bool notice = !texts.isEmpty() && texts.last().contains(QStringLiteral("バックアップ実行完了"));
        const bool copied = !QDir(dir).entryList({QStringLiteral("*_kovsystemdb01.db")}, QDir::Files).isEmpty();
        return notice && copied ? QString() : QStringLiteral("the backup did not end with its notice");
    }
    return QStringLiteral("no action ") + key;
}

int firstUseChild(const QString &key, const QString &dir)
{
    const QStringList name = lastEmployeeName(dir);
    QEventLoop loop;
    std::unique_ptr<StepRun> run;
    // Watching the loop's turns ahead of the table layer's reading slices,
    // which the connection step starts: a wait ends before the slice that
    // follows it.
    if (!startProgram(dir, [&] {
            run = std::make_unique<StepRun>(stepsOf(key, name), loop);
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, run.get(),
                             [&run] { run->AboutToBlock(); });
        }))
        return 1;
    qApp->installEventFilter(run.get());
    // Which tables the action found not read yet, for the report of where its time goes.
    QStringList readByAction;
    db::TTable::SetFileReadHook([&](const db::TTable &t) {
        if (run->Running())
            readByAction << t.TableName();
    });
    bool readingLeft = false;
    // The user reaches the menu a second after the connection.
    QTimer::singleShot(1000, Qt::PreciseTimer, run.get(), [&] {
        readingLeft = DataModule1->Database1->ReadingLeft();
        run->Next();
    });
    QTimer::singleShot(120000, &loop, [&loop] { loop.quit(); });
    loop.exec();
    db::TTable::SetFileReadHook({});
    const QString problem = run->Done() ? outcomeProblem(key, dir, name) : QStringLiteral("the action did not end");
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s; shown: %s\n", qPrintable(key), qPrintable(problem),
                     qPrintable(ui::Dialogs::Instance().ShownTexts().join(QStringLiteral(" | "))));
        return 1;
    }
    readByAction.removeDuplicates();
    std::printf("%.3f %s %s\n", run->TotalMs(), readingLeft ? "reading" : "read",
                readByAction.isEmpty() ? "-" : qPrintable(readByAction.join(QLatin1Char(','))));
    std::fflush(stdout);
    // The process ends here: tearing the windows down is no part of the figure.
    std::_Exit(0);
}

// Runs the event loop from the connection step's end until the background
// reading ends; then calls done with the milliseconds it took.
void untilReadingEnds(const std::function<void()> &during, const std::function<void(double)> &done)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    db::TDatabase *database = DataModule1->Database1;
    QObject::connect(database, &db::TDatabase::readingDone, &loop, [&] { loop.quit(); });
    during();
    if (database->ReadingLeft())
        loop.exec();
    done(clock.nsecsElapsed() / 1e6);
}

int memoryChild(const QString &dir)
{
    if (!startProgram(dir))
        return 1;
    double readingMs = 0;
    untilReadingEnds([] {}, [&](double ms) { readingMs = ms; });
    QCoreApplication::processEvents();
    std::printf("%lld %.3f\n", static_cast<long long>(residentKb()), readingMs);
    std::fflush(stdout);
    std::_Exit(0);
}

int responsivenessChild(const QString &dir)
{
    if (!startProgram(dir))
        return 1;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        ++ticks;
    });
    double readingMs = 0;
    untilReadingEnds(
        [&] {
            clock.start();
            tick.start();
        },
        [&](double ms) {
            longest = std::max(longest, clock.nsecsElapsed() - last);
            readingMs = ms;
        });
    std::printf("%.3f %.3f %d\n", longest / 1e6, readingMs, ticks);
    std::fflush(stdout);
    std::_Exit(0);
}

// A command of the main menu timed as the user waits for it: from the command
// to the window drawn (a paint of it or of a widget in it, then the event
// loop's next turn).
double shownMs(QAction *command, QWidget *window)
{
    struct Watch : QObject {
        QWidget *window = nullptr;
        bool drawn = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType() &&
                (o == window || window->isAncestorOf(static_cast<QWidget *>(o))))
                drawn = true;
            return false;
        }
    } watch;
    watch.window = window;
    qApp->installEventFilter(&watch);
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (watch.drawn)
            loop.quit();
    });
    QTimer::singleShot(120000, &loop, [&loop] { loop.quit(); });
    QElapsedTimer clock;
    clock.start();
    command->trigger();
    loop.exec();
    const double ms = clock.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&watch);
    return watch.drawn ? ms : -1;
}

// The by-age staff counts shown, left as the user leaves them (閉じる of the
// chart's menu, then a moment of the running event loop) and shown again,
// every table's rows read before.
int shownAgainChild(const QString &dir)
{
    if (!startProgram(dir))
        return 1;
    untilReadingEnds([] {}, [](double) {});
    QAction *command = MainState->Item(QStringLiteral("Nage"));
    auto bars = [] {
        QStringList values;
        for (plot::TChartSeries *s : {FormGraph3->Series1, FormGraph3->Series2})
            for (int i = 0; i < s->Count(); ++i)
                values << QString::number(s->Value(i));
        return values;
    };
    const double first = shownMs(command, FormGraph3);
    const QStringList counted = bars();
    FormGraph3->N1->trigger();
    QEventLoop idle;
    QTimer::singleShot(300, &idle, [&idle] { idle.quit(); });
    idle.exec();
    const bool left = !FormGraph3->isVisible() && FormGraph3->Series1->Count() == 0;
    const double again = shownMs(command, FormGraph3);
    if (first < 0 || again < 0 || !left || counted.isEmpty() || bars() != counted) {
        std::fprintf(stderr, "the by-age view was not shown, left and shown again with the same counts "
                             "(%.1f ms, %.1f ms, left: %d)\n", first, again, int(left));
        return 1;
    }
    std::printf("%.3f %.3f\n", first, again);
    std::fflush(stdout);
    std::_Exit(0);
}

// The session's first schedule registration and the five after it, every
// table read before: each finish step (the five slot rows, the summary and the
// history record stored in one unit), from its confirmation to its return.
int firstRegistrationChild(const QString &dir)
{
    if (!startProgram(dir))
        return 1;
    untilReadingEnds([] {}, [](double) {});
    MainState->Item(QStringLiteral("N5"))->trigger();
    db::TTable *history = DataModule1->vuvadovudor20b;
    std::vector<double> finishes;
    for (int i = 0; i < 6; ++i) {
        if (!PrepareEntryForm()) {
            std::fprintf(stderr, "the entry form could not be prepared for registration %d\n", i + 1);
            return 1;
        }
        const int records = history->UnfilteredRecordCount();
        finishes.push_back(FinishAndRelease());
        if (history->UnfilteredRecordCount() != records + 1) {
            std::fprintf(stderr, "registration %d stored no history record; shown: %s\n", i + 1,
                         qPrintable(ui::Dialogs::Instance().ShownTexts().join(QStringLiteral(" | "))));
            return 1;
        }
    }
    std::vector<double> next(finishes.begin() + 1, finishes.end());
    std::sort(next.begin(), next.end());
    std::printf("%.3f %.3f\n", finishes.front(), next[next.size() / 2]);
    std::fflush(stdout);
    std::_Exit(0);
}

// ---------------------------------------------------------------------------
// The parent: processes, fresh folders, medians

// The child's figures, at least `figures` of them; none after a line on stderr.
QList<QByteArray> runChild(const QStringList &args, int figures)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), args);
    if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        BenchFailure("%s failed: %s", qPrintable(args.join(QLatin1Char(' '))),
                     p.readAllStandardError().constData());
        return {};
    }
    const QByteArray out = p.readAllStandardOutput().trimmed();
    const QList<QByteArray> parts = out.split(' ');
    if (parts.size() < figures) {
        BenchFailure("%s printed \"%s\"", qPrintable(args.join(QLatin1Char(' '))), out.constData());
        return {};
    }
    return parts;
}

template <class T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? T(-1) : v[v.size() / 2];
}

// A fresh copy of the folder's table files, as the user's folder before its
// first start; false after a line on stderr.
bool freshCopy(const QString &from, const QString &to)
{
    QDir(to).removeRecursively();
    bool copied = QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList({QStringLiteral("*.db")}, QDir::Files))
        copied = copied && QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
    if (!copied)
        BenchFailure("cannot copy %s", qPrintable(from));
    return copied;
}

// The copied files on the disk, as the user's files are before a session:
// the session's first commit would otherwise wait for the whole copy to be
// written out by its own syncs. False after a line on stderr.
bool onDisk(const QString &dir)
{
    for (const QString &name : QDir(dir).entryList({QStringLiteral("*.db")}, QDir::Files)) {
        QFile f(QDir(dir).filePath(name));
        if (!f.open(QIODevice::ReadOnly) || ::fsync(f.handle()) != 0) {
            BenchFailure("cannot write %s out to the disk", qPrintable(f.fileName()));
            return false;
        }
    }
    return true;
}

struct FirstUseFigures {
    QString key, action;
    double ms = -1, plainMs = -1;
    QStringList details;  // per run: whether reading was left at the trigger, the tables the action read
};

// Each action in runs processes of its own, each on a fresh copy; plain
// SQLite in processes of its own too.
QList<FirstUseFigures> firstUses(const QString &root, const QString &folder, int runs)
{
    const QString work = QDir(root).filePath(QStringLiteral("first-use/data"));
    QList<FirstUseFigures> out;
    for (const Action &a : kActions) {
        const QString key = QString::fromLatin1(a.key);
        FirstUseFigures f;
        f.key = key;
        f.action = QString::fromLatin1(a.name);
        std::vector<double> ours, plain;
        for (int i = 0; i < runs; ++i) {
            if (!freshCopy(folder, work))
                return {};
            const QList<QByteArray> o = runChild({QStringLiteral("--first-use"), key, work}, 3);
            if (o.isEmpty() || !freshCopy(folder, work))
                return {};
            const QList<QByteArray> p = runChild({QStringLiteral("--plain-first-use"), key, work}, 1);
            if (p.isEmpty())
                return {};
            ours.push_back(o[0].toDouble());
            plain.push_back(p[0].toDouble());
            f.details << QStringLiteral("%1 ms (%2; read by the action: %3)")
                             .arg(o[0].toDouble(), 0, 'f', 1)
                             .arg(o[1] == "reading" ? QStringLiteral("background reading under way")
                                                    : QStringLiteral("background reading ended"),
                                  QString::fromUtf8(o[2]));
        }
        QDir(work).removeRecursively();
        f.ms = median(ours);
        f.plainMs = median(plain);
        out << f;
    }
    return out;
}

void printFirstUse(const char *name, const QList<FirstUseFigures> &figures, double goalMs)
{
    // The backup has a goal of its own (bench backup).
    const FirstUseFigures *slowest = nullptr;
    for (const FirstUseFigures &f : figures)
        if (f.key != QLatin1String("backup") && (!slowest || f.ms > slowest->ms))
            slowest = &f;
    if (!slowest) {
        BenchFailure("no action of %s was timed", name);
        return;
    }
    QStringList each;
    for (const FirstUseFigures &f : figures)
        each << QStringLiteral("%1 %2 ms (plain SQLite %3 ms)").arg(f.action).arg(f.ms, 0, 'f', 2).arg(f.plainMs, 0, 'f', 2);
    std::printf("bench %s: slowest %s %.2f ms (goal %.0f ms); %s\n", name, qPrintable(slowest->action), slowest->ms, goalMs,
                qPrintable(each.join(QStringLiteral("; "))));
    std::fflush(stdout);
    // Where the time of each run went, when asked for.
    if (qEnvironmentVariableIsSet("DIENVO_BENCH_DETAIL"))
        for (const FirstUseFigures &f : figures)
            std::fprintf(stderr, "  %s %s: %s\n", name, qPrintable(f.action), qPrintable(f.details.join(QStringLiteral(", "))));
}

}  // namespace

int RunFirstUseChild(const QStringList &args)
{
    if (args.size() == 4 && args.at(1) == QLatin1String("--first-use"))
        return firstUseChild(args.at(2), args.at(3));
    if (args.size() == 4 && args.at(1) == QLatin1String("--plain-first-use")) {
        const QStringList name = lastEmployeeName(args.at(3));
        QElapsedTimer t;
        t.start();
        const int rows = plainFirstUse(args.at(2), args.at(3), name);
        const double ms = t.nsecsElapsed() / 1e6;
        if (rows <= 0) {
            std::fprintf(stderr, "plain SQLite read nothing for %s\n", qPrintable(args.at(2)));
            return 1;
        }
        std::printf("%.3f %d\n", ms, rows);
        return 0;
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("--memory"))
        return memoryChild(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("--responsiveness"))
        return responsivenessChild(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("--shown-again"))
        return shownAgainChild(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("--first-registration"))
        return firstRegistrationChild(args.at(2));
    return -1;
}

void BenchFirstUse(const QString &root, const QString &empty, const QString &small, const QString &large)
{
    const BenchSizes &size = BenchSize();
    const QList<FirstUseFigures> atOffice = firstUses(root, small, std::min(5, size.runs));
    if (atOffice.isEmpty())
        return;
    printFirstUse("first use", atOffice, 100);
    const QList<FirstUseFigures> atLarge = firstUses(root, large, std::min(3, size.runs));
    if (atLarge.isEmpty())
        return;
    printFirstUse("first use 30000", atLarge, 1000);

    // Resident memory once every table is read, less the same on the empty folder.
    const QString work = QDir(root).filePath(QStringLiteral("memory/data"));
    auto memoryKb = [&](const QString &folder) {
        std::vector<qint64> kb;
        for (int i = 0; i < std::min(3, size.runs); ++i) {
            if (!freshCopy(folder, work))
                return qint64(-1);
            const QList<QByteArray> r = runChild({QStringLiteral("--memory"), work}, 1);
            if (r.isEmpty())
                return qint64(-1);
            kb.push_back(r[0].toLongLong());
        }
        return median(kb);
    };
    const qint64 emptyKb = memoryKb(empty), smallKb = memoryKb(small), largeKb = memoryKb(large);
    if (emptyKb < 0 || smallKb < 0 || largeKb < 0)
        return;
    std::printf("bench memory: every table read: %.2f KB at %d, %.2f KB at %d (resident memory per employee once "
                "the background reading has ended, less the same on the empty folder; goal 5.00 KB)\n",
                double(smallKb - emptyKb) / size.office, size.office, double(largeKb - emptyKb) / size.large, size.large);
    std::fflush(stdout);

    // Two figures a run, each run in a process of its own on a fresh copy of
    // the large folder (written out to the disk first where syncs are timed).
    using Pairs = std::pair<std::vector<double>, std::vector<double>>;
    auto pairsOnLarge = [&](const char *flag, bool written) -> std::optional<Pairs> {
        Pairs out;
        for (int i = 0; i < std::min(3, size.runs); ++i) {
            if (!freshCopy(large, work) || (written && !onDisk(work)))
                return std::nullopt;
            const QList<QByteArray> r = runChild({QString::fromLatin1(flag), work}, 2);
            if (r.isEmpty())
                return std::nullopt;
            out.first.push_back(r[0].toDouble());
            out.second.push_back(r[1].toDouble());
        }
        QDir(work).removeRecursively();
        return out;
    };

    const std::optional<Pairs> responsiveness = pairsOnLarge("--responsiveness", false);
    if (!responsiveness)
        return;
    const auto &[gaps, readings] = *responsiveness;
    std::printf("bench responsiveness: %.2f ms longest gap (%d employees: a 10 ms timer from the connection step's "
                "end until the background reading ends %.0f ms later; goal 50 ms)\n",
                median(gaps), size.large, median(readings));
    std::fflush(stdout);

    // The staff counts shown again in the same run, against their first
    // showing: the leaving empties the charts, the next showing fills them
    // from empty.
    const std::optional<Pairs> shownAgain = pairsOnLarge("--shown-again", false);
    if (!shownAgain)
        return;
    const auto &[firsts, agains] = *shownAgain;
    std::printf("bench staff shown again 30000: %.2f ms median (the by-age view at %d employees shown, left and "
                "shown again in a process of its own, each showing from its command to the window drawn with the "
                "gathering), goal 1000.00 ms, first showing %.2f ms, ratio %.2f (second showing / first; goal 1.50)\n",
                median(agains), size.large, median(firsts), median(agains) / median(firsts));
    std::fflush(stdout);

    // The session's first registration against the next five of the same
    // session: the first new history record must not move the records read.
    const std::optional<Pairs> registrations = pairsOnLarge("--first-registration", true);
    if (!registrations)
        return;
    const auto &[firstFinishes, nextFinishes] = *registrations;
    std::printf("bench first registration: %.2f ms median (the session's first finish step of a schedule "
                "registration at %d employees with ten history records each, every table read before, in a process "
                "of its own), the next five %.2f ms median, ratio %.2f (first / next)\n",
                median(firstFinishes), size.large, median(nextFinishes),
                median(nextFinishes) > 0 ? median(firstFinishes) / median(nextFinishes) : 0.0);
    std::fflush(stdout);
}
