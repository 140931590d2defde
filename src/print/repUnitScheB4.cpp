/*
 * Builds the detailed time-band list on B4 landscape and binds its label hooks. Design lays out
 * header, detail and summary bands, and puts the date, page number and footer texts among the
 * page's own items in the margins rather than in a footer band. The constructor hands the layout
 * to TScheduleListFormBase with ListLayout::TimeBand, attaches the ID hook to the engine, and
 * binds the period and the three day-count labels.
 */
#include "print/repUnitScheB4.h"
#include "core/Tables.h"

#include "print/ScheduleListRules.h"
#include "print/ScheduleListLayout.h"

TQRListFormScheB4 *QRListFormScheB4 = nullptr;

report::Layout TQRListFormScheB4::Design()
{
    using namespace report;
    Layout l;
    l.title = QStringLiteral("勤務時間情報付与版詳細印刷");
    l.page = {B4(), Orientation::Landscape, QMarginsF(7.62, 12.7, 7.62, 12.7)};
    l.firstPageHeader = true;
    l.printIfEmpty = true;

    Band header{BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), Px(41), {}};
    header.items << Label(QStringLiteral("QRLabel4"), 0, Px(1), QStringLiteral("Print Target ⇒ "))
                 << Label(QStringLiteral("QRLabelTarget"), Px(75), Px(1), QStringLiteral("QRLabelTarget")).Room(Px(509))
                 << Label(QStringLiteral("QRLabel1"), Px(585), 0, QStringLiteral("【勤務スケジュール一覧リスト】"))
                        .Face(Mincho(), 9);

    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), Px(96), {}};
    QList<Item> &d = detail.items;
    // The ruled grid: two blocks of two text lines, 16 slot columns of 72 px.
    d << HLine(Px(8), Px(2), Px(1265)) << HLine(Px(8), Px(82), Px(1265));
    d << VLine(Px(8), Px(2), Px(80)) << VLine(Px(1272), Px(2), Px(80));
    // The slot column rules fall at 108 + 72k for k = 1..16, from 180 to 1260.
    for (int k = 1; k <= 16; ++k)
        d << VLine(Px(108 + 72 * k), Px(2), Px(80));
    // The rule at 108 runs only the top block, because the bottom row starts one column to the
    // right.
    d << VLine(Px(108), Px(2), Px(40));
    d << HLine(Px(8), Px(23), Px(100)) << HLine(Px(108), Px(23), Px(1153)).Dotted();
    d << HLine(Px(9), Px(42), Px(1263), 2);
    // The solid rule under the period label ends at 181, where the bottom row's dotted rule
    // begins.
    d << HLine(Px(8), Px(62), Px(173)) << HLine(Px(181), Px(62), Px(1080)).Dotted();

    // The texts of the left cells fit their cells, one pixel short of the
    // next rule or label.
    d << Label(QStringLiteral("QRLabel69"), Px(38), Px(8), field::ManageId)
             .Face(Mincho(), 8)
             .Ground(schedlist::LightGreen)
             .Room(Px(69))
      << Label(QStringLiteral("QRLabel70"), Px(12), Px(28), QStringLiteral("氏名")).Face(Mincho(), 8).Room(Px(95));
    // Slots 1-16 fill the top row from column 0. Slots 17-31 fill the bottom row one column to the
    // right; slot 17 has its day at 192, weekday at 216 and time at 184, with tops 48 and 68.
    for (int n = 1; n <= 16; ++n)
        d << schedlist::SlotLabels(n, 120 + 72 * (n - 1), 8, 144 + 72 * (n - 1), 112 + 72 * (n - 1), 28);
    for (int n = 17; n <= 31; ++n)
        d << schedlist::SlotLabels(n, 192 + 72 * (n - 17), 48, 216 + 72 * (n - 17), 184 + 72 * (n - 17), 68);
    d << Label(QStringLiteral("QRLabel87"), Px(15), Px(49), QStringLiteral("勤務期間")).Room(Px(164))
      << Label(QStringLiteral("QRLabel103"), Px(15), Px(68), QStringLiteral("勤日数")).Face(Mincho(), 8).Room(Px(63))
      << Label(QStringLiteral("QRLabel104"), Px(79), Px(68), QStringLiteral("公休")).Face(Mincho(), 8).Room(Px(47))
      << Label(QStringLiteral("QRLabel105"), Px(127), Px(68), QStringLiteral("休み")).Face(Mincho(), 8).Room(Px(52));

    Band summary{BandKind::Summary, QStringLiteral("SummaryBand1"), Px(24), {}};
    // The count's heading fits its design width: its "⇒ " keeps clear of the count.
    summary.items << Label(QStringLiteral("QRLabel3"), Px(1096), Px(9), QStringLiteral("□ Total Data Count ⇒ "))
                         .Size(9)
                         .Room(Px(125))
                  << Label(QStringLiteral("QRLblRecordCnt"), Px(1224), Px(8), QStringLiteral("RdCount")).Size(10);

    l.bands = {header, detail, summary};

    // Items of the page itself, in the margins. The date ends at the right
    // margin, so that a long date stays on the paper.
    const double right = l.page.Width() - l.page.margins.right();
    l.pageItems << SysData(QStringLiteral("QRSysData3"), Px(1256), Px(24), SysKind::Date, QStringLiteral("print_ "))
                       .Anchor(right - Px(1256), Align::Right)
                << SysData(QStringLiteral("QRSysData2"), Px(32), Px(928), SysKind::PageNumber, QStringLiteral("P-"))
                << Label(QStringLiteral("QRLabel27"), Px(32), Px(915), QStringLiteral("KOV Print System")).Size(7)
                << Label(QStringLiteral("QRLabel25"), Px(1072), Px(928), schedlist::MakerNotice()).Size(7);
    return l;
}

// The ID and the four left-cell labels are bound; the slot labels get no hooks here.
TQRListFormScheB4::TQRListFormScheB4(QObject *owner, TScheduleListChoice &wizard)
    : TScheduleListFormBase(owner, QStringLiteral("QRListFormScheB4"), Design(), ListLayout::TimeBand, wizard)
{
    QuickRepSche.OnPrint(QStringLiteral("QRLabel69"), &Engine, &TScheduleListEngine::IdPrint);
    Bind("QRLabel87", &TQRListFormScheB4::QRLabel87Print);
    Bind("QRLabel103", &TScheduleListFormBase::QRLabel103Print);
    Bind("QRLabel104", &TScheduleListFormBase::QRLabel104Print);
    Bind("QRLabel105", &TScheduleListFormBase::QRLabel105Print);
}

TQRListFormScheB4::~TQRListFormScheB4()
{
    if (QRListFormScheB4 == this)
        QRListFormScheB4 = nullptr;
}

// The whole period prints here, where the A4 list prints only its start.
void TQRListFormScheB4::QRLabel87Print(QString &text) { text = schedlist::SummaryPeriod(); }
