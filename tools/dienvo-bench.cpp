// dienvo-bench: times the program's table work on a data folder of realistic
// size, next to plain SQLite doing the same reads or writes.
// Output: one line per operation,
//   bench <operation>: <ms> ms median, plain SQLite <ms> ms, ratio <x.xx>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/AppObjects.h"
#include "core/BackupFiles.h"
#include "core/SettingsFile.h"
#include "BenchCharts.h"
#include "BenchEdit.h"
#include "BenchPrint.h"
#include "BenchPrintTarget.h"
#include "BenchRun.h"
#include "BenchSchedule.h"
#include "BenchSchedulePrint.h"
#include "BenchStart.h"
#include "BenchEntry.h"
#include "BenchFirstUse.h"
#include "core/UnitAboutBox.h"
#include "core/UnitDataModule.h"
#include "core/Tables.h"
#include "core/MainState.h"
#include "core/UnitUser.h"
#include "master/UnitMmasta.h"
#include "master/UnitView01.h"
#include "platform/ui/RadioGroup.h"
#include "search/SearchReport.h"
#include "search/SearchText.h"
#include "platform/ui/ApplicationSetUp.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/Dialogs.h"

namespace {

double medianMs(const std::function<void()> &work, const std::function<void()> &reset = {})
{
    std::vector<double> times;
    for (int i = 0; i < BenchSize().runs; ++i) {
        if (reset)
            reset();
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The second figure is plain SQLite doing the same, or the named baseline.
void report(const char *name, double ours, double plain, const char *baseline = "plain SQLite")
{
    std::printf("bench %s: %.2f ms median, %s %.2f ms, ratio %.2f\n", name, ours, baseline, plain,
                plain > 0 ? ours / plain : 0.0);
    std::fflush(stdout);
}

// A department file filled to its 4,096-byte limit with names of 20 bytes, in
// ascending order (each name once compared with all before it, were it sorted in one by one).
QByteArray fullDepartmentFile()
{
    QByteArray content;
    for (int i = 0; content.size() + 21 <= 4096; ++i) {
        // Full-width digits: ten full-width characters make the 20 bytes.
        QString number = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char(u'0'));
        for (QChar &c : number)
            c = QChar(c.unicode() - u'0' + 0xFF10);
        const QString name = QStringLiteral("部署") + number + QStringLiteral("部門管理課");
        content += ui::ToCp932(name + QLatin1Char(','));
    }
    return content + QByteArray(4096 - content.size(), ',');
}

// Creating the program's objects (and so reading the settings files) in a folder.
double startUpMs(const QString &folder, const QByteArray &departments)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("kovsystem01.kov")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    file.write(departments);
    file.close();
    QDir::setCurrent(folder);
    const double ms = medianMs([] { CreateApplicationObjects(); }, [] { DestroyApplicationObjects(); });
    DestroyApplicationObjects();
    return ms;
}

QString pad6(int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }

// Fills the folder: the employees with full schedule rows, one history row
// each, 5,000 postal rows, a few municipalities and time patterns.
void buildFolder(const QString &dir, int employees)
{
    TDataModule1 *dm = DataModule1;
    dm->OpenNewFolder(dir);
    const QString key = QStringLiteral("管理ID");
    for (int i = 1; i <= employees; ++i) {
        // Prefixes in turn, so that key order is not registration order.
        static const char *const prefixes[] = {"A", "KA", "SA", "TA", "NA", "HA", "MA", "YA", "RA", "WA", "NN"};
        const QString id = QString::fromLatin1(prefixes[i % 11]) + pad6(i);
        db::TTable *m = dm->kovsystemdb01;
        m->Append();
        for (int f = 0; f < m->FieldCount(); ++f) {
            db::TField field = m->Fields(f);
            switch (field.DataType()) {
            case db::FieldType::Text:
                field.SetAsString(QStringLiteral("値%1").arg(i));
                break;
            case db::FieldType::Date:
                field.SetAsDate(QDate(2026, 4, 1));
                break;
            default:
                field.SetAsInteger(i % 28 + 1);
            }
        }
        m->FieldByName(key).SetAsString(id);
        m->FieldByName(QStringLiteral("就業状態")).SetAsString(QStringLiteral("就業中"));
        m->Post();
        dm->AppendScheduleRowSet(id);
        db::TTable *h = dm->vuvadovudor20b;
        h->Append();
        h->FieldByName(QStringLiteral("Number")).SetAsInteger(i);
        h->FieldByName(key).SetAsString(id);
        h->FieldByName(QStringLiteral("開始年")).SetAsInteger(2026);
        h->Post();
    }
    QList<db::TTable *> keyed{dm->kovsystemdb01, dm->vuvadovudor20b};
    keyed << dm->ScheduleRowSetTables();
    dm->Database1->CommitTogether(keyed);

    // The look-up tables write each row directly; fill them in one transaction instead.
    sqlite3 *h = nullptr;
    sqlite3_open(QDir(dir).filePath(QStringLiteral("kovsystemini1.db")).toUtf8().constData(), &h);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO kovsystemini1 VALUES (?,?,?,?,?)", -1, &st, nullptr);
    for (int i = 0; i < 5000; ++i) {
        const QByteArray pref = QStringLiteral("東京都").toUtf8();
        const QByteArray city = QStringLiteral("市区町村%1").arg(i % 60).toUtf8();
        const QByteArray loc = QStringLiteral("所在地%1").arg(i).toUtf8();
        const QByteArray z1 = QByteArray::number(100 + i % 900);
        const QByteArray z2 = QByteArray::number(1000 + i % 9000);
        sqlite3_bind_text(st, 1, pref.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, city.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, loc.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, z1.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, z2.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);

    sqlite3_open(QDir(dir).filePath(QStringLiteral("kovsystemini2.db")).toUtf8().constData(), &h);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < 60; ++i) {
        const QByteArray sql = QStringLiteral("INSERT INTO kovsystemini2 VALUES ('東京都','市区町村%1')").arg(i).toUtf8();
        sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);

    sqlite3_open(QDir(dir).filePath(QStringLiteral("kovsystemini3.db")).toUtf8().constData(), &h);
    sqlite3_exec(h, "INSERT INTO kovsystemini3 VALUES (9,0,18,0),(8,30,17,30),(22,0,6,0)", nullptr, nullptr, nullptr);
    sqlite3_close(h);

    for (db::TTable *t : dm->OpenOrder())
        t->Close();
}

// The per-employee look-up of the lists, searches and charts: one field of the
// master and of each 31-slot table, for every employee.
struct LookupTarget {
    db::TTable *table;
    QString field;
};

QList<LookupTarget> lookupTargets()
{
    TDataModule1 *dm = DataModule1;
    return {{dm->kovsystemdb01, QStringLiteral("苗字")}, {dm->kovsystemdb21, QStringLiteral("1day")},
            {dm->kovsystemdb22, QStringLiteral("1time")}, {dm->kovsystemdb23, QStringLiteral("1rest")},
            {dm->kovsystemdb24, QStringLiteral("1week")}};
}

// As the program looks up: filter on, filter on the key, first match, read,
// filter off; the walk keeps the bound controls still.
qint64 lookupOurs(const QStringList &ids)
{
    const QList<LookupTarget> targets = lookupTargets();
    QList<db::TTable *> tables;
    for (const LookupTarget &t : targets)
        tables << t.table;
    db::TQuietWalk quiet(tables);
    const QString key = QStringLiteral("管理ID");
    qint64 sum = 0;
    for (const QString &id : ids)
        for (const LookupTarget &t : targets) {
            t.table->SetFiltered(true);
            t.table->SetFilter(key, id);
            if (t.table->FindFirst())
                sum += t.table->FieldByName(t.field).AsString().size();
            t.table->SetFiltered(false);
        }
    return sum;
}

// Plain SQLite: one open connection and one prepared statement per file,
// a look-up by key for every employee (the connections are opened before the
// timing, as the program's tables are).
class PlainLookup {
public:
    explicit PlainLookup(const QString &dir)
    {
        for (const LookupTarget &t : lookupTargets()) {
            sqlite3 *h = nullptr;
            sqlite3_open_v2(QDir(dir).filePath(t.table->Definition().fileName).toUtf8().constData(), &h,
                            SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt *st = nullptr;
            const QByteArray sql = QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"管理ID\" = ?1")
                                       .arg(t.field, t.table->TableName()).toUtf8();
            sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
            handles_.push_back(h);
            statements_.push_back(st);
        }
    }
    ~PlainLookup()
    {
        for (sqlite3_stmt *st : statements_)
            sqlite3_finalize(st);
        for (sqlite3 *h : handles_)
            sqlite3_close(h);
    }
    qint64 Run(const QList<QByteArray> &ids)
    {
        qint64 sum = 0;
        for (const QByteArray &id : ids)
            for (sqlite3_stmt *st : statements_) {
                sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_STATIC);
                if (sqlite3_step(st) == SQLITE_ROW)
                    sum += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)),
                                             sqlite3_column_bytes(st, 0)).size();
                sqlite3_reset(st);
            }
        return sum;
    }

private:
    std::vector<sqlite3 *> handles_;
    std::vector<sqlite3_stmt *> statements_;
};

// Plain SQLite: the same seven rows in one transaction over the attached files.
void plainRegister(const QString &dir, const QString &id)
{
    const QList<db::TableDef> defs = tables::Definitions();
    const QStringList order{QStringLiteral("kovsystemdb01"), QStringLiteral("vuvadovudor20"), QStringLiteral("kovsystemdb21"),
                            QStringLiteral("kovsystemdb22"), QStringLiteral("kovsystemdb23"), QStringLiteral("kovsystemdb24"),
                            QStringLiteral("kovsystemdb25")};
    sqlite3 *h = nullptr;
    sqlite3_open(QDir(dir).filePath(QStringLiteral("kovsystemdb01.db")).toUtf8().constData(), &h);
    for (int i = 1; i < order.size(); ++i) {
        const QByteArray sql = QStringLiteral("ATTACH DATABASE '%1' AS a%2").arg(QDir(dir).filePath(order[i] + QStringLiteral(".db"))).arg(i).toUtf8();
        sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    const QByteArray idUtf8 = id.toUtf8();
    for (int i = 0; i < order.size(); ++i) {
        const db::TableDef *def = nullptr;
        for (const db::TableDef &d : defs)
            if (d.name == order[i])
                def = &d;
        QStringList marks;
        for (int f = 0; f < def->fields.size(); ++f)
            marks << QStringLiteral("?");
        const QString schema = i == 0 ? QStringLiteral("main") : QStringLiteral("a%1").arg(i);
        const QByteArray sql = QStringLiteral("INSERT INTO %1.\"%2\" VALUES (%3)").arg(schema, def->name, marks.join(QLatin1Char(','))).toUtf8();
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
        sqlite3_bind_text(st, 1, idUtf8.constData(), -1, SQLITE_TRANSIENT);
        for (int f = 1; f < def->fields.size(); ++f) {
            if (def->fields[f].type == db::FieldType::Text)
                sqlite3_bind_text(st, f + 1, "-", -1, SQLITE_STATIC);
            else
                sqlite3_bind_int(st, f + 1, 99);
        }
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}


// Schedule search by name on a large office with full schedule rows: the
// report written into a line list, against plain SQLite reading the same rows
// (both look-up steps, the six "holds a record" checks, the five schedule rows).
void benchSearch()
{
    const int kEmployees = BenchSize().office;
    QTemporaryDir tmp;
    TDataModule1 dm;
    for (const db::TableDef &def : tables::Definitions())
        db::TDatabase::CreateTableFile(tmp.filePath(def.fileName), def);
    dm.Database1->SetDirectory(tmp.path());
    for (db::TTable *t : dm.OpenOrder())
        t->Open();
    auto surname = [](int i) { return QStringLiteral("姓%1").arg(i % 100); };
    auto givenName = [](int i) { return QStringLiteral("名%1").arg(i); };
    for (int i = 1; i <= kEmployees; ++i) {
        const QString id = QStringLiteral("A") + pad6(i);
        db::TTable *m = dm.kovsystemdb01;
        m->Append();
        for (int f = 0; f < m->FieldCount(); ++f)
            if (m->Fields(f).DataType() == db::FieldType::Text)
                m->Fields(f).SetAsString(QStringLiteral("Nothing"));
        m->FieldByName(QStringLiteral("管理ID")).SetAsString(id);
        m->FieldByName(QStringLiteral("苗字")).SetAsString(surname(i));
        m->FieldByName(QStringLiteral("名前")).SetAsString(givenName(i));
        m->Post();
        dm.AppendScheduleRowSet(id);
    }
    // Every employee scheduled over a full 31-day month.
    for (db::TTable *t : {dm.kovsystemdb21, dm.kovsystemdb22, dm.kovsystemdb24}) {
        for (t->First(); !t->Eof(); t->Next()) {
            t->Edit();
            for (int n = 1; n <= 31; ++n) {
                if (t == dm.kovsystemdb21)
                    t->Fields(n).SetAsInteger(n);
                else
                    t->Fields(n).SetAsString(t == dm.kovsystemdb22 ? QStringLiteral("09:00 - 18:00")
                                                                   : QStringLiteral("月"));
            }
            t->Post();
        }
    }
    QList<db::TTable *> all{dm.kovsystemdb01};
    all << dm.ScheduleRowSetTables();
    dm.Database1->CommitTogether(all);
    FinishBackgroundReading(dm);

    const int target = kEmployees - 1;
    const search::TSearchRequest request = search::ScheduleSearchByName(surname(target), givenName(target));
    const core::TEmployeeTables tables = core::TEmployeeTables::Of(dm);
    int lineCount = 0;
    const double ours = medianMs([&] {
        search::TSearchLineList out;
        search::WriteSearchReport(tables, request, out);
        lineCount = out.lines.size();
    });
    if (lineCount < 31) {
        BenchFailure("the search found no schedule");
        return;
    }

    QHash<QString, sqlite3 *> handles;
    for (const db::TableDef &def : tables::Definitions()) {
        sqlite3 *h = nullptr;
        sqlite3_open_v2(tmp.filePath(def.fileName).toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        handles.insert(def.name, h);
    }
    const QByteArray sur = surname(target).toUtf8();
    const QByteArray given = givenName(target).toUtf8();
    auto readRow = [&](const char *table, const char *where, const QList<QByteArray> &values) {
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = QByteArray("SELECT * FROM \"") + table + "\" WHERE " + where + " ORDER BY \"管理ID\" LIMIT 1";
        sqlite3_prepare_v2(handles.value(QString::fromUtf8(table)), sql.constData(), -1, &st, nullptr);
        for (int i = 0; i < values.size(); ++i)
            sqlite3_bind_text(st, i + 1, values[i].constData(), -1, SQLITE_STATIC);
        QByteArray id;
        volatile size_t sink = 0;
        if (sqlite3_step(st) == SQLITE_ROW) {
            id = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char *txt = sqlite3_column_text(st, c);
                sink = sink + (txt ? txt[0] : 0);
            }
        }
        sqlite3_finalize(st);
        return id;
    };
    QByteArray plainId;
    auto plainReads = [&] {
        readRow("kovsystemdb01", "\"苗字\"=?", {sur});
        const QByteArray id = plainId = readRow("kovsystemdb01", "\"苗字\"=? AND \"名前\"=?", {sur, given});
        for (const char *table : {"vuvadovudor20", "kovsystemdb21", "kovsystemdb22", "kovsystemdb23", "kovsystemdb24",
                                  "kovsystemdb25"}) {
            sqlite3_stmt *st = nullptr;
            const QByteArray sql = QByteArray("SELECT 1 FROM \"") + table + "\" LIMIT 1";
            sqlite3_prepare_v2(handles.value(QString::fromUtf8(table)), sql.constData(), -1, &st, nullptr);
            sqlite3_step(st);
            sqlite3_finalize(st);
        }
        for (const char *table : {"vuvadovudor20", "kovsystemdb21", "kovsystemdb22", "kovsystemdb23", "kovsystemdb24"})
            readRow(table, "\"管理ID\"=?", {id});
    };
    const double plain = medianMs(plainReads);
    if (plainId != "A" + pad6(target).toUtf8()) {
        BenchFailure("plain SQLite found no employee");
        for (sqlite3 *h : handles)
            sqlite3_close(h);
        return;
    }
    report("search", ours, plain);

    // The same search as the user sees it: appended to the search text shown
    // in a text view, against plain SQLite's reads with the same lines
    // appended the plain way.
    QTextEdit view;
    view.resize(625, 297);
    view.show();
    auto clearView = [&] { view.clear(); };
    const double shown = medianMs(
        [&] {
            search::TSearchTextSink sink(view.document());
            search::WriteSearchReport(tables, request, sink);
            QCoreApplication::processEvents();
        },
        clearView);
    search::TSearchLineList lines;
    search::WriteSearchReport(tables, request, lines);
    const double plainShown = medianMs(
        [&] {
            plainReads();
            for (const search::TSearchLineList::Line &l : lines.lines)
                view.append(l.text);
            QCoreApplication::processEvents();
        },
        clearView);
    report("search text", shown, plainShown, "plain SQLite and QTextEdit::append");
    for (sqlite3 *h : handles)
        sqlite3_close(h);
}

// Backup: a large office with its schedule rows, ten history records each and
// 5,000 postal rows, written as checked copies, next to a plain copy of the same
// fourteen files with each one flushed.
void fillRows(const QString &dir, const db::TableDef &def, int count, const std::function<QString(int)> &key)
{
    sqlite3 *h = nullptr;
    sqlite3_open(QDir(dir).filePath(def.fileName).toUtf8().constData(), &h);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    QStringList marks;
    for (int f = 0; f < def.fields.size(); ++f)
        marks << QStringLiteral("?");
    const QByteArray sql = QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(def.name, marks.join(QLatin1Char(','))).toUtf8();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
    for (int i = 1; i <= count; ++i) {
        for (int f = 0; f < def.fields.size(); ++f) {
            const db::FieldDef &field = def.fields[f];
            if (field.name == def.keyField && field.type == db::FieldType::Integer) {
                sqlite3_bind_int(st, f + 1, i);
            } else if (field.type == db::FieldType::Text) {
                const QByteArray text = (f == 0 || field.name == QStringLiteral("管理ID") ? key(i) : QStringLiteral("値%1").arg(i)).toUtf8();
                sqlite3_bind_text(st, f + 1, text.constData(), -1, SQLITE_TRANSIENT);
            } else if (field.type == db::FieldType::Date) {
                sqlite3_bind_text(st, f + 1, "2026-04-01", -1, SQLITE_STATIC);
            } else {
                sqlite3_bind_int(st, f + 1, i % 28 + 1);
            }
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

bool plainCopyFlushed(const QString &from, const QString &to)
{
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = out.write(in.readAll()) == in.size() && out.flush() && ::fsync(out.handle()) == 0;
    return ok;
}

// A large office with its schedule rows, ten history records each, 5,000
// postal rows and the three settings files.
void buildLargeFolder(const QString &dir)
{
    const int office = BenchSize().office;
    for (const db::TableDef &def : tables::Definitions()) {
        db::TDatabase::CreateTableFile(QDir(dir).filePath(def.fileName), def);
        const auto id = [](int i) { return QStringLiteral("A") + pad6(i); };
        if (def.name == QStringLiteral("vuvadovudor20b"))
            fillRows(dir, def, 10 * office, [&](int i) { return id(i % office + 1); });
        else if (def.name == QStringLiteral("kovsystemini1"))
            fillRows(dir, def, 5000, id);
        else if (!def.keyField.isEmpty())
            fillRows(dir, def, office, id);
    }
    for (const QString &name : backup::SettingsFileNames()) {
        QFile f(QDir(dir).filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write("0,0,0,");
    }
}

// The three settings files at 20 MB each (files the program never writes,
// brought by hand or by a restore): the start's three loads, next to the
// same loads of files at their limits.
void benchHugeSettings()
{
    QTemporaryDir tmp;
    const QString cwd = QDir::currentPath();
    const QList<settings::SettingsFileDef> defs{settings::DepartmentFile(), settings::WorkPeriodFile(),
                                                settings::PasswordFile()};
    auto write = [&](bool huge) {
        for (const settings::SettingsFileDef &def : defs) {
            QFile f(QDir(tmp.path()).filePath(def.fileName));
            f.open(QIODevice::WriteOnly);
            const qint64 size = huge ? 20 * 1024 * 1024 : def.limit;
            for (qint64 written = 0; written + 3 <= size; written += 3)
                f.write("15,");
        }
    };
    auto loadAll = [&] {
        for (const settings::SettingsFileDef &def : defs)
            settings::Load(tmp.path(), def, [] { return QStringList(); }, true);
    };
    write(false);
    const double atLimits = medianMs(loadAll);
    write(true);
    const double huge = medianMs(loadAll);
    QDir::setCurrent(cwd);
    std::printf("bench settings files of 20 MB: %.2f ms median (the start's three loads), files at their limits %.2f ms, "
                "ratio %.2f, goal at most 1000 ms more\n",
                huge, atLimits, atLimits > 0 ? huge / atLimits : 0.0);
    std::fflush(stdout);
}

void benchBackup()
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    buildLargeFolder(dir);

    const QDate day(2026, 3, 5);
    bool ok = true;
    const double ours = medianMs([&] { ok = backup::Backup(dir, day).ok() && ok; });
    QDir().mkpath(QDir(dir).filePath(QStringLiteral("plain")));
    const double plain = medianMs([&] {
        for (const QString &name : backup::DataFileNames())
            ok = plainCopyFlushed(QDir(dir).filePath(name), QDir(dir).filePath(QStringLiteral("plain/") + name)) && ok;
    });
    if (!ok) {
        BenchFailure("the backup failed");
        return;
    }
    std::printf("bench backup: %.2f ms median, plain copy with fsync %.2f ms, ratio %.2f\n", ours, plain,
                plain > 0 ? ours / plain : 0.0);
    std::fflush(stdout);
}


void execSql(const QString &path, const char *sql)
{
    sqlite3 *h = nullptr;
    sqlite3_open(path.toUtf8().constData(), &h);
    sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

// The list view, the master form and the history window, driven as the user
// does, on the large folder: choosing a status in the list view (a large
// office) against plain SQLite reading the matching rows, the master
// form's 就業中限定表示 against plain SQLite counting them, and deleting the
// whole history (ten records an employee) against plain SQLite deleting
// them in one transaction.
void benchWindows()
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    buildLargeFolder(dir);
    const QString masterFile = QDir(dir).filePath(QStringLiteral("kovsystemdb01.db"));
    const QString historyFile = QDir(dir).filePath(QStringLiteral("vuvadovudor20b.db"));
    execSql(masterFile, "UPDATE kovsystemdb01 SET \"就業状態\" = CASE WHEN rowid % 4 = 0 THEN '退社済' ELSE '就業中' END");
    TDataModule1 *dm = DataModule1;
    const QString oldDir = dm->Database1->Directory();
    auto reopen = [&] {
        for (db::TTable *t : dm->OpenOrder()) {
            t->Close();
            t->Open();
        }
    };
    dm->Database1->SetDirectory(dir);
    reopen();
    FinishBackgroundReading(*dm);

    // Opening each window from its menu item on a large office, painted as
    // the user sees it, and closing it again.
    const struct {
        const char *item;
        ui::TForm *form;
        const char *name;
    } openings[] = {{"Nmasta1", FormMmasta, "master form"},
                    {"NmastaView", FormView01, "list view"},
                    {"N42", FormUser, "history window"}};
    for (const auto &o : openings) {
        QAction *item = MainState->Item(QString::fromLatin1(o.item));
        const double open = medianMs(
            [&] {
                item->trigger();
                QApplication::processEvents();
            },
            [&] {
                o.form->Close();
                QApplication::processEvents();
            });
        const bool shown = o.form->isVisible();
        o.form->Close();
        if (!shown) {
            BenchFailure("the %s did not open", o.name);
            return;
        }
        std::printf("bench open %s: %.2f ms median (%d employees, every table read before)\n", o.name, open,
                    BenchSize().office);
        std::fflush(stdout);
    }

    MainState->Item(QStringLiteral("NmastaView"))->trigger();
    auto statusButton = [](int i) { return FormView01->RadioGroup1->findChildren<QRadioButton *>().value(i); };
    const double listOurs = medianMs([&] { statusButton(1)->click(); }, [&] { statusButton(0)->click(); });
    const int employed = dm->kovsystemdb01->RecordCount();
    FormView01->Close();
    sqlite3 *h = nullptr;
    sqlite3_open_v2(masterFile.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    int plainEmployed = 0;
    const double listPlain = medianMs([&] {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h, "SELECT * FROM kovsystemdb01 WHERE \"就業状態\" = ? ORDER BY \"管理ID\"", -1, &st, nullptr);
        const QByteArray value = QStringLiteral("就業中").toUtf8();
        sqlite3_bind_text(st, 1, value.constData(), -1, SQLITE_STATIC);
        volatile size_t sink = 0;
        plainEmployed = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++plainEmployed;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char *txt = sqlite3_column_text(st, c);
                sink = sink + (txt ? txt[0] : 0);
            }
        }
        sqlite3_finalize(st);
    });
    sqlite3_close(h);
    // Every fourth employee has left.
    const int employedOfOffice = BenchSize().office * 3 / 4;
    if (employed != employedOfOffice || plainEmployed != employed) {
        BenchFailure("the list view filter found %d employees", employed);
        return;
    }
    report("list filter", listOurs, listPlain);

    // 就業中限定表示 of the master form, shown as the user opens it: the view
    // narrowed to the employed staff and counted, against plain SQLite
    // counting the same rows.
    MainState->Item(QStringLiteral("Nmasta1"))->trigger();
    int walked = 0;
    const double walkOurs = medianMs(
        [&] {
            FormMmasta->NworkOn->trigger();
            // The screen shows the narrowed view: what the bound controls
            // repaint belongs to the user's wait.
            QApplication::processEvents();
            walked = dm->kovsystemdb01->RecordCount();
        },
        [&] { FormMmasta->Ndefault->trigger(); });
    const bool masterShown = FormMmasta->isVisible();
    FormMmasta->Ndefault->trigger();
    FormMmasta->Close();
    sqlite3_open_v2(masterFile.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    int plainCounted = 0;
    const double walkPlain = medianMs([&] {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h, "SELECT count(*) FROM kovsystemdb01 WHERE \"就業状態\" = ?", -1, &st, nullptr);
        const QByteArray value = QStringLiteral("就業中").toUtf8();
        sqlite3_bind_text(st, 1, value.constData(), -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW)
            plainCounted = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    });
    sqlite3_close(h);
    if (!masterShown || walked != employedOfOffice || plainCounted != walked) {
        BenchFailure("就業中限定表示 counted %d employees", walked);
        return;
    }
    report("walk", walkOurs, walkPlain);

    const QByteArray refill = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                             "INSERT INTO vuvadovudor20b (Number, 管理ID, 開始年) SELECT i, 'A000001', 2026 FROM n")
                                  .arg(10 * BenchSize().office)
                                  .toUtf8();
    auto refillHistory = [&] {
        execSql(historyFile, refill.constData());
        dm->vuvadovudor20b->Close();
        dm->vuvadovudor20b->Open();
        FinishBackgroundReading(*dm);
    };
    bool deleted = true;
    const double deleteOurs = medianMs(
        [&] {
            MainState->Item(QStringLiteral("N42"))->trigger();
            FormUser->RadioGroup1->findChildren<QRadioButton *>().value(3)->click();
            FormUser->SpeedBtnDelete->click();
            FormUser->Close();
            deleted = deleted && dm->vuvadovudor20b->UnfilteredRecordCount() == 0;
        },
        refillHistory);
    const double deletePlain = medianMs([&] { execSql(historyFile, "BEGIN; DELETE FROM vuvadovudor20b; COMMIT;"); },
                                        [&] { execSql(historyFile, refill.constData()); });
    if (!deleted) {
        BenchFailure("the history was not deleted");
        return;
    }
    report("history delete", deleteOurs, deletePlain);

    for (db::TTable *t : dm->OpenOrder())
        t->Close();
    dm->Database1->SetDirectory(oldDir);
}

// The registration status gauges on the connected folder of a large office
// employees, as the user opens them from the picture menu (the counts walk
// the master, the ladder picks the maxima), against plain SQLite counting
// the same.
void benchStatus(const QString &dir)
{
    QAction *status = MainState->Item(QStringLiteral("NDBStatus"));
    QAction *reset = MainState->Item(QStringLiteral("NReset"));
    const double ours = medianMs(
        [&] {
            status->trigger();
            QApplication::processEvents();
        },
        [&] { reset->trigger(); });
    const bool counted = !status->isEnabled();
    reset->trigger();
    sqlite3 *h = nullptr;
    sqlite3_open_v2(QDir(dir).filePath(QStringLiteral("kovsystemdb01.db")).toUtf8().constData(), &h,
                    SQLITE_OPEN_READONLY, nullptr);
    int all = 0;
    const double plain = medianMs([&] {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h, "SELECT \"就業状態\", count(*) FROM kovsystemdb01 GROUP BY \"就業状態\"", -1, &st, nullptr);
        all = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            all += sqlite3_column_int(st, 1);
        sqlite3_finalize(st);
    });
    sqlite3_close(h);
    if (!counted || all != BenchSize().office) {
        BenchFailure("the status view counted no employees");
        return;
    }
    report("status", ours, plain);
}

}  // namespace

constexpr const char *kUsage =
    "usage: dienvo-bench              times the program's table work (the lines of make bench)\n"
    "       dienvo-bench --check      runs every sequence once on small folders: each line printed\n"
    "                                 once, the exit status non-zero when one could not be given\n"
    "       dienvo-bench --folder DIR [employees]\n"
    "                                 only fills DIR with that many employees (3000 unless given),\n"
    "                                 with full schedules and ten history records each\n"
    "       dienvo-bench --help       shows this and runs nothing\n";

int main(int argc, char *argv[])
{
    // Asked for help, the tool says how to call it and runs nothing.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // As the program sets itself up: its fonts are the ones drawn.
    ui::SetUpApplication();
    ui::Dialogs::Instance().SetTestMode(true);

    // dienvo-bench --folder DIR [N]: only fills DIR with N employees (3,000
    // unless given) with full schedules and ten history records each, to try
    // the program on a large office.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--folder")) {
        const QString target = QDir(args.at(2)).absolutePath();
        const int count = args.size() > 3 ? args.at(3).toInt() : 3000;
        if (count < 1 || !QDir().mkpath(target)) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        try {
            BuildFullFolder(target, count, 10);
        } catch (const db::EDatabaseError &e) {
            BenchFailure("%s", qPrintable(e.message()));
            return 1;
        }
        return 0;
    }
    // The start lines run the program in processes of their own.
    const int child = RunBenchChild(args);
    if (child >= 0)
        return child;
    if (args.size() == 2 && args.at(1) == QLatin1String("--check"))
        UseCheckSizes();
    else if (args.size() > 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    BenchEditMemory();

    QTemporaryDir tmp;
    const QString dir = QDir(tmp.path()).filePath(QStringLiteral("data"));
    QDir().mkpath(dir);
    QDir::setCurrent(dir);
    TAboutBox::ModalSplash = false;
    CreateApplicationObjects();
    const BenchSizes &size = BenchSize();
    buildFolder(dir, size.small);

    auto disconnect = [] {
        for (db::TTable *t : DataModule1->OpenOrder())
            t->Close();
        DataModule1->Database1->Close();
        MainState->DbConnected = 0;
    };
    // The connection step (timed by the start lines in processes of their
    // own), then its rows read in the background to the end: no line below
    // times a table's first reading.
    auto connectAndRead = [&](int employees) {
        disconnect();
        MainState->TimerDBconTimer();
        if (MainState->DbConnected != 1 || DataModule1->kovsystemdb01->RecordCount() != employees) {
            BenchFailure("the connection step on %d employees failed", employees);
            return false;
        }
        FinishBackgroundReading(*DataModule1);
        return true;
    };
    if (!connectAndRead(size.small))
        return 1;
    BenchPrint(dir, [](const std::function<void()> &work) { return medianMs(work); });

    // Registration of one employee: the master row and the six schedule rows.
    int serial = 1000;
    auto fillMaster = [](const QString &id) {
        db::TTable *m = DataModule1->kovsystemdb01;
        m->Append();
        for (int f = 0; f < m->FieldCount(); ++f) {
            db::TField field = m->Fields(f);
            if (field.DataType() == db::FieldType::Text)
                field.SetAsString(QStringLiteral("Nothing"));
            else if (field.DataType() == db::FieldType::Date)
                field.SetAsDate(QDate(2026, 12, 14));
            else
                field.SetAsInteger(99);
        }
        m->FieldByName(QStringLiteral("管理ID")).SetAsString(id);
    };
    const double register_ours = medianMs([&] {
        const QString id = QStringLiteral("KA") + pad6(++serial);
        fillMaster(id);
        DataModule1->CommitNewEmployee(id);
    });
    const double register_plain = medianMs([&] { plainRegister(dir, QStringLiteral("SA") + pad6(++serial)); });
    report("registration", register_ours, register_plain);
    benchBackup();
    benchHugeSettings();

    benchSearch();
    benchWindows();

    // The same at the size of a large office (3,000 employees).
    disconnect();
    const QString bigDir = QDir(tmp.path()).filePath(QStringLiteral("data-office"));
    QDir().mkpath(bigDir);
    QDir::setCurrent(bigDir);
    MainState->StartDir = bigDir;
    buildFolder(bigDir, size.office);
    if (!connectAndRead(size.office))
        return 1;

    QStringList ids;
    QList<QByteArray> idsUtf8;
    {
        db::TTable *m = DataModule1->kovsystemdb01;
        db::TQuietWalk quiet({m});
        for (m->First(); !m->Eof(); m->Next())
            ids << m->FieldByName(QStringLiteral("管理ID")).AsString();
    }
    for (const QString &id : ids)
        idsUtf8 << id.toUtf8();
    PlainLookup plainLookup(bigDir);
    qint64 oursSum = 0, plainSum = 0;
    const double lookup_ours = medianMs([&] { oursSum = lookupOurs(ids); });
    const double lookup_plain = medianMs([&] { plainSum = plainLookup.Run(idsUtf8); });
    if (oursSum != plainSum || oursSum == 0) {
        BenchFailure("the look-ups read other values than plain SQLite");
        return 1;
    }
    report("lookup", lookup_ours, lookup_plain);
    benchStatus(bigDir);
    BenchSchedulePrint(bigDir, [](const std::function<void()> &work) { return medianMs(work); });
    BenchPrintTarget(bigDir, [](const std::function<void()> &work) { return medianMs(work); });
    if (!BenchEntry(bigDir, medianMs))
        return 1;
    BenchSchedule(bigDir, ids, [](const std::function<void()> &work) { return medianMs(work); });
    BenchGather([](const std::function<void()> &work) { return medianMs(work); });

    DestroyApplicationObjects();

    // Start-up with a long department file, next to an empty one.
    const double fullFile = startUpMs(QDir(tmp.path()).filePath(QStringLiteral("departments-full")), fullDepartmentFile());
    const double emptyFile = startUpMs(QDir(tmp.path()).filePath(QStringLiteral("departments-empty")), QByteArray());
    report("departments", fullFile, emptyFile, "empty department file");

    BenchStart(tmp.path());
    // A line that could not be given said why on stderr; the run's status says so too.
    return BenchFailed() ? 1 : 0;
}
