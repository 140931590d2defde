#pragma once
// Building blocks of the schedule print layouts, which are drawn in report
// pixels (1/96 inch) measured from the band's top-left corner, and what the
// layouts of the schedule lists share: the colours of their items, the three
// labels of a period slot and the maker's notice line.
#include <QColor>
#include <QList>
#include <QString>

#include "platform/report/Report.h"

namespace schelayout {

// A label at a place in pixels, in the face and size given, sized to its text.
report::Item Text(const QString &name, double x, double y, const QString &caption,
                  const QString &face = report::Gothic(), double size = 8);
// The same, its text centred on a design box of the given width and fitted
// into it, so that it keeps clear of its cell's rules and neighbours.
report::Item Centred(const QString &name, double x, double y, double width, const QString &caption,
                     const QString &face = report::Gothic(), double size = 8);
report::Item HRule(double x, double y, double length, double pen = 1);
report::Item VRule(double x, double y, double length, double pen = 1);
report::Item HDots(double x, double y, double length);
report::Item VDots(double x, double y, double length);

// Day cell names of slot n: "day7", "week7", "time7".
QString DayName(int n);
QString WeekName(int n);
QString TimeName(int n);

}  // namespace schelayout

namespace schedlist {

inline const QColor LightGreen{192, 220, 192};  // ground of the ID
inline const QColor DarkBlue{0, 0, 160};        // weekdays
inline const QColor Blue{0, 0, 255};            // time bands

// Slot n's day (dayN, design width 24 px), weekday (weekN, 26 px, dark blue)
// and time (timeN, 64 px, blue) labels, each centred on its design box and
// fitted into it; places in report pixels within the band.
QList<report::Item> SlotLabels(int n, double dayX, double dayY, double weekX, double timeX, double timeY,
                               const QString &timeCaption = QStringLiteral("00:00～00:00"));

// The one-line notice of the maker at the foot of the pages.
QString MakerNotice();

}  // namespace schedlist
