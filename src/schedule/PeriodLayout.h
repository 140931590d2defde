#pragma once
// The entry form's period layout as data: which day rows of the start and the
// end month show, the month headings, and the day lists and period periodSlots the
// working grids receive.
#include <QString>
#include <array>

#include "schedule/WorkPeriodRules.h"

namespace sched {

struct TDayRowLayout {
    bool panel = true;  // the day panel (a day the month has)
    bool row = true;    // the rest tick and the choice (a day of the period)
};

struct TPeriodLayout {
    // False: the period cannot be laid out (a start or end that is no date,
    // or a start month without a day in the period).
    bool ok = false;
    bool twoMonth = false;
    int startLength = 0;  // days of the start and the end month
    int endLength = 0;
    QString caption1, caption2;  // GroupBoxMonth1, GroupBoxMonth2
    bool month2Shown = true;
    std::array<TDayRowLayout, 31> start, end;
    // StringGridMf / StringGridMe: day d at index d - 1, "0" outside the period.
    std::array<QString, 31> mf, me;
    // StringGridMT column 0: the slot's day, "space" for a spare slot, empty
    // where nothing is written.
    std::array<QString, 31> periodSlots;
    // A two-month period whose end day is no day of a month: weekends cannot
    // be carried into it, and the user is told to set them by hand.
    bool weekendNotice = false;
};

TPeriodLayout LayoutPeriod(const TPeriodTexts &p);

}  // namespace sched
