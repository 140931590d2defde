/*
 * Turns the six period texts into a TPeriodLayout. It takes the month lengths from the calendar,
 * builds the captions, decides panel and row visibility for each day of the start and end month,
 * and fills the day lists mf/me and the 31 period slots. Every early return leaves ok false, with
 * the defaults of everything not yet set.
 */
#include "schedule/PeriodLayout.h"

#include "platform/ui/Calendar.h"
#include "schedule/WorkSpanRules.h"

namespace sched {

TPeriodLayout LayoutPeriod(const TPeriodTexts &p)
{
    TPeriodLayout l;
    const auto y1 = WholeNumber(p.year), m1 = WholeNumber(p.month), s = WholeNumber(p.day);
    const auto y2 = WholeNumber(p.year2), m2 = WholeNumber(p.month2), e = WholeNumber(p.day2);
    // Any of the six texts that is no whole number stops the layout here.
    if (!y1 || !m1 || !s || !y2 || !m2 || !e)
        return l;
    l.startLength = ui::TCalendar::DaysPerMonth(*y1, *m1);
    l.endLength = ui::TCalendar::DaysPerMonth(*y2, *m2);
    if (!l.startLength || !l.endLength)
        return l;
    l.twoMonth = *m1 != *m2;

    const QString head1 = p.year + QStringLiteral("年度⇒ ") + p.month;
    if (p.month != p.month2) {
        l.caption1 = head1 + QStringLiteral("月 [勤務開始]");
        l.caption2 = p.year2 + QStringLiteral("年度⇒ ") + p.month2 + QStringLiteral("月 [勤務終了]");
    } else {
        l.caption1 = head1 + QStringLiteral("月 [勤務開始～終了]");
        l.month2Shown = false;
    }

    // In a two-month period an end day outside 1 to 31 leaves every end-month row shown, marks no
    // end day in the period, and sets weekendNotice below.
    const bool endInMonth = *e >= 1 && *e <= 31;
    bool startHasDay = false;
    for (int d = 1; d <= 31; ++d) {
        TDayRowLayout &a = l.start[d - 1];
        TDayRowLayout &b = l.end[d - 1];
        a.panel = d <= l.startLength;
        b.panel = d <= l.endLength;
        // inEnd stays false for a one-month period, so every entry of me is "0".
        bool inStart, inEnd = false;
        if (l.twoMonth) {
            inStart = d >= *s && d <= l.startLength;
            inEnd = endInMonth && d <= *e && d <= l.endLength;
            b.row = b.panel && (!endInMonth || d <= *e);
        } else {
            // A one-month period never reaches past its month's last day.
            inStart = d >= *s && d <= *e && d <= l.startLength;
            b.row = b.panel;
        }
        // Example: one month with s=10 and e=20 shows start rows 10 to 20. Two months with s=25
        // shows start rows 25 to the month's end.
        a.row = a.panel && d >= *s && (l.twoMonth || d <= *e);
        l.mf[d - 1] = inStart ? QString::number(d) : QStringLiteral("0");
        l.me[d - 1] = inEnd ? QString::number(d) : QStringLiteral("0");
        startHasDay = startHasDay || inStart;
    }
    // A start day past the start month's length, such as 31 in a 30-day month, leaves no start day
    // and ok false.
    if (!startHasDay)
        return l;
    l.weekendNotice = l.twoMonth && !endInMonth;

    const QString space = QStringLiteral("space");
    if (l.twoMonth) {
        int slot = 0;
        // Start-month days come first, then end-month days 1 to 30, with "space" for days outside
        // the period. Example: days 25 to 30 fill slots 0 to 5, and end days 1 to 25 fill the
        // remaining 25 slots.
        for (int d = 1; d <= 31 && slot < 31; ++d)
            if (l.mf[d - 1] != QLatin1String("0"))
                l.periodSlots[slot++] = l.mf[d - 1];
        for (int d = 1; d <= 30 && slot < 31; ++d)
            l.periodSlots[slot++] = l.me[d - 1] != QLatin1String("0") ? l.me[d - 1] : space;
    } else {
        // Slot d-1 holds day d, or "space" outside the period.
        for (int d = 1; d <= 31; ++d)
            l.periodSlots[d - 1] = l.mf[d - 1] != QLatin1String("0") ? l.mf[d - 1] : space;
    }
    l.ok = true;
    return l;
}

}  // namespace sched
