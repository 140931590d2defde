#pragma once
// Building blocks of the schedule print layouts, which are drawn in report
// pixels (1/96 inch) measured from the band's top-left corner. The colours
// are those of the schedule lists (print/repScheList.h).
#include <QString>

#include "platform/report/Report.h"
#include "print/repScheList.h"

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
