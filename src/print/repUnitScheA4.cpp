/*
 * Defines the simple time-band list layout and binds its per-employee label hooks. Design builds
 * header, detail, summary and footer bands. The constructor hands the layout, ListLayout::TimeBand
 * and the wizard to TScheduleListFormBase, attaches the ID hook to the engine, and binds the other
 * labels through Bind. Three hooks are specific to this layout: the period start, the days off and
 * the break.
 */
#include "print/repUnitScheA4.h"
#include "core/Tables.h"

#include "print/ScheduleListRules.h"
#include "print/ScheduleListLayout.h"

// Global handle, cleared by the destructor only while it still points at this object.
TQRListFormScheA4 *QRListFormScheA4 = nullptr;

report::Layout TQRListFormScheA4::Design()
{
    using namespace report;
    Layout l;
    l.title = QStringLiteral("勤務時間情報付与版簡易印刷");
    l.page = {A4(), Orientation::Landscape, QMarginsF(5.08, 5.08, 5.08, 5.08)};
    l.firstPageHeader = true;
    l.lastPageFooter = true;
    l.printIfEmpty = true;

    Band header{BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), Px(36), {}};
    header.items << Label(QStringLiteral("QRLabel4"), 0, Px(1), QStringLiteral("Print Target ⇒ "))
                 << Label(QStringLiteral("QRLabelTarget"), Px(75), Px(1), QStringLiteral("QRLabelTarget")).Room(Px(416))
                 << Label(QStringLiteral("QRLabel1"), Px(492), 0, QStringLiteral("【勤務スケジュール一覧リスト】"))
                        .Face(Mincho(), 9)
                 << SysData(QStringLiteral("QRSysData3"), Px(992), Px(16), SysKind::Date, QStringLiteral("print_ "));

    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), Px(128), {}};
    QList<Item> &d = detail.items;
    // The employee block left of the grid, then a grid of 13 columns in three
    // rows (the third of five columns).
    d << HLine(Px(8), Px(2), Px(1073));
    // The employee block runs from 8 to 135. The five grid rules 211..499 run all three rows (120
    // px); the rest run two (80), because the third row holds only five slots, ending at the rule
    // at 499.
    d << VLine(Px(8), Px(2), Px(119)) << VLine(Px(135), Px(2), Px(120));
    for (int x : {211, 283, 355, 427, 499})
        d << VLine(Px(x), Px(2), Px(120));
    for (int x : {571, 643, 715, 787, 859, 931, 1003, 1075})
        d << VLine(Px(x), Px(2), Px(80));
    d << VLine(Px(1080), Px(2), Px(80));
    // Solid double rules at 42 and 82 separate the rows. Dotted ones at 22, 62 and 102 split each
    // row's day line from its time line, and the one at 102 is 363 long to cover just the
    // five-slot row.
    d << HLine(Px(135), Px(22), Px(941)).Dotted() << HLine(Px(136), Px(42), Px(945), 2)
      << HLine(Px(135), Px(62), Px(941)).Dotted() << HLine(Px(136), Px(82), Px(945), 2)
      << HLine(Px(136), Px(102), Px(363)).Dotted() << HLine(Px(8), Px(121), Px(492))
      << HLine(Px(8), Px(72), Px(128)) << HLine(Px(8), Px(105), Px(128));

    // The texts of the employee block fit it, one pixel short of the grid's
    // rule or the next label.
    d << Label(QStringLiteral("QRLabel69"), Px(14), Px(8), field::ManageId)
             .Face(Mincho(), 8)
             .Ground(schedlist::LightGreen)
             .Room(Px(120))
      << Label(QStringLiteral("QRLabel70"), Px(15), Px(26), QStringLiteral("氏名")).Room(Px(119))
      << Label(QStringLiteral("QRLabel87"), Px(16), Px(44), QStringLiteral("勤務期間")).Underline().Room(Px(118))
      << Label(QStringLiteral("QRLabel106"), Px(64), Px(57), QStringLiteral("勤務期間")).Underline().Room(Px(70))
      << Label(QStringLiteral("QRLabel103"), Px(15), Px(76), QStringLiteral("勤日数")).Face(Mincho(), 8).Room(Px(119))
      << Label(QStringLiteral("QRLabel104"), Px(15), Px(92), QStringLiteral("公休")).Face(Mincho(), 8).Room(Px(63))
      << Label(QStringLiteral("QRLabel107"), Px(79), Px(92), QStringLiteral("休み")).Face(Mincho(), 8).Room(Px(55))
      << Label(QStringLiteral("QRLabel105"), Px(15), Px(108), QStringLiteral("休憩")).Face(Mincho(), 8).Room(Px(119));
    // Slot n goes to row (n-1)/13 and column (n-1)%13. Example: slot 27 is row 2, column 0, with
    // its day at x 152, day top 88 and time top 108.
    for (int n = 1; n <= 31; ++n) {
        const int r = (n - 1) / 13;
        const int c = (n - 1) % 13;
        d << schedlist::SlotLabels(n, 152 + 72 * c, 8 + 40 * r, 176 + 72 * c, 144 + 72 * c, 28 + 40 * r);
    }

    // The summary band shows the total count once, after the last employee.
    Band summary{BandKind::Summary, QStringLiteral("SummaryBand1"), Px(24), {}};
    // The count's heading fits its design width: its "⇒ " keeps clear of the count.
    summary.items << Label(QStringLiteral("QRLabel3"), Px(916), Px(9), QStringLiteral("□ Total Data Count ⇒ ")).Room(Px(111))
                  << Label(QStringLiteral("QRLblRecordCnt"), Px(1028), Px(8), QStringLiteral("RdCount")).Size(9);

    // Footer items print on each page, with the page number prefixed "P-".
    Band footer{BandKind::PageFooter, QStringLiteral("PageFooterBand1"), Px(38), {}};
    footer.items << Label(QStringLiteral("QRLabel100"), 0, Px(11), QStringLiteral("KOV Print System")).Size(7)
                 << SysData(QStringLiteral("QRSysData2"), 0, Px(23), SysKind::PageNumber, QStringLiteral("P-"))
                 << Label(QStringLiteral("QRLabel102"), Px(835), Px(25), schedlist::MakerNotice()).Face(Mincho(), 7);

    l.bands = {header, detail, summary, footer};
    return l;
}

// QRLabel87, QRLabel107 and QRLabel105 are bound to this class's own hooks; the others use the
// base class versions.
TQRListFormScheA4::TQRListFormScheA4(QObject *owner, TScheduleListChoice &wizard)
    : TScheduleListFormBase(owner, QStringLiteral("QRListFormScheA4"), Design(), ListLayout::TimeBand, wizard)
{
    QuickRepSche.OnPrint(QStringLiteral("QRLabel69"), &Engine, &TScheduleListEngine::IdPrint);
    Bind("QRLabel87", &TQRListFormScheA4::QRLabel87Print);
    Bind("QRLabel106", &TScheduleListFormBase::QRLabel106Print);
    Bind("QRLabel103", &TScheduleListFormBase::QRLabel103Print);
    Bind("QRLabel104", &TScheduleListFormBase::QRLabel104Print);
    Bind("QRLabel107", &TQRListFormScheA4::QRLabel107Print);
    Bind("QRLabel105", &TQRListFormScheA4::QRLabel105Print);
}

TQRListFormScheA4::~TQRListFormScheA4()
{
    if (QRListFormScheA4 == this)
        QRListFormScheA4 = nullptr;
}

// Only the start of the period is printed here.
void TQRListFormScheA4::QRLabel87Print(QString &text) { text = schedlist::SummaryStart(); }

// Calls the base version explicitly. An unqualified call would reach this class's own
// QRLabel105Print and print the break instead.
void TQRListFormScheA4::QRLabel107Print(QString &text) { TScheduleListFormBase::QRLabel105Print(text); }

void TQRListFormScheA4::QRLabel105Print(QString &text)
{
    // The incoming caption is replaced by Bracketed's result, built from it, the break minutes and
    // the per-day suffix.
    text = schedlist::Bracketed(text, schedlist::BreakMinutes(), QStringLiteral(" 分/日]"));
}
