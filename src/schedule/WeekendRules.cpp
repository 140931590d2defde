/*
 * Translates weekend marks to panel colours and back, and builds the weekly Saturday and Sunday
 * rows of the day panels. A colouring number s puts Saturdays on days s, s + 7, … and Sundays one
 * day later. AutoColouring derives s from a calendar date, EndMonthColourings carries the start
 * month's last Saturdays into the next month, and MarksFromSunday fills both months from one
 * chosen Sunday. mod7 keeps the negative day differences these functions use within 0..6.
 */
#include "schedule/WeekendRules.h"

namespace sched {

namespace {

// x modulo 7 in 0..6.
int mod7(int x) { return ((x % 7) + 7) % 7; }

}  // namespace

quint32 MarkColor(TDayMark m)
{
    switch (m) {
    case TDayMark::Saturday:
        return SaturdayColor;
    case TDayMark::Sunday:
        return SundayColor;
    case TDayMark::Plain:
        break;
    }
    return PlainColor;
}

TDayMark MarkOfColor(quint32 bgr)
{
    // Only the low three bytes are compared, so a value with bits set in its top byte still
    // matches its mark.
    bgr &= 0x00FFFFFF;
    if (bgr == SaturdayColor)
        return TDayMark::Saturday;
    if (bgr == SundayColor)
        return TDayMark::Sunday;
    return TDayMark::Plain;
}

TMonthMarks Colouring(int s)
{
    TMonthMarks m;
    m.fill(TDayMark::Plain);
    for (int d = 1; d <= 31; ++d) {
        if (mod7(d - s) == 0)
            m[d - 1] = TDayMark::Saturday;
        else if (mod7(d - s - 1) == 0)
            m[d - 1] = TDayMark::Sunday;
    }
    return m;
}

std::optional<int> AutoColouring(const QDate &calendarDate, int startYear, int startMonth)
{
    if (!calendarDate.isValid() || startYear != calendarDate.year() || startMonth != calendarDate.month())
        return std::nullopt;
    const int w = calendarDate.dayOfWeek() % 7 + 1;  // 1 Sunday .. 7 Saturday
    const int t = calendarDate.day();
    // Example: day 10 a Wednesday gives w = 4 and mod7(10 - 4 - 1) + 1 = 6, so Saturdays fall on
    // 6, 13, 20 and 27.
    return mod7(t - w - 1) + 1;
}

QVector<int> EndMonthColourings(const TMonthMarks &startMarks, int startLength)
{
    QVector<int> out;
    if (startLength < 28 || startLength > 31)
        return out;
    for (int k = 21; k <= startLength; ++k) {
        if (startMarks[k - 1] != TDayMark::Saturday)
            continue;
        // Example: a 30-day start month with a Saturday on day 28 gives mod7(-3) + 1 = 5, the end
        // month's first Saturday.
        out << mod7(k - startLength - 1) + 1;
        if (startLength < 30)
            break;
    }
    return out;
}

std::optional<TWeekendMarks> MarksFromSunday(int sunday, int startLength)
{
    if (sunday < 1 || sunday > 31)
        return std::nullopt;
    TWeekendMarks w;
    w.start.fill(TDayMark::Plain);
    w.next.fill(TDayMark::Plain);
    for (int d = 1; d <= 31; ++d) {
        if (mod7(d - sunday) == 0)
            w.start[d - 1] = TDayMark::Sunday;
        if (mod7(d + 1 - sunday) == 0)
            w.start[d - 1] = TDayMark::Saturday;
        // Day d of the next month is day startLength + d counted from the start month's first day.
        if (mod7(startLength + d - sunday) == 0)
            w.next[d - 1] = TDayMark::Sunday;
        if (mod7(startLength + d + 1 - sunday) == 0)
            w.next[d - 1] = TDayMark::Saturday;
    }
    return w;
}

}  // namespace sched
