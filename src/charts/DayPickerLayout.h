#pragma once
// Which of the day picker's 62 day boxes can be ticked and which are shown,
// from the work period's start and end day, the same-month answer and the
// lengths of the period's months.
#include <QDate>
#include <QString>
#include <array>

namespace charts {

struct TDayBox {
    bool enabled = true;
    bool visible = true;
};

struct TPickerLayout {
    std::array<TDayBox, 31> startMonth;  // days 1 .. 31 of the start month
    std::array<TDayBox, 31> endMonth;    // days 1 .. 31 of the end month
    bool endGroupVisible = true;
};

// Every opening starts from all boxes enabled and shown. Two months: the start
// month's days before the start day and the end month's days after the end day
// are disabled. One month: the end month is hidden and the start month's days
// outside start .. end are disabled. A start day outside 2 .. 31 or an end day
// outside 1 .. 30 disables nothing. Days a month does not have are hidden.
TPickerLayout DayPickerLayout(bool sameMonth, int startDay, int endDay, int startMonthDays, int endMonthDays);

// The lengths of the period's start and end month, from its years and months;
// where they are not a date (no schedule yet), today's month and the next.
struct TMonthDays {
    int start = 31;
    int end = 31;
};
TMonthDays PeriodMonthDays(int startYear, int startMonth, int endYear, int endMonth, const QDate &today);

}  // namespace charts
