#pragma once
// Saturday and Sunday marks of the entry form's day panels: the seven weekly
// colourings of a month row, the automatic marking from the calendar date,
// its carry into the end month, and the marking from a Sunday the user picks.
#include <QDate>
#include <QVector>
#include <array>
#include <optional>

namespace sched {

enum class TDayMark { Plain, Saturday, Sunday };
// Day d of a month row at index d - 1; days up to 31 whatever the month's length.
using TMonthMarks = std::array<TDayMark, 31>;

// The panel colours (0x00BBGGRR) of the marks, and back; any other colour is plain.
constexpr quint32 SaturdayColor = 0x0000FFFF;  // clYellow
constexpr quint32 SundayColor = 0x000000FF;    // clRed
constexpr quint32 PlainColor = 0x00EAEAEA;
quint32 MarkColor(TDayMark m);
TDayMark MarkOfColor(quint32 bgr);

// Colouring s (1..7): Saturdays on s, s + 7, ..; Sundays the days after them.
TMonthMarks Colouring(int s);

// The colouring of the start month when the period starts in the month of the
// calendar date (its year and month, its day and weekday); nothing otherwise.
std::optional<int> AutoColouring(const QDate &calendarDate, int startYear, int startMonth);

// The colourings the end month continues with, in the order they are laid on
// it, read from the start month's Saturdays among days 21 to its length: of a
// 28- or 29-day month the first one decides; of a longer month each one is
// laid on in turn (they agree when the start month was marked automatically).
// None when no Saturday stands there.
QVector<int> EndMonthColourings(const TMonthMarks &startMarks, int startLength);

struct TWeekendMarks {
    TMonthMarks start, next;
};
// From day sunday (1..31) of the start month taken as a Sunday, over the start
// month of startLength days and the month after it; nothing for a day outside 1..31.
std::optional<TWeekendMarks> MarksFromSunday(int sunday, int startLength);

}  // namespace sched
