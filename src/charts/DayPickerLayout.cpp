/*
 * Turns the work period's start and end day, the same-month answer and the two months' lengths
 * into the enabled and shown state of the picker's day boxes, and finds those lengths from the
 * kept period or, without one, from today. DayPickerLayout starts from a default layout and only
 * ever clears flags.
 */
#include "charts/DayPickerLayout.h"

#include <QtGlobal>

#include "platform/ui/Calendar.h"

namespace charts {

namespace {

void disable(std::array<TDayBox, 31> &boxes, int from, int to)
{
    for (int d = from; d <= to; ++d)
        boxes[d - 1].enabled = false;
}

void hideBeyond(std::array<TDayBox, 31> &boxes, int monthDays)
{
    // A month length of 0 hides all 31 boxes; a length of 30 hides only box 31.
    for (int d = qMax(monthDays, 0) + 1; d <= 31; ++d)
        boxes[d - 1].visible = false;
}

// 0 where the year and month are no month of the calendar (there is no year 0).
int monthDays(int year, int month)
{
    return year == 0 ? 0 : ui::TCalendar::DaysPerMonth(year, month);
}

}  // namespace

TPickerLayout DayPickerLayout(bool sameMonth, int startDay, int endDay, int startMonthDays, int endMonthDays)
{
    TPickerLayout l;
    // Example: start day 10 disables boxes 1 to 9 of the start month; start day 1 has nothing
    // before it.
    if (startDay >= 2 && startDay <= 31)
        disable(l.startMonth, 1, startDay - 1);
    // An end day of 31 has no day after it to disable, and 0 or anything past 31 counts as no end
    // day.
    const bool endCuts = endDay >= 1 && endDay <= 30;
    if (sameMonth) {
        l.endGroupVisible = false;
        if (endCuts)
            disable(l.startMonth, endDay + 1, 31);
        hideBeyond(l.startMonth, startMonthDays);
        // The end month's boxes follow the start month's length, since in this case both are the
        // same month.
        hideBeyond(l.endMonth, startMonthDays);
    } else {
        if (endCuts)
            disable(l.endMonth, endDay + 1, 31);
        hideBeyond(l.startMonth, startMonthDays);
        hideBeyond(l.endMonth, endMonthDays);
    }
    return l;
}

TMonthDays PeriodMonthDays(int startYear, int startMonth, int endYear, int endMonth, const QDate &today)
{
    TMonthDays m;
    m.start = monthDays(startYear, startMonth);
    m.end = monthDays(endYear, endMonth);
    // If either month is no date, both fall back together: today in January of a leap year gives
    // 31 and 29.
    if (m.start == 0 || m.end == 0) {
        const QDate next = today.addMonths(1);
        m.start = ui::TCalendar::DaysPerMonth(today.year(), today.month());
        m.end = ui::TCalendar::DaysPerMonth(next.year(), next.month());
    }
    return m;
}

}  // namespace charts
