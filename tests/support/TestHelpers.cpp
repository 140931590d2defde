/*
 * Holds common test support. One fixture can be kept for the rest of a test function; it is
 * released when the next TestFolder starts or when the application goes. TestFolder makes a
 * temporary data folder the current directory, puts dialogs in test mode, and fails the test if
 * queued answers go unused. SQLite helpers open a file directly to run SQL, read rows or counts,
 * or leave it as a crash mid-commit would. Other helpers read PDFs with pdfinfo and pdftotext, run
 * work in forked children, manage an Xvfb server and count the colours drawn inside a button.
 */
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetStyle.h"

namespace {
// The fixture is type-erased so that any fixture type can be kept. function ties it to the test
// function it was kept in, so SharedRowsHeld is true only while that function runs, as across the
// data rows of one data-driven test.
struct SharedRowsState {
    std::shared_ptr<void> fixture;
    QByteArray function;  // the test function it was made for
};
SharedRowsState &sharedRows()
{
    static SharedRowsState state;
    return state;
}
}  // namespace

void ReleaseSharedRows()
{
    // Moved out first: the fixture's own TestApp comes back here as it goes.
    std::shared_ptr<void> going = std::move(sharedRows().fixture);
    // function is cleared before the reset, so nothing counts as held during teardown, and a
    // re-entry finds an empty fixture and returns without destroying it again.
    sharedRows().function.clear();
    going.reset();
}

void KeepSharedRows(std::shared_ptr<void> fixture)
{
    // The post routine is added only once per process; assigning a new fixture drops any earlier
    // one right here.
    static bool routine = false;
    if (!routine) {
        // Before the application object goes, which its windows need.
        qAddPostRoutine(ReleaseSharedRows);
        routine = true;
    }
    sharedRows().fixture = std::move(fixture);
    sharedRows().function = QTest::currentTestFunction();
}

bool SharedRowsHeld()
{
    return sharedRows().fixture && sharedRows().function == QTest::currentTestFunction();
}

std::shared_ptr<void> SharedRows() { return sharedRows().fixture; }

TestFolder::TestFolder() : tmp_(std::make_unique<QTemporaryDir>())
{
    // Windows are drawn and measured as users see them only under the
    // program's own set-up.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) &&
        !qobject_cast<const ui::TWidgetStyle *>(QApplication::style()))
        qFatal("The test's application is not set up as the program's: start it with TEST_MAIN (TestMain.h) "
               "or call ui::SetUpApplication() after making the QApplication.");
    // One start folder is the current one at a time: a fixture kept for
    // shared rows ends first.
    ReleaseSharedRows();
    startDir_ = QDir(tmp_->path()).filePath(QStringLiteral("data"));
    QDir().mkpath(startDir_);
    QDir::setCurrent(startDir_);
    ui::Dialogs::Instance().SetTestMode(true);
}

TestFolder::~TestFolder()
{
    // The test function is still current here, so a failure lands on it. The current directory
    // then moves off the folder that tmp_ removes after this body.
    CheckAnswers();
    QDir::setCurrent(QDir::tempPath());
}

void TestFolder::CheckAnswers()
{
    if (checked_)
        return;
    checked_ = true;
    const int unused = UnusedAnswers();
    // A failure is added only inside a test function that has not already failed, so an earlier
    // failure is not buried under this one.
    if (unused > 0 && QTest::currentTestFunction() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("%1 queued dialog answer(s) left unused: the dialog was not shown")
                                    .arg(unused)),
                     __FILE__, __LINE__);
    // The next test starts with an empty queue whatever this one left.
    ui::Dialogs::Instance().SetTestMode(true);
}

void TestFolder::WriteFile(const QString &name, const QByteArray &content)
{
    QFile f(FilePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file");
    f.write(content);
}

QByteArray TestFolder::ReadFile(const QString &name) const
{
    QFile f(FilePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QStringList TestFolder::ShownTexts() const { return ui::Dialogs::Instance().ShownTexts(); }
void TestFolder::ClearShown() { ui::Dialogs::Instance().ClearShown(); }
int TestFolder::UnusedAnswers() const { return ui::Dialogs::Instance().UnusedAnswers(); }

bool ExecSql(const QString &path, const QString &sql, QString *error)
{
    sqlite3 *h = nullptr;
    sqlite3_open(path.toUtf8().constData(), &h);
    char *err = nullptr;
    // sqlite3_open creates a missing file. sqlite3_exec runs each statement in turn and stops at
    // the first error; err is set only then, so error comes back null on success.
    const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (error)
        *error = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(h);
    return rc == SQLITE_OK;
}

void ExecSqlChecked(const QString &path, const QString &sql)
{
    QString error;
    const bool ok = ExecSql(path, sql, &error);
    // Outside a test function's own body, QVERIFY2 records the failure and returns from this
    // helper only, so the caller carries on unless it checks QTest::currentTestFailed.
    QVERIFY2(ok, qPrintable(error));
}

QList<QStringList> FileRows(const QString &path, const QString &table, bool withTypes)
{
    QList<QStringList> rows;
    sqlite3 *h = nullptr;
    sqlite3_open(path.toUtf8().constData(), &h);
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table).toUtf8();
    sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const int type = sqlite3_column_type(st, c);
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
            const QString value = text ? QString::fromUtf8(text) : QString();
            if (!withTypes) {
                row << value;
                continue;
            }
            // Real and blob values are marked text too. An integer 5 gives int:5, and a NULL gives
            // null: with nothing after it.
            const char *kind = type == SQLITE_INTEGER ? "int" : type == SQLITE_NULL ? "null" : "text";
            row << QString::fromLatin1(kind) + QLatin1Char(':') + value;
        }
        rows << row;
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return rows;
}

QList<QHash<QString, QString>> FileRecords(const QString &path, const QString &table)
{
    QList<QHash<QString, QString>> rows;
    sqlite3 *h = nullptr;
    sqlite3_open(path.toUtf8().constData(), &h);
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table).toUtf8();
    if (sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            QHash<QString, QString> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
                // Rows are keyed by column name, so of two columns with the same name the later
                // value is kept.
                row.insert(QString::fromUtf8(sqlite3_column_name(st, c)), text ? QString::fromUtf8(text) : QString());
            }
            rows << row;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return rows;
}

int FileRowCount(const QString &path, const QString &table)
{
    sqlite3 *h = nullptr;
    // Opened read-only and without create, so a missing file is not made. Any failure leaves -1,
    // which stays apart from a real count of 0.
    sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table).toUtf8();
    int n = -1;
    if (sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(h);
    return n;
}

Snapshot FolderSnapshot(const QString &dir)
{
    Snapshot s;
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : entries) {
        if (fi.isDir()) {
            // A subfolder is recorded under its name plus a slash, with empty contents and nothing
            // read inside it.
            s.insert(fi.fileName() + QLatin1Char('/'), QByteArray());
            continue;
        }
        QFile f(fi.filePath());
        f.open(QIODevice::ReadOnly);
        s.insert(fi.fileName(), f.readAll());
    }
    return s;
}

void CrashMidCommit(const QString &path, const QString &change)
{
    sqlite3 *h = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &h), SQLITE_OK);
    // A one-page cache that may spill lets SQLite write changed pages into the database file
    // before the commit, while the journal keeps the pages they replaced.
    const QByteArray sql = (QStringLiteral("PRAGMA cache_size=1; PRAGMA cache_spill=1; BEGIN; ") + change).toUtf8();
    QCOMPARE(sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    const QString journal = path + QStringLiteral("-journal");
    // The copies are taken with the transaction still open. Rollback and close then restore the
    // file and remove the journal, and the copies are put back, leaving the changed file with a
    // hot journal beside it.
    QVERIFY(QFile::copy(path, path + QStringLiteral(".crash")));
    QVERIFY(QFile::copy(journal, journal + QStringLiteral(".crash")));
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(h);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(path + QStringLiteral(".crash"), path));
    QVERIFY(QFile::rename(journal + QStringLiteral(".crash"), journal));
    QVERIFY(QFileInfo(journal).size() > 0);
}

void VerifyNoLeftovers(const QString &dir)
{
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        QVERIFY2(!name.endsWith(QStringLiteral(".tmp")) && !name.endsWith(QStringLiteral(".old"))
                     && !name.endsWith(QStringLiteral("-journal")),
                 qPrintable(name));
    }
}

namespace {
QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    // A missing tool, a run past 60 seconds, a crash or a non-zero exit all give an empty string,
    // which the PDF helpers read as no match.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

int PdfPageCount(const QString &pdf)
{
    const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = re.match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PdfText(const QString &pdf, int page)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // A page above zero limits the output to that page; zero or less takes every page. The final -
    // sends the text to standard output.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdf << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), args);
}

QSize PdfPageSizeMm(const QString &pdf)
{
    const QRegularExpression re(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const auto m = re.match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    if (!m.hasMatch())
        return QSize();
    // A point is 1/72 inch, so an A4 page of 595.276 x 841.89 pts gives 210 x 297 mm after
    // rounding.
    const double toMm = 25.4 / 72.0;
    return QSize(qRound(m.captured(1).toDouble() * toMm), qRound(m.captured(2).toDouble() * toMm));
}

namespace {

// A file system layer over SQLite's own that ends the process at one point of
// a multi-file commit, as a kill there would.
struct CrashingVfs {
    static inline sqlite3_vfs *base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline CommitCrash point = CommitCrash::AtSuperJournalCreation;

    static int open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
    {
        // The real open runs first, so the super-journal is on disk when _exit ends the process
        // with no cleanup and no rollback.
        const int rc = base->xOpen(base, name, file, flags, outFlags);
        if (point == CommitCrash::AtSuperJournalCreation && (flags & SQLITE_OPEN_SUPER_JOURNAL))
            _exit(42);
        return rc;
    }
    static int remove(sqlite3_vfs *, const char *name, int syncDir)
    {
        // The process ends before a file whose name contains -mj is deleted, so that file stays
        // behind.
        if (point == CommitCrash::BeforeSuperJournalDelete && QByteArray(name).contains("-mj"))
            _exit(42);
        return base->xDelete(base, name, syncDir);
    }
    // Only xOpen and xDelete differ from the copied default. It is installed in the forked child
    // alone, so the test process keeps its own default.
    static void install(CommitCrash at)
    {
        base = sqlite3_vfs_find(nullptr);
        vfs = *base;
        vfs.zName = "crashing";
        vfs.xOpen = &open;
        vfs.xDelete = &remove;
        point = at;
        sqlite3_vfs_register(&vfs, 1);
    }
};

}  // namespace

bool CrashDuringCommit(const QString &dir, const QList<db::TableDef> &defs, CommitCrash point)
{
    // The child writes one row keyed A000001 into each table and commits them together. An exit of
    // 42 means the chosen point was reached, 1 that the commit finished and 2 that something
    // threw; only 42 gives true.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        CrashingVfs::install(point);
        try {
            db::TDatabase database;
            database.SetDirectory(dir);
            QList<db::TTable *> tables;
            for (const db::TableDef &def : defs) {
                auto *t = new db::TTable(&database, def);
                t->Open();
                t->Append();
                t->FieldByName(def.keyField).SetAsString(QStringLiteral("A000001"));
                t->Post();
                tables << t;
            }
            database.CommitTogether(tables);
        } catch (...) {
            _exit(2);
        }
        _exit(1);  // the commit went through: no crash
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 42;
}

QStringList FilesIn(const QString &dir, const QString &pattern)
{
    return QDir(dir).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

bool PutOtherThanAFile(const QString &path, const QString &kind)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("FIFO"))
        return ::mkfifo(name.constData(), 0644) == 0;
    if (kind == QLatin1String("folder"))
        return ::mkdir(name.constData(), 0755) == 0;
    if (kind != QLatin1String("socket"))
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for its terminating NUL, which the zeroed address supplies. Binding
    // leaves the socket's file in place after close.
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

bool RunInChildWithin(int ms, const std::function<QString()> &work, QString *result)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0)
        return false;
    // The child writes its text into the pipe and exits 0; an exception becomes the text, carrying
    // the message for an EDatabaseError.
    if (child == 0) {
        ::close(channel[0]);
        QString text;
        try {
            text = work();
        } catch (const db::EDatabaseError &e) {
            text = QStringLiteral("exception: ") + e.message();
        } catch (...) {
            text = QStringLiteral("exception");
        }
        const QByteArray bytes = text.toUtf8();
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(channel[1], bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        _exit(0);
    }
    ::close(channel[1]);
    // The write end was closed just above, so the read below sees end of file once the child is
    // gone.
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    pid_t ended = 0;
    // Polls every 5 ms without blocking. If ms runs out first, the child is killed and reaped,
    // result is left untouched and false is returned.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && clock.elapsed() < ms)
        QThread::msleep(5);
    if (ended != child) {
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ::close(channel[0]);
        return false;
    }
    QByteArray bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof(buffer))) > 0)
        bytes.append(buffer, n);
    ::close(channel[0]);
    *result = QString::fromUtf8(bytes);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString OpenDisplayServer(QProcess &xvfb, const QString &screen)
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        return QString();
    // The server goes with the test, also when the test dies.
    xvfb.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -displayfd: the server picks a free display and prints its number.
    xvfb.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    if (xvfb.waitForStarted(5000)) {
        // Output is read until a newline, waiting up to 10 s at a time, so a printed 5 gives :5.
        while (!number.contains('\n') && xvfb.waitForReadyRead(10000))
            number += xvfb.readAllStandardOutput();
    }
    number = number.trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

bool StartDisplayServer(QProcess &xvfb, const QString &screen)
{
    const QString display = OpenDisplayServer(xvfb, screen);
    if (display.isEmpty())
        return false;
    // These settings act only on a QApplication made after this call, because Qt chooses its
    // platform when the application is built.
    qputenv("DISPLAY", display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

void StopDisplayServer(QProcess &xvfb)
{
    if (xvfb.state() == QProcess::NotRunning)
        return;
    // SIGTERM first, then SIGKILL if the server is still running after 5 s.
    xvfb.terminate();
    if (!xvfb.waitForFinished(5000))
        xvfb.kill();
}

DrawnColours ButtonMiddle(QAbstractButton *button)
{
    // The button is grabbed from its parent, so the image also shows what lies under its
    // transparent parts.
    const QImage drawn = button->parentWidget()->grab(button->geometry()).toImage();
    // An inset of 4 pixels at the sides and 3 at top and bottom leaves the middle; a 20 by 10
    // button gives 12 by 4, or 48 pixels.
    const QRect middle = drawn.rect().adjusted(4, 3, -4, -3);
    QHash<QRgb, int> counts;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            ++counts[drawn.pixel(x, y)];
    DrawnColours d;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        d.colours << it.key();
        // Every distinct colour is listed, and ground ends as the one with the most pixels;
        // counts.value gives 0 for a colour that does not occur.
        if (it.value() > counts.value(d.ground))
            d.ground = it.key();
    }
    return d;
}
