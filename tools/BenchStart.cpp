/*
 * Builds generated employee folders with plain SQLite and times the application's connection step,
 * each time in a fresh process, against a plain SQLite pass over the same files. BenchStart builds
 * an empty folder, an office folder and a large folder. runs then alternates child processes of
 * this same executable. RunBenchChild is the child side: it runs one mode and prints one
 * millisecond figure on stdout. runChild reads that figure back, and the medians are printed with
 * their ratios before the folders are passed to BenchFirstUse.
 */
#include "BenchStart.h"
#include "BenchRun.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>


#include "app/AppObjects.h"
#include "core/MainState.h"
#include "core/Tables.h"
#include "core/UnitAboutBox.h"
#include "core/UnitDataModule.h"
#include "BenchFirstUse.h"

namespace {

// Writes count rows into the table file in one transaction; row(i, values)
// fills the values of row i in field order.
void fillTable(const QString &dir, const db::TableDef &def, int count,
               const std::function<void(int, QVariantList &)> &row)
{
    sqlite3 *h = nullptr;
    // The file is opened after CreateTableFile has made it.
    sqlite3_open(QDir(dir).filePath(def.fileName).toUtf8().constData(), &h);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    // One placeholder per field of def, so each row callback must supply values in the table's
    // field order.
    QStringList marks;
    for (int f = 0; f < def.fields.size(); ++f)
        marks << QStringLiteral("?");
    const QByteArray sql = QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(def.name, marks.join(QLatin1Char(','))).toUtf8();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
    QVariantList values;
    for (int i = 0; i < count; ++i) {
        values.clear();
        row(i, values);
        for (int f = 0; f < values.size(); ++f) {
            const QVariant &v = values[f];
            // Int and Double values are bound as numbers and anything else as UTF-8 text.
            // SQLITE_TRANSIENT makes SQLite copy the text, because the local array dies after each
            // binding.
            if (v.typeId() == QMetaType::Int)
                sqlite3_bind_int(st, f + 1, v.toInt());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(st, f + 1, v.toDouble());
            else {
                const QByteArray text = v.toString().toUtf8();
                sqlite3_bind_text(st, f + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        sqlite3_step(st);
        // Resetting reuses the one prepared statement for every row. Each row's values replace the
        // bindings of the row before.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

// For example, 42 becomes "000042".
QString pad6(int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }

// Prefixes in turn, so that key order is not registration order.
QString employeeId(int i)
{
    // The prefix cycles over 11 entries while the number keeps rising. employeeId(0) is "A000001",
    // employeeId(1) is "KA000002" and employeeId(11) is "A000012", so sorting by key groups rows
    // by prefix.
    static const char *const prefixes[] = {"A", "KA", "SA", "TA", "NA", "HA", "MA", "YA", "RA", "WA", "NN"};
    return QString::fromLatin1(prefixes[i % 11]) + pad6(i + 1);
}

// A period of 31 days from the 21st of one month to the 20th of the next.
QDate slotDate(int n) { return QDate(2026, 3, 21).addDays(n - 1); }

QString timeBand(int employee, int n)
{
    // When (employee+n)%7 is 0 or 3, the slot gets one of the two texts below. Otherwise one of
    // five bands is chosen by employee/7 + n/10, and the last band has no leading zeros. Employee
    // 14, slot 12: k is 26%7 = 5, so the slot gets bands[(2+1)%5] = bands[3].
    const int k = (employee + n) % 7;
    if (k == 0)
        return QStringLiteral("公休日");
    if (k == 3)
        return QStringLiteral("休み");
    static const char *const bands[] = {"09:00 - 18:00", "08:30 - 17:30", "10:00 - 19:00", "22:00 - 06:00", "9:0 - 18:0"};
    return QString::fromLatin1(bands[(employee / 7 + n / 10) % 5]);
}

}  // namespace

void BuildFullFolder(const QString &dir, int employees, int historyPerEmployee)
{
    // mkpath also creates any missing parent folders.
    QDir().mkpath(dir);
    const QList<db::TableDef> defs = tables::Definitions();
    static const char *const surnames[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤",
                                           "吉田", "山田", "佐々木", "山口", "松本", "井上", "木村", "林", "斎藤", "清水"};
    static const char *const givenNames[] = {"太郎", "花子", "一郎", "美咲", "健太", "陽子", "翔", "由美", "大輔", "恵",
                                             "拓也", "真理", "誠", "彩", "直樹", "愛", "亮", "舞", "剛", "優子"};
    static const char *const sections[] = {"営業部", "総務部", "製造部", "物流部", "販売一課", "販売二課", "経理部", "開発部"};
    static const char *const kinds[] = {"アルバイト", "パート", "派遣社員", "嘱託社員", "契約社員", "準社員", "正社員", "管理職", "その他"};
    static const char *const commutes[] = {"徒歩", "自転車", "バイク", "自家用車", "バス", "電車", "電車＋バス", "送迎"};
    static const char *const weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (const db::TableDef &def : defs) {
        // Every table file is created, even with zero rows. Tables not named below stay empty.
        db::TDatabase::CreateTableFile(QDir(dir).filePath(def.fileName), def);
        const QString &name = def.name;
        if (name == QStringLiteral("kovsystemdb01")) {
            // Each master value cycles with i. Status: rows with i%10 == 9 have left and all
            // others are employed, so 3,000 employees give 2,700 employed.
            fillTable(dir, def, employees, [&](int i, QVariantList &v) {
                const QString surname = QString::fromUtf8(surnames[i % 20]);
                const QString given = QString::fromUtf8(givenNames[(i / 20) % 20]);
                v << employeeId(i) << surname << given << QStringLiteral("フリガナ%1").arg(i % 400)
                  << (i % 2 ? QStringLiteral("男♂") : QStringLiteral("女♀")) << 1960 + i % 45 << 1 + i % 12 << 1 + i % 28
                  << QStringLiteral("%1").arg(100 + i % 900) << QStringLiteral("%1").arg(1000 + i % 9000)
                  << QStringLiteral("東京都中央区銀座%1-%2-%3").arg(1 + i % 8).arg(1 + i % 20).arg(1 + i % 15)
                  << (i % 3 ? QStringLiteral("Nothing") : QStringLiteral("銀座ビル%1号室").arg(100 + i % 900))
                  << QStringLiteral("03-%1-%2").arg(1000 + i % 9000).arg(i % 10000, 4, 10, QLatin1Char('0'))
                  << QStringLiteral("Nothing")
                  << QStringLiteral("090-%1-%2").arg(1000 + i % 9000).arg((i * 7) % 10000, 4, 10, QLatin1Char('0'))
                  << QDate(2000 + i % 26, 1 + i % 12, 1 + i % 28).toString(Qt::ISODate)
                  << QStringLiteral("S%1").arg(1 + i % 20, 2, 10, QLatin1Char('0')) << QStringLiteral("E") + pad6(i + 1)
                  << QString::fromUtf8(sections[i % 8]) << QString::fromUtf8(kinds[i % 9]) << double(1000 + (i % 50) * 10)
                  << (i % 10 == 9 ? QStringLiteral("退社済") : QStringLiteral("就業中")) << QString::fromUtf8(commutes[i % 8]);
            });
        } else if (name == QStringLiteral("vuvadovudor20")) {
            fillTable(dir, def, employees, [&](int i, QVariantList &v) {
                v << employeeId(i) << 2026 << 3 << 21 << 2026 << 4 << 20 << 152.5 << 20 << 5 << 6 << 9 << 0 << 18 << 0
                  << double(152500 + i % 100 * 100);
            });
        } else if (name == QStringLiteral("vuvadovudor20b")) {
            // There are employees × historyPerEmployee rows. Row r belongs to employee
            // r%employees, in month 1 + (r/employees)%12. With 3,000 employees, row 6,500 is
            // employee 500 in month 3. qMax keeps the division defined when employees is 0.
            fillTable(dir, def, employees * historyPerEmployee, [&](int r, QVariantList &v) {
                const int i = r % qMax(employees, 1);
                const int month = 1 + (r / qMax(employees, 1)) % 12;
                // The end year goes up only for month 12, whose end month wraps to 12%12+1 = 1.
                v << r + 1 << employeeId(i) << 2025 << month << 21 << 2025 + month / 12 << month % 12 + 1 << 20 << 150.0 + i % 10
                  << 20 << 5 << 6 << 9 << 0 << 18 << 0 << double(150000 + i % 100 * 100);
            });
        } else if (name == QStringLiteral("kovsystemdb21")) {
            fillTable(dir, def, employees, [&](int i, QVariantList &v) {
                v << employeeId(i);
                for (int n = 1; n <= 31; ++n)
                    v << slotDate(n).day();
            });
        } else if (name == QStringLiteral("kovsystemdb22")) {
            fillTable(dir, def, employees, [&](int i, QVariantList &v) {
                v << employeeId(i);
                for (int n = 1; n <= 31; ++n)
                    v << timeBand(i, n);
            });
        } else if (name == QStringLiteral("kovsystemdb23")) {
            fillTable(dir, def, employees, [&](int i, QVariantList &v) {
                v << employeeId(i);
                for (int n = 1; n <= 31; ++n) {
                    const QString band = timeBand(i, n);
                    // A slot whose band contains a colon (a time band) holds its day number. Any
                    // other slot repeats the text itself.
                    v << (band.contains(QLatin1Char(':')) ? QString::number(slotDate(n).day()) : band);
                }
            });
        } else if (name == QStringLiteral("kovsystemdb24")) {
            fillTable(dir, def, employees, [&](int i, QVariantList &v) {
                v << employeeId(i);
                for (int n = 1; n <= 31; ++n)
                    v << QString::fromUtf8(weekdays[slotDate(n).dayOfWeek() % 7]);
            });
        } else if (name == QStringLiteral("kovsystemdb25")) {
            fillTable(dir, def, employees, [&](int i, QVariantList &v) { v << employeeId(i) << 9 << 0 << 18 << 0 << 60; });
        } else if (name == QStringLiteral("kovsystemini1")) {
            // The look-up tables have fixed sizes whatever the employee count: 5,000, 60 and 3
            // rows.
            fillTable(dir, def, 5000, [&](int i, QVariantList &v) {
                v << QStringLiteral("東京都") << QStringLiteral("市区町村%1").arg(i % 60) << QStringLiteral("所在地%1").arg(i)
                  << QString::number(100 + i % 900) << QString::number(1000 + i % 9000);
            });
        } else if (name == QStringLiteral("kovsystemini2")) {
            fillTable(dir, def, 60, [&](int i, QVariantList &v) { v << QStringLiteral("東京都") << QStringLiteral("市区町村%1").arg(i); });
        } else if (name == QStringLiteral("kovsystemini3")) {
            fillTable(dir, def, 3, [&](int i, QVariantList &v) {
                static const int patterns[3][4] = {{9, 0, 18, 0}, {8, 30, 17, 30}, {22, 0, 6, 0}};
                for (int c = 0; c < 4; ++c)
                    v << patterns[i][c];
            });
        }
    }
}

namespace {

// Plain SQLite doing what the connection step does with the files: each one
// opened, its columns read and its rows counted, and the three look-up
// tables read whole.
void plainConnect(const QString &dir)
{
    const QStringList lookups{QStringLiteral("kovsystemini1"), QStringLiteral("kovsystemini2"), QStringLiteral("kovsystemini3")};
    // The volatile sink gives every text read an observable use, so the compiler cannot drop the
    // reads.
    volatile size_t sink = 0;
    for (const db::TableDef &def : tables::Definitions()) {
        sqlite3 *h = nullptr;
        sqlite3_open_v2(QDir(dir).filePath(def.fileName).toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        QStringList sqls{QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(def.name),
                         QStringLiteral("SELECT count(*) FROM \"%1\"").arg(def.name)};
        // Only the three look-up tables are read whole. Every other file gets its column list and
        // row count.
        if (lookups.contains(def.name))
            sqls << QStringLiteral("SELECT * FROM \"%1\"").arg(def.name);
        for (const QString &sql : sqls) {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr);
            const int cols = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < cols; ++c) {
                    // sqlite3_column_text turns every value into text, and the first byte is
                    // summed into the sink.
                    const unsigned char *txt = sqlite3_column_text(st, c);
                    sink = sink + (txt ? txt[0] : 0);
                }
            sqlite3_finalize(st);
        }
        sqlite3_close(h);
    }
}

double runChild(const QString &mode, const QString &dir)
{
    QProcess p;
    // Runs this same executable with the mode and folder, which RunBenchChild handles in the
    // child.
    p.start(QCoreApplication::applicationFilePath(), {mode, dir});
    // The wait is 120 seconds. A timeout or a non-zero exit reports the child's stderr and gives
    // -1.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        BenchFailure("%s %s failed: %s", qPrintable(mode), qPrintable(dir),
                     p.readAllStandardError().constData());
        return -1;
    }
    // The figure is the first space-separated word of stdout. A word that is not a number gives 0.
    return p.readAllStandardOutput().trimmed().split(' ').value(0).toDouble();
}

// For an even count this takes the upper middle value: {1,2,3,4} gives 3. An empty list gives -1.
template <class T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? T(-1) : v[v.size() / 2];
}

struct Runs {
    // -1 marks a series that failed or had no runs.
    double ms = -1, plainMs = -1;
};

// Each round runs one child of each kind. Any failed child ends the series with both figures at
// -1.
Runs runs(const QString &dir, int count)
{
    std::vector<double> ms, plain;
    for (int i = 0; i < count; ++i) {
        const double c = runChild(QStringLiteral("--connect-once"), dir);
        const double p = runChild(QStringLiteral("--plain-connect-once"), dir);
        if (c < 0 || p < 0)
            return {};
        ms.push_back(c);
        plain.push_back(p);
    }
    return {median(ms), median(plain)};
}

}  // namespace

int RunBenchChild(const QStringList &args)
{
    // The first-use modes are tried first. A negative result means the arguments are not one of
    // them.
    const int firstUse = RunFirstUseChild(args);
    if (firstUse >= 0)
        return firstUse;
    // The arguments expected are the program, the mode and the folder.
    if (args.size() != 3)
        return -1;
    const QString mode = args.at(1);
    const QString dir = args.at(2);
    if (mode == QLatin1String("--plain-connect-once")) {
        QElapsedTimer t;
        t.start();
        plainConnect(dir);
        std::printf("%.3f\n", t.nsecsElapsed() / 1e6);
        return 0;
    }
    if (mode != QLatin1String("--connect-once"))
        return -1;
    // The folder becomes the working directory before the application objects are created, so
    // relative paths resolve inside it.
    QDir::setCurrent(dir);
    TAboutBox::ModalSplash = false;
    CreateApplicationObjects();
    QElapsedTimer t;
    t.start();
    // The clock starts after CreateApplicationObjects, so only the connection timer's handler is
    // timed.
    MainState->TimerDBconTimer();
    const double ms = t.nsecsElapsed() / 1e6;
    // The connection step counts as successful only when DbConnected is 1.
    if (MainState->DbConnected != 1) {
        std::fprintf(stderr, "the connection step failed\n");
        return 1;
    }
    std::printf("%.3f\n", ms);
    std::fflush(stdout);
    // The process ends here: tearing the windows down is no part of the figure.
    std::_Exit(0);
}

void BenchStart(const QString &root)
{
    const BenchSizes &size = BenchSize();
    const QString empty = QDir(root).filePath(QStringLiteral("start-empty"));
    const QString small = QDir(root).filePath(QStringLiteral("start-office"));
    const QString large = QDir(root).filePath(QStringLiteral("start-large"));
    // With 0 employees, only the look-up tables get rows.
    BuildFullFolder(empty, 0, 0);
    // Ten history rows per employee: 3,000 and 30,000 employees give 30,000 and 300,000 history
    // rows.
    BuildFullFolder(small, size.office, 10);
    BuildFullFolder(large, size.large, 10);

    const Runs atOffice = runs(small, size.runs);
    if (atOffice.ms < 0)
        return;
    std::printf("bench first connection: %.2f ms median (%d employees, a process of its own: the connection step, "
                "which checks and opens the eleven files and reads the three look-up tables), plain SQLite %.2f ms "
                "(each file opened, its columns read and its rows counted, the look-up tables read), ratio %.2f\n",
                atOffice.ms, size.office, atOffice.plainMs, atOffice.plainMs > 0 ? atOffice.ms / atOffice.plainMs : 0.0);
    std::fflush(stdout);
    // The large folder is timed at most five times: 9 runs give 5, and the check's 1 run gives 1.
    const Runs atLarge = runs(large, std::min(5, size.runs));
    if (atLarge.ms < 0)
        return;
    std::printf("bench first connection 30000: %.2f ms median (the same at %d employees), goal 500.00 ms, ratio %.2f "
                "(plain SQLite %.2f ms)\n",
                atLarge.ms, size.large, atLarge.ms / 500.0, atLarge.plainMs);
    std::fflush(stdout);

    // All three folders are passed on for the first-use lines.
    BenchFirstUse(root, empty, small, large);
}
