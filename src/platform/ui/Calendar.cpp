/*
 * Gives the days of a month: 0 outside 1 to 12, and 29 for February in leap years.
 */
#include "platform/ui/Calendar.h"

namespace ui {

int TCalendar::DaysPerMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && IsLeapYear(year))
        return 29;
    return days[month - 1];
}

}  // namespace ui
