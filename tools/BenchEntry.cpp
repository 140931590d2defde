/*
 * Times two steps of the schedule workflow on the connected folder: the creation form's Go, which
 * opens the entry form for a period, and the entry form's way back. The pattern table is rewritten
 * and the connection step rerun first, so both forms work with exactly twenty time patterns and
 * every table read. Each step is timed through the passed median function, whose reset puts the
 * forms back where the step starts. A step that does not leave the checked form state fails the
 * line instead of printing a figure.
 */
#include "BenchEntry.h"
#include "BenchRun.h"
#include "BenchFirstUse.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QToolButton>

#include <sqlite3.h>

#include <cstdio>

#include "platform/host/Clock.h"
#include "core/MainState.h"
#include "core/UnitDataModule.h"
#include "platform/ui/ListBox.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitTarget.h"

bool BenchEntry(const QString &dir, const MedianWithReset &medianMs)
{
    // Twenty patterns in all, read by the connection step.
    sqlite3 *h = nullptr;
    sqlite3_open(QDir(dir).filePath(QStringLiteral("kovsystemini3.db")).toUtf8().constData(), &h);
    // Emptying the table first keeps the count at exactly twenty, whatever rows an earlier run
    // left.
    sqlite3_exec(h, "DELETE FROM kovsystemini3", nullptr, nullptr, nullptr);
    for (int i = 0; i < 20; ++i) {
        // For i = 11 the values are 16, 45, 0, 45: the third wraps through % 24, and the second
        // and fourth cycle through 0, 15, 30 and 45.
        const QByteArray sql = QStringLiteral("INSERT INTO kovsystemini3 VALUES (%1, %2, %3, %4)")
                                   .arg(5 + i % 12)
                                   .arg(i % 4 * 15)
                                   .arg((13 + i % 12) % 24)
                                   .arg(i % 4 * 15)
                                   .toUtf8();
        sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(h);
    // Closing every table and clearing DbConnected makes the connection step reopen them, so it
    // reads the twenty rows just written.
    for (db::TTable *t : DataModule1->OpenOrder())
        t->Close();
    MainState->DbConnected = 0;
    MainState->TimerDBconTimer();
    if (MainState->TimePatternCount != 20) {
        BenchFailure("the patterns were not read");
        return false;
    }
    // Reading every table now keeps background reading out of both timed steps.
    FinishBackgroundReading(*DataModule1);

    MainState->Item(QStringLiteral("N5"))->trigger();
    FormTarget->ListBox2->SetItemIndex(0);
    FormTarget->ListBox2Click();
    FormTarget->TimerWorkTimer();
    // From the 16th of this month to the 15th of the next: marked automatically.
    const QDate today = host::Today();
    const QDate next = today.addMonths(1);
    const sched::TPeriodTexts period{QString::number(today.year()), QString::number(today.month()), QStringLiteral("16"),
                                     QString::number(next.year()), QString::number(next.month()), QStringLiteral("15")};
    auto ready = [&] {
        if (FormSchedule->isVisible())
            FormSchedule->Hide();
        FormTarget->SetPeriodTexts(period);
        FormTarget->PanelRest->SetCaption(QStringLiteral("60"));
    };
    // ready, passed as the reset, hides the entry form and sets the same period and rest text
    // before each Go.
    const double goMs = medianMs(
        [] {
            FormTarget->SpeedButtonGo->click();
            // What the user waits for includes the painted form.
            QApplication::processEvents();
        },
        ready);
    const bool opened = FormSchedule->isVisible() && FormSchedule->ComBox(15)->count() == 23 &&
                        FormSchedule->DayInPeriod(TFormSchedule::EndMonth, 15) &&
                        !FormSchedule->DayInPeriod(TFormSchedule::EndMonth, 16);
    if (!opened) {
        BenchFailure("Go did not open the entry form for the period");
        return false;
    }
    // This reset also clicks Go, because N4Click is timed from an open entry form.
    const double backMs = medianMs(
        [] {
            FormSchedule->N4Click();
            QApplication::processEvents();
        },
        [&] {
            ready();
            FormTarget->SpeedButtonGo->click();
        });
    FormTarget->Hide();
    // The ratio is the median over the 100 ms goal: a 45 ms median prints 0.45.
    std::printf("bench entry: %.2f ms median, goal 100.00 ms, ratio %.2f\n", goMs, goMs / 100);
    std::printf("bench entry back: %.2f ms median, goal 100.00 ms, ratio %.2f\n", backMs, backMs / 100);
    return true;
}
