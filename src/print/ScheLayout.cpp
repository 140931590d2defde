/*
 * Turns the layouts' pixel figures into report items: each helper converts its places and lengths
 * with Px, Centred builds on Text, and the dotted rules are the plain ones at the default pen of
 * 1, made dotted.
 */
#include "print/ScheLayout.h"

namespace schelayout {

using report::Px;

report::Item Text(const QString &name, double x, double y, const QString &caption, const QString &face, double size)
{
    return report::Label(name, Px(x), Px(y), caption).Face(face, size);
}

report::Item Centred(const QString &name, double x, double y, double width, const QString &caption,
                     const QString &face, double size)
{
    // Anchor and Room take the same width, so the text is centred on the design box and fitted
    // into it; a width of 24 centres a day number in a 24-pixel cell.
    return Text(name, x, y, caption, face, size).Anchor(Px(width), report::Align::Centre).Room(Px(width));
}

report::Item HRule(double x, double y, double length, double pen) { return report::HLine(Px(x), Px(y), Px(length), pen); }

report::Item VRule(double x, double y, double length, double pen) { return report::VLine(Px(x), Px(y), Px(length), pen); }

report::Item HDots(double x, double y, double length) { return HRule(x, y, length).Dotted(); }

report::Item VDots(double x, double y, double length) { return VRule(x, y, length).Dotted(); }

// These names match the engine's OnPrint keys, so slot 7's cells get the handlers that read field
// 7 of the rows.
QString DayName(int n) { return QStringLiteral("day%1").arg(n); }
QString WeekName(int n) { return QStringLiteral("week%1").arg(n); }
QString TimeName(int n) { return QStringLiteral("time%1").arg(n); }

}  // namespace schelayout
