/*
 * Supports correcting the band of a single day in a stored schedule. It decides which day boxes
 * show and are enabled, and lists the stored bands when the screen shows. It finds the slot of a
 * chosen day, counts the bands, and builds the memo, log and message texts. WriteCorrection stores
 * the 31 bands, with totals worked out again, in one unit with the summary and history records.
 */
#include "schedule/TimeCorrectionRules.h"

#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "schedule/RegistrationRules.h"
#include "schedule/WorkSpanRules.h"

namespace sched {

namespace {

const QString kDayOff = QStringLiteral("休み");
const QString kHoliday = QStringLiteral("公休日");
// The day value SlotRecord stores for a spare slot.
const QString kSpareDay = QStringLiteral("99");

// The middle part shared by the memo line and the log line: which month, the day, and the old and
// new band.
QString before(bool startMonth, int day, const QString &oldBand, const QString &newBand)
{
    return (startMonth ? QStringLiteral("開始月（当月） 【") : QStringLiteral("終了月（次月） 【")) +
           QString::number(day) + QStringLiteral("日】 ☆修正前 [") + oldBand + QStringLiteral("] ⇒ ★修正後 [") +
           newBand + QStringLiteral("]．．．．．修正完了");
}

}  // namespace

TCorrectionBoxes CorrectionBoxes(bool sameMonth, int s, int e, int startLength, int endLength)
{
    TCorrectionBoxes b;
    // The work period setting stores the whole calendar month as 1 to 1.
    const bool wholeMonth = sameMonth && s == 1 && e == 1;
    for (int d = 1; d <= 31; ++d) {
        // A start before day 2 disables nothing. An end outside 1 to 30 disables nothing, which
        // includes day 31.
        const bool beforeStart = s >= 2 && s <= 31 && d < s;
        const bool afterEnd = e >= 1 && e <= 30 && d > e;
        b.startShown[d - 1] = d <= startLength;
        b.endShown[d - 1] = d <= (sameMonth ? startLength : endLength);
        // Example: one month with s=10 and e=20 enables start boxes 10 to 20. Two months with s=25
        // enable start boxes 25 onward, and e=24 enables end boxes 1 to 24.
        b.startEnabled[d - 1] = wholeMonth || !(beforeStart || (sameMonth && afterEnd));
        b.endEnabled[d - 1] = !afterEnd;
    }
    b.endGroupShown = !sameMonth;
    return b;
}

TStoredSummary SummaryAtShow(TSlotTexts &days, const TSlotTexts &bands)
{
    TStoredSummary s;
    s.lines << QStringLiteral("【現在の勤務時間帯】");
    int listed = 0;
    int spare = 1;
    for (int n = 0; n < 31; ++n) {
        // Empty day entries are rewritten to "99" in the caller's array, so later lookups see them
        // as spare.
        if (days[n] != kSpareDay && !days[n].isEmpty()) {
            s.lines << QStringLiteral(" ") + days[n] + QStringLiteral("日＝") + bands[n];
            ++listed;
        } else {
            ++spare;
            if (days[n].isEmpty())
                days[n] = kSpareDay;
        }
        // The bands of all 31 slots are counted, spare slots included.
        if (bands[n] == kDayOff)
            ++s.dayOffsAtShow;
        else if (bands[n] == kHoliday)
            ++s.holidaysAtShow;
    }
    s.lines << QString() << CountsLine({listed - s.dayOffsAtShow - s.holidaysAtShow, s.holidaysAtShow, s.dayOffsAtShow})
            << Rule45();
    // spare starts at 1, so noSchedule holds once 30 or 31 slots are spare or empty.
    s.noSchedule = spare >= 31;
    return s;
}

QStringList NoScheduleLines()
{
    return {QStringLiteral("☆既存のｽｹｼﾞｭｰﾙ・ﾃﾞｰﾀがありません．．．未作成・未登録"), Rule45()};
}

QString NoScheduleMessage(const QString &name)
{
    return QStringLiteral("【勤務時間帯臨時修正機能】\r\n\r\n選択された従業員 ＜") + name +
           QStringLiteral("＞ の勤務スケジュールが未作成・未登録です．\r\n\r\n任意でご利用ください．．．");
}

std::optional<int> CorrectionSlot(const TSlotTexts &days, int day, bool startMonth)
{
    const QString d = QString::number(day);
    std::optional<int> found;
    for (int n = 0; n < 31; ++n) {
        if (days[n] != d)
            continue;
        found = n;
        // The start month takes the first slot holding the day and the end month the last, because
        // start-month days come first in the slots.
        if (startMonth)
            break;
    }
    return found;
}

TBandCounts CountBands(TSlotTexts &bands)
{
    TBandCounts c;
    for (QString &b : bands) {
        // The empty band is rewritten in place. "-" counts nothing, and any other text counts as a
        // work day.
        if (b.isEmpty())
            b = QStringLiteral("-");
        if (b == kDayOff)
            ++c.daysOff;
        else if (b == kHoliday)
            ++c.holidays;
        else if (b != QLatin1String("-"))
            ++c.workDays;
    }
    return c;
}

QString CountsLine(const TBandCounts &c)
{
    // The line begins with a space, which CountsLogLine removes with mid(1).
    return QStringLiteral(" ◎勤務数 ⇒ ") + QString::number(c.workDays) + QStringLiteral("  ○公休日 ⇒ ") +
           QString::number(c.holidays) + QStringLiteral("  ○休み ⇒ ") + QString::number(c.daysOff);
}

QString Rule45() { return QString(45, QLatin1Char('-')); }

QString CorrectionMemoLine(bool startMonth, int day, const QString &oldBand, const QString &newBand)
{
    return (startMonth ? QStringLiteral("■ ") : QStringLiteral("▼ ")) + before(startMonth, day, oldBand, newBand);
}

QString CorrectionLogLine(bool startMonth, int day, const QString &oldBand, const QString &newBand, const QString &id,
                          const QString &name)
{
    return QStringLiteral("【指定日個別時間帯修正】 ") + before(startMonth, day, oldBand, newBand) +
           QStringLiteral("．．．") + id + QStringLiteral("：") + name;
}

QString CountsLogLine(const TBandCounts &c, const QString &id, const QString &name)
{
    return QStringLiteral("【指定日個別時間帯修正】 ．．．") + id + QStringLiteral("：") + name +
           QStringLiteral(" ■ 勤務修正後．．．") + CountsLine(c).mid(1);
}

QString CorrectionDoneMessage(bool startMonth, int day)
{
    return (startMonth ? QStringLiteral("■ 開始月．．．【") : QStringLiteral("▼ 終了月．．．【")) +
           QString::number(day) + QStringLiteral("日】 勤務時間帯修正登録完了．．．");
}

TCorrectionResult WriteCorrection(TDataModule1 *dm, const TCorrection &c)
{
    TCorrectionResult result;
    db::TTable *times = dm->kovsystemdb22, *summary = dm->vuvadovudor20, *history = dm->vuvadovudor20b;
    const QList<db::TTable *> unit{times, summary, history};
    db::TQuietWalk quiet(unit);
    db::TFiltersOff filtersOff(unit);

    // Read before any other table is touched, and it throws when the employee has no row in
    // kovsystemdb25.
    result.breakMinutes = RegisteredBreak(dm->kovsystemdb25, c.id);
    // Counting runs on a copy, so c.bands is written unchanged while empty bands are counted and
    // timed as "-".
    TSlotTexts read = c.bands;
    const TBandCounts counts = CountBands(read);
    const std::optional<double> hours =
        PeriodWorkingHours(QStringList(read.cbegin(), read.cend()), result.breakMinutes);
    // The function returns with written false before any table is located or written.
    if (!hours) {
        result.problem = QStringLiteral("a slot holds no time band");
        return result;
    }
    core::LocateEmployeeRow(times, c.id);
    core::LocateEmployeeRow(summary, c.id);
    history->Open();
    core::SwitchFiltersOff({history});

    // The stored period and main work time stay as the summary holds them.
    TSummary s;
    auto get = [summary](const QString &name) { return summary->FieldByName(name).AsInteger(); };
    s.startYear = get(field::StartYear);
    s.startMonth = get(field::StartMonth);
    s.startDay = get(field::StartDay);
    s.endYear = get(field::EndYear);
    s.endMonth = get(field::EndMonth);
    s.endDay = get(field::EndDay);
    s.mainStartHour = get(field::MainStartHour);
    s.mainStartMinute = get(field::MainStartMinute);
    s.mainEndHour = get(field::MainEndHour);
    s.mainEndMinute = get(field::MainEndMinute);
    s.workingHours = *hours;
    s.workDays = counts.workDays;
    s.holidays = counts.holidays;
    s.daysOff = counts.daysOff;
    s.wageTotal = WageTotal(*hours, c.hourlyWage);
    // RowB is built from the same values that are stored.
    result.rowB = RowB(s);

    dm->Database1->WriteTogether(unit, [&] {
        times->Edit();
        for (int n = 1; n <= 31; ++n)
            times->FieldByName(field::Time(n)).SetAsString(c.bands[n - 1]);
        times->Post();
        PutSummary(summary, s);
        // c.historyNumber lets a repeated correction set again the history record appended before.
        result.historyNumber = PutHistory(history, c.historyNumber, c.id, s);
    });
    // Reached only when WriteTogether returns without throwing.
    result.written = true;
    return result;
}

}  // namespace sched
