/*
 * Builds the four series of the time-band chart in a window style and a print style, and fills or
 * clears them. addSeries fixes the series indexes: 0 start points, 1 end points, 2 start line, 3
 * end line. FillTimeBands and the views that clear single series depend on these indexes, so a
 * chart must be set up before it is filled.
 */
#include "charts/TimeBandChart.h"

#include "platform/plot/Chart.h"

namespace charts {

namespace {

const QColor kLightCyan(0x80, 0xFF, 0xFF);  // colour value 16777088
const QColor kTeal(0x00, 0x80, 0x80);

// Point series show their value marks; line series only set colour and pen.
plot::TSeriesStyle points(const QColor &edge, const QColor &fill, plot::Marker marker, qreal size)
{
    plot::TSeriesStyle s(edge, fill);
    s.marker = marker;
    s.size = size;
    s.marks = true;
    return s;
}

plot::TSeriesStyle line(const QColor &color, Qt::PenStyle pen = Qt::SolidLine)
{
    plot::TSeriesStyle s(color);
    s.pen = pen;
    return s;
}

// The order of the four adds defines the indexes 0 to 3 that the other functions use.
void addSeries(plot::TChart &c, const plot::TSeriesStyle &start, const plot::TSeriesStyle &end,
               const plot::TSeriesStyle &startLine, const plot::TSeriesStyle &endLine)
{
    c.AddSeries(plot::Kind::Points, QStringLiteral("勤務【開始】時間"), start);
    c.AddSeries(plot::Kind::Points, QStringLiteral("勤務【終了】時間"), end);
    c.AddSeries(plot::Kind::Line, QStringLiteral("【開始】折れ線"), startLine);
    c.AddSeries(plot::Kind::Line, QStringLiteral("【終了】折れ線"), endLine);
}

}  // namespace

void SetUpTimeBandAxes(plot::TChart &c, const QString &axisTitle)
{
    // Paging and the left axis are fixed: 0 to 24 hours in steps of 1, with 25 entries per page.
    c.SetPointsPerPage(25);
    c.SetLeftAxis(0, 24, 1, axisTitle);
    c.SetBottomLabelAngle(90);
    c.SetLegend(Qt::AlignTop);
    c.SetTitle(QString());
    c.SetView3D(false);
}

void SetUpWindowChart(plot::TChart &c)
{
    addSeries(c, points(Qt::red, kLightCyan, plot::Marker::Square, 9),
              points(Qt::darkGreen, Qt::yellow, plot::Marker::Square, 9), line(kLightCyan), line(Qt::yellow));
    SetUpTimeBandAxes(c, QStringLiteral("【24 時間単位】"));
}

void SetUpReportChart(plot::TChart &c)
{
    addSeries(c, points(Qt::red, Qt::red, plot::Marker::Square, 6),
              points(Qt::darkGreen, kTeal, plot::Marker::Circle, 8), line(Qt::red), line(kTeal, Qt::DotLine));
    SetUpTimeBandAxes(c, QStringLiteral("【24時間単位】"));
}

void FillTimeBands(plot::TChart &c, const QList<TChartEntry> &entries)
{
    // The entries are split into parallel lists, so label i stays with start i and end i in every
    // series.
    QList<double> starts, ends;
    QStringList labels;
    for (const TChartEntry &e : entries) {
        starts << e.start;
        ends << e.end;
        labels << e.label;
    }
    c.Series(0)->Fill(starts, labels);
    c.Series(1)->Fill(ends, labels);
    // The lines reuse the point values, so each line passes through its points.
    c.Series(2)->Fill(starts, labels);
    c.Series(3)->Fill(ends, labels);
    // Paging starts again at page 1 after every refill or clear.
    c.SetPage(1);
}

void ClearTimeBands(plot::TChart &c)
{
    // This clears every series the chart holds, not only the first four.
    for (int i = 0; i < c.SeriesCount(); ++i)
        c.Series(i)->Clear();
    c.SetPage(1);
}

}  // namespace charts
