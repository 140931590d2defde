#include "charts/TimeBandChart.h"

#include "platform/plot/Chart.h"

namespace charts {

namespace {

const QColor kLightCyan(0x80, 0xFF, 0xFF);  // colour value 16777088
const QColor kTeal(0x00, 0x80, 0x80);

chart::TSeriesStyle points(const QColor &edge, const QColor &fill, chart::Marker marker, qreal size)
{
    chart::TSeriesStyle s(edge, fill);
    s.marker = marker;
    s.size = size;
    s.marks = true;
    return s;
}

chart::TSeriesStyle line(const QColor &color, Qt::PenStyle pen = Qt::SolidLine)
{
    chart::TSeriesStyle s(color);
    s.pen = pen;
    return s;
}

void addSeries(chart::TChart &c, const chart::TSeriesStyle &start, const chart::TSeriesStyle &end,
               const chart::TSeriesStyle &startLine, const chart::TSeriesStyle &endLine)
{
    c.AddSeries(chart::Kind::Points, QStringLiteral("勤務【開始】時間"), start);
    c.AddSeries(chart::Kind::Points, QStringLiteral("勤務【終了】時間"), end);
    c.AddSeries(chart::Kind::Line, QStringLiteral("【開始】折れ線"), startLine);
    c.AddSeries(chart::Kind::Line, QStringLiteral("【終了】折れ線"), endLine);
}

}  // namespace

void SetUpTimeBandAxes(chart::TChart &c, const QString &axisTitle)
{
    c.SetPointsPerPage(25);
    c.SetLeftAxis(0, 24, 1, axisTitle);
    c.SetBottomLabelAngle(90);
    c.SetLegend(Qt::AlignTop);
    c.SetTitle(QString());
    c.SetView3D(false);
}

void SetUpWindowChart(chart::TChart &c)
{
    addSeries(c, points(Qt::red, kLightCyan, chart::Marker::Square, 9),
              points(Qt::darkGreen, Qt::yellow, chart::Marker::Square, 9), line(kLightCyan), line(Qt::yellow));
    SetUpTimeBandAxes(c, QStringLiteral("【24 時間単位】"));
}

void SetUpReportChart(chart::TChart &c)
{
    addSeries(c, points(Qt::red, Qt::red, chart::Marker::Square, 6),
              points(Qt::darkGreen, kTeal, chart::Marker::Circle, 8), line(Qt::red), line(kTeal, Qt::DotLine));
    SetUpTimeBandAxes(c, QStringLiteral("【24時間単位】"));
}

void FillTimeBands(chart::TChart &c, const QList<TChartEntry> &entries)
{
    QList<double> starts, ends;
    QStringList labels;
    for (const TChartEntry &e : entries) {
        starts << e.start;
        ends << e.end;
        labels << e.label;
    }
    c.Series(0)->Fill(starts, labels);
    c.Series(1)->Fill(ends, labels);
    c.Series(2)->Fill(starts, labels);
    c.Series(3)->Fill(ends, labels);
    c.SetPage(1);
}

void ClearTimeBands(chart::TChart &c)
{
    for (int i = 0; i < c.SeriesCount(); ++i)
        c.Series(i)->Clear();
    c.SetPage(1);
}

}  // namespace charts
