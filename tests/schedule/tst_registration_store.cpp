// What a registration and a day correction leave in the table files: the
// five slot tables, the summary and the history record written as one unit
// with the employee's registered break, a missing row refused whole, a
// correction with its totals and the one history record of its showing, and
// real SQLite failures (triggers) that leave nothing half written, now or at
// a later commit.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "schedule/RegistrationRules.h"
#include "schedule/ScheduleTotalsRules.h"
#include "schedule/TimeCorrectionRules.h"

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

    // The registration for the employee, the grid as given: his slots with
    // their totals.
    TSlotRecord registerSlots(const QString &id, const TSlotGrid &g = monthEndGrid(), const THourTexts &h = kHours,
                              double wage = 1050.5)
    {
        const auto record = SlotRecord(g, h);
        if (!record)
            qFatal("the test grid is no record");
        const auto totals = RegistrationTotals(TimeRow(id, *record).mid(1), SummaryRowA(kPeriod, record->counts, h),
                                               record->breakMinutes, wage);
        if (!totals)
            qFatal("the test grid has no totals");
        WriteRegistration(dm.get(), id, *record, *totals);
        return *record;
    }

    // A correction of the employee's bands; historyNumber names the record
    // of a showing that corrected before.
    TCorrectionResult correct(const QString &id, const TSlotTexts &bands, int historyNumber = 0, double wage = 1000)
    {
        return WriteCorrection(dm.get(), {id, bands, wage, historyNumber});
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
    // 26 May to 25 June: 23 day bands of 8 hours and a night of 7 with the
    // registered break of 60 minutes, 191 hours at 1,050.5 an hour. Only the
    // employee's rows change, and the history gains his record.
    void registrationStoredForTheEmployeeOnly()
    {
        Store s;
        const QString id = kEmployees[1];  // a key with a quote in it
        const QMap<QString, QString> before = s.files();
        const TSlotRecord r = s.registerSlots(id);
        QCOMPARE(r.counts.WorkDays(), 24);
        QCOMPARE(r.counts.daysOff, 5);
        QCOMPARE(r.counts.holidays, 2);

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
        const QStringList summary{id, "2024", "5", "26", "2024", "6", "25", "191.0", "24", "2", "5",
                                  "9", "0", "18", "0", "200645.5"};
        QCOMPARE(s.row(QStringLiteral("vuvadovudor20"), id), summary);
        QCOMPARE(s.history().size(), 3);
        QCOMPARE(s.history().last(), QStringList{"3"} + summary);

        // The other employees' rows, the earlier history and the other
        // tables are as they were.
        QMap<QString, QString> after = s.files();
        for (const QString &table : kSlotTables + QStringList{QStringLiteral("vuvadovudor20")}) {
            const QString file = table + QStringLiteral(".db");
            QStringList left = before[file].split(QLatin1Char('\n'));
            QStringList right = after[file].split(QLatin1Char('\n'));
            QCOMPARE(right.size(), left.size());
            for (int i = 0; i < left.size(); ++i)
                if (!left[i].startsWith(QStringLiteral("text:") + id + QLatin1Char('|')))
                    QCOMPARE(right[i], left[i]);
            after.remove(file);
        }
        const QString historyFile = QStringLiteral("vuvadovudor20b.db");
        QVERIFY(after.take(historyFile).startsWith(before[historyFile] + QLatin1Char('\n')));
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QCOMPARE(it.value(), before[it.key()]);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());
    }

    // A real SQLite failure in any of the seven writes leaves every file with
    // the employee's previous schedule, summary and history, and nothing of
    // the failed registration reaches them with a later commit.
    void failedRegistrationLeavesThePreviousSchedule_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("when");
        for (const QString &t : kSlotTables)
            QTest::newRow(qPrintable(t)) << t << "UPDATE";
        QTest::newRow("vuvadovudor20") << "vuvadovudor20" << "UPDATE";
        QTest::newRow("vuvadovudor20b") << "vuvadovudor20b" << "INSERT";
    }

    void failedRegistrationLeavesThePreviousSchedule()
    {
        QFETCH(QString, table);
        QFETCH(QString, when);
        Store s;
        const QString id = kEmployees[0];
        s.registerSlots(id);
        const QMap<QString, QString> previous = s.files();

        TSlotGrid other = monthEndGrid();
        for (TSlotRow &r : other)
            if (r.rest.isEmpty())
                r.text = QStringLiteral("10:00 - 15:00");
        s.refuse(table, qPrintable(when));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, s.registerSlots(id, other, {"10", "0", "15", "0", "30"}));
        QCOMPARE(s.files(), previous);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());

        s.allow(table);
        const QStringList summary = s.row(QStringLiteral("vuvadovudor20"), id);
        s.registerSlots(kEmployees[2]);
        QCOMPARE(s.row(QStringLiteral("kovsystemdb25"), id), QStringList({id, "9", "0", "18", "0", "60"}));
        QCOMPARE(s.row(QStringLiteral("kovsystemdb22"), id).value(2), kBand);
        QCOMPARE(s.row(QStringLiteral("vuvadovudor20"), id), summary);
        QCOMPARE(s.history().size(), 4);
        QCOMPARE(s.history().last().value(1), kEmployees[2]);
    }

    void missingRowRefusedWhole_data()
    {
        QTest::addColumn<QString>("table");
        for (const QString &t : kSlotTables + QStringList{QStringLiteral("vuvadovudor20")})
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

    // The break is the one the registration stores, whatever break the
    // bands were made with.
    void totalsTakeTheRegisteredBreak_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("total");
        QTest::newRow("no break") << "0" << "215.0" << "215000.0";
        QTest::newRow("45 minutes") << "45" << "197.0" << "197000.0";
        QTest::newRow("60 minutes") << "60" << "191.0" << "191000.0";
    }

    void totalsTakeTheRegisteredBreak()
    {
        QFETCH(QString, rest);
        QFETCH(QString, hours);
        QFETCH(QString, total);
        Store s;
        const QString id = kEmployees[0];
        THourTexts h = kHours;
        h.rest = rest;
        s.registerSlots(id, monthEndGrid(), h, 1000);
        const QStringList row = s.row(QStringLiteral("vuvadovudor20"), id);
        QCOMPARE(row.value(7), hours);
        QCOMPARE(row.value(15), total);
    }

    void registrationsNumberedConsecutively()
    {
        Store s;
        s.registerSlots(kEmployees[0]);
        s.registerSlots(kEmployees[2]);
        s.registerSlots(kEmployees[0]);
        QStringList numbers, ids;
        for (const QStringList &h : s.history()) {
            numbers << h.value(0);
            ids << h.value(1);
        }
        QCOMPARE(numbers, QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(ids.mid(2), QStringList({kEmployees[0], kEmployees[2], kEmployees[0]}));
    }

    // A correction keeps the stored period and main work time in both
    // records; the bands, the hours, their counts and the total change. A
    // second correction of the same showing sets its history record again.
    void correctionStoredWithItsTotals()
    {
        Store s;
        const QString id = kEmployees[2];
        const TSlotRecord r = s.registerSlots(id);
        TSlotTexts bands;
        std::copy(r.time.cbegin(), r.time.cend(), bands.begin());
        // 10 June back to a day band.
        bands[15] = kBand;
        TCorrectionResult out = s.correct(id, bands);
        QVERIFY(out.written);
        QCOMPARE(out.breakMinutes, 60.0);
        QCOMPARE(out.historyNumber, 4);
        QCOMPARE(out.rowB, QStringList({"2024", "5", "26", "2024", "6", "25", "9", "0", "18", "0"}));
        QCOMPARE(s.row(QStringLiteral("kovsystemdb22"), id).mid(1), QStringList(bands.cbegin(), bands.cend()));
        QStringList summary{id, "2024", "5", "26", "2024", "6", "25", "192.0", "24", "2", "5",
                            "9", "0", "18", "0", "192000.0"};
        QCOMPARE(s.row(QStringLiteral("vuvadovudor20"), id), summary);
        QCOMPARE(s.history().size(), 4);
        QCOMPARE(s.history().last(), QStringList{"4"} + summary);

        // 11 June a day off, in the same showing.
        bands[16] = QStringLiteral("休み");
        out = s.correct(id, bands, out.historyNumber);
        QVERIFY(out.written);
        QCOMPARE(out.historyNumber, 4);
        summary = QStringList{id, "2024", "5", "26", "2024", "6", "25", "184.0", "23", "2", "6",
                              "9", "0", "18", "0", "184000.0"};
        QCOMPARE(s.row(QStringLiteral("vuvadovudor20"), id), summary);
        QCOMPARE(s.history().size(), 4);
        QCOMPARE(s.history().last(), QStringList{"4"} + summary);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());
    }

    // Totals that cannot be computed refuse the registration or the
    // correction before anything is written.
    void refusedTotals_data()
    {
        QTest::addColumn<int>("slot");             // a slot given the text below, or -1
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summaryCell");  // replaces the work-day count of layout A
        QTest::addColumn<bool>("correction");
        QTest::newRow("an empty slot among filled ones") << 7 << QString() << QString() << false;
        QTest::newRow("a count that is no number") << -1 << QString() << QStringLiteral("x") << false;
        QTest::newRow("a slot that is no band, correction") << 30 << QStringLiteral("x") << QString() << true;
    }

    void refusedTotals()
    {
        QFETCH(int, slot);
        QFETCH(QString, text);
        QFETCH(QString, summaryCell);
        QFETCH(bool, correction);
        Store s;
        const QString id = kEmployees[0];
        const TSlotRecord r = s.registerSlots(id);
        const QMap<QString, QString> before = s.files();
        QStringList texts = TimeRow(id, r).mid(1);
        QStringList row = SummaryRowA(kPeriod, r.counts, kHours);
        if (slot >= 0)
            texts[slot] = text;
        if (!summaryCell.isNull())
            row[6] = summaryCell;
        if (correction) {
            TSlotTexts bands;
            std::copy(texts.cbegin(), texts.cend(), bands.begin());
            const TCorrectionResult out = s.correct(id, bands);
            QVERIFY(!out.written);
            QVERIFY(!out.problem.isEmpty());
        } else {
            QString problem;
            QVERIFY(!RegistrationTotals(texts, row, 60, 1000, &problem));
            QVERIFY(!problem.isEmpty());
        }
        QCOMPARE(s.files(), before);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());
    }

    void missingRowsRefuseTheCorrection_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("bands") << QStringLiteral("kovsystemdb22");
        QTest::newRow("summary") << QStringLiteral("vuvadovudor20");
        QTest::newRow("default hours") << QStringLiteral("kovsystemdb25");
    }

    void missingRowsRefuseTheCorrection()
    {
        QFETCH(QString, table);
        Store s;
        const QString id = kEmployees[0];
        const TSlotRecord r = s.registerSlots(id);
        s.dropRow(table, id);
        const QMap<QString, QString> before = s.files();
        TSlotTexts bands;
        std::copy(r.time.cbegin(), r.time.cend(), bands.begin());
        bands[1] = QStringLiteral("休み");
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, s.correct(id, bands));
        QCOMPARE(s.files(), before);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());
    }

    // A real SQLite failure in any write of a correction, its first in a
    // showing or a later one: the bands, the summary and the history stay
    // as they were, and nothing of it reaches them with a later commit.
    void failedCorrectionLeavesItsTotals_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("second");  // the showing's second correction
        QTest::newRow("bands") << "kovsystemdb22" << "UPDATE" << false;
        QTest::newRow("summary") << "vuvadovudor20" << "UPDATE" << false;
        QTest::newRow("history appended") << "vuvadovudor20b" << "INSERT" << false;
        QTest::newRow("history set again") << "vuvadovudor20b" << "UPDATE" << true;
    }

    void failedCorrectionLeavesItsTotals()
    {
        QFETCH(QString, table);
        QFETCH(QString, when);
        QFETCH(bool, second);
        Store s;
        const QString id = kEmployees[0];
        const TSlotRecord r = s.registerSlots(id);
        TSlotTexts bands;
        std::copy(r.time.cbegin(), r.time.cend(), bands.begin());
        int number = 0;
        if (second) {
            bands[1] = QStringLiteral("休み");
            number = s.correct(id, bands).historyNumber;
        }
        const QMap<QString, QString> before = s.files();
        bands[2] = QStringLiteral("公休日");
        s.refuse(table, qPrintable(when));
        QVERIFY_THROWS_EXCEPTION(db::EDatabaseError, s.correct(id, bands, number));
        QCOMPARE(s.files(), before);
        QVERIFY(!s.anythingPending());
        QVERIFY(!s.anyFiltered());

        s.allow(table);
        const QStringList stored = s.row(QStringLiteral("kovsystemdb22"), id);
        const QStringList summary = s.row(QStringLiteral("vuvadovudor20"), id);
        const QList<QStringList> history = s.history();
        s.registerSlots(kEmployees[2]);
        QCOMPARE(s.row(QStringLiteral("kovsystemdb22"), id), stored);
        QCOMPARE(s.row(QStringLiteral("vuvadovudor20"), id), summary);
        QCOMPARE(s.history().mid(0, history.size()), history);
        QCOMPARE(s.history().size(), history.size() + 1);
    }
};

TEST_MAIN(TestRegistrationStore)
#include "tst_registration_store.moc"
