/*
 * Turns the text of a time band into four numbers and measures its span in minutes, wrapping past
 * midnight when the end is earlier than the start. It turns that span into a day's hours less a
 * break, and builds the texts that show hours and bands. ParseBand reads each of its four parts
 * through FiniteNumber, and SpanMinutes and DayHours are meant to be chained through SpanHours.
 */
#include "schedule/WorkSpanRules.h"

#include <cmath>

namespace sched {

std::optional<double> FiniteNumber(const QString &text)
{
    bool ok = false;
    // isfinite rejects any infinity or NaN that the conversion lets through, so a band never gets
    // an unbounded span.
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> WholeNumber(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<TBand> ParseBand(const QString &text)
{
    const int c1 = text.indexOf(QLatin1Char(':'));
    if (c1 < 0)
        return std::nullopt;
    // For "09:00 - 18:00" the searches give c1 = 2, dash = 6, c2 = 10 and c3 = -1. The parts are
    // "09", "00 ", " 18" and "00", and trimming makes each of them readable.
    const int dash = text.indexOf(QLatin1Char('-'), c1 + 1);
    if (dash < 0)
        return std::nullopt;
    const int c2 = text.indexOf(QLatin1Char(':'), dash + 1);
    if (c2 < 0)
        return std::nullopt;
    // When a further colon follows, c3 bounds the end minute, so "9:0 - 18:30:15" takes "30" as
    // the minute.
    const int c3 = text.indexOf(QLatin1Char(':'), c2 + 1);
    const auto sh = FiniteNumber(text.left(c1));
    const auto sm = FiniteNumber(text.mid(c1 + 1, dash - c1 - 1));
    const auto eh = FiniteNumber(text.mid(dash + 1, c2 - dash - 1));
    const auto em = FiniteNumber(c3 < 0 ? text.mid(c2 + 1) : text.mid(c2 + 1, c3 - c2 - 1));
    if (!sh || !sm || !eh || !em)
        return std::nullopt;
    return TBand{*sh, *sm, *eh, *em};
}

double SpanMinutes(const TBand &band)
{
    // A band of 22:00 - 06:00 gives s = 1320 and e = 360. Since e < s, the span is 1440 - 1320 +
    // 360 = 480 minutes. A band of 09:00 - 18:00 gives 540.
    const double s = band.sh * 60 + band.sm;
    const double e = band.eh * 60 + band.em;
    if (e > s)
        return e - s;
    if (e < s)
        return 1440 - s + e;
    return 0;
}

double DayHours(double spanHours, double breakMinutes)
{
    // A 9-hour span with a 60-minute break gives 8 hours. A break of 600 minutes would give -1,
    // which is clamped to 0.
    return std::max(0.0, spanHours - breakMinutes / 60.0);
}

QString HoursText(double hours)
{
    // -0 would read "-0".
    return QString::number(hours == 0 ? 0.0 : hours, 'g', 15);
}

QString BandText(const QString &sh, const QString &sm, const QString &eh, const QString &em)
{
    return sh + QLatin1Char(':') + sm + QStringLiteral(" - ") + eh + QLatin1Char(':') + em;
}

QString EmployeeBandText(const QString &sh, const QString &sm, const QString &eh, const QString &em)
{
    // When any one part is empty the placeholder is shown, even if the other three are set.
    if (sh.isEmpty() || sm.isEmpty() || eh.isEmpty() || em.isEmpty())
        return QStringLiteral("  -Nothing-");
    return BandText(sh, sm, eh, em);
}

}  // namespace sched
