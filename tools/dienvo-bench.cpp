// dienvo-bench: times the program's table work on a data folder of realistic
// size, next to plain SQLite doing the same reads or writes.
// Output: one line per operation,
//   bench <operation>: <ms> ms median, plain SQLite <ms> ms, ratio <x.xx>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "AppObjects.h"
#include "UnitAboutBox.h"
#include "UnitDataModule.h"
#include "UnitMain.h"
#include "ui/Cp932.h"
#include "ui/Dialogs.h"

namespace {

constexpr int kRuns = 9;

double medianMs(const std::function<void()> &work, const std::function<void()> &reset = {})
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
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

// Fills the folder: 300 employees with full schedule rows, 300 history rows,
// 5,000 postal rows, a few municipalities and time patterns.
void buildFolder(const QString &dir)
{
    for (const db::TableDef &def : TDataModule1::TableDefinitions())
        db::TDatabase::CreateTableFile(QDir(dir).filePath(def.fileName), def);
    TDataModule1 *dm = DataModule1;
    dm->Database1->SetDirectory(dir);
    for (db::TTable *t : dm->OpenOrder())
        t->Open();
    const QString key = QStringLiteral("管理ID");
    for (int i = 1; i <= 300; ++i) {
        const QString id = QStringLiteral("A") + pad6(i);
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

// Plain SQLite: open each table file and read every row and column.
void plainReadAll(const QString &dir)
{
    for (const db::TableDef &def : TDataModule1::TableDefinitions()) {
        sqlite3 *h = nullptr;
        sqlite3_open_v2(QDir(dir).filePath(def.fileName).toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(def.name).toUtf8();
        sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
        const int cols = sqlite3_column_count(st);
        volatile size_t sink = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < cols; ++c) {
                const unsigned char *txt = sqlite3_column_text(st, c);
                sink = sink + (txt ? txt[0] : 0);
            }
        sqlite3_finalize(st);
        sqlite3_close(h);
    }
}

// Plain SQLite: the same seven rows in one transaction over the attached files.
void plainRegister(const QString &dir, const QString &id)
{
    const QList<db::TableDef> defs = TDataModule1::TableDefinitions();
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

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::Dialogs::Instance().SetTestMode(true);

    QTemporaryDir tmp;
    const QString dir = QDir(tmp.path()).filePath(QStringLiteral("data"));
    QDir().mkpath(dir);
    QDir::setCurrent(dir);
    TAboutBox::ModalSplash = false;
    CreateApplicationObjects();
    buildFolder(dir);

    auto resetConnection = [] {
        for (db::TTable *t : DataModule1->OpenOrder())
            t->Close();
        FormMain->DbConnected = 0;
    };
    const double ours = medianMs([] { FormMain->TimerDBconTimer(); }, resetConnection);
    const double plain = medianMs([&] { plainReadAll(dir); });
    if (FormMain->DbConnected != 1) {
        std::fprintf(stderr, "dienvo-bench: the connection step failed\n");
        return 1;
    }
    report("connection", ours, plain);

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
    DestroyApplicationObjects();

    // Start-up with a long department file, next to an empty one.
    const double fullFile = startUpMs(QDir(tmp.path()).filePath(QStringLiteral("departments-full")), fullDepartmentFile());
    const double emptyFile = startUpMs(QDir(tmp.path()).filePath(QStringLiteral("departments-empty")), QByteArray());
    report("departments", fullFile, emptyFile, "empty department file");
    return 0;
}
