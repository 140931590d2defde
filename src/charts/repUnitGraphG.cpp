/*
 * Builds the report that prints the time-band chart. Design lays out a title band (print time and
 * title), a detail band printed once that holds the chart item, and a summary band with the maker
 * lines. The constructor makes the chart, sizes it to the printable width and registers a callback
 * that renders it into the chart item's rectangle when the report draws it.
 */
#include "charts/repUnitGraphG.h"

#include <QPainter>

#include "charts/TimeBandChart.h"
#include "charts/repUnitGraphT.h"
#include "core/PrintRun.h"
#include "core/PrintTexts.h"
#include "platform/plot/Chart.h"

TQRListFormGraphG *QRListFormGraphG = nullptr;

namespace {

// Top and height of the chart inside the detail band, in the layout's units, which the constructor
// converts as millimetres to 96-dpi pixels.
constexpr double kChartTop = 1.5;
constexpr double kChartHeight = 158;

}  // namespace

TQRListFormGraphG::TQRListFormGraphG(QObject *owner)
    : QObject(owner), QuickRepGraphG(Design()), chart_(std::make_unique<plot::TChart>(nullptr, QStringLiteral("QRDBChart1")))
{
    setObjectName(QStringLiteral("QRListFormGraphG"));
    QRChart1 = chart_.get();
    const report::PageSetup page = QuickRepGraphG.Design().page;
    const double width = page.Width() - page.margins.left() - page.margins.right();
    // Laid out at the size it prints, in report pixels.
    QRChart1->resize(qRound(width * 96 / 25.4), qRound(kChartHeight * 96 / 25.4));
    charts::SetUpReportChart(*QRChart1);
    // The name must match the Chart item in Design, or the report never calls this.
    QuickRepGraphG.OnChart(QStringLiteral("QRChart1"), [this](QPainter &p, const QRectF &rect) {
        QRChart1->Render(&p, rect);
    });
}

TQRListFormGraphG::~TQRListFormGraphG()
{
    // The global is cleared only when it points at this object, so destroying another instance
    // leaves it alone.
    if (QRListFormGraphG == this)
        QRListFormGraphG = nullptr;
}

report::Layout TQRListFormGraphG::Design()
{
    using namespace report;
    Layout l;
    l.title = QStringLiteral("勤務時間時系列グラフ版印刷");
    l.page = {A4(), Orientation::Landscape, QMarginsF(10, 10, 10, 10)};
    l.detail = DetailMode::Once;
    // The same printable width as in the constructor: the page less both margins of 10.
    const double width = l.page.Width() - 20;

    Band title{BandKind::Title, QStringLiteral("TitleBand1"), 12, {}};
    title.items << SysData(QStringLiteral("QRSysData1"), 0, 0, SysKind::DateTime, QStringLiteral("print_"))
                << Label(QStringLiteral("QRLabelTitle"), 0, 5, QStringLiteral("【勤務開始～勤務終了時間帯グラフ】"))
                       .Size(11)
                       .Bold()
                       .Anchor(width, Align::Centre);
    // The band is 1.5 above the chart, 158 of chart and 1.5 below, 161 in all.
    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), kChartTop + kChartHeight + 1.5, {}};
    detail.items << Chart(QStringLiteral("QRChart1"), 0, kChartTop, width, kChartHeight);
    Band summary{BandKind::Summary, QStringLiteral("SummaryBand1"), 12, {}};
    const QStringList maker = printtext::MakerLines(3);
    for (int i = 0; i < maker.size(); ++i)
        summary.items << Label(QStringLiteral("QRLabelMaker%1").arg(i + 1), width - 80, 1 + 3.2 * i, maker[i])
                             .Face(Mincho(), 7)
                             .Anchor(80, Align::Right);
    l.bands = {title, detail, summary};
    return l;
}

bool TQRListFormGraphG::Print()
{
    return PrintReport(QuickRepGraphG, report::RunErrorText());
}
