/*
 * Times the schedule finish step through the application's own forms, then times plain SQLite
 * doing the same writes, and prints both medians with their ratio. BenchSchedule opens the
 * creation form, then runs PrepareEntryForm and FinishAndRelease in order on each timed run,
 * because the finish step needs a prepared, visible entry form. FinishAndRelease times only the
 * finish click, and then runs the release handler itself. plainSchedule opens the seven table
 * files on one connection and writes a different employee's rows on each run.
 */
#include "BenchSchedule.h"
#include "BenchRun.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

#include "core/MainState.h"
#include "platform/ui/Calendar.h"
#include "core/Tables.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SelectCombo.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitTarget.h"

namespace {

// Plain SQLite: the employee's five slot rows, the summary row and a history
// row numbered from the history's count, in one transaction over the
// attached files.
void plainSchedule(const QString &dir, const QString &id, int run)
{
    // The first file is opened as main and the other six are attached under their own names, so
    // later SQL names them as name.name, and the first table as main.kovsystemdb21.
    const QStringList files{QStringLiteral("kovsystemdb21"), QStringLiteral("kovsystemdb22"),
                            QStringLiteral("kovsystemdb23"), QStringLiteral("kovsystemdb24"),
                            QStringLiteral("kovsystemdb25"), QStringLiteral("vuvadovudor20"),
                            QStringLiteral("vuvadovudor20b")};
    sqlite3 *h = nullptr;
    sqlite3_open(QDir(dir).filePath(files[0] + QStringLiteral(".db")).toUtf8().constData(), &h);
    for (int i = 1; i < files.size(); ++i) {
        const QByteArray sql = QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                   .arg(QDir(dir).filePath(files[i] + QStringLiteral(".db")), files[i])
                                   .toUtf8();
        sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
    }
    const QByteArray idUtf8 = id.toUtf8();
    // Prepares, binds, steps once and finalizes. It returns the first column as an int only when
    // the statement has result columns, so only the count query gives a value and each UPDATE
    // gives 0.
    auto exec = [&](const QString &sql, const std::function<void(sqlite3_stmt *)> &bind) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr);
        bind(st);
        sqlite3_step(st);
        const int n = sqlite3_column_count(st) ? sqlite3_column_int(st, 0) : 0;
        sqlite3_finalize(st);
        return n;
    };
    // Parameter 1 stays free for the ID, so slot n binds to ?(n+1): slot 1 is ?2 and slot 31 is
    // ?32, joined with commas into one SET list.
    auto slotSets = [](QString (*name)(int)) {
        QStringList sets;
        for (int n = 1; n <= 31; ++n)
            sets << QStringLiteral("\"%1\" = ?%2").arg(name(n)).arg(n + 1);
        return sets.join(QLatin1Char(','));
    };
    // Every write from here to COMMIT is one transaction, matching the one unit that the finish
    // step writes.
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    const QByteArray band = QStringLiteral("09:00 - 18:00").toUtf8();
    const QByteArray rest = QStringLiteral("休み").toUtf8();
    exec(QStringLiteral("UPDATE main.kovsystemdb21 SET %1 WHERE \"管理ID\" = ?1").arg(slotSets(field::Day)),
         [&](sqlite3_stmt *st) {
             sqlite3_bind_text(st, 1, idUtf8.constData(), -1, SQLITE_STATIC);
             // The day value stays within 1 to 31 and shifts with the run. For run 1, slot 30
             // gives (30+1)%31+1 = 1 and slot 1 gives 3.
             for (int n = 1; n <= 31; ++n)
                 sqlite3_bind_int(st, n + 1, (n + run) % 31 + 1);
         });
    const std::pair<QString, QString (*)(int)> texts[] = {{QStringLiteral("kovsystemdb22"), field::Time},
                                                          {QStringLiteral("kovsystemdb23"), field::Rest},
                                                          {QStringLiteral("kovsystemdb24"), field::Week}};
    for (const auto &[table, name] : texts)
        exec(QStringLiteral("UPDATE %1.%1 SET %2 WHERE \"管理ID\" = ?1").arg(table, slotSets(name)), [&](sqlite3_stmt *st) {
            sqlite3_bind_text(st, 1, idUtf8.constData(), -1, SQLITE_STATIC);
            for (int n = 1; n <= 31; ++n) {
                // Slots whose number has the same remainder mod 7 as the run get the rest text;
                // for run 3 that is slots 3, 10, 17, 24 and 31. Every other slot gets the band.
                const QByteArray &v = n % 7 == run % 7 ? rest : band;
                sqlite3_bind_text(st, n + 1, v.constData(), -1, SQLITE_STATIC);
            }
        });
    exec(QStringLiteral("UPDATE kovsystemdb25.kovsystemdb25 SET \"主開始時\" = 9, \"主開始分\" = 0, \"主終了時\" = 18, "
                        "\"主終了分\" = 0, \"休憩時間\" = ?2 WHERE \"管理ID\" = ?1"),
         [&](sqlite3_stmt *st) {
             sqlite3_bind_text(st, 1, idUtf8.constData(), -1, SQLITE_STATIC);
             // The break minutes run through 0 to 89 as the run grows, so each run writes a new
             // value.
             sqlite3_bind_int(st, 2, run % 90);
         });
    const QString summary = QStringLiteral(
        "\"開始年\" = 2024, \"開始月\" = 5, \"開始日\" = 26, \"終了年\" = 2024, \"終了月\" = 6, \"終了日\" = 25, "
        "\"実労時間\" = ?2, \"勤務日数\" = 26, \"公休日数\" = 0, \"私的休数\" = 5, \"主開始時\" = 9, \"主開始分\" = 0, "
        "\"主終了時\" = 18, \"主終了分\" = 0, \"時間給計\" = ?3");
    exec(QStringLiteral("UPDATE vuvadovudor20.vuvadovudor20 SET %1 WHERE \"管理ID\" = ?1").arg(summary),
         [&](sqlite3_stmt *st) {
             sqlite3_bind_text(st, 1, idUtf8.constData(), -1, SQLITE_STATIC);
             sqlite3_bind_double(st, 2, 208.0 + run);
             sqlite3_bind_double(st, 3, 208000.0 + run);
         });
    // The history count is read inside the transaction, so the new row takes the number count+1.
    const int count = exec(QStringLiteral("SELECT count(*) FROM vuvadovudor20b.vuvadovudor20b"), [](sqlite3_stmt *) {});
    // The positional VALUES list must follow the history table's column order.
    exec(QStringLiteral("INSERT INTO vuvadovudor20b.vuvadovudor20b VALUES (?1, ?2, 2024, 5, 26, 2024, 6, 25, ?3, 26, "
                        "0, 5, 9, 0, 18, 0, ?4)"),
         [&](sqlite3_stmt *st) {
             sqlite3_bind_int(st, 1, count + 1);
             sqlite3_bind_text(st, 2, idUtf8.constData(), -1, SQLITE_STATIC);
             sqlite3_bind_double(st, 3, 208.0 + run);
             sqlite3_bind_double(st, 4, 208000.0 + run);
         });
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

}  // namespace

// As the user prepares it: the employee chosen, the main work time and break
// picked, this month as the period, Go.
bool PrepareEntryForm()
{
    TFormTarget *t = FormTarget;
    // An empty list leaves nothing to choose, so the runs stop before any form is touched.
    if (t->ListBox1->Count() == 0)
        return false;
    // The click handler is called right after the index is set, so the form loads the first
    // employee as a user's click would.
    t->ListBox1->SetItemIndex(0);
    t->ListBox1Click();
    // If the work timer is running, its handler runs at once instead of waiting for the timer to
    // fire.
    if (t->TimerWork->Enabled())
        t->TimerWorkTimer();
    const std::pair<ui::TSelectCombo *, const char *> picks[] = {
        {t->ComboBoxSHour, "9"}, {t->ComboBoxSMini, "00"}, {t->ComboBoxEHour, "18"}, {t->ComboBoxEMini, "00"}};
    // Each picker's change handler gets the index of its text. findText gives -1 when the text is
    // not in the list.
    for (const auto &[picker, text] : picks)
        t->HourPickerChange(picker, picker->findText(QString::fromLatin1(text)));
    t->ComboBoxRestChange(t->ComboBoxRest->findText(QStringLiteral("60")));
    // The period runs from day 1 to the last day of the calendar's current month; a month of 30
    // days gives the texts "1" and "30".
    const int y = MainState->CCalendar1->Year(), m = MainState->CCalendar1->Month();
    t->SetPeriodTexts({QString::number(y), QString::number(m), QStringLiteral("1"), QString::number(y),
                       QString::number(m), QString::number(MainState->CCalendar1->DaysPerMonth(y, m))});
    t->SpeedButtonGoClick();
    // Go counts as successful only if the schedule form is visible afterwards.
    return FormSchedule->isVisible();
}

double FinishAndRelease()
{
    // The OK answer is queued before the click, so the confirmation that the finish step asks for
    // is answered without waiting for the user.
    ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
    QElapsedTimer clock;
    clock.start();
    FormSchedule->SpeedBtnFinClick();
    // The clock is read before the release runs, so the figure covers the finish click alone.
    const double ms = clock.nsecsElapsed() / 1e6;
    // Calls the release handler directly instead of waiting the second for its timer.
    FormTarget->TimerWorkChgTimer();
    return ms;
}

// The finish step, confirmed: the employee's five slot rows, the summary and
// the history record in one unit, and the entry form's hide with its table
// refresh; then the creation form's release of the employee one second later.
void BenchSchedule(const QString &dir, const QStringList &ids, const MedianMs &medianMs)
{
    // Triggering this main-window item opens the creation form that PrepareEntryForm expects.
    MainState->Item(QStringLiteral("N5"))->trigger();
    bool ready = true;
    double finishMs = 0;
    const double ours = medianMs([&] {
        // ready latches. After one failed preparation, every later run skips both steps, and
        // finishMs keeps the last successful figure.
        ready = ready && PrepareEntryForm();
        if (ready)
            finishMs = FinishAndRelease();
    });
    // The entry form is hidden before the failure check, so it is closed in both cases.
    FormTarget->Hide();
    if (!ready) {
        BenchFailure("the entry form could not be prepared");
        return;
    }
    int run = 0;
    const double plain = medianMs([&] {
        ++run;
        // run*97 mod the list size spreads runs over the employees. With 300 IDs, run 1 picks
        // index 97 and run 4 picks 388%300 = 88.
        plainSchedule(dir, ids.value(run * 97 % ids.size()), run);
    });
    // The ratio is ours over plain, and is printed as 0 when the plain median is 0.
    std::printf("bench schedule: %.2f ms median (last finish step %.2f ms), plain SQLite %.2f ms, ratio %.2f\n", ours,
                finishMs, plain, plain > 0 ? ours / plain : 0.0);
    std::fflush(stdout);
}
