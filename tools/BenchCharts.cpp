/*
 * Times the chart and list commands on a generated folder against plain SQLite reading the same
 * rows. BenchGather closes the data module's tables, builds BenchSize().office employees with a
 * month of schedule rows in a temporary folder, then times each main-menu command through
 * commandMs and the matching raw queries through plainMs. line() prints each pair as a "bench
 * <name>:" line, the form the bench's line check counts. A wrong line or row count is reported
 * through BenchFailure and ends BenchGather early.
 */
#include "BenchCharts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include <sqlite3.h>

#include <cstdio>

#include "BenchFirstUse.h"
#include "BenchRun.h"
#include "charts/StaffGathering.h"
#include "charts/UnitGraph2.h"
#include "charts/UnitGraph3.h"
#include "charts/UnitGraph4.h"
#include "charts/UnitTTSet.h"
#include "charts/UnitScheView.h"
#include "charts/UnitTerm.h"
#include "charts/UnitTermDay.h"
#include "master/UnitSetDay.h"
#include "platform/ui/Panel.h"
#include "core/MainState.h"
#include "core/Tables.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"

namespace {

void buildStaff(TDataModule1 &dm, const QString &dir)
{
    // The data module is pointed at the empty temporary folder, so every row below goes into new
    // files.
    dm.OpenNewFolder(dir);
    for (int i = 1; i <= BenchSize().office; ++i) {
        // The ID is zero-padded to six digits: employee 1 gets "A000001" and employee 123 gets
        // "A000123".
        const QString id = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
        db::TTable *m = dm.kovsystemdb01;
        m->Append();
        // Every text field is filled first, so no column stays empty; the named fields below then
        // overwrite theirs.
        for (int f = 0; f < m->FieldCount(); ++f)
            if (m->Fields(f).DataType() == db::FieldType::Text)
                m->Fields(f).SetAsString(QStringLiteral("Nothing"));
        m->FieldByName(field::ManageId).SetAsString(id);
        // Surnames repeat every 100 employees, so many employees share each surname.
        m->FieldByName(field::Surname).SetAsString(QStringLiteral("姓%1").arg(i % 100));
        m->FieldByName(field::GivenName).SetAsString(QStringLiteral("名%1").arg(i));
        m->FieldByName(field::Status).SetAsString(QStringLiteral("就業中"));
        m->FieldByName(field::Kind).SetAsString(QStringLiteral("正社員"));
        m->Post();
        // Each employee gets his schedule row set, which the loops below then fill.
        dm.AppendScheduleRowSet(id);
    }
    // Every employee scheduled over a full month, with a main band.
    db::TTable *s = dm.vuvadovudor20;
    for (s->First(); !s->Eof(); s->Next()) {
        s->Edit();
        s->FieldByName(field::StartYear).SetAsInteger(2026);
        s->FieldByName(field::StartMonth).SetAsInteger(5);
        s->FieldByName(field::EndYear).SetAsInteger(2026);
        s->FieldByName(field::EndMonth).SetAsInteger(5);
        s->FieldByName(field::MainStartHour).SetAsInteger(9);
        s->FieldByName(field::MainStartMinute).SetAsInteger(30);
        s->FieldByName(field::MainEndHour).SetAsInteger(18);
        s->Post();
    }
    // Table 21 gets the day numbers 1 to 31 in fields 1 to 31, and table 22 gets the same band
    // text for each day.
    for (db::TTable *t : {dm.kovsystemdb21, dm.kovsystemdb22}) {
        for (t->First(); !t->Eof(); t->Next()) {
            t->Edit();
            for (int n = 1; n <= 31; ++n) {
                if (t == dm.kovsystemdb21)
                    t->Fields(n).SetAsInteger(n);
                else
                    t->Fields(n).SetAsString(QStringLiteral("09:00 - 18:00"));
            }
            t->Post();
        }
    }
    QList<db::TTable *> all{dm.kovsystemdb01};
    all << dm.ScheduleRowSetTables();
    // The master and all schedule tables are committed in one step.
    dm.Database1->CommitTogether(all);
}

// Runs a main-menu command as the user does, its window hidden before each
// run (outside the timing); the median in milliseconds. What a leaving leaves
// for the event loop runs before the next run, as it runs before the user's
// next command.
double commandMs(const QString &item, ui::TForm *window)
{
    QAction *command = MainState->Item(item);
    std::vector<double> times;
    for (int i = 0; i < BenchSize().runs; ++i) {
        // Hiding and handing queued events to the loop happen before the timer starts, so they are
        // not counted.
        window->Hide();
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        command->trigger();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // The middle of the sorted times. For five runs this is index 2; for an even count it is the
    // upper of the two middle values.
    return times[times.size() / 2];
}

// Plain SQLite reading every column of the rows a command reads: the
// employed staff (or everyone) and their rows in the schedule tables.
double plainMs(const ChartsMedianMs &medianMs, const QString &dir, const QStringList &tables, int expectedRows)
{
    QList<sqlite3 *> handles;
    for (const QString &table : tables) {
        sqlite3 *h = nullptr;
        // Each table is read from its own "<table>.db" file in the folder, opened read-only.
        sqlite3_open_v2(QDir(dir).filePath(table + QStringLiteral(".db")).toUtf8().constData(), &h,
                        SQLITE_OPEN_READONLY, nullptr);
        handles << h;
    }
    int rows = 0;
    const double ms = medianMs([&] {
        // The count is reset on every call from medianMs, so the check after the loop sees the
        // rows of one pass only.
        rows = 0;
        volatile size_t sink = 0;
        for (int t = 0; t < tables.size(); ++t) {
            // The first handle is always queried with the employed-staff filter on kovsystemdb01,
            // so the table list must start with the master.
            const QByteArray sql = (t == 0 ? QStringLiteral("SELECT * FROM kovsystemdb01 WHERE \"就業状態\" = '就業中' "
                                                            "ORDER BY \"管理ID\"")
                                           : QStringLiteral("SELECT * FROM %1 ORDER BY \"管理ID\"").arg(tables[t]))
                                       .toUtf8();
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(handles[t], sql.constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                ++rows;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const unsigned char *txt = sqlite3_column_text(st, c);
                    // Touching the first byte of each column forces SQLite to produce the text,
                    // and the volatile sink keeps that read from being optimised away.
                    sink = sink + (txt ? txt[0] : 0);
                }
            }
            sqlite3_finalize(st);
        }
    });
    for (sqlite3 *h : handles)
        sqlite3_close(h);
    // A row count other than expected gives -1, which line() reports as a failure instead of
    // printing a ratio.
    return rows == expectedRows ? ms : -1;
}

void line(const char *name, double ours, double plain)
{
    // A plain time of -1 (or zero) would make the ratio meaningless, so no bench line is printed.
    if (plain <= 0) {
        BenchFailure("plain SQLite did not read the rows of %s", name);
        return;
    }
    std::printf("bench %s: %.2f ms median (%d employees), plain SQLite %.2f ms, ratio %.2f\n", name, ours,
                BenchSize().office, plain, ours / plain);
    // Flushed at once, so each line is out before a later step can fail or stop the run.
    std::fflush(stdout);
}

}  // namespace

void BenchGather(const ChartsMedianMs &medianMs)
{
    QTemporaryDir tmp;
    TDataModule1 *dm = DataModule1;
    const QString oldDir = dm->Database1->Directory();
    // The tables on the program's current folder are closed before the data module opens the
    // temporary folder.
    for (db::TTable *t : dm->OpenOrder())
        t->Close();
    buildStaff(*dm, tmp.path());
    // Background reading is finished before any timing, so it does not run into the measured
    // commands.
    FinishBackgroundReading(*dm);
    const QStringList timeBandTables{QStringLiteral("kovsystemdb01"), QStringLiteral("vuvadovudor20"),
                                     QStringLiteral("kovsystemdb21"), QStringLiteral("kovsystemdb22")};
    const QStringList periodTables = timeBandTables + QStringList{QStringLiteral("kovsystemdb24")};

    // The time-band text view: gathering, text, the view shown.
    const int employees = BenchSize().office;
    const double gather = commandMs(QStringLiteral("Ngraph2"), FormTerm);
    const int lines = FormTerm->Lines().size();
    // The gathering must give one line per employee plus 14 others, and no period mismatches;
    // otherwise no time is printed.
    if (lines != employees + 14 || !charts::PeriodMismatches(*FormData->StringGridDay).isEmpty()) {
        FormTerm->Hide();
        BenchFailure("the gathering made %d lines", lines);
        return;
    }
    // The plain read expects the employed master rows plus one row per employee in each of the
    // three schedule tables: for 100 employees, 400 rows.
    line("gather", gather, plainMs(medianMs, tmp.path(), timeBandTables, 4 * employees));

    // A day picked in the text view's picker: the redraw from the grids the
    // gathering left, no table read. The view stays as its gathering showed
    // it: leaving it gives its grids back.
    std::vector<double> dayTimes;
    for (int day = 1; day <= BenchSize().runs; ++day) {
        // The day picker's view is shown and told it covers one month before each click; the day
        // clicked runs from 1 to the run count.
        FormTTSet->SameMonth = 1;
        FormTTSet->Show();
        QElapsedTimer t;
        t.start();
        FormTTSet->CheckBox(day)->click();
        dayTimes.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(dayTimes.begin(), dayTimes.end());
    const int dayLines = FormTerm->Lines().size();
    FormTerm->Hide();
    // A redraw must keep the gathering's line count, or its time means nothing.
    if (dayLines != employees + 14) {
        BenchFailure("the day redraw made %d lines", dayLines);
        return;
    }
    // The day text is compared with a fixed goal of 100 ms, not with plain SQLite, because the
    // redraw reads no table.
    std::printf("bench day text: %.2f ms median (%d employees), goal 100.00 ms, ratio %.2f\n",
                dayTimes[dayTimes.size() / 2], employees, dayTimes[dayTimes.size() / 2] / 100.0);

    // The three staff counts read the employed staff of the master alone.
    const double plainMaster = plainMs(medianMs, tmp.path(), {QStringLiteral("kovsystemdb01")}, employees);
    line("staff by type", commandMs(QStringLiteral("Nkind"), FormGraph2), plainMaster);
    line("staff by age", commandMs(QStringLiteral("Nage"), FormGraph3), plainMaster);
    line("staff by department", commandMs(QStringLiteral("Nsection"), FormGraph4), plainMaster);
    // The three chart windows are hidden only after all three timings, since commandMs hides only
    // the window it is given.
    for (ui::TForm *w : std::initializer_list<ui::TForm *>{FormGraph2, FormGraph3, FormGraph4})
        w->Hide();

    // The schedule list of everyone, and the work-period view.
    const double list = commandMs(QStringLiteral("NscheList"), FormScheView);
    const int listLines = FormScheView->RichEdit1->blockCount();
    FormScheView->Hide();
    // The set-day panels are set to days 1 to 31, so the work-period view covers the whole month.
    FormSetDay->PanelSday->SetCaption(QStringLiteral("1"));
    FormSetDay->PanelEday->SetCaption(QStringLiteral("31"));
    const double period = commandMs(QStringLiteral("NscheGraph"), FormTermDay);
    const int periodLines = FormTermDay->Lines().size();
    FormTermDay->Hide();
    // The list needs at least three lines per employee; the work-period view needs exactly one per
    // employee plus 15.
    if (listLines < 3 * employees || periodLines != employees + 15) {
        BenchFailure("the list made %d lines, the work-period view %d", listLines, periodLines);
        return;
    }
    // With kovsystemdb24 added, five rows per employee are expected in total: 500 for 100
    // employees. Both views are compared with this one read.
    const double plainPeriod = plainMs(medianMs, tmp.path(), periodTables, 5 * employees);
    line("schedule list", list, plainPeriod);
    line("work period", period, plainPeriod);

    for (db::TTable *t : dm->OpenOrder())
        t->Close();
    // The temporary folder is removed when tmp goes out of scope, so the data module is set back
    // to the folder it had before.
    dm->Database1->SetDirectory(oldDir);
}
