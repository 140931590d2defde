/*
 * Prints a list of text lines as a report, one detail band per line. Print stores the lines and
 * the title, BeforePrint resets Tag, each NeedData call advances Tag while lines remain, and the
 * label callbacks fill the detail label with line Tag - 1 and the header label with the stored
 * title. The detail label relies on NeedData having counted the line just before it.
 */
#include "charts/repUnitGraphT.h"

#include "core/PrintRun.h"
#include "master/repRoster.h"

TQRListFormGraphT *QRListFormGraphT = nullptr;

TQRListFormGraphT::TQRListFormGraphT(QObject *owner) : QObject(owner), QuickRepGraphT(Design())
{
    setObjectName(QStringLiteral("QRListFormGraphT"));
    // The callbacks are bound once here; the names passed to OnPrint must match the item names in
    // Design.
    QuickRepGraphT.BeforePrint = [this](bool &goAhead) { QuickRepGraphTBeforePrint(goAhead); };
    QuickRepGraphT.NeedData = [this](bool &moreData) { QuickRepGraphTNeedData(moreData); };
    QuickRepGraphT.OnPrint(QStringLiteral("QRLblLineData"), this, &TQRListFormGraphT::QRLblLineDataPrint);
    QuickRepGraphT.OnPrint(QStringLiteral("QRLabelTitle"), this, &TQRListFormGraphT::QRLabelTitlePrint);
}

TQRListFormGraphT::~TQRListFormGraphT()
{
    if (QRListFormGraphT == this)
        QRListFormGraphT = nullptr;
}

QString TQRListFormGraphT::TimeBandTitle()
{
    return QStringLiteral("【勤務開始～勤務終了時間帯グラフ】");
}

QString TQRListFormGraphT::WorkPeriodTitle()
{
    return QStringLiteral("【勤務開始～勤務終了期間簡易グラフ】");
}

report::Layout TQRListFormGraphT::Design()
{
    using namespace report;
    Layout l;
    l.title = QStringLiteral("勤務時間時系列テキスト版印刷");
    l.page = {A4(), Orientation::Landscape, QMarginsF(7.62, 7.62, 7.62, 12.7)};
    // With printIfEmpty, an empty list still prints the header and the summary.
    l.firstPageHeader = true;
    l.printIfEmpty = true;

    Band header{BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 10.58, {}};
    header.items << Label(QStringLiteral("QRLabelTitle"), 0, 0, TimeBandTitle())
                 << SysData(QStringLiteral("QRSysData1"), 0.79, 3.70, SysKind::DateTime, QStringLiteral("print_"));
    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), 3.70, {}};
    // The lines of the views line up in columns of characters (marks under
    // their rulers): a fixed-pitch Mincho, at the size of the design.
    detail.items << Label(QStringLiteral("QRLblLineData"), 58.21, 0, QString()).Face(MinchoFixed(), 9).Wrap();
    Band summary{BandKind::Summary, QStringLiteral("SummaryBand1"), 7.94, {}};
    summary.items << Label(QStringLiteral("QRLabel1"), 239.98, 4.23, QStringLiteral("- Print Out Document Finished -"));
    l.bands = {header, detail, summary};

    l.pageItems << Label(QStringLiteral("QRLabelSystem"), 7.94, 198.97, QStringLiteral("KOV Print System")).Size(7);
    const QStringList maker = roster::MakerLines(2);
    // One top per maker line, 2.38 apart, near the bottom of the page.
    const double tops[] = {198.44, 200.82};
    for (int i = 0; i < maker.size(); ++i)
        l.pageItems << Label(QStringLiteral("QRLabelMaker%1").arg(i + 1), 224.37, tops[i], maker[i]).Face(Mincho(), 7);
    return l;
}

bool TQRListFormGraphT::Print(const QStringList &lines, const QString &title)
{
    // Kept for the callbacks, which run inside PrintReport. The lines are dropped afterwards, but
    // the title stays until the next print.
    lines_ = lines;
    title_ = title;
    const bool ok = PrintReport(QuickRepGraphT, report::RunErrorText());
    lines_.clear();
    return ok;
}

void TQRListFormGraphT::QuickRepGraphTBeforePrint(bool &)
{
    // Resetting here makes a second print start again from the first line.
    Tag = 0;
}

void TQRListFormGraphT::QuickRepGraphTNeedData(bool &moreData)
{
    // With three lines, successive calls leave Tag at 1, 2 and 3, and the fourth call returns
    // false with Tag still 3.
    moreData = Tag < lines_.size();
    if (moreData)
        ++Tag;
}

void TQRListFormGraphT::QRLblLineDataPrint(QString &text)
{
    // value() gives an empty string for an index out of range, for example Tag 0 before any
    // NeedData call.
    text = lines_.value(Tag - 1);
}

void TQRListFormGraphT::QRLabelTitlePrint(QString &text)
{
    text = title_;
}
