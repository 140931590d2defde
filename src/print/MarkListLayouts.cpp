#include "print/MarkListLayouts.h"

#include "print/ScheduleListLayout.h"

namespace schelayout {

namespace {

using namespace report;

const QString kListTitle = QStringLiteral("【勤務スケジュール一覧リスト】");
const QString kCountHeading = QStringLiteral("□ Total Data Count ⇒ ");
const QString kLegend = QStringLiteral("＜記号＞  [〇 出勤]， [☆ 公休日]， [× 休み]");

// Where the three cells of each slot column stand: the left edge of slot 1
// and the pitch, with the exceptions of column 31.
struct SlotCells {
    double dayLeft, weekLeft, timeLeft;  // slot 1
    double dayTop, weekTop, timeTop;
    double dayWidth, weekWidth, timeWidth;
    QString dayCaption, weekCaption;
    QString weekFace;
    QColor weekColour;
    double day31 = 0, week31 = 0, time31 = 0;  // 0: on the pitch
};

void addSlotCells(QList<Item> &items, const SlotCells &c)
{
    constexpr double kPitch = 32;
    for (int n = 1; n <= 31; ++n) {
        const double step = kPitch * (n - 1);
        const double day = n == 31 && c.day31 ? c.day31 : c.dayLeft + step;
        const double week = n == 31 && c.week31 ? c.week31 : c.weekLeft + step;
        const double time = n == 31 && c.time31 ? c.time31 : c.timeLeft + step;
        items << Centred(DayName(n), day, c.dayTop, c.dayWidth, c.dayCaption)
              << Centred(WeekName(n), week, c.weekTop, c.weekWidth, c.weekCaption, c.weekFace).Colour(c.weekColour)
              << Centred(TimeName(n), time, c.timeTop, c.timeWidth, QStringLiteral("勤務"), Gothic(), 9).Colour(schedlist::Blue);
    }
}

// Vertical rules at x0, x0 + 32, ... (count of them).
void addColumnRules(QList<Item> &items, double x0, int count, double top, double length)
{
    for (int k = 0; k < count; ++k)
        items << VRule(x0 + 32 * k, top, length);
}

// "Print Target ⇒ " and the target at the top left of every page header; the
// target fits its room up to the list's title.
void addTargetLine(QList<Item> &items, double room)
{
    items << Text(QStringLiteral("QRLabel4"), 0, 1, QStringLiteral("Print Target ⇒ "))
          << Text(QStringLiteral("QRLabelTarget"), 75, 1, QStringLiteral("QRLabelTarget")).Room(Px(room));
}

// A label's ink keeps a pixel clear of the rule under it (its line at ruleTop).
double inkAbove(double top, double ruleTop) { return Px(ruleTop - top - 1); }

// The legend of the marks, underlined; its brackets stay clear of the rule.
void addLegend(QList<Item> &items, double left, double top, double ruleTop, double ruleLength)
{
    items << Text(QStringLiteral("QRLabel107"), left, top, kLegend).InkRoom(inkAbove(top, ruleTop))
          << HRule(left, ruleTop, ruleLength);
}

// The count's heading fits its design width, so that its "⇒ " keeps clear of
// the count.
Band summaryBand(double headingLeft, double headingSize, double headingWidth, double countLeft, double countSize)
{
    Band b{BandKind::Summary, QStringLiteral("SummaryBand1"), Px(24), {}};
    b.items << Text(QStringLiteral("QRLabel3"), headingLeft, 9, kCountHeading, Gothic(), headingSize).Room(Px(headingWidth))
            << Text(QStringLiteral("QRLblRecordCnt"), countLeft, 8, QStringLiteral("RdCount"), Gothic(), countSize);
    return b;
}

// The texts outside the bands of the two B4 lists: the print date at the top
// right, the system name over the page number at the bottom left, the maker's
// notice at the bottom right.
QList<Item> b4PageTexts(const QString &dateName, const QString &systemName, const QString &makerName)
{
    // The date and the notice end at their design boxes' right edges: longer
    // than their boxes, they would otherwise run off the paper.
    return {SysData(dateName, Px(1256), Px(24), SysKind::Date, QStringLiteral("print_ ")).Anchor(Px(56), Align::Right),
            Text(systemName, 32, 915, QStringLiteral("KOV Print System"), Gothic(), 7),
            SysData(QStringLiteral("QRSysData2"), Px(32), Px(928), SysKind::PageNumber, QStringLiteral("P-")),
            Text(makerName, 1072, 928, schedlist::MakerNotice(), Gothic(), 7).Anchor(Px(243), Align::Right)};
}

Layout listLayout(const QString &title, const Paper &paper, const QMarginsF &margins)
{
    Layout l;
    l.title = title;
    l.page = {paper, Orientation::Landscape, margins};
    l.firstPageHeader = true;
    l.lastPageFooter = true;
    l.printIfEmpty = true;
    return l;
}

}  // namespace

Layout MarkListB4()
{
    Layout l = listLayout(QStringLiteral("勤務有無情報版詳細印刷"), B4(), QMarginsF(7.62, 12.7, 7.62, 12.7));

    Band header{BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), Px(57), {}};
    addTargetLine(header.items, 511);
    header.items << Text(QStringLiteral("QRLabel1"), 587, 0, kListTitle, Mincho(), 9);
    addLegend(header.items, 1060, 36, 48, 214);

    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), Px(72), {}};
    QList<Item> &d = detail.items;
    d << HRule(8, 2, 1265) << HRule(8, 23, 100) << HDots(108, 23, 1144) << HRule(8, 42, 1265, 2)
      << HRule(8, 62, 1265) << VRule(8, 2, 61) << VRule(108, 2, 40) << VRule(1272, 2, 61);
    addColumnRules(d, 260, 32, 2, 61);
    // Each label fits its room up to the next rule or label, one pixel short.
    d << Text(QStringLiteral("QRLabel69"), 38, 8, QStringLiteral("管理ID"), Mincho(), 8).Ground(schedlist::LightGreen).Room(Px(69))
      << Text(QStringLiteral("QRLabel70"), 15, 28, QStringLiteral("氏名"), Mincho(), 8).Room(Px(92))
      << Text(QStringLiteral("QRLabel87"), 128, 9, QStringLiteral("勤務期間")).Room(Px(131))
      << Text(QStringLiteral("QRLabel103"), 117, 28, QStringLiteral("勤日数"), Mincho(), 8).Room(Px(57))
      << Text(QStringLiteral("QRLabel104"), 175, 28, QStringLiteral("公休"), Mincho(), 8).Room(Px(39))
      << Text(QStringLiteral("QRLabel105"), 215, 28, QStringLiteral("休み"), Mincho(), 8).Room(Px(44))
      << Text(QStringLiteral("QRLabel19"), 31, 47, QStringLiteral("主勤務帯"), Mincho(), 8).Room(Px(143))
      << Text(QStringLiteral("QRLabel108"), 175, 47, QStringLiteral("休憩"), Mincho(), 8).Room(Px(84));
    addSlotCells(d, {264, 264, 264, 8, 28, 47, 24, 26, 25, QStringLiteral("LDay"), QStringLiteral("LWek"), Gothic(),
                     schedlist::DarkBlue});

    l.bands = {header, detail, summaryBand(1096, 9, 125, 1224, 10)};
    l.pageItems = b4PageTexts(QStringLiteral("QRSysData3"), QStringLiteral("QRLabel106"), QStringLiteral("QRLabel66"));
    return l;
}

Layout MarkListA4()
{
    Layout l = listLayout(QStringLiteral("勤務有無情報版簡易印刷"), A4(), QMarginsF(5.08, 7.62, 5.08, 7.62));

    Band header{BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), Px(52), {}};
    addTargetLine(header.items, 1009);
    header.items << SysData(QStringLiteral("QRSysData3"), 0, Px(16), SysKind::Date, QStringLiteral("print_ "))
                 << Text(QStringLiteral("QRLabel1"), 490, 16, kListTitle, Mincho(), 9);
    addLegend(header.items, 871, 30, 42, 212);

    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), Px(56), {}};
    QList<Item> &d = detail.items;
    d << Text(QStringLiteral("QRLabel66"), 12, 4, QStringLiteral("勤務期間")).Room(Px(79))
      << Text(QStringLiteral("QRLabel106"), 34, 15, QStringLiteral("勤務期間")).Room(Px(57))
      << Text(QStringLiteral("QRLabel70"), 5, 30, QStringLiteral("氏名")).Ground(schedlist::LightGreen).Room(Px(86))
      << HRule(3, 2, 1079) << HDots(94, 26, 986) << HRule(3, 42, 1079) << VRule(3, 2, 40) << VRule(1081, 2, 40);
    addColumnRules(d, 92, 31, 2, 40);
    SlotCells cells{95, 109, 96, 8, 8, 29, 12, 14, 25, QStringLiteral("Ld"), QStringLiteral("Lw"), Mincho(), Qt::black};
    cells.day31 = 1054, cells.week31 = 1067, cells.time31 = 1055;
    addSlotCells(d, cells);

    Band footer{BandKind::PageFooter, QStringLiteral("PageFooterBand1"), Px(38), {}};
    footer.items << Text(QStringLiteral("QRLabel102"), 3, 25, schedlist::MakerNotice(), Mincho(), 7)
                 << Text(QStringLiteral("QRLabel100"), 1008, 11, QStringLiteral("KOV Print System"), Gothic(), 7)
                 << SysData(QStringLiteral("QRSysData2"), Px(1008), Px(23), SysKind::PageNumber, QStringLiteral("P-"));

    l.bands = {header, detail, summaryBand(916, 8, 111, 1028, 9), footer};
    return l;
}

Layout MarkListB4Simple()
{
    Layout l = listLayout(QStringLiteral("勤務有無情報版B4簡易印刷"), B4(), QMarginsF(10.16, 12.7, 5.08, 12.7));

    Band header{BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), Px(41), {}};
    addTargetLine(header.items, 502);
    header.items << Text(QStringLiteral("QRLabel1"), 578, 0, kListTitle, Mincho(), 9);
    addLegend(header.items, 1064, 21, 32, 210);

    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), Px(56), {}};
    QList<Item> &d = detail.items;
    d << HRule(3, 2, 1270) << HRule(3, 42, 1270) << VRule(3, 2, 40) << VRule(108, 2, 40) << VRule(1272, 2, 40)
      << HRule(108, 28, 169) << HDots(277, 26, 992)
      << Text(QStringLiteral("QRLabel71"), 9, 8, QStringLiteral("管理ID"), Mincho(), 8).Ground(schedlist::LightGreen).Room(Px(98))
      << Text(QStringLiteral("QRLabel70"), 9, 26, QStringLiteral("氏名"), Mincho(), 8).Room(Px(98))
      << Text(QStringLiteral("QRLabel66"), 112, 5, QStringLiteral("勤務期間")).Room(Px(163))
      // The two short lines between the period and the box's foot keep their
      // ink inside their boxes, clear of the rule at 28 and of the box's edge
      // at 42: the substituted Mincho's brackets reach a fifth of an em under
      // the line, so the main work time and the break print a little smaller.
      << Text(QStringLiteral("QRLabel72"), 112, 17, QStringLiteral("勤務時間"), Mincho(), 8).Room(Px(99)).InkRoom(inkAbove(17, 28))
      << Text(QStringLiteral("QRLabel108"), 212, 17, QStringLiteral("休憩"), Mincho(), 8).Room(Px(63)).InkRoom(inkAbove(17, 28))
      << Text(QStringLiteral("QRLabel103"), 112, 30, QStringLiteral("勤日計"), Mincho(), 8).Room(Px(62)).InkRoom(inkAbove(30, 42))
      << Text(QStringLiteral("QRLabel104"), 175, 30, QStringLiteral("公休"), Mincho(), 8).Room(Px(52)).InkRoom(inkAbove(30, 42))
      << Text(QStringLiteral("QRLabel105"), 228, 30, QStringLiteral("休み"), Mincho(), 8).Room(Px(47)).InkRoom(inkAbove(30, 42));
    addColumnRules(d, 276, 32, 2, 40);
    SlotCells cells{280, 293, 280, 8, 8, 29, 12, 14, 25, QStringLiteral("Ld"), QStringLiteral("Lw"), Mincho(), Qt::black};
    cells.day31 = 1239;
    addSlotCells(d, cells);

    l.bands = {header, detail, summaryBand(1120, 8, 111, 1232, 9)};
    l.pageItems = b4PageTexts(QStringLiteral("QRSysData1"), QStringLiteral("QRLabel69"), QStringLiteral("QRLabel68"));
    return l;
}

}  // namespace schelayout
