#pragma once
// Days of a month row written short: "1-9,21,25-31", and period slots with
// runs of spare slots: "space*9,10-20,space*11".
#include <QString>
#include <QStringList>

namespace dayranges {

// The days 1 to 31 for which in(day) holds, as ranges.
template <class Pred>
QString Ranges(Pred in)
{
    QStringList out;
    for (int d = 1; d <= 31; ++d) {
        if (!in(d))
            continue;
        int last = d;
        while (last < 31 && in(last + 1))
            ++last;
        out << (last == d ? QString::number(d) : QStringLiteral("%1-%2").arg(d).arg(last));
        d = last;
    }
    return out.join(QLatin1Char(','));
}

// Spelled out: days as numbers, "space*n" as n spare slots.
inline QStringList Expand(const QString &spec)
{
    QStringList out;
    for (const QString &part : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (part.startsWith(QLatin1String("space"))) {
            const int n = part.contains(QLatin1Char('*')) ? part.section(QLatin1Char('*'), 1).toInt() : 1;
            for (int i = 0; i < n; ++i)
                out << QStringLiteral("space");
        } else {
            const int a = part.section(QLatin1Char('-'), 0, 0).toInt();
            const int b = part.contains(QLatin1Char('-')) ? part.section(QLatin1Char('-'), 1).toInt() : a;
            for (int d = a; d <= b; ++d)
                out << QString::number(d);
        }
    }
    return out;
}

}  // namespace dayranges
