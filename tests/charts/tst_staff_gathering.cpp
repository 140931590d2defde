// The table work of the chart views on fixture tables: the gathering of the
// employed staff into the working grids, the period-mismatch check, the
// schedule list's lines and the rows the staff counts read.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "TestMain.h"
#include "StaffFixture.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "charts/StaffGathering.h"
#include "platform/ui/StringGrid.h"

using namespace charts;
using SlotDays = QList<QList<QPair<int, int>>>;  // per employee: (slot, day)

// Each test gets its own temporary folder, a data module opened in it, and four string grids that
// `init` builds fresh and `cleanup` releases.
class TestStaffGathering : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    // Opened on the temporary folder in `init`. `cleanup` resets it before `tmp_`, so the folder
    // is still there while the module is destroyed.
    std::unique_ptr<TDataModule1> dm_;
    std::unique_ptr<ui::TStringGrid> graph_, day_, time_, week_;

    // Builds the employee table view from `dm_` again on each call, so it always reflects the
    // current module.
    core::TEmployeeTables tables() const { return core::TEmployeeTables::Of(*dm_); }
    // Employees are written together, as one commit, before the tables are read.
    QList<seed::Employee> staff_;
    // Only queues the employee; nothing reaches the tables until `seedStaff` runs.
    void add(const seed::Employee &e) { staff_ << e; }
    // Called by `gather` and also directly by tests that read the tables without gathering. The
    // queue is cleared afterwards, so a second `gather` writes nothing again.
    void seedStaff()
    {
        // An empty queue is skipped. `limitOf300` writes its workers directly, so both of its
        // `gather` calls find nothing queued here.
        if (!staff_.isEmpty())
            seed::Write(seed::TablesOf(*dm_), staff_);
        staff_.clear();
    }

    // A run as the time-band views make it: the graph row written for every
    // employed employee (g) and for every gathered one (n).
    struct Run {
        TGatherResult result;
        QStringList employed, gathered;
    };
    // `limit` 0 gathers everyone, as the second call in `limitOf300` shows. `weeks` adds the week
    // grid both to the grids that are sized and to the target for weekdays.
    Run gather(int limit = 0, bool weeks = false)
    {
        seedStaff();
        Run run;
        TGathering g;
        g.grids = {graph_.get(), day_.get(), time_.get()};
        if (weeks)
            g.grids << week_.get();
        g.days = day_.get();
        g.bands = time_.get();
        g.weeks = weeks ? week_.get() : nullptr;
        g.limit = limit;
        // Both callbacks capture `run` by reference. They are only called inside `GatherStaff`,
        // while `run` is still alive in this frame.
        g.employed = [&](const QString &id, const QString &name) { run.employed << id + QLatin1Char(' ') + name; };
        g.gathered = [&](int row, const TStaffMember &m) {
            // Minutes are not zero-padded, so a 9:00 to 18:00 shift reads "9:0-18:0".
            run.gathered << QStringLiteral("%1 %2 %3 %4 %5:%6-%7:%8")
                                .arg(row)
                                .arg(m.id, m.name, m.kind)
                                .arg(m.startHour)
                                .arg(m.startMinute)
                                .arg(m.endHour)
                                .arg(m.endMinute);
        };
        run.result = GatherStaff(tables(), g);
        // The lambda is invoked on the spot because `QVERIFY2` expands to a plain `return` on
        // failure, which would not compile in a function returning `Run`. It checks that the
        // gathering leaves no period table filtered.
        for (db::TTable *t : PeriodTables(tables()))
            [&] { QVERIFY2(!t->Filtered(), qPrintable(t->TableName())); }();
        return run;
    }

private slots:
    void init()
    {
        tmp_ = std::make_unique<QTemporaryDir>();
        dm_ = std::make_unique<TDataModule1>();
        dm_->OpenNewFolder(tmp_->path());
        // Left over from an earlier run: the gathering sizes and empties them.
        graph_ = std::make_unique<ui::TStringGrid>(nullptr, QStringLiteral("StringGridGraph"), 29, 300);
        day_ = std::make_unique<ui::TStringGrid>(nullptr, QStringLiteral("StringGridDay"), 32, 5);
        time_ = std::make_unique<ui::TStringGrid>(nullptr, QStringLiteral("StringGridTime"), 32, 5);
        week_ = std::make_unique<ui::TStringGrid>(nullptr, QStringLiteral("StringGridWeek"), 32, 5);
        for (ui::TStringGrid *g : {graph_.get(), day_.get(), time_.get(), week_.get()})
            g->SetCell(3, 2, QStringLiteral("old"));
    }
    void cleanup()
    {
        // Grids go first, then the queue, then the module, and the temporary folder last.
        graph_.reset();
        day_.reset();
        time_.reset();
        week_.reset();
        staff_.clear();
        dm_.reset();
        tmp_.reset();
    }

    // The only employee has status 退社済, so nothing is counted. Each grid is reduced to one blank
    // row and there is nothing to compare.
    void noEmployedStaff()
    {
        seed::Employee left = fixture::Worker();
        left.id = QStringLiteral("A000001");
        left.status = QStringLiteral("退社済");
        add(left);
        const Run run = gather(300);
        QCOMPARE(run.result.employed, 0);
        QCOMPARE(run.result.gathered, 0);
        QVERIFY(run.employed.isEmpty());
        for (ui::TStringGrid *g : {graph_.get(), day_.get(), time_.get()}) {
            QCOMPARE(g->RowCount(), 1);
            QCOMPARE(g->Row(0).join(QString()), QString());
        }
        QVERIFY(PeriodMismatches(*day_).isEmpty());
    }

    // The employees are queued as KA000001 first and A000001 second, yet the gathered rows come
    // out in ID order. The retired A000002 is neither employed nor gathered.
    void gathersInIdOrderWithSlots()
    {
        seed::Employee b = fixture::Worker();
        b.id = QStringLiteral("KA000001");
        b.surname = QStringLiteral("佐藤");
        b.given = QStringLiteral("花子");
        b.With(field::Kind, QStringLiteral("パート"));
        // A shift from 22 to 6 is reported exactly as stored, with no adjustment for crossing
        // midnight.
        seed::Put(b.summary, field::MainStartHour, 22);
        seed::Put(b.summary, field::MainEndHour, 6);
        // Bands are set for slots 1 and 2 only; slot 3 then shows the fixture's default band.
        b.bands = fixture::SlotBands({{1, QStringLiteral("休み")}, {2, QStringLiteral("公休日")}});
        add(b);
        seed::Employee a = fixture::Worker();
        a.id = QStringLiteral("A000001");
        // The period 21 December to 20 January fills 31 day columns: 21 to 31 December in columns
        // 1 to 11, then 1 to 20 January in columns 12 to 31.
        fixture::SetPeriod(a, QDate(2024, 12, 21), QDate(2025, 1, 20));
        add(a);
        seed::Employee left = fixture::Worker();
        left.id = QStringLiteral("A000002");
        left.status = QStringLiteral("退社済");
        add(left);

        // The week grid is included here, so weekdays are written for the first period.
        const Run run = gather(0, true);
        QCOMPARE(run.result.employed, 2);
        QCOMPARE(run.employed, QStringList({"A000001 山田太郎", "KA000001 佐藤花子"}));
        QCOMPARE(run.gathered, QStringList({"0 A000001 山田太郎 正社員 9:0-18:0", "1 KA000001 佐藤花子 パート 22:0-6:0"}));
        // The period of the first gathered employee.
        QCOMPARE(run.result.period.startYear, 2024);
        QCOMPARE(run.result.period.startMonth, 12);
        QCOMPARE(run.result.period.endYear, 2025);
        QCOMPARE(run.result.period.endMonth, 1);

        // There is one row per gathered employee. `Cells` takes the column first, so `Cells(31,
        // 0)` is the last day of row 0. Slots 11 to 31 differ, and one ID per slot gives 21
        // entries.
        QCOMPARE(day_->RowCount(), 2);
        QCOMPARE(day_->Row(0).mid(0, 3), QStringList({"A000001", "21", "22"}));
        QCOMPARE(day_->Cells(31, 0), QStringLiteral("20"));
        QCOMPARE(time_->Row(1).mid(0, 4), QStringList({"KA000001", "休み", "公休日", "09:00 - 18:00"}));
        QCOMPARE(week_->Cells(1, 0), QStringLiteral("土"));  // 21 December 2024
        QCOMPARE(graph_->Row(0).join(QString()), QString());  // written by the views' own steps
        // Days 21 to 30 agree; from slot 11 on (31 December, 1 May) they differ.
        QCOMPARE(PeriodMismatches(*day_), QStringList(21, QStringLiteral("KA000001")));
    }

    // Each row holds, per employee, the (slot, day) pairs that depart from the fixture's days. Per
    // the expected lists, each differing slot yields the ID of the first row that differs there.
    // For example, slot 5 differs in both A000002 and A000003 but lists only A000002.
    void mismatchLists_data()
    {
        QTest::addColumn<SlotDays>("changes");
        QTest::addColumn<QStringList>("ids");
        using Days = QList<QPair<int, int>>;
        // A single employee has nothing to compare against, so no slot is reported.
        QTest::newRow("one employee") << QList<Days>{{}} << QStringList();
        QTest::newRow("equal periods") << QList<Days>{{}, {}, {}} << QStringList();
        QTest::newRow("second differs in slots 3 and 30")
            << QList<Days>{{}, {{3, 1}, {30, 1}}} << QStringList({"A000002", "A000002"});
        QTest::newRow("second in 5, third in 5 and 6")
            << QList<Days>{{}, {{5, 1}}, {{5, 1}, {6, 1}}} << QStringList({"A000002", "A000003"});
    }
    void mismatchLists()
    {
        QFETCH(SlotDays, changes);
        QFETCH(QStringList, ids);
        for (int i = 0; i < changes.size(); ++i) {
            seed::Employee s = fixture::Worker();
            // Employee `i` gets a six-digit zero-padded ID, so `i = 1` gives A000002.
            s.id = QStringLiteral("A%1").arg(i + 1, 6, 10, QLatin1Char('0'));
            s.days = fixture::SlotDays(changes[i]);
            add(s);
        }
        // The default call gathers without a limit and without the week grid.
        gather();
        QCOMPARE(PeriodMismatches(*day_), ids);
    }

    // A000002 has lost its summary row. It is counted as employed, so the grids get three rows,
    // but it is not gathered, and the third day row stays blank.
    void employeeWithoutSummary()
    {
        seed::Employee s = fixture::Worker();
        s.id = QStringLiteral("A000001");
        add(s);
        s.id = QStringLiteral("A000002");
        // `s` is reused across all three employees, so `lost` must be cleared again before
        // A000003.
        s.lost = {seed::Row::Summary};
        add(s);
        s.id = QStringLiteral("A000003");
        s.lost.clear();
        // Only the start hour changes, giving "10:0-18:0" against the default end.
        seed::Put(s.summary, field::MainStartHour, 10);
        add(s);
        const Run run = gather();
        // Seen as employed, but not gathered: the next one takes his row.
        QCOMPARE(run.employed.size(), 3);
        QCOMPARE(run.gathered, QStringList({"0 A000001 山田太郎 正社員 9:0-18:0", "1 A000003 山田太郎 正社員 10:0-18:0"}));
        QCOMPARE(day_->RowCount(), 3);
        QCOMPARE(day_->Cells(0, 1), QStringLiteral("A000003"));
        QCOMPARE(day_->Row(2).join(QString()), QString());
        // The empty row differs in every slot and has no ID.
        QCOMPARE(PeriodMismatches(*day_), QStringList(31, QString()));
    }

    // Unlike a missing summary, missing slot rows still get the employee gathered. Only the grid
    // fed by the missing row stays blank for that employee: the day row for A000002 and the time
    // row for A000003.
    void missingSlotRowsAndZeroSummary()
    {
        seed::Employee s = fixture::Worker();
        s.id = QStringLiteral("A000001");
        add(s);
        s.id = QStringLiteral("A000002");
        s.lost = {seed::Row::Days};
        add(s);
        s.id = QStringLiteral("A000003");
        s.lost = {seed::Row::Bands};
        add(s);
        s.id = QStringLiteral("A000004");
        s.lost.clear();
        // An unscheduled employee is reported as 0:0-0:0, with 99 in every day cell and "-" in
        // every band cell.
        fixture::Unschedule(s);
        add(s);
        const Run run = gather();
        QCOMPARE(run.result.gathered, 4);
        QCOMPARE(run.gathered[3], QStringLiteral("3 A000004 山田太郎 正社員 0:0-0:0"));
        QCOMPARE(day_->Row(1).join(QString()), QString());
        QCOMPARE(time_->Cells(0, 1), QStringLiteral("A000002"));
        QCOMPARE(time_->Row(2).join(QString()), QString());
        QCOMPARE(day_->Cells(0, 2), QStringLiteral("A000003"));
        QCOMPARE(day_->Row(3), QStringList({"A000004"}) + QStringList(31, QStringLiteral("99")));
        QCOMPARE(time_->Row(3), QStringList({"A000004"}) + QStringList(31, QStringLiteral("-")));
        // The blank day row (row 1) and the unscheduled row (row 3) both differ in all 31 slots.
        // Since the first differing row is listed per slot, every entry is the empty ID.
        const QStringList ids = PeriodMismatches(*day_);
        QCOMPARE(ids.size(), 31);
        QCOMPARE(ids.first(), QString());  // the empty row comes before the unscheduled one
    }

    // With a limit of 300, gathering continues through the 301st employee, sets `overLimit` and
    // then stops. `employed` still counts all 305.
    void limitOf300_data()
    {
        QTest::addColumn<int>("employed");
        QTest::addColumn<bool>("over");
        QTest::addColumn<int>("gathered");
        QTest::newRow("300") << 300 << false << 300;
        QTest::newRow("301") << 301 << true << 301;
        QTest::newRow("305 stops at the 301st") << 305 << true << 301;
    }
    void limitOf300()
    {
        QFETCH(int, employed);
        QFETCH(bool, over);
        QFETCH(int, gathered);
        // The workers are written straight to the tables, bypassing the `add` queue.
        seed::Write(seed::TablesOf(*dm_), fixture::Workers(employed));
        const Run run = gather(300);
        QCOMPARE(run.result.overLimit, over);
        QCOMPARE(run.result.gathered, gathered);
        QCOMPARE(run.result.employed, employed);
        // Period mismatches are only checked when the run stayed within the limit.
        if (!over)
            QVERIFY(PeriodMismatches(*day_).isEmpty());
        // The text view has no limit.
        QCOMPARE(gather(0).result.gathered, employed);
    }

    // A000002 (retired) and A000004 (no summary) produce no lines. Each of the other three gives a
    // header, a slot line and a third line, for nine lines in all.
    void scheduleList()
    {
        seed::Employee a = fixture::Worker();
        a.id = QStringLiteral("A000001");
        fixture::SetPeriod(a, QDate(2025, 4, 1), QDate(2025, 4, 30));
        a.bands = fixture::SlotBands({{2, QStringLiteral("休み")}, {3, QStringLiteral("公休日")}});
        add(a);
        // This is a copy of `a`, with the same period and bands, so the status alone keeps it out
        // of the list.
        seed::Employee left = a;
        left.id = QStringLiteral("A000002");
        left.status = QStringLiteral("退社済");
        add(left);
        seed::Employee never = fixture::Worker();
        never.id = QStringLiteral("A000003");
        never.status = QString();  // anything but 退社済 is listed
        never.surname = QStringLiteral("鈴木");
        never.given = QStringLiteral("一郎");
        // With no schedule, the period prints as 0年0月0日 and the slot line is a lone full-width
        // space.
        fixture::Unschedule(never);
        add(never);
        seed::Employee noSummary = a;
        noSummary.id = QStringLiteral("A000004");
        noSummary.lost = {seed::Row::Summary};
        add(noSummary);
        seed::Employee spare = fixture::Worker();
        spare.id = QStringLiteral("A000005");
        // The period 29 April to 1 May uses three slots; the fixture's later slots are left out of
        // the line.
        fixture::SetPeriod(spare, QDate(2025, 4, 29), QDate(2025, 5, 1));
        spare.bands = fixture::SlotBands({{1, QStringLiteral("09:00 - 18:00")}});
        // A "-" at week index 2 prints as "[-]" for 30 April. The empty entry at index 3 drops the
        // bracket for 1 May entirely.
        spare.weeks = {{field::Week(2), QStringLiteral("-")}, {field::Week(3), QString()}};
        add(spare);

        seedStaff();
        const QStringList lines = ScheduleListLines(tables());
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[0], QStringLiteral("A000001　【 山田 太郎 】．．．[ 勤務期間 ] 2025年4月1日 ～ 2025年4月30日"));
        // Each slot prints as "■n [weekday] ＜band＞" followed by a full-width space. 1 April 2025
        // is a Tuesday.
        QVERIFY2(lines[1].startsWith(QStringLiteral("　■1 [火] ＜09:00 - 18:00＞　■2 [水] ＜休み＞　■3 [木] ＜公休日＞　■4 [金] ")),
                 qPrintable(lines[1]));
        QVERIFY(lines[1].endsWith(QStringLiteral("■30 [水] ＜09:00 - 18:00＞　")));
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[3], QStringLiteral("A000003　【 鈴木 一郎 】．．．[ 勤務期間 ] 0年0月0日 ～ 0年0月0日"));
        QCOMPARE(lines[4], QStringLiteral("　"));
        QCOMPARE(lines[6].left(8), QStringLiteral("A000005　"));
        // Spare slots leave no trace; a weekday "-" shows, an empty one not.
        QCOMPARE(lines[7], QStringLiteral("　■29 [火] ＜09:00 - 18:00＞　■30 [-] ＜09:00 - 18:00＞　■1＜09:00 - 18:00＞　"));
        // Building the list must also leave the period tables unfiltered.
        for (db::TTable *t : PeriodTables(tables()))
            QVERIFY(!t->Filtered());
    }

    // Records with year 0 or 9999 and day 99 get an empty age.
    void countRows()
    {
        const QList<TStaffRecord> staff{
            {"正社員", "営業", "男♂", 1980, 7, 1},
            {"パート", "総務", "女♀", 0, 99, 99},      // no birth year
            {"パート", "総務", "×", 2000, 1, 1},
            {"管理職", "営業", "男♂", 9999, 99, 99},   // no birth year, last in order
        };
        // Ages are taken at 15 June 2024. A 1 July 1980 birthday has not yet come, so the age is
        // 43. For 1 January 2000 the age is 24.
        const TCountRows ages = AgeRows(staff, QDate(2024, 6, 15));
        QCOMPARE(ages.grid, QList<QStringList>({{"男♂", "43"}, {"×", "24"}, {"男♂", ""}, {"", ""}}));
        // Only the two records with an age enter the counted rows.
        QCOMPARE(ages.rows.size(), 2);
        const TStaffCount c = CountStaff(AgeGroups(), ages.rows);
        QCOMPARE(c.male[3], 1.0);  // 40代
        // Only the male aged 43 lands in a group, index 3. The 24-year-old marked × adds nothing
        // to the totals.
        QCOMPARE(c.Totals(), QList<double>({0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(CategoryRows(staff, &TStaffRecord::kind).grid[1], QStringList({"パート", "女♀"}));
        QCOMPARE(CategoryRows(staff, &TStaffRecord::section).rows[2].category, QStringLiteral("総務"));

        // Of the two employees written, only A000002 is employed.
        seed::Employee s = fixture::Worker();
        s.id = QStringLiteral("A000002");
        s.With(field::Sex, QStringLiteral("女♀"));
        s.With(field::BirthYear, 1990);
        add(s);
        s.id = QStringLiteral("A000001");
        s.status = QStringLiteral("退社済");
        add(s);
        seedStaff();
        // A filter is set on the other employee's ID beforehand. `EmployedStaff` still returns the
        // employed A000002 and leaves the table unfiltered.
        dm_->kovsystemdb01->SetFilter(QStringLiteral("管理ID"), QStringLiteral("A000001"));
        const QList<TStaffRecord> read = EmployedStaff(dm_->kovsystemdb01);
        QCOMPARE(read.size(), 1);
        QCOMPARE(read[0].sex, QStringLiteral("女♀"));
        QCOMPARE(read[0].birthYear, 1990);
        QVERIFY(!dm_->kovsystemdb01->Filtered());
    }
};

TEST_MAIN(TestStaffGathering)
#include "tst_staff_gathering.moc"
