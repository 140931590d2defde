/*
 * Prints one employee's individual schedule sheet, for the employee chosen in the printing
 * window's list. Design builds the page once and hands it to QuickRepA4, and the constructor wires
 * the report's before-print, need-data and after-print events plus the per-label print hooks.
 * Before the page, the employee tables are rewound. NeedData then takes the chosen ID, and
 * FillSheet locates him in the master, summary and four slot tables and sets every caption. After
 * the page, the captions go back to "-" and the tables are rewound. runFailed_ and daysFound_
 * carry state from one of these steps to the next.
 */
#include "print/repUnitScheA0.h"

#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "core/PrintRun.h"
#include "core/PrintTexts.h"
#include "core/Recovery.h"
#include "core/UnitDataModule.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "print/UnitPrintTarget.h"
#include "platform/db/Table.h"
#include "print/ScheduleListLayout.h"
#include "print/ScheduleListRules.h"
#include "print/SheetTexts.h"

// Global handle to the sheet. The destructor clears it only while it still points at the object
// being destroyed.
TQRListFormScheA0 *QRListFormScheA0 = nullptr;

namespace {

using namespace schelayout;

// One line of a label block: a heading label and a value label, each with its own top and design
// caption. addRows places all headings at one left edge and all values at another.
struct Row {
    const char *heading;
    double headingTop;
    const char *headingCaption;
    const char *value;
    double valueTop;
    const char *valueCaption;
};

// Six master rows, each value top one pixel above its heading's, except the employee-code row,
// where both tops are 255.
const Row kMasterRows[] = {
    {"QRLabel9", 232, "店舗コード", "LCode1", 231, "店舗コード"},
    {"QRLabel10", 255, "従業員コード", "LCode2", 255, "従業員コード"},
    {"QRLabel11", 280, "所属部門・部署", "LSection", 279, "所属部門・部署"},
    {"QRLabel12", 304, "従業員種別", "LKind", 303, "従業員種別"},
    {"QRLabel13", 328, "時間給", "LTimeCost", 327, "時間給"},
    {"QRLabel14", 352, "通勤手段", "LTrafic", 351, "通勤手段"},
};

// Eight period rows 24 px apart, from 408 to 576, with each value one pixel higher than its
// heading. FillSheet fills LDayRest from kovsystemdb25, not from the summary table.
const Row kPeriodRows[] = {
    {"QRLabel3", 408, "勤務期間", "LTerm", 407, "勤務期間"},
    {"QRLabel4", 432, "勤務日数", "LWorkTotal", 431, "勤日数"},
    {"QRLabel5", 456, "公休日数", "LOpenRest", 455, "公休"},
    {"QRLabel6", 480, "休み日数", "LPrsnlRest", 479, "休み"},
    {"QRLabel7", 504, "主な勤務時間", "LMainTime", 503, "主な勤務時間"},
    {"QRLabel15", 528, "実労働時間 / 日", "LTotalWork", 527, "実労時間"},
    {"QRLabel8", 552, "休憩時間（分）", "LDayRest", 551, "休憩時間"},
    {"QRLabel16", 576, "時間給合計", "LTimeCostAll", 575, "時間給計"},
};

// The four rows of the day table: their slots, the column of their first
// slot, the tops of their two text lines and their dotted middle rule.
struct DayRow {
    // The slots firstSlot..lastSlot fill consecutive columns from firstColumn. Row four (slots
    // 22..31 from column 4) therefore reaches column 13.
    int firstSlot, lastSlot, firstColumn;
    // Tops of the day/weekday line and of the time line.
    double dayTop, timeTop;
    // The dotted rule between the two lines. It starts just left of the row's first time label:
    // 163 for 168, 235 for 240, 307 for 312.
    double dotsTop, dotsLeft, dotsLength;
};

// Row one holds slots 1-7 from column 0, row two 8-14 from column 2, row three 15-21 from column
// 3, and row four 22-31 from column 4.
const DayRow kDayRows[] = {
    {1, 7, 0, 8, 28, 22, 20, 504},
    {8, 14, 2, 48, 68, 62, 163, 505},
    {15, 21, 3, 88, 108, 102, 235, 505},
    {22, 31, 4, 127, 146, 142, 307, 721},
};

// The sheet is headed by kTitle only when FillSheet finds all four slot tables. Otherwise
// kFailedTitle heads it, and every value not found prints kMissing.
const QString kTitle = QStringLiteral("【個別勤務スケジュール】");
const QString kFailedTitle = QStringLiteral("スケジュールデータ獲得に失敗！");
const QString kMissing = QStringLiteral("-");

// Appends two Text items per row: the heading in Mincho 8 and the value in Gothic 9. Names are
// ASCII literals, while captions hold Japanese and are decoded as UTF-8.
void addRows(QList<report::Item> &items, const Row *rows, int count, double headingLeft, double valueLeft)
{
    for (int i = 0; i < count; ++i) {
        const Row &r = rows[i];
        items << Text(QString::fromLatin1(r.heading), headingLeft, r.headingTop, QString::fromUtf8(r.headingCaption),
                      report::Mincho(), 8)
              << Text(QString::fromLatin1(r.value), valueLeft, r.valueTop, QString::fromUtf8(r.valueCaption),
                      report::Gothic(), 9);
    }
}

}  // namespace

// Static, so that the constructor's initializer list can build QuickRepA4 from it before the
// object body runs. The sheet has one header, one detail band and one footer.
report::Layout TQRListFormScheA0::Design()
{
    using namespace report;
    Layout l;
    l.title = QStringLiteral("指定従業員スケジュール個別印刷");
    l.page = {A4(), Orientation::Landscape, QMarginsF(5.08, 5.08, 5.08, 5.08)};
    l.firstPageHeader = true;
    l.lastPageFooter = true;
    l.printIfEmpty = true;
    l.detail = DetailMode::Once;

    Band header{BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), Px(94), {}};
    // The full name's ink room is 65 - 52 - 1 = 12 px: from the label's top at 52 to one pixel
    // above the underline at 65. The ID label shares the light green ground of the list layouts.
    header.items << Text(QStringLiteral("LTitle"), 2, 0, kTitle)
                 << SysData(QStringLiteral("QRSysData1"), Px(1000), 0, SysKind::Date, QStringLiteral("print_ "))
                 << SysData(QStringLiteral("QRSysData3"), Px(1000), Px(16), SysKind::Time, QStringLiteral("time_ "))
                 << Text(QStringLiteral("LManageID"), 14, 26, QStringLiteral("管理ID"), Gothic(), 9).Ground(schedlist::LightGreen)
                 // The name's ink keeps a pixel clear of its underline.
                 << Text(QStringLiteral("LFullName"), 15, 52, QStringLiteral("氏名"), Gothic(), 9).InkRoom(Px(65 - 52 - 1))
                 << HRule(15, 65, 274);

    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), Px(623), {}};
    QList<Item> &d = detail.items;
    // The day table: a double frame left and right, the slots in four rows,
    // each row starting further right than the one above.
    d << HRule(8, 2, 1073) << HRule(8, 160, 1073);
    // The rules at 8 and 1080 are the outer frame, and those at 20 and 1067 the inner one.
    for (double x : {8, 20, 1067, 1080})
        d << VRule(x, 2, 159);
    // Double-weight rules separate the four rows. Each starts at the left edge of the row above
    // it: 20, 163, 235.
    d << HRule(20, 42, 647, 2) << HRule(163, 82, 577, 2) << HRule(235, 121, 793, 2);
    for (const DayRow &r : kDayRows) {
        d << HDots(r.dotsLeft, r.dotsTop, r.dotsLength);
        for (int n = r.firstSlot; n <= r.lastSlot; ++n) {
            // Column of slot n within its row. Example: slot 10 in row two is column 2 + 10 - 8 =
            // 4, so its day sits at 32 + 288 = 320 and its time at 24 + 288 = 312.
            const int c = r.firstColumn + n - r.firstSlot;
            // Within a 72 px column, the day sits at +32 (24 wide), the weekday at +56 (26 wide)
            // and the time at +24 (64 wide). The captions are placeholders that FillSheet
            // overwrites.
            d << Centred(DayName(n), 32 + 72 * c, r.dayTop, 24, QStringLiteral("LDay"))
              << Centred(WeekName(n), 56 + 72 * c, r.dayTop, 26, QStringLiteral("LWek")).Colour(schedlist::DarkBlue)
              << Centred(TimeName(n), 24 + 72 * c, r.timeTop, 64, QStringLiteral("00:00～00:00")).Colour(schedlist::Blue);
        }
    }
    // Each column rule runs over the rows that have a cell on either side of it.
    struct ColumnRule {
        double left, top, length;
    };
    // The rules at 91, 163 and 235 stop after rows one, two and three. Those at 307..523 run all
    // four rows (158). 595 and 667 start at row two, 739 at row three, and 811 onward cover row
    // four alone.
    const ColumnRule columnRules[] = {{91, 3, 39},    {163, 3, 80},    {235, 3, 118},   {307, 3, 158},
                                      {379, 3, 158},  {451, 3, 158},   {523, 3, 158},   {595, 43, 118},
                                      {667, 43, 118}, {739, 83, 78},   {811, 121, 40},  {883, 121, 40},
                                      {955, 121, 40}, {1027, 121, 40}};
    for (const ColumnRule &c : columnRules)
        d << VRule(c.left, c.top, c.length);

    // The master block.
    d << HRule(96, 224, 889) << HRule(96, 368, 889);
    // Five dotted lines split the six master rows, and the dotted vertical at 200 parts headings
    // from values.
    for (double y : {248, 272, 296, 320, 344})
        d << HDots(96, y, 889);
    d << VDots(200, 225, 144);
    // Headings go at x 104 and values at 224, on either side of the divider at 200.
    addRows(d, kMasterRows, int(std::size(kMasterRows)), 104, 224);

    // The period block.
    d << HRule(384, 400, 600) << HRule(384, 592, 600);
    // Seven dotted lines split the eight period rows. The divider at 496 sits between headings at
    // 392 and values at 520.
    for (double y : {424, 448, 472, 496, 520, 544, 568})
        d << HDots(384, y, 600);
    d << VDots(496, 401, 192);
    addRows(d, kPeriodRows, int(std::size(kPeriodRows)), 392, 520);

    Band footer{BandKind::PageFooter, QStringLiteral("PageFooterBand1"), Px(38), {}};
    footer.items << Text(QStringLiteral("QRLabel100"), 0, 22, QStringLiteral("KOV Print System"), Gothic(), 7)
                 << Text(QStringLiteral("QRLabel102"), 835, 25, schedlist::MakerNotice(), Mincho(), 7);

    // Band order is header, detail, footer.
    l.bands = {header, detail, footer};
    return l;
}

// Lists only what ResetValueLabels clears. LTitle and the 93 slot captions are left out, since
// FillSheet sets them on every call.
QStringList TQRListFormScheA0::ValueLabels()
{
    return {QStringLiteral("LManageID"), QStringLiteral("LFullName"),  QStringLiteral("LCode1"),
            QStringLiteral("LCode2"),    QStringLiteral("LSection"),   QStringLiteral("LKind"),
            QStringLiteral("LTimeCost"), QStringLiteral("LTrafic"),    QStringLiteral("LTerm"),
            QStringLiteral("LWorkTotal"), QStringLiteral("LOpenRest"), QStringLiteral("LPrsnlRest"),
            QStringLiteral("LMainTime"), QStringLiteral("LTotalWork"), QStringLiteral("LDayRest"),
            QStringLiteral("LTimeCostAll")};
}

// QuickRepA4 is built from the static Design before the body runs. The hooks capture this, so the
// report must not call them after the object is gone.
TQRListFormScheA0::TQRListFormScheA0(QObject *owner) : QObject(owner), QuickRepA4(Design())
{
    setObjectName(QStringLiteral("QRListFormScheA0"));
    QuickRepA4.BeforePrint = [this](bool &go) { QuickRepA4BeforePrint(go); };
    QuickRepA4.NeedData = [this](bool &more) { QuickRepA4NeedData(more); };
    QuickRepA4.AfterPrint = [this] { QuickRepA4AfterPrint(); };
    QuickRepA4.OnPrint(QStringLiteral("LFullName"), this, &TQRListFormScheA0::LFullNamePrint);
    // Each day label gets its own hook with its slot number captured by value. DayName(n) must
    // give the same names Design used.
    for (int n = 1; n <= 31; ++n)
        QuickRepA4.OnPrint(DayName(n), [this, n](QString &value) { DayPrint(n, value); });
}

TQRListFormScheA0::~TQRListFormScheA0()
{
    if (QRListFormScheA0 == this)
        QRListFormScheA0 = nullptr;
}

// Returns true only when kovsystemdb25, 21, 24 and 22 all hold the ID; the master and summary
// tables do not count toward the four hits. Each table's values are read right after
// LocateEmployee leaves it standing on his row.
bool TQRListFormScheA0::FillSheet(const QString &id)
{
    TDataModule1 *dm = DataModule1;
    report::Report &r = QuickRepA4;
    // The ID goes on the sheet even when no table knows it.
    r.SetCaption(QStringLiteral("LManageID"), id);

    // Whatever a table does not hold for him prints "-": never the values of
    // the sheet printed before.
    db::TTable *master = dm->kovsystemdb01;
    db::TTable *summary = dm->vuvadovudor20;
    const bool inMaster = core::LocateEmployee(master, id);
    const bool inSummary = core::LocateEmployee(summary, id);

    // Reads the named field from the table's current row.
    auto text = [](db::TTable *t, const QString &name) { return t->FieldByName(name).AsString(); };
    if (inMaster) {
        // Surname, a space, the given name, then the furigana in full-width brackets after a
        // full-width space.
        r.SetCaption(QStringLiteral("LFullName"), text(master, field::Surname) + QStringLiteral(" ") + text(master, field::GivenName) +
                                                     QStringLiteral("　（") + text(master, field::Furigana) +
                                                     QStringLiteral("）"));
        r.SetCaption(QStringLiteral("LCode1"), text(master, field::StoreCode));
        r.SetCaption(QStringLiteral("LCode2"), text(master, field::EmployeeCode));
        r.SetCaption(QStringLiteral("LSection"), text(master, field::Section));
        r.SetCaption(QStringLiteral("LKind"), text(master, field::Kind));
        // The wage is read as currency, formatted plainly and followed by the yen suffix.
        r.SetCaption(QStringLiteral("LTimeCost"),
                     sheettext::PlainCurrency(master->FieldByName(field::Wage).AsCurrency()) +
                         QStringLiteral(" 円"));
        r.SetCaption(QStringLiteral("LTrafic"), text(master, field::Commute));
    } else {
        // Only the seven master labels get "-" here; the summary labels are handled below.
        for (const char *name : {"LFullName", "LCode1", "LCode2", "LSection", "LKind", "LTimeCost", "LTrafic"})
            r.SetCaption(QString::fromLatin1(name), kMissing);
    }

    if (inSummary) {
        // The summary row is read once into s. Counts print as plain numbers and the wage total is
        // grouped.
        const sheettext::Summary s = sheettext::ReadSummary(summary);
        r.SetCaption(QStringLiteral("LTerm"), sheettext::Period(s));
        r.SetCaption(QStringLiteral("LWorkTotal"), QString::number(s.workDays));
        r.SetCaption(QStringLiteral("LOpenRest"), QString::number(s.holidays));
        r.SetCaption(QStringLiteral("LPrsnlRest"), QString::number(s.daysOff));
        r.SetCaption(QStringLiteral("LMainTime"), sheettext::MainTime(s));
        r.SetCaption(QStringLiteral("LTotalWork"), sheettext::GeneralNumber(s.workingHours) + QStringLiteral(" 時間/日"));
        r.SetCaption(QStringLiteral("LTimeCostAll"), printtext::GroupedWhole(s.wageTotal) + QStringLiteral(" 円"));
    } else {
        for (const char *name : {"LTerm", "LWorkTotal", "LOpenRest", "LPrsnlRest", "LMainTime", "LTotalWork",
                                 "LTimeCostAll"})
            r.SetCaption(QString::fromLatin1(name), kMissing);
    }

    // Four lookups follow, and each adds one hit: break, days, weekdays, times.
    int hits = 0;
    if (core::LocateEmployee(dm->kovsystemdb25, id)) {
        ++hits;
        // Runs only after kovsystemdb25 has been located on his row.
        r.SetCaption(QStringLiteral("LDayRest"), QString::number(schedlist::BreakMinutes()) + QStringLiteral(" 分"));
    } else {
        r.SetCaption(QStringLiteral("LDayRest"), kMissing);
    }
    // Kept as a member because DayPrint, called while the page prints, decides from it.
    daysFound_ = core::LocateEmployee(dm->kovsystemdb21, id);
    if (daysFound_)
        ++hits;
    const bool weeksFound = core::LocateEmployee(dm->kovsystemdb24, id);
    if (weeksFound)
        ++hits;
    const bool timesFound = core::LocateEmployee(dm->kovsystemdb22, id);
    if (timesFound)
        ++hits;
    // A table that lacks him turns all 31 of its captions to "-".
    for (int n = 1; n <= 31; ++n) {
        r.SetCaption(DayName(n), daysFound_ ? dm->kovsystemdb21->FieldByName(field::Day(n)).AsString() : kMissing);
        r.SetCaption(WeekName(n), weeksFound ? dm->kovsystemdb24->FieldByName(field::Week(n)).AsString() : kMissing);
        r.SetCaption(TimeName(n), timesFound ? dm->kovsystemdb22->FieldByName(field::Time(n)).AsString() : kMissing);
    }
    // With fewer than four hits the sheet still prints, but under the failure title.
    r.SetCaption(QStringLiteral("LTitle"), hits == 4 ? kTitle : kFailedTitle);
    return hits == 4;
}

void TQRListFormScheA0::ResetValueLabels()
{
    for (const QString &name : ValueLabels())
        QuickRepA4.SetCaption(name, kMissing);
}

// Prefixes the printed full name with a box mark; the stored caption stays unchanged.
void TQRListFormScheA0::LFullNamePrint(QString &value) { value = QStringLiteral("□ ") + value; }

// With daysFound_ false, every day prints "-". Otherwise the stored value is formatted by DayText.
void TQRListFormScheA0::DayPrint(int slot, QString &value)
{
    // The printed day comes from the row the page stands on, not from the caption.
    value = daysFound_ ? schedlist::DayText(DataModule1->kovsystemdb21->FieldByName(field::Day(slot)).Value())
                       : kMissing;
}

// runFailed_ is cleared first, so a failure from an earlier run does not count against this one.
// Any failure brings the printing window back.
bool TQRListFormScheA0::Print()
{
    runFailed_ = false;
    // A failed output is told with the print error message, as a failed step is.
    if (!PrintReport(QuickRepA4, report::RunErrorText()) || runFailed_) {
        if (FormPrintTarget)
            FormPrintTarget->Show();
        return false;
    }
    return true;
}

// Only the first failure of a run shows the error. Later ones just bring the window forward again.
void TQRListFormScheA0::Failed()
{
    if (!runFailed_)
        ui::ShowMessage(report::RunErrorText());
    runFailed_ = true;
    // The sheet's window is never on screen; the printing window comes to the front.
    if (FormPrintTarget)
        FormPrintTarget->Show();
}

// The table set given by WithoutRests is rewound before the page. A database error marks the run
// failed.
void TQRListFormScheA0::QuickRepA4BeforePrint(bool &)
{
    core::RunTableWork([] { core::Rewind(core::TEmployeeTables::Current().WithoutRests()); },
                       [this](const db::EDatabaseError &) { Failed(); });
}

// With no row chosen in the list, the run fails and nothing is filled. Otherwise the chosen item's
// text is the ID.
void TQRListFormScheA0::QuickRepA4NeedData(bool &)
{
    const ui::TListBox *list = FormPrintTarget->ListBox1;
    if (list->currentRow() < 0) {
        Failed();
        return;
    }
    const QString chosen = list->ItemText(list->currentRow());
    // A database error inside FillSheet goes to Failed.
    core::RunTableWork([&] { FillSheet(chosen); }, [this](const db::EDatabaseError &) { Failed(); });
}

// Labels are reset before the rewind, so the next sheet starts from "-". An error in either step
// sets runFailed_, which the check below then sees, and the window is not told.
void TQRListFormScheA0::QuickRepA4AfterPrint()
{
    core::RunTableWork(
        [this] {
            ResetValueLabels();
            core::Rewind(core::TEmployeeTables::Current().WithoutRests());
        },
        [this](const db::EDatabaseError &) { Failed(); });
    // Only a sheet that went out with every step done counts as printed: a
    // failed one keeps the employee listed for another try.
    if (QuickRepA4.Delivered() && !runFailed_ && FormPrintTarget)
        FormPrintTarget->SheetPrinted();
}
