// The table layer: filters, walk order, counts, cached changes, the commit
// of several tables in one transaction, every field type as the packed rows
// hold it, rows read when first needed, number fields, quiet walks, and table
// files that are damaged, gone, no files at all or left behind by a crash.
#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include <unistd.h>

#include "TestMain.h"
#include "TestHelpers.h"
#include "platform/db/Table.h"
#include "platform/host/RegularFile.h"

using db::FieldType;
using db::TableDef;
using db::TTable;
using Conditions = QList<QPair<QString, QString>>;

namespace {

TableDef keyedDef(const QString &name)
{
    return {name, name + QStringLiteral(".db"),
            {{QStringLiteral("管理ID"), FieldType::Text}, {QStringLiteral("苗字"), FieldType::Text},
             {QStringLiteral("開始年"), FieldType::Integer}, {QStringLiteral("時間給計"), FieldType::Money},
             {QStringLiteral("入社日"), FieldType::Date}},
            QStringLiteral("管理ID"), true};
}

// One field of every type.
TableDef typedDef(const QString &name)
{
    return {name, name + QStringLiteral(".db"),
            {{QStringLiteral("管理ID"), FieldType::Text}, {QStringLiteral("苗字"), FieldType::Text},
             {QStringLiteral("開始年"), FieldType::Integer}, {QStringLiteral("実労時間"), FieldType::Float},
             {QStringLiteral("時間給計"), FieldType::Money}, {QStringLiteral("入社日"), FieldType::Date}},
            QStringLiteral("管理ID"), true};
}

TableDef lookupDef()
{
    return {QStringLiteral("lookup"), QStringLiteral("lookup.db"),
            {{QStringLiteral("市区町村"), FieldType::Text}}, QString(), false};
}

void appendRow(TTable &t, const QString &id, const QString &name = QString(), int year = 2026)
{
    t.Append();
    t.FieldByName(QStringLiteral("管理ID")).SetAsString(id);
    t.FieldByName(QStringLiteral("苗字")).SetAsString(name);
    t.FieldByName(QStringLiteral("開始年")).SetAsInteger(year);
    t.Post();
}

// What an operation came to: "done", the table layer's refusal, or any other
// exception named as unexpected. A test that catches this way fails its own
// row at a fault: an exception left to QtTest ends the whole test program
// (Qt 6.4), and the rows after it never run.
QString outcomeOf(const std::function<void()> &operation)
{
    try {
        operation();
        return QStringLiteral("done");
    } catch (const db::EDatabaseError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("unexpected exception: ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unexpected exception");
    }
}

QStringList walk(TTable &t, const QString &field)
{
    QStringList out;
    for (t.First(); !t.Eof(); t.Next())
        out << t.FieldByName(field).AsString();
    return out;
}

}  // namespace

class TestTable : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        tmp_.reset(new QTemporaryDir);
        db_.reset(new db::TDatabase);
        db_->SetDirectory(tmp_->path());
        for (const TableDef &def : {keyedDef(QStringLiteral("t1")), keyedDef(QStringLiteral("t2")),
                                    keyedDef(QStringLiteral("t3")), lookupDef()})
            db::TDatabase::CreateTableFile(path(def.fileName), def);
    }

    void filterValueWithQuoteMatchesItself_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("single quote") << QStringLiteral("O'Brien");
        QTest::newRow("doubled quote") << QStringLiteral("O''Brien");
        QTest::newRow("sql text") << QStringLiteral("x' OR '1'='1");
        QTest::newRow("double quote") << QStringLiteral("say \"hi\"");
    }
    void filterValueWithQuoteMatchesItself()
    {
        QFETCH(QString, value);
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        const QStringList names{QStringLiteral("O'Brien"), QStringLiteral("O''Brien"), QStringLiteral("x' OR '1'='1"),
                                QStringLiteral("say \"hi\""), QStringLiteral("x")};
        for (int i = 0; i < names.size(); ++i)
            appendRow(t, QStringLiteral("A00000%1").arg(i), names[i]);
        t.CommitUpdates();
        t.SetFilter(QStringLiteral("苗字"), value);
        t.SetFiltered(true);
        QCOMPARE(t.RecordCount(), 1);
        QVERIFY(t.FindFirst());
        QCOMPARE(t.FieldByName(QStringLiteral("苗字")).AsString(), value);
        t.SetFiltered(false);
        QCOMPARE(t.RecordCount(), names.size());
    }

    void keyedWalkIsPlainKeyOrder()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        for (const char *id : {"HA000001", "A000002", "NN000001", "A000001", "KA000003", "A1000000"})
            appendRow(t, QString::fromLatin1(id));
        const QStringList expected{QStringLiteral("A000001"), QStringLiteral("A000002"), QStringLiteral("A1000000"),
                                   QStringLiteral("HA000001"), QStringLiteral("KA000003"), QStringLiteral("NN000001")};
        QCOMPARE(walk(t, QStringLiteral("管理ID")), expected);
        t.CommitUpdates();
        t.Close();
        t.Open();
        QCOMPARE(walk(t, QStringLiteral("管理ID")), expected);
    }

    // Deleting in the middle of a filtered view, then at its end: the cursor
    // stays on the next visible row and every other row keeps its place.
    void deleteKeepsTheOtherRows()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        for (int i = 1; i <= 6; ++i)
            appendRow(t, QStringLiteral("A00000%1").arg(i), i % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
        t.CommitUpdates();
        t.SetFilter(QStringLiteral("苗字"), QStringLiteral("odd"));
        t.SetFiltered(true);
        t.First();
        t.Next();
        t.Delete();  // A000003
        QCOMPARE(t.FieldByName(QStringLiteral("管理ID")).AsString(), QStringLiteral("A000005"));
        t.Delete();  // A000005, the last visible row
        QCOMPARE(t.FieldByName(QStringLiteral("管理ID")).AsString(), QStringLiteral("A000001"));
        QCOMPARE(walk(t, QStringLiteral("管理ID")), QStringList{QStringLiteral("A000001")});
        t.SetFiltered(false);
        const QStringList left{QStringLiteral("A000001"), QStringLiteral("A000002"), QStringLiteral("A000004"),
                               QStringLiteral("A000006")};
        QCOMPARE(walk(t, QStringLiteral("管理ID")), left);
        t.CommitUpdates();
        t.Close();
        t.Open();
        QCOMPARE(walk(t, QStringLiteral("管理ID")), left);
    }

    void lookupWalkKeepsInsertionOrder()
    {
        TTable t(db_.get(), lookupDef());
        t.Open();
        for (const char *v : {"中央区", "", "あさひ市", "中央区"}) {
            t.Append();
            t.FieldByName(QStringLiteral("市区町村")).SetAsString(QString::fromUtf8(v));
            t.Post();  // written at once: no cached changes on look-up tables
        }
        QCOMPARE(FileRowCount(path(QStringLiteral("lookup.db")), QStringLiteral("lookup")), 4);
        t.Close();
        t.Open();
        QCOMPARE(walk(t, QStringLiteral("市区町村")),
                 (QStringList{QStringLiteral("中央区"), QString(), QStringLiteral("あさひ市"), QStringLiteral("中央区")}));
    }

    void countFollowsFilter_data()
    {
        QTest::addColumn<Conditions>("filter");
        QTest::addColumn<int>("count");
        using F = Conditions;
        QTest::newRow("text") << F{{QStringLiteral("苗字"), QStringLiteral("山田")}} << 2;
        QTest::newRow("integer") << F{{QStringLiteral("開始年"), QStringLiteral("2025")}} << 1;
        QTest::newRow("two fields") << F{{QStringLiteral("苗字"), QStringLiteral("山田")}, {QStringLiteral("開始年"), QStringLiteral("2026")}} << 1;
        QTest::newRow("no match") << F{{QStringLiteral("苗字"), QStringLiteral("佐藤")}} << 0;
        QTest::newRow("not a number") << F{{QStringLiteral("開始年"), QStringLiteral("abc")}} << 0;
    }
    void countFollowsFilter()
    {
        QFETCH(Conditions, filter);
        QFETCH(int, count);
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"), QStringLiteral("山田"), 2026);
        appendRow(t, QStringLiteral("A000002"), QStringLiteral("山田"), 2025);
        appendRow(t, QStringLiteral("A000003"), QStringLiteral("鈴木"), 2026);
        t.SetFilter(filter);
        t.SetFiltered(true);
        QCOMPARE(t.RecordCount(), count);
        QCOMPARE(walk(t, QStringLiteral("管理ID")).size(), count);
        QCOMPARE(t.FindFirst(), count > 0);
    }

    void changesReachFileOnlyOnCommit()
    {
        const QString file = path(QStringLiteral("t1.db"));
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"), QStringLiteral("山田"));
        QCOMPARE(t.RecordCount(), 1);  // the table itself sees the posted row
        QVERIFY(t.UpdatesPending());
        QCOMPARE(FileRowCount(file, QStringLiteral("t1")), 0);
        t.CommitUpdates();
        QVERIFY(!t.UpdatesPending());
        QCOMPARE(FileRowCount(file, QStringLiteral("t1")), 1);

        // An edit is likewise kept back until the commit.
        t.First();
        t.Edit();
        t.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("田中"));
        t.FieldByName(QStringLiteral("時間給計")).SetAsCurrency(1234.5);
        t.FieldByName(QStringLiteral("入社日")).SetAsDate(QDate(2026, 12, 14));
        t.Post();
        TTable other(db_.get(), keyedDef(QStringLiteral("t1")));
        other.Open();
        QCOMPARE(other.FieldByName(QStringLiteral("苗字")).AsString(), QStringLiteral("山田"));
        other.Close();
        t.CommitUpdates();
        other.Open();
        QCOMPARE(other.FieldByName(QStringLiteral("苗字")).AsString(), QStringLiteral("田中"));
        QCOMPARE(other.FieldByName(QStringLiteral("時間給計")).AsCurrency(), 1234.5);
        QCOMPARE(other.FieldByName(QStringLiteral("入社日")).AsDate(), QDate(2026, 12, 14));
        QCOMPARE(other.FieldByName(QStringLiteral("開始年")).AsInteger(), 2026);
    }

    void closingDropsUncommittedChanges()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"));
        t.Close();
        t.Open();
        QCOMPARE(t.RecordCount(), 0);
    }

    // A table reopened takes back the rows it closed on only while the file
    // is as they mirror it: a file changed or replaced behind its back, or
    // committed to by another table object, is read again.
    void reopeningReadsAChangedFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("written by plain SQLite") << "sql";
        QTest::newRow("replaced by an older copy") << "copy";
        QTest::newRow("committed to by another table object") << "other";
        QTest::newRow("unchanged") << "none";
    }

    void reopeningReadsAChangedFile()
    {
        QFETCH(QString, change);
        const QString file = path(QStringLiteral("t1.db"));
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"), QStringLiteral("山田"));
        t.CommitUpdates();
        QVERIFY(QFile::copy(file, file + QStringLiteral(".old")));
        appendRow(t, QStringLiteral("A000002"), QStringLiteral("佐藤"));
        t.CommitUpdates();

        QStringList expected{QStringLiteral("山田"), QStringLiteral("佐藤")};
        if (change == QLatin1String("other")) {
            // Both open; the other commits first, then this one: its rows miss
            // the other's row although its own commit came last.
            TTable other(db_.get(), keyedDef(QStringLiteral("t1")));
            other.Open();
            appendRow(other, QStringLiteral("A000003"), QStringLiteral("鈴木"));
            other.CommitUpdates();
            t.First();
            t.Edit();
            t.FieldByName(QStringLiteral("開始年")).SetAsInteger(2027);
            t.Post();
            t.CommitUpdates();
            expected << QStringLiteral("鈴木");
        }
        t.Close();
        if (change == QLatin1String("sql")) {
            ExecSqlChecked(file, QStringLiteral("UPDATE t1 SET 苗字 = '田中' WHERE 管理ID = 'A000001';"));
            expected[0] = QStringLiteral("田中");
        } else if (change == QLatin1String("copy")) {
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::copy(file + QStringLiteral(".old"), file));
            expected = QStringList{QStringLiteral("山田")};
        }
        t.Open();
        QCOMPARE(walk(t, QStringLiteral("苗字")), expected);
    }

    void keyViolationIsRefused()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, appendRow(t, QStringLiteral("A000001")));
        t.Cancel();
        QCOMPARE(t.RecordCount(), 1);
    }

    void failingCommitOfSeveralTablesStoresNothing()
    {
        // The third table refuses every insert, as a full disk or a damaged file would.
        ExecSqlChecked(path(QStringLiteral("t3.db")),
                QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON t3 BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        TTable t1(db_.get(), keyedDef(QStringLiteral("t1")));
        TTable t2(db_.get(), keyedDef(QStringLiteral("t2")));
        TTable t3(db_.get(), keyedDef(QStringLiteral("t3")));
        for (TTable *t : {&t1, &t2, &t3}) {
            t->Open();
            appendRow(*t, QStringLiteral("A000001"));
        }
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, db_->CommitTogether({&t1, &t2, &t3}));
        for (const char *name : {"t1", "t2", "t3"})
            QCOMPARE(FileRowCount(path(QString::fromLatin1(name) + QStringLiteral(".db")), QString::fromLatin1(name)), 0);
        // The changes are still pending and go through once the cause is gone.
        QVERIFY(t1.UpdatesPending() && t2.UpdatesPending() && t3.UpdatesPending());
        ExecSqlChecked(path(QStringLiteral("t3.db")), QStringLiteral("DROP TRIGGER refuse;"));
        db_->CommitTogether({&t1, &t2, &t3});
        for (const char *name : {"t1", "t2", "t3"})
            QCOMPARE(FileRowCount(path(QString::fromLatin1(name) + QStringLiteral(".db")), QString::fromLatin1(name)), 1);
    }

    void operationsOnClosedTableThrow()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t.RecordCount());
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t.Append());
        TTable missing(db_.get(), keyedDef(QStringLiteral("absent")));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, missing.Open());
        QVERIFY(!QFile::exists(path(QStringLiteral("absent.db"))));
        t.Open();
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t.FieldByName(QStringLiteral("no such field")));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("x")));
    }

    void folderNameWithSpecialCharacters()
    {
        // The start folder is the user's: blanks, Japanese, and characters
        // that mean something in a file name URI.
        const QString dir = path(QStringLiteral("勤務 データ 50%#?x"));
        QVERIFY(QDir().mkpath(dir));
        db::TDatabase database;
        database.SetDirectory(dir);
        const TableDef defs[] = {keyedDef(QStringLiteral("t1")), keyedDef(QStringLiteral("t2"))};
        for (const TableDef &def : defs)
            db::TDatabase::CreateTableFile(QDir(dir).filePath(def.fileName), def);
        TTable t1(&database, defs[0]), t2(&database, defs[1]);
        for (TTable *t : {&t1, &t2}) {
            t->Open();
            appendRow(*t, QStringLiteral("A000001"), QStringLiteral("山田"));
        }
        database.CommitTogether({&t1, &t2});
        QCOMPARE(QDir(dir).entryList(QDir::Files), (QStringList{QStringLiteral("t1.db"), QStringLiteral("t2.db")}));
        for (const TableDef &def : defs)
            QCOMPARE(FileRowCount(QDir(dir).filePath(def.fileName), def.name), 1);
    }

    void numberFieldsTakeOnlyNumbers_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");  // read back from the file; empty: refused
        const QString year = QStringLiteral("開始年");
        const QString wage = QStringLiteral("時間給計");
        QTest::newRow("integer") << year << QStringLiteral("2026") << QStringLiteral("2026");
        QTest::newRow("integer with blanks") << year << QStringLiteral(" 7 ") << QStringLiteral("7");
        QTest::newRow("integer empty clears") << year << QString() << QStringLiteral("(null)");
        QTest::newRow("integer with a fraction") << year << QStringLiteral("12.5") << QString();
        QTest::newRow("integer too large") << year << QStringLiteral("99999999999") << QString();
        QTest::newRow("integer nan") << year << QStringLiteral("nan") << QString();
        QTest::newRow("integer inf") << year << QStringLiteral("inf") << QString();
        QTest::newRow("integer words") << year << QStringLiteral("abc") << QString();
        QTest::newRow("money") << wage << QStringLiteral("1200") << QStringLiteral("1200");
        QTest::newRow("money negative fraction") << wage << QStringLiteral("-3.5") << QStringLiteral("-3.5");
        QTest::newRow("money exponent") << wage << QStringLiteral("1e3") << QStringLiteral("1000");
        QTest::newRow("money empty clears") << wage << QString() << QStringLiteral("(null)");
        for (const char *bad : {"nan", "NaN", "-nan", "inf", "-inf", "Infinity", "-Infinity", "1e400", "abc", "1,000", "¥1000"})
            QTest::newRow(qPrintable(QStringLiteral("money ") + QString::fromUtf8(bad))) << wage << QString::fromUtf8(bad) << QString();
    }
    void numberFieldsTakeOnlyNumbers()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"));
        t.First();
        t.Edit();
        t.FieldByName(field).SetAsString(QStringLiteral("500"));
        try {
            t.FieldByName(field).SetAsString(text);
            QVERIFY2(!stored.isEmpty(), "accepted");
        } catch (const db::EDatabaseError &e) {
            QVERIFY2(stored.isEmpty(), qPrintable(e.message()));
            const QString kind = field == QStringLiteral("開始年") ? QStringLiteral("整数値") : QStringLiteral("数値");
            QCOMPARE(e.message(), QStringLiteral("'%1' は%2として正しくありません（項目：%3）").arg(text, kind, field));
        }
        t.CommitUpdates();
        // What the file holds, as the next start reads it: refused text left the old value.
        TTable back(db_.get(), keyedDef(QStringLiteral("t1")));
        back.Open();
        const db::TField f = back.FieldByName(field);
        QCOMPARE(f.IsNull() ? QStringLiteral("(null)") : f.AsString(), stored.isEmpty() ? QStringLiteral("500") : stored);
    }

    void numberFieldsRefuseNonFiniteValues()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"), QString(), 2026);
        t.First();
        t.Edit();
        t.FieldByName(QStringLiteral("時間給計")).SetAsFloat(1000.5);
        const double inf = std::numeric_limits<double>::infinity();
        for (double v : {std::nan(""), inf, -inf}) {
            QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t.FieldByName(QStringLiteral("時間給計")).SetAsFloat(v));
            QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t.FieldByName(QStringLiteral("時間給計")).SetAsCurrency(v));
            QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t.FieldByName(QStringLiteral("開始年")).SetAsFloat(v));
        }
        // An integer field takes no value beyond its range.
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t.FieldByName(QStringLiteral("開始年")).SetAsFloat(3e9));
        t.FieldByName(QStringLiteral("開始年")).SetAsFloat(2027.9);
        t.Post();
        QCOMPARE(t.FieldByName(QStringLiteral("時間給計")).AsFloat(), 1000.5);
        QCOMPARE(t.FieldByName(QStringLiteral("開始年")).AsInteger(), 2027);
    }

    // A text field keeps one line, shown as it was typed: a set refuses a
    // control character, a line or paragraph separator and a direction
    // control, naming the field and each refused character by its code; the
    // characters on either side of those ranges go in.
    void textFieldsRefuseUnstorableCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");  // the text as the refusal shows it; empty: stored
        const auto between = [](char16_t c) { return QStringLiteral("山") + QChar(c) + QStringLiteral("田"); };
        const struct {
            const char *name;
            char16_t c;
        } refused[] = {{"NUL", 0x0000},
                       {"tab", 0x0009},
                       {"line feed", 0x000A},
                       {"carriage return", 0x000D},
                       {"unit separator", 0x001F},
                       {"DEL", 0x007F},
                       {"next line (C1)", 0x0085},
                       {"last C1", 0x009F},
                       {"line separator", 0x2028},
                       {"paragraph separator", 0x2029},
                       {"left-to-right embedding", 0x202A},
                       {"right-to-left override", 0x202E},
                       {"left-to-right isolate", 0x2066},
                       {"pop directional isolate", 0x2069}};
        for (const auto &r : refused)
            QTest::newRow(r.name) << between(r.c)
                                  << QStringLiteral("山<U+%1>田").arg(uint(r.c), 4, 16, QLatin1Char('0')).toUpper();
        QTest::newRow("several, each named") << QStringLiteral("\u202E名前\r\n")
                                             << QStringLiteral("<U+202E>名前<U+000D><U+000A>");
        const struct {
            const char *name;
            char16_t c;
        } stored[] = {{"blank", 0x0020},
                      {"tilde", 0x007E},
                      {"no-break space", 0x00A0},
                      {"right-to-left mark", 0x200F},
                      {"hyphenation point", 0x2027},
                      {"narrow no-break space", 0x202F},
                      {"inhibit symmetric swapping", 0x206A},
                      {"ideographic space", 0x3000}};
        for (const auto &r : stored)
            QTest::newRow(r.name) << between(r.c) << QString();
        QTest::newRow("beyond the basic plane") << QStringLiteral("𠮷野😀") << QString();
    }
    void textFieldsRefuseUnstorableCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"), QStringLiteral("元"));
        t.First();
        t.Edit();
        const QString refusal = QStringLiteral("'%1' には使用できない文字が含まれています（項目：苗字）").arg(quoted);
        db::TField f = t.FieldByName(QStringLiteral("苗字"));
        for (const bool check : {true, false}) {
            try {
                check ? f.CheckAsString(text) : f.SetAsString(text);
                QVERIFY2(quoted.isEmpty(), "accepted");
            } catch (const db::EDatabaseError &e) {
                QVERIFY2(!quoted.isEmpty(), qPrintable(e.message()));
                QCOMPARE(e.message(), refusal);
            }
            // The check sets nothing.
            if (check)
                QCOMPARE(f.AsString(), QStringLiteral("元"));
        }
        t.Post();
        // A new row's key is a text set the same way.
        t.Append();
        if (quoted.isEmpty()) {
            t.FieldByName(QStringLiteral("管理ID")).SetAsString(text);
            t.Post();
        } else {
            QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t.FieldByName(QStringLiteral("管理ID")).SetAsString(text));
            t.Cancel();
        }
        t.CommitUpdates();
        TTable back(db_.get(), keyedDef(QStringLiteral("t1")));
        back.Open();
        const QStringList expected = quoted.isEmpty() ? QStringList{text, QString()} : QStringList{QStringLiteral("元")};
        QCOMPARE(walk(back, QStringLiteral("苗字")), expected);
    }

    // A message box quotes at most 40 characters of a text as it shows them,
    // a refused character's code counting its 8, from up to 10 characters
    // before the first refused character (else from the start), "…" for each
    // end cut off; a code and a character as the screen shows it stay whole.
    void quotedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("refused");  // the refused character given; -1: the text's own first
        QTest::addColumn<QString>("quoted");
        const auto times = [](const QString &piece, int n) { return piece.repeated(n); };
        const QString tab = QStringLiteral("<U+0009>");
        const QString a = QStringLiteral("a");
        const QString cut = QStringLiteral("…");
        QTest::newRow("short: whole") << QStringLiteral("山田\t太郎") << -1 << QStringLiteral("山田<U+0009>太郎");
        QTest::newRow("40 as shown, refused late: whole")
            << times(a, 22) + QStringLiteral("\t") + times(a, 10) << -1 << times(a, 22) + tab + times(a, 10);
        QTest::newRow("3,000 あ and a tab")
            << times(QStringLiteral("あ"), 3000) + QStringLiteral("\t") << -1
            << cut + times(QStringLiteral("あ"), 10) + tab;
        QTest::newRow("a tab among 3,000 あ")
            << times(QStringLiteral("あ"), 1500) + QStringLiteral("\t") + times(QStringLiteral("あ"), 1500) << -1
            << cut + times(QStringLiteral("あ"), 10) + tab + times(QStringLiteral("あ"), 22) + cut;
        QTest::newRow("40 tabs") << times(QStringLiteral("\t"), 40) << -1 << times(tab, 5) + cut;
        QTest::newRow("nothing refused: from the start") << times(QStringLiteral("x"), 3000) << -1
                                                         << times(QStringLiteral("x"), 40) + cut;
        QTest::newRow("refused near the start") << QStringLiteral("ab\t") + times(a, 100) << -1
                                                << QStringLiteral("ab") + tab + times(a, 30) + cut;
        QTest::newRow("the end cut before a code")
            << QStringLiteral("\t") + times(a, 28) + QStringLiteral("\t\t") + times(a, 10) << -1
            << tab + times(a, 28) + cut;
        QTest::newRow("a line break is two codes") << QStringLiteral("\r\n") + times(a, 40) << -1
                                                   << QStringLiteral("<U+000D><U+000A>") + times(a, 24) + cut;
        QTest::newRow("a character beyond the basic plane counts one")
            << times(a, 39) + QStringLiteral("𠮷") + times(a, 5) << -1 << times(a, 39) + QStringLiteral("𠮷") + cut;
        QTest::newRow("the start cut before a pair")
            << times(QStringLiteral("𠮷"), 20) + QStringLiteral("\t") + times(a, 30) << -1
            << cut + times(QStringLiteral("𠮷"), 10) + tab + times(a, 22) + cut;
        QTest::newRow("a letter keeps its mark")
            << times(a, 39) + QStringLiteral("か\u3099") + times(a, 5) << -1
            << times(a, 39) + QStringLiteral("か\u3099") + cut;
        QTest::newRow("a comma given as the refused character")
            << times(QStringLiteral("x"), 30) + QStringLiteral(",") + times(QStringLiteral("y"), 30) << 30
            << cut + times(QStringLiteral("x"), 10) + QStringLiteral(",") + times(QStringLiteral("y"), 29) + cut;
    }
    void quotedText()
    {
        QFETCH(QString, text);
        QFETCH(int, refused);
        QFETCH(QString, quoted);
        QCOMPARE(refused < 0 ? db::QuotedText(text) : db::QuotedText(text, refused), quoted);
    }

    // Every refusal of a typed text quotes it that way and still names the
    // field: a box of a long paste fits the screen.
    void refusalsQuoteAShortPart_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        const QString tooLong = QStringLiteral("1").repeated(100);
        const QString kept = QStringLiteral("1").repeated(40) + QStringLiteral("…");
        QTest::newRow("3,000 あ and a tab")
            << QStringLiteral("苗字") << QStringLiteral("あ").repeated(3000) + QStringLiteral("\t")
            << QStringLiteral("'…%1<U+0009>' には使用できない文字が含まれています（項目：苗字）")
                   .arg(QStringLiteral("あ").repeated(10));
        QTest::newRow("40 tabs") << QStringLiteral("苗字") << QStringLiteral("\t").repeated(40)
                                 << QStringLiteral("'%1…' には使用できない文字が含まれています（項目：苗字）")
                                        .arg(QStringLiteral("<U+0009>").repeated(5));
        QTest::newRow("integer") << QStringLiteral("開始年") << tooLong
                                 << QStringLiteral("'%1' は整数値として正しくありません（項目：開始年）").arg(kept);
        QTest::newRow("number") << QStringLiteral("時間給計") << tooLong + QStringLiteral("x")
                                << QStringLiteral("'%1' は数値として正しくありません（項目：時間給計）").arg(kept);
        QTest::newRow("date") << QStringLiteral("入社日") << tooLong
                              << QStringLiteral("'%1' は日付として正しくありません（項目：入社日）").arg(kept);
    }
    void refusalsQuoteAShortPart()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"), QStringLiteral("元"));
        t.First();
        t.Edit();
        try {
            t.FieldByName(field).SetAsString(text);
            QFAIL("accepted");
        } catch (const db::EDatabaseError &e) {
            QCOMPARE(e.message(), refusal);
        }
        t.Cancel();
    }

    // Rows stored before are read as they are, and a row is posted with them
    // untouched; only setting such a text again is refused.
    void storedUnstorableTextStaysUntilSetAgain()
    {
        const QString file = path(QStringLiteral("t1.db"));
        ExecSqlChecked(file, QStringLiteral("INSERT INTO t1 (管理ID, 苗字) VALUES ('A000001', '山' || char(8232) || '田');"));
        const QString stored = QStringLiteral("山\u2028田");
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        QCOMPARE(t.FieldByName(QStringLiteral("苗字")).AsString(), stored);
        t.Edit();
        t.FieldByName(QStringLiteral("開始年")).SetAsInteger(2027);
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError,
                                 t.FieldByName(QStringLiteral("苗字")).SetAsString(stored + QStringLiteral("様")));
        t.Post();
        t.CommitUpdates();
        QCOMPARE(FileRows(file, QStringLiteral("t1")).value(0).mid(0, 3),
                 (QStringList{QStringLiteral("A000001"), stored, QStringLiteral("2027")}));
    }

    void keyFilterFindsEachRow()
    {
        // Keys in an order unlike key order, some beyond U+FFFF and some
        // full-width: the file sorts them by their UTF-8 bytes.
        QStringList ids;
        for (int i = 1; i <= 400; ++i)
            ids << QStringLiteral("%1%2").arg(i % 3 == 0 ? QStringLiteral("HA") : QStringLiteral("A")).arg(i, 6, 10, QLatin1Char('0'));
        ids << QStringLiteral("A\U0001F600") << QStringLiteral("A\uFF21") << QStringLiteral("A\uE000") << QStringLiteral("Ａ");
        QStringList shuffled = ids;
        std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        for (int i = 0; i < shuffled.size(); ++i) {
            appendRow(t, shuffled[i], QStringLiteral("名%1").arg(i));
            if (i == shuffled.size() / 2)
                t.CommitUpdates();  // half from the file, half posted only
        }
        // One key renamed: its row moves to its new place.
        const QString renamed = ids[7];
        t.SetFilter(QStringLiteral("管理ID"), renamed);
        t.SetFiltered(true);
        t.Edit();
        t.FieldByName(QStringLiteral("管理ID")).SetAsString(QStringLiteral("ZZ000001"));
        t.Post();
        ids[7] = QStringLiteral("ZZ000001");

        const auto check = [&](QStringList *sorted) {
            for (const QString &id : ids) {
                // The filter switched on first, its key set after: as the program looks up.
                t.SetFiltered(false);
                t.SetFilter(QStringLiteral("苗字"), QStringLiteral("名1"));
                t.SetFiltered(true);
                t.SetFilter(QStringLiteral("管理ID"), id);
                QCOMPARE(t.RecNo(), 0);
                QVERIFY(!t.Eof());
                QCOMPARE(t.RecordCount(), 1);
                QCOMPARE(t.FieldByName(QStringLiteral("管理ID")).AsString(), id);
            }
            // Located without a filter, and within one, as the filter finds it.
            t.SetFiltered(false);
            for (const QString &id : ids) {
                QVERIFY(t.LocateKey(id));
                QCOMPARE(t.FieldByName(QStringLiteral("管理ID")).AsString(), id);
            }
            QVERIFY(!t.LocateKey(renamed));
            QVERIFY(!t.LocateKey(QString()));
            QCOMPARE(t.FieldByName(QStringLiteral("管理ID")).AsString(), ids.last());
            t.SetFilter(QStringLiteral("苗字"), t.FieldByName(QStringLiteral("苗字")).AsString());
            t.SetFiltered(true);
            QVERIFY(t.LocateKey(ids.last()));
            QVERIFY(!t.LocateKey(ids.first()));
            QCOMPARE(t.RecNo(), 0);
            t.SetFilter(QStringLiteral("管理ID"), renamed);  // renamed away
            QCOMPARE(t.RecordCount(), 0);
            QVERIFY(t.Eof());
            t.SetFilter(QStringLiteral("管理ID"), QString());
            QCOMPARE(t.RecordCount(), 0);
            // The key with another field: both must match.
            t.SetFilter({{QStringLiteral("管理ID"), ids[0]}, {QStringLiteral("苗字"), QStringLiteral("other")}});
            QCOMPARE(t.RecordCount(), 0);
            t.SetFiltered(false);
            QCOMPARE(t.RecordCount(), ids.size());
            *sorted = walk(t, QStringLiteral("管理ID"));
            QCOMPARE(sorted->size(), ids.size());
        };
        QStringList inMemory, fromFile;
        check(&inMemory);
        if (QTest::currentTestFailed())
            return;
        t.CommitUpdates();
        t.Close();
        t.Open();
        check(&fromFile);
        QCOMPARE(fromFile, inMemory);  // the file's order is the layer's order
    }

    void quietWalkRefreshesOnceAtTheEnd()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        for (const char *id : {"A000001", "A000002", "A000003"})
            appendRow(t, QString::fromLatin1(id));
        t.First();
        QSignalSpy data(&t, &TTable::dataChanged), scrolled(&t, &TTable::scrolled), state(&t, &TTable::stateChanged),
            field(&t, &TTable::fieldChanged);
        {
            db::TQuietWalk outer({&t});
            {
                db::TQuietWalk inner({&t});
                QCOMPARE(walk(t, QStringLiteral("管理ID")).size(), 3);
                t.SetFilter(QStringLiteral("管理ID"), QStringLiteral("A000002"));
                t.SetFiltered(true);
                t.Edit();
                t.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("山田"));
                t.Post();
                t.SetFiltered(false);
                t.Last();
            }
            QVERIFY(t.ControlsDisabled());
            QCOMPARE(data.count() + scrolled.count() + state.count() + field.count(), 0);
        }
        QVERIFY(!t.ControlsDisabled());
        QCOMPARE(data.count(), 1);
        QCOMPARE(scrolled.count(), 1);
        QCOMPARE(state.count(), 1);
        QCOMPARE(field.count(), 0);
        // An EnableControls too many changes nothing.
        t.EnableControls();
        QVERIFY(!t.ControlsDisabled());
        t.Next();
        QCOMPARE(scrolled.count(), 2);
        // A walk that moved nothing sends nothing.
        { db::TQuietWalk idle({&t}); }
        QCOMPARE(data.count() + scrolled.count(), 3);
    }

    // A filter switched or a key looked up with an edit or an insert left
    // open drops it, whoever calls: it is never posted, so neither a commit
    // nor anything later stores it. The switch that changes nothing drops it
    // too, so that a caller switching filters off to start afresh never walks
    // on with the edit open.
    void openEditIsDroppedNotStored_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("insert");  // a row being appended, else the current row edited
        for (const char *op : {"filter on", "filter off", "filter off when off", "filter changed while on", "key look-up",
                               "key look-up under a filter"}) {
            QTest::addRow("%s, edit", op) << QString::fromLatin1(op) << false;
            QTest::addRow("%s, insert", op) << QString::fromLatin1(op) << true;
        }
    }
    void openEditIsDroppedNotStored()
    {
        QFETCH(QString, operation);
        QFETCH(bool, insert);
        const QString file = path(QStringLiteral("t1.db"));
        const QString surname = QStringLiteral("苗字");
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"), QStringLiteral("山田"));
        appendRow(t, QStringLiteral("A000002"), QStringLiteral("佐藤"));
        appendRow(t, QStringLiteral("A000003"), QStringLiteral("佐藤"));
        t.CommitUpdates();
        const QList<QStringList> stored = FileRows(file, QStringLiteral("t1"));
        const bool startsFiltered = operation != QLatin1String("filter on") && operation != QLatin1String("filter off when off")
                                    && operation != QLatin1String("key look-up");
        if (startsFiltered) {
            t.SetFilter(surname, QStringLiteral("佐藤"));
            t.SetFiltered(true);
        }
        QVERIFY(t.LocateKey(QStringLiteral("A000002")));
        if (insert) {
            t.Append();
            t.FieldByName(QStringLiteral("管理ID")).SetAsString(QStringLiteral("A000009"));
        } else {
            t.Edit();
        }
        t.FieldByName(surname).SetAsString(QStringLiteral("変更"));

        if (operation == QLatin1String("filter on")) {
            t.SetFilter(surname, QStringLiteral("佐藤"));
            QCOMPARE(t.GetState(), insert ? TTable::State::Insert : TTable::State::Edit);  // not filtered yet
            t.SetFiltered(true);
        } else if (operation.startsWith(QLatin1String("filter off"))) {
            t.SetFiltered(false);
        } else if (operation == QLatin1String("filter changed while on")) {
            t.SetFilter(QStringLiteral("管理ID"), QStringLiteral("A000002"));
        } else {
            QVERIFY(t.LocateKey(QStringLiteral("A000003")));
            QCOMPARE(t.FieldByName(QStringLiteral("管理ID")).AsString(), QStringLiteral("A000003"));
        }
        QCOMPARE(t.GetState(), TTable::State::Browse);
        QVERIFY(!t.Modified());
        QVERIFY(!t.UpdatesPending());
        t.SetFiltered(false);
        QCOMPARE(walk(t, surname), (QStringList{QStringLiteral("山田"), QStringLiteral("佐藤"), QStringLiteral("佐藤")}));
        t.CommitUpdates();
        t.Close();
        QCOMPARE(FileRows(file, QStringLiteral("t1")), stored);
    }

    void fileWithOtherColumnsIsRefused_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a column missing")
            << QStringLiteral("CREATE TABLE t1 (管理ID TEXT NOT NULL UNIQUE, 苗字 TEXT, 開始年 INTEGER, 時間給計 REAL)")
            << QStringLiteral("no column 入社日");
        QTest::newRow("a column more")
            << QStringLiteral("CREATE TABLE t1 (管理ID TEXT, 苗字 TEXT, 開始年 INTEGER, 時間給計 REAL, 入社日 TEXT, 備考 TEXT)")
            << QStringLiteral("unknown column 備考");
        QTest::newRow("another type")
            << QStringLiteral("CREATE TABLE t1 (管理ID TEXT, 苗字 TEXT, 開始年 TEXT, 時間給計 REAL, 入社日 TEXT)")
            << QStringLiteral("column 開始年 is TEXT, not INTEGER");
        QTest::newRow("another table") << QStringLiteral("CREATE TABLE other (x TEXT)") << QStringLiteral("no such table: t1");
    }
    void fileWithOtherColumnsIsRefused()
    {
        QFETCH(QString, sql);
        QFETCH(QString, problem);
        const QString file = path(QStringLiteral("t1.db"));
        QVERIFY(QFile::remove(file));
        ExecSqlChecked(file, sql + QStringLiteral(";"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();

        QCOMPARE(db::TDatabase::TableFileProblem(file, keyedDef(QStringLiteral("t1"))), problem);
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        try {
            t.Open();
            QFAIL("opened");
        } catch (const db::EDatabaseError &e) {
            QVERIFY2(e.message().contains(problem), qPrintable(e.message()));
        }
        QVERIFY(!t.Active());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
    }

    // A file replaced after its table was opened, before its rows were read:
    // the count asked first checks the columns as opening does, so an empty
    // file of another shape is no empty table.
    void countOfAReplacedFileChecksTheColumns_data() { fileWithOtherColumnsIsRefused_data(); }
    void countOfAReplacedFileChecksTheColumns()
    {
        QFETCH(QString, sql);
        QFETCH(QString, problem);
        const QString file = path(QStringLiteral("t1.db"));
        ExecSqlChecked(file, QStringLiteral("INSERT INTO t1 (管理ID) VALUES ('A000001');"));
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        QVERIFY(QFile::remove(file));
        ExecSqlChecked(file, sql + QStringLiteral(";"));
        for (const auto &count : std::initializer_list<std::function<int()>>{
                 [&] { return t.RecordCount(); }, [&] { return t.UnfilteredRecordCount(); }}) {
            try {
                const int n = count();
                QFAIL(qPrintable(QStringLiteral("counted %1 rows").arg(n)));
            } catch (const db::EDatabaseError &e) {
                QVERIFY2(e.message().contains(QStringLiteral("t1.db")) && e.message().contains(problem),
                         qPrintable(e.message()));
            }
        }
        QVERIFY(t.Active());
        QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
    }

    void fileProblems()
    {
        const TableDef def = keyedDef(QStringLiteral("t1"));
        QCOMPARE(db::TDatabase::TableFileProblem(path(QStringLiteral("t1.db")), def), QString());
        QVERIFY(!db::TDatabase::TableFileProblem(path(QStringLiteral("absent.db")), def).isEmpty());
        QVERIFY(!QFile::exists(path(QStringLiteral("absent.db"))));
        QFile junk(path(QStringLiteral("junk.db")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        QVERIFY(db::TDatabase::TableFileProblem(path(QStringLiteral("junk.db")), def).contains(QStringLiteral("not a database")));
    }

    // What a check learnt of a file serves only that definition and only
    // while the file is as it was: another definition under the same name,
    // a row written since and a column added since are all seen.
    void checkedFileIsSeenAsItIsNow()
    {
        const QString file = path(QStringLiteral("t1.db"));
        const TableDef def = keyedDef(QStringLiteral("t1"));
        QCOMPARE(db::TDatabase::TableFileProblem(file, def), QString());
        TableDef other = def;
        other.fields[2].type = FieldType::Text;
        QCOMPARE(db::TDatabase::TableFileProblem(file, other), QStringLiteral("column 開始年 is INTEGER, not TEXT"));

        ExecSqlChecked(file, QStringLiteral("INSERT INTO t1 (管理ID) VALUES ('A000001');"));
        TTable t(db_.get(), def);
        t.Open();
        QCOMPARE(t.RecordCount(), 1);  // counted before the rows are read
        t.Close();

        ExecSqlChecked(file, QStringLiteral("ALTER TABLE t1 ADD COLUMN 備考 TEXT;"));
        QCOMPARE(db::TDatabase::TableFileProblem(file, def), QStringLiteral("unknown column 備考"));
        TTable again(db_.get(), def);
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, again.Open());
    }

    void commitToAFileThatHasGoneCreatesNothing_data()
    {
        QTest::addColumn<QString>("gone");
        QTest::newRow("the first file") << QStringLiteral("t1");
        QTest::newRow("an attached file") << QStringLiteral("t2");
    }
    void commitToAFileThatHasGoneCreatesNothing()
    {
        QFETCH(QString, gone);
        TTable t1(db_.get(), keyedDef(QStringLiteral("t1")));
        TTable t2(db_.get(), keyedDef(QStringLiteral("t2")));
        for (TTable *t : {&t1, &t2}) {
            t->Open();
            appendRow(*t, QStringLiteral("A000001"));
        }
        QVERIFY(QFile::remove(path(gone + QStringLiteral(".db"))));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, db_->CommitTogether({&t1, &t2}));
        QVERIFY(!QFile::exists(path(gone + QStringLiteral(".db"))));
        QVERIFY(t1.UpdatesPending() && t2.UpdatesPending());
        for (const QString &name : {QStringLiteral("t1"), QStringLiteral("t2")})
            if (name != gone)
                QCOMPARE(FileRowCount(path(name + QStringLiteral(".db")), name), 0);
        // One table alone, and a table written at every post, likewise.
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, (gone == QStringLiteral("t1") ? t1 : t2).CommitUpdates());
        TTable lookup(db_.get(), lookupDef());
        lookup.Open();
        QVERIFY(QFile::remove(path(QStringLiteral("lookup.db"))));
        lookup.Append();
        lookup.FieldByName(QStringLiteral("市区町村")).SetAsString(QStringLiteral("中央区"));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, lookup.Post());
        QVERIFY(!QFile::exists(path(gone + QStringLiteral(".db"))));
        QVERIFY(!QFile::exists(path(QStringLiteral("lookup.db"))));
    }

    // A FIFO, folder or socket put at a table's name after the connection is
    // refused as a file that has gone is, and at once: read as a file, a FIFO
    // would hold the program until some writer came. Each operation runs in a
    // child process that must be done within a second.
    void whatIsNoFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("replaced");
        QTest::newRow("a FIFO for the first file") << "FIFO" << "t1";
        QTest::newRow("a FIFO for an attached file") << "FIFO" << "t2";
        QTest::newRow("a folder for the first file") << "folder" << "t1";
        QTest::newRow("a socket for an attached file") << "socket" << "t2";
    }
    void whatIsNoFileIsRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, replaced);
        // Every call that may throw is caught, here and in the child, so that
        // a fault fails this row with what was thrown.
        std::optional<TTable> t1, t2, unread;
        const QString setUp = outcomeOf([&] {
            t1.emplace(db_.get(), keyedDef(QStringLiteral("t1")));
            t2.emplace(db_.get(), keyedDef(QStringLiteral("t2")));
            for (TTable *t : {&*t1, &*t2}) {
                t->Open();
                appendRow(*t, QStringLiteral("A000001"));
            }
            unread.emplace(db_.get(), keyedDef(replaced));  // open, its rows not read yet
            unread->Open();
        });
        QVERIFY2(setUp == QLatin1String("done"), qPrintable(QStringLiteral("the tables' set-up: ") + setUp));
        const QString file = path(replaced + QStringLiteral(".db"));
        QVERIFY(QFile::rename(file, file + QStringLiteral(".aside")));
        QVERIFY(PutOtherThanAFile(file, kind));
        const Snapshot before = FolderSnapshot(tmp_->path());

        // The commit, an opening, a count and a reading (in slices, then by
        // the operation that needs the rows).
        const auto operations = [&] {
            QStringList out;
            out << outcomeOf([&] { db_->CommitTogether({&*t1, &*t2}); });
            out << QString::number(t1->UpdatesPending() && t2->UpdatesPending());
            out << outcomeOf([&] { TTable(db_.get(), keyedDef(replaced)).Open(); });
            out << outcomeOf([&] { unread->RecordCount(); });
            out << outcomeOf([&] {
                db_->ReadWhileIdle({&*unread});
                while (db_->ReadSlice()) {
                }
            });
            out << outcomeOf([&] { unread->FieldByName(QStringLiteral("苗字")).AsString(); });
            return out.join(QLatin1Char('\n'));
        };
        QString said;
        QVERIFY2(RunInChildWithin(kHangWatchdogMs, operations, &said), "an operation on the table did not end");
        const QString notAFile = QStringLiteral("Cannot open %1: not a regular file").arg(file);
        QCOMPARE(said.split(QLatin1Char('\n')),
                 (QStringList{replaced == QStringLiteral("t1") ? QStringLiteral("Cannot open t1.db: not a regular file")
                                                               : QStringLiteral("Cannot attach t2.db: not a regular file"),
                              QStringLiteral("1"), notAFile, notAFile, QStringLiteral("done"), notAFile}));
        QCOMPARE(FolderSnapshot(tmp_->path()), before);
        QVERIFY(QFileInfo::exists(file) && !QFileInfo(file).isFile());

        // A link to a file is taken as the file.
        QVERIFY(kind == QStringLiteral("folder") ? QDir().rmdir(file) : QFile::remove(file));
        QVERIFY(QFile::link(file + QStringLiteral(".aside"), file));
        QCOMPARE(outcomeOf([&] { db_->CommitTogether({&*t1, &*t2}); }), QStringLiteral("done"));
        QCOMPARE(FileRowCount(file + QStringLiteral(".aside"), replaced), 1);
    }

    // SQLite reads and writes the journal beside a table too: a FIFO there is
    // refused as one at the table's name is, before SQLite would wait on it.
    void whatIsNoFileAtAJournalIsRefusedAtOnce()
    {
        TTable t1(db_.get(), keyedDef(QStringLiteral("t1")));
        TTable t2(db_.get(), keyedDef(QStringLiteral("t2")));
        for (TTable *t : {&t1, &t2}) {
            t->Open();
            appendRow(*t, QStringLiteral("A000001"));
        }
        const QString journal = path(QStringLiteral("t2.db-journal"));
        QVERIFY(PutOtherThanAFile(journal, QStringLiteral("FIFO")));
        const Snapshot before = FolderSnapshot(tmp_->path());

        QString said;
        QVERIFY2(RunInChildWithin(
                     kHangWatchdogMs,
                     [&] {
                         try {
                             db_->CommitTogether({&t1, &t2});
                             return QStringLiteral("done");
                         } catch (const db::EDatabaseError &e) {
                             return e.message();
                         }
                     },
                     &said),
                 "the commit did not end");
        QCOMPARE(said, QStringLiteral("Cannot attach t2.db: %1: not a regular file").arg(journal));
        QCOMPARE(FolderSnapshot(tmp_->path()), before);
        QCOMPARE(db::TDatabase::TableFileProblem(path(QStringLiteral("t2.db")), keyedDef(QStringLiteral("t2"))),
                 QStringLiteral("%1: not a regular file").arg(journal));
    }

    // What keeps a table file from SQLite, named by the one look every check
    // and message asks: a FIFO, folder, socket or device at the table's name
    // or at its journal's, links taken as SQLite takes them: followed at the
    // table's name (through every link on the way, a relative one against its
    // own folder), never at the journal's, which is the one SQLite keeps
    // beside the file the links lead to; nothing beside a link's own name
    // counts. Where the table leads to a file, the table layer writes it
    // exactly when nothing is named, and refuses at once otherwise, and
    // SQLite's own write agrees wherever it would not wait on a FIFO.
    void otherThanAFileAt_data()
    {
        QTest::addColumn<QString>("atTable");    // what stands at the table's name
        QTest::addColumn<QString>("atJournal");  // and at a journal's name
        QTest::addColumn<QString>("beside");     // that journal's: "name" (the table's), "hop" (a link's on the way) or "file" (where the links lead)
        QTest::addColumn<QString>("named");      // "table", "journal" or "nothing"
        QTest::newRow("no table") << "nothing" << "nothing" << "name" << "nothing";
        QTest::newRow("a file") << "file" << "nothing" << "name" << "nothing";
        QTest::newRow("a file and an empty journal") << "file" << "file" << "name" << "nothing";
        QTest::newRow("a FIFO at the table") << "FIFO" << "nothing" << "name" << "table";
        QTest::newRow("a folder at the table") << "folder" << "nothing" << "name" << "table";
        QTest::newRow("a FIFO at the journal") << "file" << "FIFO" << "name" << "journal";
        QTest::newRow("a FIFO at both") << "FIFO" << "FIFO" << "name" << "table";
        QTest::newRow("a link to a file at the table") << "link to a file" << "nothing" << "name" << "nothing";
        QTest::newRow("a link to a FIFO at the table") << "link to a FIFO" << "nothing" << "name" << "table";
        QTest::newRow("a link leading nowhere at the table") << "link to nothing" << "nothing" << "name" << "nothing";
        QTest::newRow("a link to a file at the journal") << "file" << "link to a file" << "name" << "journal";
        QTest::newRow("a link leading nowhere at the journal") << "file" << "link to nothing" << "name" << "journal";
        QTest::newRow("a link to a file, a FIFO at that file's journal")
            << "link to a file" << "FIFO" << "file" << "journal";
        QTest::newRow("a link to a file, a link to a file beside it")
            << "link to a file" << "link to a file" << "name" << "nothing";
        QTest::newRow("a chain of links, a FIFO beside a link on the way")
            << "chain of links" << "FIFO" << "hop" << "nothing";
        QTest::newRow("a relative link from another folder, a FIFO at its file's journal")
            << "relative link from another folder" << "FIFO" << "file" << "journal";
    }
    void otherThanAFileAt()
    {
        QFETCH(QString, atTable);
        QFETCH(QString, atJournal);
        QFETCH(QString, beside);
        QFETCH(QString, named);
        const QString file = path(QStringLiteral("t1.db"));
        const QString fifo = path(QStringLiteral("fifo"));
        const QString aside = path(QStringLiteral("aside"));
        const QString gone = path(QStringLiteral("gone"));
        const QString other = path(QStringLiteral("other"));
        QVERIFY(QDir(tmp_->path()).mkdir(QStringLiteral("other")));
        QVERIFY(PutOtherThanAFile(fifo, QStringLiteral("FIFO")));
        QFile empty(aside);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        const auto link = [](const QString &target, const QString &name) {
            return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0;
        };
        const QString hop = QDir(other).filePath(QStringLiteral("hop.db"));
        const auto put = [&](const QString &what, const QString &name) {
            if (what == QLatin1String("file"))
                return name == file || QFile::copy(aside, name);
            if (what == QLatin1String("FIFO") || what == QLatin1String("folder"))
                return PutOtherThanAFile(name, what);
            if (what == QLatin1String("link to a file"))
                return link(name.endsWith(QLatin1String("-journal")) ? aside : file, name);
            if (what == QLatin1String("link to a FIFO"))
                return link(fifo, name);
            if (what == QLatin1String("link to nothing"))
                return link(gone, name);
            // name.db, to other/hop.db, to ../t1.db
            if (what == QLatin1String("chain of links"))
                return link(QStringLiteral("../t1.db"), hop) && link(hop, name);
            // other/name.db, to ../t1.db: against other/, not against the current folder
            if (what == QLatin1String("relative link from another folder"))
                return link(QStringLiteral("../t1.db"), name);
            return what == QLatin1String("nothing");
        };
        const QString table = atTable == QLatin1String("file") ? file
                              : atTable == QLatin1String("relative link from another folder")
                                  ? QDir(other).filePath(QStringLiteral("name.db"))
                                  : path(QStringLiteral("name.db"));
        // SQLite names the file by its path with every link resolved.
        const QString fileJournal = QFileInfo(file).canonicalFilePath() + QStringLiteral("-journal");
        const QString journal = beside == QLatin1String("file") ? fileJournal
                                : beside == QLatin1String("hop") ? hop + QStringLiteral("-journal")
                                                                 : table + QStringLiteral("-journal");
        QVERIFY(put(atTable, table));
        QVERIFY(put(atJournal, journal));

        const QString answer = db::OtherThanAFileAt(table);
        QCOMPARE(answer, named == QLatin1String("table")     ? table
                         : named == QLatin1String("journal") ? journal
                                                             : QString());

        const QStringList leadingToTheFile{QStringLiteral("file"), QStringLiteral("link to a file"),
                                           QStringLiteral("chain of links"),
                                           QStringLiteral("relative link from another folder")};
        if (!leadingToTheFile.contains(atTable))
            return;
        // SQLite itself would wait for good on a FIFO where it keeps the journal.
        const bool sqliteWaits =
            atJournal == QLatin1String("FIFO") && (beside == QLatin1String("file") || atTable == QLatin1String("file"));
        QString said;
        QVERIFY2(RunInChildWithin(
                     kHangWatchdogMs,
                     [&] {
                         const QString sqlite =
                             sqliteWaits ? QStringLiteral("not asked")
                             : ExecSql(table, QStringLiteral("INSERT INTO t1 (管理ID) VALUES ('A000002');"))
                                 ? QStringLiteral("wrote")
                                 : QStringLiteral("refused");
                         db::TDatabase database;
                         database.SetDirectory(QFileInfo(table).path());
                         TableDef def = keyedDef(QStringLiteral("t1"));
                         def.fileName = QFileInfo(table).fileName();
                         TTable t(&database, def);
                         QString layer = QStringLiteral("written");
                         try {
                             t.Open();
                             appendRow(t, QStringLiteral("A000001"));
                             database.CommitTogether({&t});
                         } catch (const db::EDatabaseError &e) {
                             layer = e.message();
                         }
                         return layer + QStringLiteral("; SQLite ") + sqlite;
                     },
                     &said),
                 "the write did not end");
        // Read back once nothing SQLite would wait on stands in its way.
        if (sqliteWaits)
            QVERIFY(QFile::remove(journal));
        const QString sqlite = said.mid(said.lastIndexOf(QLatin1String("; SQLite ")) + 9);
        const QString layer = said.left(said.lastIndexOf(QLatin1String("; SQLite ")));
        if (answer.isEmpty()) {
            QCOMPARE(layer, QStringLiteral("written"));
            QCOMPARE(sqlite, QStringLiteral("wrote"));
            QCOMPARE(FileRowCount(file, QStringLiteral("t1")), 2);
        } else {
            QVERIFY2(layer.endsWith(answer + QStringLiteral(": not a regular file")), qPrintable(layer));
            QCOMPARE(sqlite, sqliteWaits ? QStringLiteral("not asked") : QStringLiteral("refused"));
            QCOMPARE(FileRowCount(file, QStringLiteral("t1")), 0);
        }
    }

    // A table file is made only where nothing is: not through a link, one
    // that leads nowhere or round in a loop included, which stays as it was.
    void tableFileMadeOnlyWhereNothingIs_data()
    {
        QTest::addColumn<QString>("at");
        QTest::newRow("a link leading nowhere") << "link to nothing";
        QTest::newRow("a loop of links") << "loop of links";
        QTest::newRow("a link to a table file") << "link to a file";
    }
    void tableFileMadeOnlyWhereNothingIs()
    {
        QFETCH(QString, at);
        const QString name = path(QStringLiteral("made.db"));
        const QString target = at == QLatin1String("link to a file") ? path(QStringLiteral("t1.db"))
                               : at == QLatin1String("loop of links") ? path(QStringLiteral("round"))
                                                                      : path(QStringLiteral("gone.db"));
        QVERIFY(QFile::link(target, name));
        if (at == QLatin1String("loop of links"))
            QVERIFY(QFile::link(name, target));
        const Snapshot before = FolderSnapshot(tmp_->path());

        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError,
                                 db::TDatabase::CreateTableFile(name, keyedDef(QStringLiteral("made"))));

        QCOMPARE(QFileInfo(name).symLinkTarget(), QFileInfo(target).absoluteFilePath());
        QCOMPARE(FolderSnapshot(tmp_->path()), before);
    }

    // The one look at what a name holds, and the open that keeps regular
    // files only, a link taken as what it leads to or refused alike. A name
    // that cannot be looked at (a link leading nowhere or round in a loop,
    // each told as such, a path through a file) is told from one seen to hold
    // no file.
    void whatANameHolds_data()
    {
        QTest::addColumn<QString>("at");  // what is put at the name
        QTest::addColumn<bool>("followLinks");
        QTest::addColumn<QString>("holds");
        QTest::newRow("nothing") << "nothing" << true << "nothing";
        QTest::newRow("a file, links refused") << "file" << false << "a file";
        QTest::newRow("a link to a file, followed") << "link to a file" << true << "a file";
        QTest::newRow("a link to a file, refused") << "link to a file" << false << "no file";
        QTest::newRow("a link leading nowhere, followed") << "link to nothing" << true << "cannot look";
        QTest::newRow("a link leading nowhere, refused") << "link to nothing" << false << "no file";
        QTest::newRow("a loop of links, followed") << "loop of links" << true << "cannot look";
        QTest::newRow("a loop of links, refused") << "loop of links" << false << "no file";
        QTest::newRow("a link to a FIFO, followed") << "link to a FIFO" << true << "no file";
        QTest::newRow("a FIFO") << "FIFO" << true << "no file";
        QTest::newRow("a folder") << "folder" << true << "no file";
        QTest::newRow("a path through a file") << "through a file" << true << "cannot look";
    }
    void whatANameHolds()
    {
        QFETCH(QString, at);
        QFETCH(bool, followLinks);
        QFETCH(QString, holds);
        const QString file = path(QStringLiteral("t1.db"));
        const QString fifo = path(QStringLiteral("fifo"));
        QString name = path(QStringLiteral("name"));
        if (at == QLatin1String("file"))
            name = file;
        else if (at == QLatin1String("link to a file"))
            QVERIFY(QFile::link(file, name));
        else if (at == QLatin1String("link to nothing"))
            QVERIFY(QFile::link(path(QStringLiteral("gone")), name));
        else if (at == QLatin1String("loop of links"))
            QVERIFY(QFile::link(path(QStringLiteral("round")), name)
                    && QFile::link(name, path(QStringLiteral("round"))));
        else if (at == QLatin1String("link to a FIFO"))
            QVERIFY(PutOtherThanAFile(fifo, QStringLiteral("FIFO")) && QFile::link(fifo, name));
        else if (at == QLatin1String("FIFO") || at == QLatin1String("folder"))
            QVERIFY(PutOtherThanAFile(name, at));
        else if (at == QLatin1String("through a file"))
            name = file + QStringLiteral("/name");
        const host::Links links = followLinks ? host::Links::Follow : host::Links::Refuse;

        const host::FileAtName look = host::LookAt(name, links);
        const QString seen = look.kind == host::FileAtName::Kind::None  ? QStringLiteral("nothing")
                             : look.IsRegularFile()                    ? QStringLiteral("a file")
                             : look.NotAFile()                         ? QStringLiteral("no file")
                             : look.lookFailed                         ? QStringLiteral("cannot look")
                                                                       : QStringLiteral("?");
        QCOMPARE(seen, holds);
        if (holds == QLatin1String("no file"))
            QCOMPARE(look.reason, host::NotARegularFile());
        else if (at == QLatin1String("link to nothing"))
            QCOMPARE(look.reason, host::LinkLeadingNowhere());
        else if (at == QLatin1String("loop of links"))
            QCOMPARE(look.reason, host::LinkLoop());
        else if (holds == QLatin1String("cannot look"))
            QVERIFY(!look.reason.isEmpty() && look.reason != host::NotARegularFile());
        else
            QVERIFY(look.reason.isEmpty());

        // The open agrees with the look, and never waits.
        QString said;
        QVERIFY2(RunInChildWithin(
                     kHangWatchdogMs,
                     [&] {
                         QFile f;
                         return host::OpenRegularFile(f, name, nullptr, links) ? QStringLiteral("opened")
                                                                               : QStringLiteral("refused");
                     },
                     &said),
                 "the open did not end");
        QCOMPARE(said, holds == QLatin1String("a file") ? QStringLiteral("opened") : QStringLiteral("refused"));
    }

    void killedCommitLeavesOnlyWhatRecoveryNeeds_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<bool>("stale");
        QTest::newRow("killed as the super-journal was made") << int(CommitCrash::AtSuperJournalCreation) << true;
        QTest::newRow("killed before it was deleted") << int(CommitCrash::BeforeSuperJournalDelete) << false;
    }
    void killedCommitLeavesOnlyWhatRecoveryNeeds()
    {
        QFETCH(int, point);
        QFETCH(bool, stale);
        const QList<TableDef> defs{keyedDef(QStringLiteral("t1")), keyedDef(QStringLiteral("t2"))};
        QVERIFY(CrashDuringCommit(tmp_->path(), defs, CommitCrash(point)));
        const QStringList supers = FilesIn(tmp_->path(), QStringLiteral("*.db-mj*"));
        QCOMPARE(supers.size(), 1);
        const QStringList journals = FilesIn(tmp_->path(), QStringLiteral("*-journal"));
        QCOMPARE(journals, (QStringList{QStringLiteral("t1.db-journal"), QStringLiteral("t2.db-journal")}));

        const QStringList removed = db_->RemoveStaleSuperJournals();
        QCOMPARE(removed.size(), stale ? 1 : 0);
        QCOMPARE(FilesIn(tmp_->path(), QStringLiteral("*.db-mj*")).isEmpty(), stale);
        QCOMPARE(FilesIn(tmp_->path(), QStringLiteral("*-journal")), journals);

        // Opening rolls the half-done commit back in both files: all or nothing.
        TTable t1(db_.get(), defs[0]);
        TTable t2(db_.get(), defs[1]);
        for (TTable *t : {&t1, &t2}) {
            t->Open();
            QCOMPARE(t->RecordCount(), 0);
        }
        QVERIFY(FilesIn(tmp_->path(), QStringLiteral("*.db-mj*")).isEmpty());
        // The folder works as before: a journal left unused is taken over by the next commit.
        for (TTable *t : {&t1, &t2})
            appendRow(*t, QStringLiteral("A000002"));
        db_->CommitTogether({&t1, &t2});
        QVERIFY(FilesIn(tmp_->path(), QStringLiteral("*-journal")).isEmpty());
        QVERIFY(FilesIn(tmp_->path(), QStringLiteral("*.db-mj*")).isEmpty());
        QCOMPARE(FileRowCount(path(QStringLiteral("t2.db")), QStringLiteral("t2")), 1);
    }

    // A table file that is a link has its journal beside the file the link
    // leads to, and that journal may be the last one naming a half-done
    // commit's super-journal (the other table, opened first, rolled back its
    // own part): the super-journal stays, so that the linked table is rolled
    // back too, not taken as committed.
    void superJournalNamedOnlyBesideALinkedFileStays()
    {
        const QString other = path(QStringLiteral("other"));
        QVERIFY(QDir(tmp_->path()).mkdir(QStringLiteral("other")));
        const QString away = QDir(other).filePath(QStringLiteral("t2.db"));
        QVERIFY(QFile::rename(path(QStringLiteral("t2.db")), away));
        QVERIFY(QFile::link(away, path(QStringLiteral("t2.db"))));
        const QList<TableDef> defs{keyedDef(QStringLiteral("t1")), keyedDef(QStringLiteral("t2"))};
        QVERIFY(CrashDuringCommit(tmp_->path(), defs, CommitCrash::BeforeSuperJournalDelete));
        QCOMPARE(FilesIn(tmp_->path(), QStringLiteral("*.db-mj*")).size(), 1);
        QCOMPARE(FilesIn(tmp_->path(), QStringLiteral("*-journal")), QStringList{QStringLiteral("t1.db-journal")});
        QCOMPARE(FilesIn(other, QStringLiteral("*-journal")), QStringList{QStringLiteral("t2.db-journal")});
        TTable t1(db_.get(), defs[0]);
        t1.Open();
        QCOMPARE(t1.RecordCount(), 0);
        QCOMPARE(FilesIn(tmp_->path(), QStringLiteral("*-journal")), QStringList());

        QCOMPARE(db_->RemoveStaleSuperJournals(), QStringList());
        QCOMPARE(FilesIn(tmp_->path(), QStringLiteral("*.db-mj*")).size(), 1);
        TTable t2(db_.get(), defs[1]);
        t2.Open();
        QCOMPARE(t2.RecordCount(), 0);
        QVERIFY(FilesIn(tmp_->path(), QStringLiteral("*.db-mj*")).isEmpty());
        QVERIFY(FilesIn(other, QStringLiteral("*-journal")).isEmpty());
    }

    // Every field type, and NULL in each, as the table holds it after a post,
    // as the file stores it after the commit, and as a later opening reads it.
    void everyFieldTypeKeepsItsValue_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");   // set with the setter of its type; invalid: cleared
        QTest::addColumn<QString>("text");     // AsString
        QTest::addColumn<QString>("stored");   // the file's value with its type
        const QString name = QStringLiteral("苗字"), year = QStringLiteral("開始年"), hours = QStringLiteral("実労時間"),
                      wage = QStringLiteral("時間給計"), day = QStringLiteral("入社日");
        QTest::newRow("text") << name << QVariant(QStringLiteral("山田")) << QStringLiteral("山田") << QStringLiteral("text:山田");
        QTest::newRow("text beyond U+FFFF") << name << QVariant(QStringLiteral("𠮷野")) << QStringLiteral("𠮷野")
                                            << QStringLiteral("text:𠮷野");
        QTest::newRow("empty text is not NULL") << name << QVariant(QStringLiteral("")) << QString() << QStringLiteral("text:");
        QTest::newRow("text NULL") << name << QVariant() << QString() << QStringLiteral("null:");
        QTest::newRow("integer") << year << QVariant(2026) << QStringLiteral("2026") << QStringLiteral("int:2026");
        QTest::newRow("integer lowest") << year << QVariant(std::numeric_limits<int>::min()) << QStringLiteral("-2147483648")
                                        << QStringLiteral("int:-2147483648");
        QTest::newRow("integer highest") << year << QVariant(std::numeric_limits<int>::max()) << QStringLiteral("2147483647")
                                         << QStringLiteral("int:2147483647");
        QTest::newRow("integer zero") << year << QVariant(0) << QStringLiteral("0") << QStringLiteral("int:0");
        QTest::newRow("integer NULL") << year << QVariant() << QString() << QStringLiteral("null:");
        QTest::newRow("float") << hours << QVariant(152.5) << QStringLiteral("152.5") << QStringLiteral("text:152.5");
        QTest::newRow("float negative") << hours << QVariant(-0.25) << QStringLiteral("-0.25") << QStringLiteral("text:-0.25");
        QTest::newRow("float NULL") << hours << QVariant() << QString() << QStringLiteral("null:");
        QTest::newRow("money") << wage << QVariant(1234.5) << QStringLiteral("1234.5") << QStringLiteral("text:1234.5");
        QTest::newRow("money NULL") << wage << QVariant() << QString() << QStringLiteral("null:");
        QTest::newRow("date") << day << QVariant(QDate(2026, 12, 14)) << QStringLiteral("2026/12/14")
                              << QStringLiteral("text:2026-12-14");
        QTest::newRow("date of year 1") << day << QVariant(QDate(1, 1, 1)) << QStringLiteral("0001/01/01")
                                        << QStringLiteral("text:0001-01-01");
        QTest::newRow("date NULL") << day << QVariant() << QString() << QStringLiteral("null:");
    }
    void everyFieldTypeKeepsItsValue()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        const TableDef typed = typedDef(QStringLiteral("typed"));
        db::TDatabase::CreateTableFile(path(typed.fileName), typed);
        TTable t(db_.get(), typed);
        t.Open();
        // Neighbours on both sides whose fields are all set: a value written
        // into the wrong place shows in them.
        auto fillRow = [&t](const QString &id) {
            t.Append();
            t.FieldByName(QStringLiteral("管理ID")).SetAsString(id);
            t.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("隣"));
            t.FieldByName(QStringLiteral("開始年")).SetAsInteger(-7);
            t.FieldByName(QStringLiteral("実労時間")).SetAsFloat(8.75);
            t.FieldByName(QStringLiteral("時間給計")).SetAsCurrency(999.5);
            t.FieldByName(QStringLiteral("入社日")).SetAsDate(QDate(2000, 2, 29));
            t.Post();
        };
        fillRow(QStringLiteral("A000001"));
        fillRow(QStringLiteral("A000002"));
        fillRow(QStringLiteral("A000003"));
        t.CommitUpdates();
        QVERIFY(t.LocateKey(QStringLiteral("A000002")));
        t.Edit();
        db::TField f = t.FieldByName(field);
        if (!value.isValid())
            f.Clear();
        else if (value.typeId() == QMetaType::QString)
            f.SetAsString(value.toString());
        else if (value.typeId() == QMetaType::Int)
            f.SetAsInteger(value.toInt());
        else if (value.typeId() == QMetaType::Double)
            f.SetAsFloat(value.toDouble());
        else
            f.SetAsDate(value.toDate());
        t.Post();

        const auto check = [&](TTable &table, const char *when) {
            QVERIFY2(table.LocateKey(QStringLiteral("A000002")), when);
            const db::TField g = table.FieldByName(field);
            QVERIFY2(g.IsNull() == !value.isValid(), when);
            QVERIFY2(g.AsString() == text, qPrintable(QString::fromLatin1(when) + QStringLiteral(": ") + g.AsString()));
            if (value.isValid())
                QVERIFY2(g.Value() == value, when);
            for (const char *id : {"A000001", "A000003"}) {
                QVERIFY(table.LocateKey(QString::fromLatin1(id)));
                QCOMPARE(table.FieldByName(QStringLiteral("苗字")).AsString(), QStringLiteral("隣"));
                QCOMPARE(table.FieldByName(QStringLiteral("開始年")).AsInteger(), -7);
                QCOMPARE(table.FieldByName(QStringLiteral("実労時間")).AsFloat(), 8.75);
                QCOMPARE(table.FieldByName(QStringLiteral("時間給計")).AsCurrency(), 999.5);
                QCOMPARE(table.FieldByName(QStringLiteral("入社日")).AsDate(), QDate(2000, 2, 29));
            }
        };
        check(t, "posted");
        if (QTest::currentTestFailed())
            return;
        t.CommitUpdates();
        const QList<QStringList> rows = FileRows(path(QStringLiteral("typed.db")), QStringLiteral("typed"), true);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[1].value(t.FieldIndex(field)), stored);
        QCOMPARE(rows[0], (QStringList{QStringLiteral("text:A000001"), QStringLiteral("text:隣"), QStringLiteral("int:-7"),
                                       QStringLiteral("text:8.75"), QStringLiteral("text:999.5"), QStringLiteral("text:2000-02-29")}));
        TTable back(db_.get(), typed);
        back.Open();
        check(back, "read back");
    }

    // Rows share a text where it repeats; changing it in one row changes
    // no other, and filters find each value, also one that no row held when
    // the filter was set.
    void sharedTextsStayApart()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        for (int i = 1; i <= 6; ++i)
            appendRow(t, QStringLiteral("A00000%1").arg(i), QStringLiteral("Nothing"));
        t.CommitUpdates();
        t.Close();
        t.Open();  // the shared texts as a reading makes them
        t.SetFilter(QStringLiteral("苗字"), QStringLiteral("新しい名"));
        t.SetFiltered(true);
        QCOMPARE(t.RecordCount(), 0);
        t.SetFiltered(false);
        QVERIFY(t.LocateKey(QStringLiteral("A000002")));
        t.Edit();
        t.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("新しい名"));
        t.Post();
        QVERIFY(t.LocateKey(QStringLiteral("A000003")));
        t.Edit();
        t.FieldByName(QStringLiteral("苗字")).Clear();
        t.Post();
        const QStringList expected{QStringLiteral("Nothing"), QStringLiteral("新しい名"), QString(), QStringLiteral("Nothing"),
                                   QStringLiteral("Nothing"), QStringLiteral("Nothing")};
        QCOMPARE(walk(t, QStringLiteral("苗字")), expected);
        t.SetFiltered(true);
        t.SetFilter(QStringLiteral("苗字"), QStringLiteral("Nothing"));
        QCOMPARE(t.RecordCount(), 4);
        // Empty text matches the NULL row; the row keeps matching once it
        // holds empty text, which no row held when the filter was set.
        t.SetFilter(QStringLiteral("苗字"), QString());
        QCOMPARE(walk(t, QStringLiteral("管理ID")), QStringList{QStringLiteral("A000003")});
        t.First();
        t.Edit();
        t.FieldByName(QStringLiteral("苗字")).SetAsString(QString());
        t.Post();
        QVERIFY(!t.FieldByName(QStringLiteral("苗字")).IsNull());
        QCOMPARE(walk(t, QStringLiteral("管理ID")), QStringList{QStringLiteral("A000003")});
        t.SetFiltered(false);
        t.CommitUpdates();
        TTable back(db_.get(), keyedDef(QStringLiteral("t1")));
        back.Open();
        QCOMPARE(walk(back, QStringLiteral("苗字")), expected);
        back.Close();
        // Many texts: each one found by its own filter.
        for (int i = 0; i < 700; ++i)
            appendRow(t, QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("名%1").arg(i));
        t.SetFiltered(true);
        for (int i = 0; i < 700; i += 99) {
            t.SetFilter(QStringLiteral("苗字"), QStringLiteral("名%1").arg(i));
            QCOMPARE(walk(t, QStringLiteral("管理ID")), QStringList{QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0'))});
        }
    }

    // A field's text compared in place says what AsString() == text says:
    // stored texts, NULL, empty text, a row in the edit buffer, a number.
    void textComparedInPlaceAsAsString()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"), QStringLiteral("就業中"));
        appendRow(t, QStringLiteral("A000002"), QStringLiteral("退社済"));
        appendRow(t, QStringLiteral("A000003"), QString());
        appendRow(t, QStringLiteral("A000004"), QStringLiteral("就業中 "), 7);
        t.CommitUpdates();
        t.Close();
        t.Open();  // the texts as a reading stores them
        QVERIFY(t.LocateKey(QStringLiteral("A000003")));
        t.Edit();
        t.FieldByName(QStringLiteral("苗字")).Clear();
        t.Post();
        const QStringList probes{QStringLiteral("就業中"), QStringLiteral("退社済"), QString(), QStringLiteral(""),
                                 QStringLiteral("就業中 "), QStringLiteral("就業"), QStringLiteral("7"), QStringLiteral("2026")};
        auto agree = [&](const QString &where) {
            for (const QString &field : {QStringLiteral("苗字"), QStringLiteral("開始年"), QStringLiteral("管理ID")})
                for (const QString &probe : probes)
                    QVERIFY2(t.FieldByName(field).Is(probe) == (t.FieldByName(field).AsString() == probe),
                             qPrintable(where + QLatin1Char(' ') + field + QLatin1Char(' ') + probe));
        };
        for (t.First(); !t.Eof(); t.Next())
            agree(t.FieldByName(QStringLiteral("管理ID")).AsString());
        t.First();
        t.Edit();
        t.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("退社済"));
        agree(QStringLiteral("edit buffer"));
        QVERIFY(t.FieldByName(QStringLiteral("苗字")).Is(QStringLiteral("退社済")));
        t.Cancel();
        QVERIFY(t.FieldByName(QStringLiteral("苗字")).Is(QStringLiteral("就業中")));
    }

    // A walk that edits every row it visits: each row once, whether the
    // edit keeps the row in the filter, takes it out, or no filter is on.
    void editingWalkVisitsEachRowOnce_data()
    {
        QTest::addColumn<QString>("filter");  // 苗字 = filter, empty: none
        QTest::addColumn<bool>("leaves");     // the edit takes the row out of the filter
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("years");
        QTest::newRow("no filter") << QString() << false
                                   << QStringList{"odd", "even", "odd", "even", "odd"} << QList<int>{2027, 2027, 2027, 2027, 2027};
        QTest::newRow("the row stays in the filter") << QStringLiteral("odd") << false
                                                     << QStringList{"odd", "even", "odd", "even", "odd"}
                                                     << QList<int>{2027, 2026, 2027, 2026, 2027};
        QTest::newRow("the row leaves the filter") << QStringLiteral("odd") << true
                                                   << QStringList{"done", "even", "done", "even", "done"}
                                                   << QList<int>{2027, 2026, 2027, 2026, 2027};
    }
    void editingWalkVisitsEachRowOnce()
    {
        QFETCH(QString, filter);
        QFETCH(bool, leaves);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, years);
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        for (int i = 1; i <= 5; ++i)
            appendRow(t, QStringLiteral("A00000%1").arg(i), i % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
        t.CommitUpdates();
        if (!filter.isEmpty()) {
            t.SetFilter(QStringLiteral("苗字"), filter);
            t.SetFiltered(true);
        }
        int edits = 0;
        for (t.First(); !t.Eof() && edits < 10; ++edits) {
            t.Edit();
            t.FieldByName(QStringLiteral("開始年")).SetAsInteger(t.FieldByName(QStringLiteral("開始年")).AsInteger() + 1);
            if (leaves)
                t.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("done"));
            t.Post();
            if (!leaves)
                t.Next();  // a row that left the view takes the next one to the cursor
        }
        QCOMPARE(edits, filter.isEmpty() ? 5 : 3);
        QCOMPARE(t.RecordCount(), leaves ? 0 : edits);
        t.SetFiltered(false);
        t.CommitUpdates();
        TTable back(db_.get(), keyedDef(QStringLiteral("t1")));
        back.Open();
        QCOMPARE(walk(back, QStringLiteral("苗字")), names);
        QList<int> stored;
        for (back.First(); !back.Eof(); back.Next())
            stored << back.FieldByName(QStringLiteral("開始年")).AsInteger();
        QCOMPARE(stored, years);
    }

    // Posted rows count as pending until they are committed or gone again;
    // dropping the changes shows the file's rows.
    void pendingFollowsPostsAndDeletes()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"), QStringLiteral("山田"));
        t.CommitUpdates();
        QVERIFY(!t.UpdatesPending());
        appendRow(t, QStringLiteral("A000003"), QStringLiteral("新"));
        appendRow(t, QStringLiteral("A000002"), QStringLiteral("新"));
        QVERIFY(t.UpdatesPending());
        for (const char *id : {"A000002", "A000003"}) {
            QVERIFY(t.LocateKey(QString::fromLatin1(id)));
            t.Delete();
        }
        QVERIFY(!t.UpdatesPending());  // rows only ever in memory leave nothing to write
        t.First();
        t.Edit();
        t.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("田中"));
        t.Post();
        QVERIFY(t.UpdatesPending());
        t.CancelUpdates();
        QVERIFY(!t.UpdatesPending());
        QCOMPARE(walk(t, QStringLiteral("苗字")), QStringList{QStringLiteral("山田")});
        t.First();
        t.Delete();
        QVERIFY(t.UpdatesPending());
        QCOMPARE(t.RecordCount(), 0);
        t.CommitUpdates();
        QCOMPARE(FileRowCount(path(QStringLiteral("t1.db")), QStringLiteral("t1")), 0);
    }

    // A unit of writes that fails puts every table back as its file holds it:
    // the edit undone, the appended row gone, nothing pending, nothing stored.
    void failedUnitOfWritesPutsTheTablesBack()
    {
        ExecSqlChecked(path(QStringLiteral("t3.db")),
                       QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON t3 BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        TTable t1(db_.get(), keyedDef(QStringLiteral("t1")));
        TTable t3(db_.get(), keyedDef(QStringLiteral("t3")));
        t1.Open();
        t3.Open();
        appendRow(t1, QStringLiteral("A000001"), QStringLiteral("山田"), 2026);
        t1.CommitUpdates();
        const QList<QStringList> before = FileRows(path(QStringLiteral("t1.db")), QStringLiteral("t1"));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, db_->WriteTogether({&t1, &t3}, [&] {
            t1.First();
            t1.Edit();
            t1.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("田中"));
            t1.Post();
            appendRow(t1, QStringLiteral("A000002"), QStringLiteral("佐藤"));
            appendRow(t3, QStringLiteral("A000002"), QStringLiteral("佐藤"));
        }));
        QVERIFY(!t1.UpdatesPending() && !t3.UpdatesPending());
        QCOMPARE(walk(t1, QStringLiteral("苗字")), QStringList{QStringLiteral("山田")});
        QCOMPARE(t3.RecordCount(), 0);
        QCOMPARE(FileRows(path(QStringLiteral("t1.db")), QStringLiteral("t1")), before);
        // The table works on: the next unit is stored.
        ExecSqlChecked(path(QStringLiteral("t3.db")), QStringLiteral("DROP TRIGGER refuse;"));
        db_->WriteTogether({&t1, &t3}, [&] {
            appendRow(t1, QStringLiteral("A000002"), QStringLiteral("佐藤"));
            appendRow(t3, QStringLiteral("A000002"), QStringLiteral("佐藤"));
        });
        QCOMPARE(FileRowCount(path(QStringLiteral("t1.db")), QStringLiteral("t1")), 2);
        QCOMPARE(FileRowCount(path(QStringLiteral("t3.db")), QStringLiteral("t3")), 1);
    }

    // A commit costs what it changes, not what the tables hold: it finds its
    // rows without walking the others, and the first rows appended after a
    // reading leave the rows read where they are. New rows still take their
    // row ids in key order.
    void commitCostFollowsTheChangedRows()
    {
        const int count = 100000;
        const QString file = path(QStringLiteral("t1.db"));
        ExecSqlChecked(file, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                            "INSERT INTO t1 (管理ID, 苗字, 開始年) SELECT printf('A%06d', i), '山田', 2026 FROM n;")
                                 .arg(count));
        TTable t1(db_.get(), keyedDef(QStringLiteral("t1")));
        TTable t2(db_.get(), keyedDef(QStringLiteral("t2")));
        t1.Open();
        t2.Open();
        QVERIFY(t1.LocateKey(QStringLiteral("A050000")));  // every row read
        const qint64 movedByTheReading = t1.RowsMoved();
        t1.Edit();
        t1.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("田中"));
        t1.Post();
        appendRow(t1, QStringLiteral("B000002"), QStringLiteral("佐藤"));
        appendRow(t1, QStringLiteral("B000001"), QStringLiteral("鈴木"));
        appendRow(t2, QStringLiteral("A000001"), QStringLiteral("佐藤"));
        db_->CommitTogether({&t1, &t2});

        const db::TDatabase::CommitRows cost = db_->LastCommitRows();
        QCOMPARE(cost.written, 4);
        QVERIFY2(cost.lookedAt <= cost.written,
                 qPrintable(QStringLiteral("looked at %1 rows to write %2").arg(cost.lookedAt).arg(cost.written)));
        QCOMPARE(t1.RowsMoved(), movedByTheReading);
        QVERIFY(!t1.UpdatesPending() && !t2.UpdatesPending());

        const QList<QStringList> rows = FileRows(file, QStringLiteral("t1"));
        QCOMPARE(rows.size(), count + 2);
        QCOMPARE(rows[49999].mid(0, 2), (QStringList{QStringLiteral("A050000"), QStringLiteral("田中")}));
        QCOMPARE(rows[count].mid(0, 2), (QStringList{QStringLiteral("B000001"), QStringLiteral("鈴木")}));
        QCOMPARE(rows[count + 1].mid(0, 2), (QStringList{QStringLiteral("B000002"), QStringLiteral("佐藤")}));
        QCOMPARE(FileRowCount(path(QStringLiteral("t2.db")), QStringLiteral("t2")), 1);
    }

    // A changed row deleted before the commit leaves every other change to
    // it, whichever of them came first.
    void deletedChangeLeavesTheOthers()
    {
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        appendRow(t, QStringLiteral("A000001"), QStringLiteral("山田"));
        t.CommitUpdates();
        for (const char *id : {"A000004", "A000002", "A000003"})
            appendRow(t, QString::fromLatin1(id), QStringLiteral("新"));
        QVERIFY(t.LocateKey(QStringLiteral("A000001")));
        t.Edit();
        t.FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("田中"));
        t.Post();
        QVERIFY(t.LocateKey(QStringLiteral("A000004")));  // the first change of all
        t.Delete();
        t.CommitUpdates();
        QCOMPARE(db_->LastCommitRows().lookedAt, 3);
        QCOMPARE(db_->LastCommitRows().written, 3);
        QCOMPARE(FileRows(path(QStringLiteral("t1.db")), QStringLiteral("t1")).size(), 3);
        TTable back(db_.get(), keyedDef(QStringLiteral("t1")));
        back.Open();
        QCOMPARE(walk(back, QStringLiteral("管理ID")),
                 (QStringList{QStringLiteral("A000001"), QStringLiteral("A000002"), QStringLiteral("A000003")}));
        QCOMPARE(walk(back, QStringLiteral("苗字")), (QStringList{QStringLiteral("田中"), QStringLiteral("新"), QStringLiteral("新")}));
    }

    // Opening checks the file; its rows are read when first needed. A file
    // that has gone by then fails that operation, and the table stays open
    // for the failure path to close it.
    void rowsAreReadWhenFirstNeeded()
    {
        const QString file = path(QStringLiteral("t1.db"));
        ExecSqlChecked(file, QStringLiteral("INSERT INTO t1 (管理ID, 苗字) VALUES ('A000001', '山田'), ('A000002', '佐藤');"));
        TTable t(db_.get(), keyedDef(QStringLiteral("t1")));
        t.Open();
        QCOMPARE(t.RecordCount(), 2);  // counted, not read
        ExecSqlChecked(file, QStringLiteral("UPDATE t1 SET 苗字 = '田中' WHERE 管理ID = 'A000001';"));
        QCOMPARE(t.RecordCount(), 2);
        QCOMPARE(walk(t, QStringLiteral("苗字")), (QStringList{QStringLiteral("田中"), QStringLiteral("佐藤")}));
        t.Close();

        TTable late(db_.get(), keyedDef(QStringLiteral("t1")));
        late.Open();
        QVERIFY(QFile::remove(file));
        // Going to the first row of rows not read yet needs no reading: their
        // reading leaves the cursor there (leaving a window reads nothing).
        late.First();
        for (const auto &operation : std::initializer_list<std::function<void()>>{
                 [&] { late.RecordCount(); }, [&] { late.FieldByName(QStringLiteral("苗字")).AsString(); },
                 [&] { late.LocateKey(QStringLiteral("A000001")); }, [&] { appendRow(late, QStringLiteral("A000003")); }}) {
            try {
                operation();
                QFAIL("read a file that has gone");
            } catch (const db::EDatabaseError &e) {
                QVERIFY2(e.message().contains(QStringLiteral("t1.db")), qPrintable(e.message()));
            }
            late.Cancel();
        }
        QVERIFY(late.Active());
        QCOMPARE(late.CellValue(0, 1), QVariant());  // a grid painting it shows nothing
        QVERIFY(!QFile::exists(file));  // nothing made the file anew
        late.Close();
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, late.Open());
    }

    // Rows read slice by slice, as the program reads them while nobody waits,
    // are the rows one reading gives: every type, NULL, key order.
    void slicesReadWhatOneReadingReads_data()
    {
        QTest::addColumn<int>("rowsPerSlice");
        QTest::newRow("one row a slice") << 1;
        QTest::newRow("seven rows a slice") << 7;
        QTest::newRow("all in one slice") << 1000;
        QTest::newRow("a few milliseconds a slice") << 0;
    }
    void slicesReadWhatOneReadingReads()
    {
        QFETCH(int, rowsPerSlice);
        const QString file = writeTypedRows(QStringLiteral("typed"), 300);
        TTable sliced(db_.get(), typedDef(QStringLiteral("typed")));
        TTable atOnce(db_.get(), typedDef(QStringLiteral("typed")));
        sliced.Open();
        atOnce.Open();
        db_->ReadWhileIdle({&sliced});
        QSignalSpy done(db_.get(), &db::TDatabase::readingDone);
        int slices = 0;
        while (db_->ReadSlice(rowsPerSlice))
            ++slices;
        QCOMPARE(done.count(), 1);
        QVERIFY(!db_->ReadingLeft());
        if (rowsPerSlice == 1)
            QCOMPARE(slices, 300);
        // The file is not read again for what the slices read.
        QVERIFY(QFile::remove(file));
        QCOMPARE(allRows(sliced), expectedTypedRows(300));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, atOnce.RecordCount());
    }

    // An operation that finds the rows half read takes every row: it reads
    // the rest itself, and the slices have nothing left to read.
    void halfReadTableGivesEveryRow()
    {
        writeTypedRows(QStringLiteral("typed"), 50);
        TTable t(db_.get(), typedDef(QStringLiteral("typed")));
        t.Open();
        db_->ReadWhileIdle({&t});
        QVERIFY(db_->ReadSlice(20));
        QCOMPARE(t.RecordCount(), 50);
        QCOMPARE(allRows(t), expectedTypedRows(50));
        QVERIFY(!db_->ReadSlice());
    }

    // A search under a filter finds its row whether the rows were read,
    // half read or not read at all when it asks.
    void findFirstReadsWhatItNeeds_data()
    {
        QTest::addColumn<int>("readBefore");  // rows read in the background first; -1: all
        QTest::newRow("not read") << 0;
        QTest::newRow("half read") << 20;
        QTest::newRow("read") << -1;
    }
    void findFirstReadsWhatItNeeds()
    {
        QFETCH(int, readBefore);
        writeTypedRows(QStringLiteral("typed"), 50);
        TTable t(db_.get(), typedDef(QStringLiteral("typed")));
        t.Open();
        db_->ReadWhileIdle({&t});
        if (readBefore > 0)
            QVERIFY(db_->ReadSlice(readBefore));
        else if (readBefore < 0)
            while (db_->ReadSlice()) {
            }
        t.SetFilter(QStringLiteral("苗字"), QStringLiteral("名42"));
        t.SetFiltered(true);
        QVERIFY(t.FindFirst());
        QCOMPARE(t.FieldByName(QStringLiteral("管理ID")).AsString(), QStringLiteral("A000042"));
    }

    // Closing the table, or stopping the readings (a restore replaces the
    // files), lets go of the file at once: another writer is not kept
    // waiting, and nothing more is read in the background.
    void closingOrStoppingEndsTheReading_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("the table closed") << true;
        QTest::newRow("the readings stopped") << false;
    }
    void closingOrStoppingEndsTheReading()
    {
        QFETCH(bool, close);
        const QString file = writeTypedRows(QStringLiteral("typed"), 50);
        TTable t(db_.get(), typedDef(QStringLiteral("typed")));
        t.Open();
        db_->ReadWhileIdle({&t});
        QVERIFY(db_->ReadSlice(20));
        if (close)
            t.Close();
        else
            db_->StopReading();
        QVERIFY(!db_->ReadingLeft());
        QVERIFY(!db_->ReadSlice());
        ExecSqlChecked(file, QStringLiteral("UPDATE typed SET 苗字 = '変更' WHERE 管理ID = 'A000001';"));
        if (close)
            t.Open();
        // Read afresh when needed: the file as it is now.
        QCOMPARE(t.RecordCount(), 50);
        QVERIFY(walk(t, QStringLiteral("苗字")).contains(QStringLiteral("変更")));
    }

    // A file damaged after its reading began: the slice says nothing and
    // leaves the table unread; the first operation that needs the rows meets
    // the error (where a handler's trap takes it), and every slice after it.
    void readingErrorIsLeftToTheOperation()
    {
        const QString file = writeTypedRows(QStringLiteral("typed"), 3000);
        TTable t(db_.get(), typedDef(QStringLiteral("typed")));
        t.Open();
        db_->ReadWhileIdle({&t});
        QVERIFY(db_->ReadSlice(5));
        {
            // The last page: a kind of page SQLite does not know.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 8 * 4096);
            QVERIFY(f.seek(f.size() - 4096));
            QCOMPARE(f.write(QByteArray(16, '\xee')), 16);
        }
        // Failed quietly: the slices come to an end, the table stays open.
        int slices = 0;
        while (db_->ReadSlice())
            QVERIFY(++slices < 1000);
        QVERIFY(!db_->ReadingLeft());
        QVERIFY(t.Active());
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, t.FieldByName(QStringLiteral("苗字")).AsString());
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, walk(t, QStringLiteral("苗字")));
    }

private:
    // A table of every field type, its rows written out of key order, every
    // fifth with NULL fields; returns the file.
    QString writeTypedRows(const QString &name, int count)
    {
        const QString file = path(name + QStringLiteral(".db"));
        db::TDatabase::CreateTableFile(file, typedDef(name));
        QString sql = QStringLiteral("BEGIN;");
        for (int i = count; i >= 1; --i) {
            const QString id = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
            if (i % 5 == 0)
                sql += QStringLiteral("INSERT INTO %1 (管理ID) VALUES ('%2');").arg(name, id);
            else
                sql += QStringLiteral("INSERT INTO %1 VALUES ('%2', '名%3', %3, %3.25, %3.5, '2026-03-%4');")
                           .arg(name, id)
                           .arg(i)
                           .arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        }
        ExecSqlChecked(file, sql + QStringLiteral("COMMIT;"));
        return file;
    }
    static QStringList expectedTypedRows(int count)
    {
        QStringList rows;
        for (int i = 1; i <= count; ++i) {
            const QString id = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
            if (i % 5 == 0)
                rows << id + QStringLiteral("|-|-|-|-|-");
            else
                rows << QStringLiteral("%1|名%2|%2|%3|%4|%5")
                            .arg(id)
                            .arg(i)
                            .arg(i + 0.25)
                            .arg(i + 0.5)
                            .arg(QDate(2026, 3, i % 28 + 1).toString(Qt::ISODate));
        }
        return rows;
    }
    // Every row with every field as its type gives it ("-" for NULL).
    static QStringList allRows(TTable &t)
    {
        QStringList rows;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList fields;
            for (int f = 0; f < t.FieldCount(); ++f) {
                const QVariant v = t.Fields(f).Value();
                fields << (v.isValid() && !v.isNull() ? (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                                                                                         : v.toString())
                                                      : QStringLiteral("-"));
            }
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    QString path(const QString &file) const { return QDir(tmp_->path()).filePath(file); }
    std::unique_ptr<QTemporaryDir> tmp_;
    std::unique_ptr<db::TDatabase> db_;
};

TEST_MAIN(TestTable)
#include "tst_table.moc"
