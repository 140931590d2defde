/*
 * Wraps the report library's label and line items so that layouts give places and sizes as plain
 * pixel numbers, and builds the three labels of a schedule slot. Layouts combine these items into
 * their bands, and the engine then finds the slot labels by the names dayN, weekN and timeN.
 */
#include "print/ScheduleListLayout.h"

namespace schelayout {

using report::Px;

report::Item Text(const QString &name, double x, double y, const QString &caption, const QString &face, double size)
{
    return report::Label(name, Px(x), Px(y), caption).Face(face, size);
}

report::Item Centred(const QString &name, double x, double y, double width, const QString &caption,
                     const QString &face, double size)
{
    // Anchor and Room take the same width, so the text is both centred on the box and held inside
    // it.
    return Text(name, x, y, caption, face, size).Anchor(Px(width), report::Align::Centre).Room(Px(width));
}

report::Item HRule(double x, double y, double length, double pen) { return report::HLine(Px(x), Px(y), Px(length), pen); }

report::Item VRule(double x, double y, double length, double pen) { return report::VLine(Px(x), Px(y), Px(length), pen); }

// The dotted rule keeps HRule's default pen of 1.
report::Item HDots(double x, double y, double length) { return HRule(x, y, length).Dotted(); }

report::Item VDots(double x, double y, double length) { return VRule(x, y, length).Dotted(); }

QString DayName(int n) { return QStringLiteral("day%1").arg(n); }
QString WeekName(int n) { return QStringLiteral("week%1").arg(n); }
QString TimeName(int n) { return QStringLiteral("time%1").arg(n); }

}  // namespace schelayout

namespace schedlist {

QList<report::Item> SlotLabels(int n, double dayX, double dayY, double weekX, double timeX, double timeY,
                               const QString &timeCaption)
{
    using namespace report;
    // Each text fits its design box: a band such as 22:00 - 06:00 keeps clear
    // of its column's rules.
    return {Label(QStringLiteral("day%1").arg(n), Px(dayX), Px(dayY), QStringLiteral("LDay"))
                .Anchor(Px(24), Align::Centre)
                .Room(Px(24)),
            Label(QStringLiteral("week%1").arg(n), Px(weekX), Px(dayY), QStringLiteral("LWek"))
                .Colour(DarkBlue)
                .Anchor(Px(26), Align::Centre)
                .Room(Px(26)),
            Label(QStringLiteral("time%1").arg(n), Px(timeX), Px(timeY), timeCaption)
                .Colour(Blue)
                .Anchor(Px(64), Align::Centre)
                .Room(Px(64))};
}

QString MakerNotice() { return QStringLiteral("勤務スケジュール支援ソフトウェア Dienvo Ver.1.0  - Marlune -"); }

}  // namespace schedlist
