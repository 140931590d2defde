#pragma once
// The work span of a time band, a day's working hours and the texts of a band:
// the one rule that the creation form's previews and the schedule's totals share.
#include <QString>
#include <optional>

namespace sched {

// A time band as four numbers: start hour and minute, end hour and minute.
struct TBand {
    double sh = 0, sm = 0, eh = 0, em = 0;
};

// A decimal number, blanks around it ignored; nothing for an empty, non-numeric
// or non-finite text.
std::optional<double> FiniteNumber(const QString &text);
// A whole number, blanks around it ignored; nothing for any other text.
std::optional<int> WholeNumber(const QString &text);

// "09:00 - 18:00", "9:0 - 18:0": the start hour up to the first ":", the start
// minute up to the next "-", the end hour up to the next ":", the end minute
// after it (up to any further ":"). Blanks around a part are ignored; a part
// that is missing, empty, not a number or not finite gives no band.
std::optional<TBand> ParseBand(const QString &text);

// Minutes from start to end: whole times are compared, so a band whose end is
// earlier runs past midnight, and equal times give 0.
double SpanMinutes(const TBand &band);
inline double SpanHours(const TBand &band) { return SpanMinutes(band) / 60.0; }

// A day's working hours: the span less the break, never below 0.
double DayHours(double spanHours, double breakMinutes);

// Hours as the result panels show them: the shortest decimal text, up to 15
// significant digits (9, 8.5, 0.75, 0.333333333333333).
QString HoursText(double hours);

// The band as a day choice shows it: start hour ":" start minute " - " end
// hour ":" end minute, each text as it stands.
QString BandText(const QString &sh, const QString &sm, const QString &eh, const QString &em);
// The employee's band on the day choices: "  -Nothing-" while a part is unset.
QString EmployeeBandText(const QString &sh, const QString &sm, const QString &eh, const QString &em);

}  // namespace sched
