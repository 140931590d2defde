#pragma once
// The four series of the time-band chart, in the window and in the print:
// start and end points with their value marks, and a line through each.
#include <QList>

#include "charts/ViewPasses.h"

namespace plot {
class TChart;
}

namespace charts {

// The window's chart: light-cyan and yellow points and lines, legend on top.
void SetUpWindowChart(plot::TChart &c);
// The print's chart: red squares and teal circles, a red and a dotted teal line.
void SetUpReportChart(plot::TChart &c);
// Both charts: 25 employees a page over a fixed axis of 24 hours, labels
// turned upright, flat.
void SetUpTimeBandAxes(plot::TChart &c, const QString &axisTitle);

// Puts the entries into the four series, each in one step, and shows page 1.
void FillTimeBands(plot::TChart &c, const QList<TChartEntry> &entries);
void ClearTimeBands(plot::TChart &c);

}  // namespace charts
