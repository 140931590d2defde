#pragma once
// The rules of the time-band views that need no window: the 25 hour marks of a
// band, the chart entry of a band, the text view's lines, and the reading of a
// period slot's band text for one picked day.
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace charts {

// Which reading of a band the hour marks follow.
enum class BandCase {
    SameDay,       // start before end within the day (24:00 counts as the day's end)
    PastMidnight,  // start after end: the band runs into the next day
    OutOfDay,      // a time at 25:00 or later
    NoBand,        // 0:00 to 0:00: no schedule yet
    Nothing,       // equal times other than 0:00: no marks at all
};

struct THourMarks {
    BandCase band = BandCase::Nothing;
    QStringList marks;  // 25 marks for the hours 0 .. 24, or none
    // Whether the row's ID, name, work time and type are written with the marks.
    bool WritesText() const { return band != BandCase::OutOfDay && band != BandCase::Nothing; }
};

// The marks of the hours 0 .. 24 for a band from sh:sm to eh:em. An end at
// 0:00 after a later start is the day's end, 24:00; a start at 0:00 begins at
// hour 0.
THourMarks HourMarks(int sh, int sm, int eh, int em);

// "9：0 ～ 18：30": the numbers without leading zeros, full-width colons.
QString MainTimeText(int sh, int sm, int eh, int em);

// A time as hours: the minutes times 1/60, then the hour added.
double Hours(int hour, int minute);
// The label of a chart entry: "★" before the name for a band past midnight,
// "×" when start and end are equal, the bare name otherwise.
QString EntryLabel(double start, double end, const QString &name);

// Columns of a row of the time-band grid.
constexpr int kGraphColumns = 29;
constexpr int kFirstMarkColumn = 4;

// An employee line of the text view from a row of the time-band grid (29
// cells): the marks of hours 0 .. 23, "．", hour 24, then work time, type, ID
// and name with their separators. Empty cells add nothing.
QString EmployeeLine(const QStringList &row);
// The same from the row's parts: the marks as MarksText gives them.
QString EmployeeLine(const QString &marksText, const QString &time, const QString &kind, const QString &id,
                     const QString &name);
// The marks of hours 0 .. 23, "．", the mark of hour 24 (of 25 marks, or none).
QString MarksText(const QStringList &marks);

// The title line of the view over the main work times.
QString MainTitle();
// The day view's title: "【☆" + year 年 month 月 day 日 各位勤務時間帯 + "】".
QString DayTitle(int year, int month, int day);
// The whole text: the title, legend and ruler, one line per employee, the
// ruler again and two empty lines.
QStringList TimeBandText(const QString &titleLine, const QStringList &employeeLines);
QString TimeRuler();

// The title of the chart redrawn for one day: year 年 month 月 day 日 各勤務時間帯.
QString DayChartTitle(int year, int month, int day);

// A band text of a period slot ("09:30 - 18:00") split as stored: start hour
// up to the first ":", start minute up to the next "-", end hour up to the
// next ":", end minute up to a further ":" or the end. A piece skips the run
// of its own end character at its start; blanks stay in the pieces.
struct TBandPieces {
    QString startHour, startMinute, endHour, endMinute;
};
TBandPieces SplitBand(const QString &text);
// "09:30  ～  18:00": the pieces as they stand.
QString DayBandText(const TBandPieces &pieces);

// A piece that is not a whole number.
class EBandText : public std::runtime_error {
public:
    EBandText() : std::runtime_error("band text") {}
};
struct TBand {
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
};
// The four pieces as numbers, blanks around them ignored; throws EBandText.
TBand ReadBand(const TBandPieces &pieces);

// The slot column (1 .. 31) of a day grid row that holds the day, or -1. A
// day stands twice in a period that runs from day d of a short month to day d
// of the next: the start month's pick takes the first slot, the end month's
// the second.
int DaySlot(const QStringList &dayRow, int day, bool startMonthPick);

// What a period slot's text says when it is no band.
enum class SlotWord { Band, Error, DayOff, Holiday };
SlotWord SlotWordOf(const QString &slotText);

}  // namespace charts
