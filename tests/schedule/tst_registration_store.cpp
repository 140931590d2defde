// What the registration, the write-back and a day correction leave in the
// table files: the five slot tables written as one unit, a missing row refused
// whole, the summary and history records of both modes with the employee's
// registered break, the corrected bands, and real SQLite failures (triggers)
// that leave nothing half written, now or at a later commit.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "schedule/RegistrationRules.h"
#include "schedule/TimeCorrectionRules.h"
#include "schedule/WriteBackRules.h"

using namespace sched;

namespace {

const QString kBand = QStringLiteral("09:00 - 18:00");
const QString kNight = QStringLiteral("22:00 - 06:00");
const QStringList kEmployees{QStringLiteral("A000001"), QStringLiteral("A'000002"), QStringLiteral("KA000003")};

// A period of 26 May to 25 June 2024 (31 days) as the grid holds it after
// collection and naming: bands, a night, days off and company holidays.
TSlotGrid monthEndGrid()
{
    TSlotGrid g;
    QDate d(2024, 5, 26);
    for (int r = 0; r < 31; ++r, d = d.addDays(1)) {
        TSlotRow &row = g[r];
        row.day = QString::number(d.day());
        row.text = kBand;
        row.week = QStringLiteral("月火水木金土日").mid(d.dayOfWeek() - 1, 1);
        if (d.dayOfWeek() == 7)
            row.text = row.rest = QStringLiteral("休み");
        if (d == QDate(2024, 6, 3) || d == QDate(2024, 6, 4))
            row.text = row.rest = QStringLiteral("公休日");
        if (d == QDate(2024, 6, 10))
            row.text = kNight;
    }
    return g;
}

const THourTexts kHours{QStringLiteral("9"), QStringLiteral("00"), QStringLiteral("18"), QStringLiteral("00"),
                        QStringLiteral("60")};
const TPeriodTexts kPeriod{"2024", "5", "26", "2024", "6", "25"};

class Store {
public:
    Store()
    {
        dm = std::make_unique<TDataModule1>();
        dm->OpenNewFolder(tmp_.path());
        QList<seed::Employee> staff;
        for (const QString &id : kEmployees) {
            seed::Employee e;
            e.id = id;
            staff << e;
        }
        // Two history records of earlier runs.
        staff[0].history = {{}, {}};
        seed::Write(seed::TablesOf(*dm), staff);
    }

    QString file(const QString &table) const { return tmp_.filePath(table + QStringLiteral(".db")); }
    QMap<QString, QString> files() const { return DataFilesContent(tmp_.path()); }
    void exec(const QString &table, const QString &sql) { ExecSqlChecked(file(table), sql); }
    void refuse(const QString &table, const char *when)
    {
        exec(table, QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT,'refused'); END;")
                        .arg(QLatin1String(when), table));
    }
    void allow(const QString &table) { exec(table, QStringLiteral("DROP TRIGGER refuse;")); }
    // The employee's row taken out of the file, the table read again.
    void dropRow(const QString &table, const QString &id)
    {
        QString quoted = id;
        quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
        exec(table, QStringLiteral("DELETE FROM %1 WHERE \"管理ID\" = '%2';").arg(table, quoted));
        for (db::TTable *t : dm->OpenOrder()) {
            if (t->TableName() == table) {
                t->Close();
                t->Open();
            }
        }
    }

    // The employee's row of a table file (the history by its number).
    QStringList row(const QString &table, const QString &key, int keyColumn = 0) const
    {
        for (const QStringList &r : FileRows(file(table), table))
            if (r.value(keyColumn) == key)
                return r;
        return {};
    }
    QList<QStringList> history() const { return FileRows(file(QStringLiteral("vuvadovudor20b")), QStringLiteral("vuvadovudor20b")); }

    bool anythingPending() const
    {
        for (db::TTable *t : dm->OpenOrder())
            if (t->UpdatesPending() || t->GetState() != db::TTable::State::Browse)
                return true;
        return false;
    }
    bool anyFiltered() const
    {
        for (db::TTable *t : dm->OpenOrder())
            if (t->Filtered())
                return true;
        return false;
    }

    // The registration's writes for the employee, the grid as given.
    TSlotRecord registerSlots(const QString &id, const TSlotGrid &g = monthEndGrid(), const THourTexts &h = kHours)
    {
        const auto record = SlotRecord(g, h);
        if (!record)
            qFatal("the test grid is no record");
        WriteSlotRecord(dm.get(), id, *record);
        return *record;
    }

    TWriteBackResult writeBack(const QString &id, const TSlotRecord &record, int mode = 0, double wage = 1050.5,
                               TSlotTally tally = {})
    {
        TWriteBackInput in;
        in.id = id;
        in.slotTexts = TimeRow(id, record).mid(1);
        in.summaryRow = SummaryRowA(kPeriod, record.counts, kHours);
        in.hourlyWage = wage;
        in.writeMode = mode;
        in.tally = tally;
        return RunWriteBack(dm.get(), in);
    }

    std::unique_ptr<TDataModule1> dm;

private:
    QTemporaryDir tmp_;
};

const QStringList kSlotTables{QStringLiteral("kovsystemdb21"), QStringLiteral("kovsystemdb22"),
                              QStringLiteral("kovsystemdb23"), QStringLiteral("kovsystemdb24"),
                              QStringLiteral("kovsystemdb25")};

}  // namespace

class TestRegistrationStore : public QObject {
    Q_OBJECT
private slots:
    void slotsStoredForTheEmployeeOnly()
    {
        Store s;
        const QString id = kEmployees[1];  // a key with a quote in it
        const QMap<QString, QString> before = s.files();
        s.registerSlots(id);

        const QStringList days = s.row(QStringLiteral("kovsystemdb21"), id);
        QCOMPARE(days.value(1), QStringLiteral("26"));
        QCOMPARE(days.value(7), QStringLiteral("1"));
        QCOMPARE(days.value(31), QStringLiteral("25"));
        const QStringList times = s.row(QStringLiteral("kovsystemdb22"), id);
        QCOMPARE(times.value(2), kBand);
        QCOMPARE(times.value(1 + 15), kNight);  // 10 June
        QCOMPARE(times.value(1 + 8), QStringLiteral("公休日"));  // 3 June
        const QStringList rests = s.row(QStringLiteral("kovsystemdb23"), id);
        QCOMPARE(rests.value(1), QStringLiteral("休み"));  // 26 May, a Sunday
        QCOMPARE(rests.value(2), QStringLiteral("27"));   // a working day keeps its day number
        QCOMPARE(rests.value(1 + 9), QStringLiteral("公休日"));  // 4 June
        const QStringList weeks = s.row(QStringLiteral("kovsystemdb24"), id);
        QCOMPARE(weeks.value(1), QStringLiteral("日"));
        QCOMPARE(weeks.value(7), QStringLiteral("土"));
        QCOMPARE(s.row(QStringLiteral("kovsystemdb25"), id),
                 QStringList({id, "9", "0", "18", "0", "60"}));

        // The other employees' rows and the other tables are as they were.
        QMap<QString, QString> after = s.files();
        for (const QString &table : kSlotTables) {
            const QString file = table + QStringLiteral(".db");
            QStringList left = before[file].split(QLatin1Char('\n'));
            QStringList right = after[file].split(QLatin1Char('\n'));
            QCOMPARE(right.size(), left.size());
            for (int i = 0; i < left.size(); ++i)
                if (!left[i].startsWith(QStringLiteral("text:") + id + QLatin1Char('|')))
                    QCOMPARE(right[i], left[i]);
            after.remove(file);
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QCOMPARE(it.value(), before[it.key()]);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());
    }

    // A real SQLite failure in any of the five writes leaves all five files
    // with the employee's previous schedule, and nothing of the failed write
    // reaches them with a later commit.
    void failedSlotWriteLeavesThePreviousSchedule_data()
    {
        QTest::addColumn<QString>("table");
        for (const QString &t : kSlotTables)
            QTest::newRow(qPrintable(t)) << t;
    }

    void failedSlotWriteLeavesThePreviousSchedule()
    {
        QFETCH(QString, table);
        Store s;
        const QString id = kEmployees[0];
        s.registerSlots(id);
        const QMap<QString, QString> previous = s.files();

        TSlotGrid other = monthEndGrid();
        for (TSlotRow &r : other)
            if (r.rest.isEmpty())
                r.text = QStringLiteral("10:00 - 15:00");
        s.refuse(table, "UPDATE");
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, s.registerSlots(id, other, {"10", "0", "15", "0", "30"}));
        QCOMPARE(s.files(), previous);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());

        s.allow(table);
        s.registerSlots(kEmployees[2]);
        QCOMPARE(s.row(QStringLiteral("kovsystemdb25"), id), QStringList({id, "9", "0", "18", "0", "60"}));
        QCOMPARE(s.row(QStringLiteral("kovsystemdb22"), id).value(2), kBand);
    }

    void missingRowRefusedWhole_data()
    {
        QTest::addColumn<QString>("table");
        for (const QString &t : kSlotTables)
            QTest::newRow(qPrintable(t)) << t;
    }

    void missingRowRefusedWhole()
    {
        QFETCH(QString, table);
        Store s;
        const QString id = kEmployees[1];
        s.dropRow(table, id);
        const QMap<QString, QString> before = s.files();
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, s.registerSlots(id));
        QCOMPARE(s.files(), before);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());
        // No other employee's row was taken for the missing one.
        for (const QString &other : {kEmployees[0], kEmployees[2]})
            QCOMPARE(s.row(QStringLiteral("kovsystemdb21"), other).value(1), QStringLiteral("99"));
    }

    // 26 May to 25 June: 23 day bands of 8 hours and a night of 7 with the
    // registered break of 60 minutes, 191 hours at 1,050.5 an hour.
    void writeBackAfterRegistration()
    {
        Store s;
        const QString id = kEmployees[1];
        const TSlotRecord r = s.registerSlots(id);
        QCOMPARE(r.counts.WorkDays(), 24);
        QCOMPARE(r.counts.daysOff, 5);
        QCOMPARE(r.counts.holidays, 2);

        const TWriteBackResult out = s.writeBack(id, r);
        QCOMPARE(out.kind, TWriteBackResult::Written);
        QCOMPARE(out.breakMinutes, 60.0);
        const QStringList summary{id, "2024", "5", "26", "2024", "6", "25", "191.0", "24", "2", "5",
                                  "9", "0", "18", "0", "200645.5"};
        QCOMPARE(s.row(QStringLiteral("vuvadovudor20"), id), summary);
        QCOMPARE(s.history().size(), 3);
        QCOMPARE(s.history().last(), QStringList{"3"} + summary);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());
    }

    // The break is the employee's own, whatever break the bands were made with.
    void writeBackTakesTheRegisteredBreak_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("total");
        QTest::newRow("no break") << "0" << "215.0" << "215000.0";
        QTest::newRow("45 minutes") << "45" << "197.0" << "197000.0";
        QTest::newRow("60 minutes") << "60" << "191.0" << "191000.0";
    }

    void writeBackTakesTheRegisteredBreak()
    {
        QFETCH(QString, rest);
        QFETCH(QString, hours);
        QFETCH(QString, total);
        Store s;
        const QString id = kEmployees[0];
        THourTexts h = kHours;
        h.rest = rest;
        TSlotGrid g = monthEndGrid();
        const TSlotRecord r = s.registerSlots(id, g, h);
        QCOMPARE(s.writeBack(id, r, 0, 1000).kind, TWriteBackResult::Written);
        const QStringList row = s.row(QStringLiteral("vuvadovudor20"), id);
        QCOMPARE(row.value(7), hours);
        QCOMPARE(row.value(15), total);
    }

    void writeBacksNumberedConsecutively()
    {
        Store s;
        const TSlotRecord a = s.registerSlots(kEmployees[0]);
        const TSlotRecord b = s.registerSlots(kEmployees[2]);
        s.writeBack(kEmployees[0], a);
        s.writeBack(kEmployees[2], b);
        s.writeBack(kEmployees[0], a);
        QStringList numbers, ids;
        for (const QStringList &h : s.history()) {
            numbers << h.value(0);
            ids << h.value(1);
        }
        QCOMPARE(numbers, QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(ids.mid(2), QStringList({kEmployees[0], kEmployees[2], kEmployees[0]}));
    }

    // Mode 1 keeps the stored period and main work time in both records; only
    // the hours, the counts of the correction form and the total change.
    void writeBackAfterCorrection()
    {
        Store s;
        const QString id = kEmployees[2];
        TSlotRecord r = s.registerSlots(id);
        s.writeBack(id, r);
        // Two days corrected: 10 June back to a day band, 11 June a day off.
        r.time[15] = kBand;
        r.time[16] = QStringLiteral("休み");
        const TWriteBackResult out = s.writeBack(id, r, 1, 1000, {23, 2, 6});
        QCOMPARE(out.kind, TWriteBackResult::Written);
        QCOMPARE(out.rowB, QStringList({"2024", "5", "26", "2024", "6", "25", "9", "0", "18", "0"}));
        const QStringList summary{id, "2024", "5", "26", "2024", "6", "25", "184.0", "23", "2", "6",
                                  "9", "0", "18", "0", "184000.0"};
        QCOMPARE(s.row(QStringLiteral("vuvadovudor20"), id), summary);
        QCOMPARE(s.history().size(), 4);
        QCOMPARE(s.history().last(), QStringList{"4"} + summary);
    }

    void emptySlotsWriteNothing()
    {
        Store s;
        // Not even the default hours are read: the employee may have none.
        s.exec(QStringLiteral("kovsystemdb25"), QStringLiteral("DELETE FROM kovsystemdb25;"));
        const QMap<QString, QString> before = s.files();
        TWriteBackInput in;
        in.id = kEmployees[0];
        in.slotTexts = QStringList(31, QString());
        QCOMPARE(RunWriteBack(s.dm.get(), in).kind, TWriteBackResult::NothingToWrite);
        QCOMPARE(s.files(), before);
    }

    void refusedInputWritesNothing_data()
    {
        QTest::addColumn<int>("emptySlot");  // a slot emptied among filled ones, or -1
        QTest::addColumn<QString>("summaryCell");  // replaces the work-day count of layout A
        QTest::addColumn<int>("mode");
        QTest::newRow("an empty slot among filled ones") << 7 << QString() << 0;
        QTest::newRow("an empty slot, correction") << 30 << QString() << 1;
        QTest::newRow("a count that is no number") << -1 << QStringLiteral("x") << 0;
    }

    void refusedInputWritesNothing()
    {
        QFETCH(int, emptySlot);
        QFETCH(QString, summaryCell);
        QFETCH(int, mode);
        Store s;
        const QString id = kEmployees[0];
        const TSlotRecord r = s.registerSlots(id);
        const QMap<QString, QString> before = s.files();
        TWriteBackInput in;
        in.id = id;
        in.slotTexts = TimeRow(id, r).mid(1);
        in.summaryRow = SummaryRowA(kPeriod, r.counts, kHours);
        in.writeMode = mode;
        if (emptySlot >= 0)
            in.slotTexts[emptySlot] = QString();
        if (!summaryCell.isNull())
            in.summaryRow[6] = summaryCell;
        const TWriteBackResult out = RunWriteBack(s.dm.get(), in);
        QCOMPARE(out.kind, TWriteBackResult::Refused);
        QVERIFY(!out.problem.isEmpty());
        QCOMPARE(s.files(), before);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());
    }

    void missingRowsRefuseTheWriteBack_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("summary") << QStringLiteral("vuvadovudor20");
        QTest::newRow("default hours") << QStringLiteral("kovsystemdb25");
    }

    void missingRowsRefuseTheWriteBack()
    {
        QFETCH(QString, table);
        Store s;
        const QString id = kEmployees[0];
        const TSlotRecord r = s.registerSlots(id);
        s.dropRow(table, id);
        const QMap<QString, QString> before = s.files();
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, s.writeBack(id, r));
        QCOMPARE(s.files(), before);
        QVERIFY(!s.anyFiltered());
    }

    // An edit of the summary that a failure interrupts is dropped: it reaches
    // the file neither now nor with the next write-back of another employee.
    void failedSummaryEditNeverReachesTheTable()
    {
        Store s;
        const TSlotRecord r = s.registerSlots(kEmployees[0]);
        const QMap<QString, QString> before = s.files();
        s.refuse(QStringLiteral("vuvadovudor20"), "UPDATE");
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, s.writeBack(kEmployees[0], r));
        QCOMPARE(s.files(), before);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());

        s.allow(QStringLiteral("vuvadovudor20"));
        const TSlotRecord other = s.registerSlots(kEmployees[2]);
        QCOMPARE(s.writeBack(kEmployees[2], other).kind, TWriteBackResult::Written);
        QCOMPARE(s.row(QStringLiteral("vuvadovudor20"), kEmployees[0]).value(7), QStringLiteral("0.0"));
        QCOMPARE(s.history().size(), 3);
    }

    // A failed history append keeps the summary already committed (it agrees
    // with the slots); no record is left behind to be stored later, and the
    // next write-back numbers its record from the stored count.
    void failedHistoryAppendKeepsTheSummary()
    {
        Store s;
        const QString id = kEmployees[0];
        const TSlotRecord r = s.registerSlots(id);
        s.refuse(QStringLiteral("vuvadovudor20b"), "INSERT");
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, s.writeBack(id, r));
        QCOMPARE(s.row(QStringLiteral("vuvadovudor20"), id).value(7), QStringLiteral("191.0"));
        QCOMPARE(s.history().size(), 2);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());

        s.allow(QStringLiteral("vuvadovudor20b"));
        s.writeBack(id, r);
        QCOMPARE(s.history().size(), 3);
        QCOMPARE(s.history().last().value(0), QStringLiteral("3"));
    }

    // A correction rewrites the employee's bands; a failed or refused write
    // leaves the row as stored and nothing pending.
    void bandsRewritten()
    {
        Store s;
        const QString id = kEmployees[1];
        const TSlotRecord r = s.registerSlots(id);
        TSlotTexts bands;
        std::copy(r.time.cbegin(), r.time.cend(), bands.begin());
        bands[1] = QStringLiteral("休み");
        WriteBands(s.dm.get(), id, bands);
        const QStringList stored = s.row(QStringLiteral("kovsystemdb22"), id);
        QCOMPARE(stored.value(2), QStringLiteral("休み"));
        QCOMPARE(stored.value(3), kBand);
        QVERIFY(!s.anyFiltered());

        const QMap<QString, QString> before = s.files();
        bands[2] = QStringLiteral("公休日");
        s.refuse(QStringLiteral("kovsystemdb22"), "UPDATE");
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, WriteBands(s.dm.get(), id, bands));
        QCOMPARE(s.files(), before);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());

        s.allow(QStringLiteral("kovsystemdb22"));
        s.dropRow(QStringLiteral("kovsystemdb22"), id);
        const QMap<QString, QString> without = s.files();
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, WriteBands(s.dm.get(), id, bands));
        QCOMPARE(s.files(), without);
    }
};

TEST_MAIN(TestRegistrationStore)
#include "tst_registration_store.moc"
