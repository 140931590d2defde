// The table layer: filters, walk order, counts, cached changes and the commit
// of several tables in one transaction.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupport.h"
#include "db/Table.h"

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

private:
    QString path(const QString &file) const { return QDir(tmp_->path()).filePath(file); }
    std::unique_ptr<QTemporaryDir> tmp_;
    std::unique_ptr<db::TDatabase> db_;
};

QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
