/*
 * Builds and prints the detailed B4 employee list. Design lays out a title band, a column header,
 * a three-row block per record and a summary, and the constructor binds the report to
 * DataModule1->kovsystemdb01. The constructor also hooks print handlers for the cells whose text
 * is composed rather than read from one field. The header and the detail draw the same cell table,
 * kCells, through grid, so captions and values share one set of positions. The handlers read
 * FormPrint's target combo box and record count at print time.
 */
#include "master/repUnitmB4.h"

#include "core/Tables.h"
#include "core/PrintRun.h"
#include "core/UnitDataModule.h"
#include "master/UnitPrint.h"
#include "master/RosterTexts.h"

// The destructor clears this pointer only while it still refers to the object being destroyed.
TQRListFormmB4 *QRListFormmB4 = nullptr;

namespace {

using report::Align;

// One cell of the three-row block: its row, its span across, the header
// caption and the data field that fills it.
struct Cell {
    int row;  // 0..2
    double from, to;
    const char *caption;
    const char *name;
    const QString *field;
    Align align;
    bool green;  // light green ground
};

// The cells of each row abut, each from equal to the previous to, and every row starts at 1.85 and
// has a boundary at 25.4. The names QRDBTxtName, QRDBText3 and QRDBText4 are hooked in the
// constructor, so their printed text replaces the field named here.
const Cell kCells[] = {
    {0, 1.85, 25.4, "管理ID", "QRDBText1", &field::ManageId, Align::Centre, true},
    {0, 25.4, 34.9, "性別", "QRDBText2", &field::Sex, Align::Centre, false},
    {0, 34.9, 124.9, "姓名　（フリガナ）", "QRDBTxtName", &field::Surname, Align::Centre, false},
    {0, 124.9, 152.4, "生年月日", "QRDBText3", &field::BirthYear, Align::Left, true},
    {0, 152.4, 173.6, "従業員種別", "QRDBText5", &field::Kind, Align::Centre, false},
    {0, 173.6, 222.25, "所属部門", "QRDBText6", &field::Section, Align::Centre, false},
    {1, 1.85, 25.4, "入社日", "QRDBText7", &field::EntryDate, Align::Centre, false},
    {1, 25.4, 222.25, "〒 住 所", "QRDBText4", &field::Zip1, Align::Left, false},
    {2, 1.85, 25.4, "就業状態", "QRDBText8", &field::Status, Align::Centre, false},
    {2, 25.4, 55.0, "店舗コード", "QRDBText9", &field::StoreCode, Align::Centre, false},
    {2, 55.0, 91.0, "従業員コード", "QRDBText10", &field::EmployeeCode, Align::Centre, false},
    {2, 91.0, 114.3, "基本給", "QRDBText11", &field::Wage, Align::Centre, false},
    {2, 114.3, 141.8, "通勤手段", "QRDBText12", &field::Commute, Align::Centre, false},
    {2, 141.8, 169.3, "電話番号", "QRDBText13", &field::Phone, Align::Left, false},
    {2, 169.3, 196.85, "携帯番号", "QRDBText14", &field::Mobile, Align::Left, false},
    {2, 196.85, 222.25, "FAX番号", "QRDBText15", &field::Fax, Align::Left, false},
};

// Rows are kRowHeight apart, and three of them make kGridHeight (3 × 6.35 = 19.05); each text sits
// about 2.1 below its row's top.
const double kRowTop[] = {0, 6.35, 12.7};
const double kRowText[] = {2.1, 8.5, 14.8};
constexpr double kRowHeight = 6.35;
constexpr double kGridHeight = 19.05;
constexpr double kRuleFrom = 2.1;
constexpr double kRuleTo = 222.5;
// Left-aligned texts start a little inside their cell; the address from 27.5.
constexpr double kInset = 0.8;
constexpr double kAddressInset = 2.1;

// The grid of the block, its top at dy: the green grounds first, then the
// rules, then one text per cell. Header captions are centred in their cells;
// values take the cell's alignment, left-aligned ones a little inside it.
void grid(QList<report::Item> &items, double dy, bool captions)
{
    using namespace report;
    for (const Cell &c : kCells)
        if (c.green)
            items << Rect(c.from, dy + kRowTop[c.row], c.to - c.from, kRowHeight, 0, roster::LightGreen);
    // Four horizontal rules: the top of the grid and the foot of each of the three rows.
    for (double y : {0.0, 6.35, 12.7, 19.05})
        items << HLine(kRuleFrom, dy + y, kRuleTo - kRuleFrom);
    // These three x positions are boundaries in every row, so their rules run the full grid
    // height.
    for (double x : {1.85, 25.4, 222.25})
        items << VLine(x, dy, kGridHeight);
    // Those two boundaries were already drawn full height; any other cell start gets a rule one
    // row high, such as 34.9 in row 0 only.
    for (const Cell &c : kCells)
        if (c.from != 1.85 && c.from != 25.4)
            items << VLine(c.from, dy + kRowTop[c.row], kRowHeight);
    // Captions are numbered from 1 in kCells order, QRLabelCol1 to QRLabelCol16.
    int n = 0;
    for (const Cell &c : kCells) {
        const double y = dy + kRowText[c.row];
        ++n;
        if (captions) {
            // Cells on the green ground get the Gothic face, the others Mincho.
            items << Label(QStringLiteral("QRLabelCol%1").arg(n), c.from, y, QString::fromUtf8(c.caption))
                         .Face(c.green ? Gothic() : Mincho(), 8)
                         .Box(c.to - c.from, Align::Centre);
        } else {
            // For example, the phone cell (141.8 to 169.3) is left-aligned in row 2, so its field
            // starts at 142.6 in a box 26.7 wide.
            const double inset = c.align != Align::Left ? 0 : c.row == 1 ? kAddressInset : kInset;
            items << Field(QString::fromLatin1(c.name), c.from + inset, y, *c.field)
                         .Box(c.to - c.from - inset, c.align);
        }
    }
}

}  // namespace

report::Layout TQRListFormmB4::Design()
{
    using namespace report;
    Layout l;
    l.title = QStringLiteral("従業員情報詳細一覧リスト印刷");
    l.page = {B4(), Orientation::Portrait, QMarginsF(12.7, 12.7, 12.7, 12.7)};
    // The title, header and summary still print when the table has no rows.
    l.printIfEmpty = true;

    Band title{BandKind::Title, QStringLiteral("TitleBand1"), 8.7, {}};
    title.items << Label(QStringLiteral("QRLabel4"), 2.1, 2.4, QStringLiteral("Print Target ⇒ "))
                << Label(QStringLiteral("QRLabelTarget"), 22.0, 2.4, QStringLiteral("QRLabelTarget"))
                << Label(QStringLiteral("QRLabelTitle"), 93.1, 1.1, QStringLiteral("従業員情報　詳細一覧リスト"))
                       .Face(Mincho(), 9)
                       .Underline();

    // The column header repeats the block's grid 2.1 mm lower, with a closing
    // rule under it.
    Band columns{BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 31.8, {}};
    grid(columns.items, 2.1, true);
    // This rule lies at 25.1, below the header grid's last rule at 2.1 + 19.05 = 21.15.
    columns.items << HLine(kRuleFrom, 25.1, kRuleTo - kRuleFrom);

    // The band is 25.4 high around a 19.05 grid, leaving 6.35 between blocks.
    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), 25.4, {}};
    grid(detail.items, 0, false);

    Band summary{BandKind::Summary, QStringLiteral("SummaryBand1"), 8.5, {}};
    summary.items << Label(QStringLiteral("QRLabel3"), 2.1, 4.5, QStringLiteral("□ Total Data Count ⇒ "))
                  << Label(QStringLiteral("QRLblRecordCnt"), 36.0, 4.2, QStringLiteral("QRLblRecordCnt")).Size(10);

    l.bands = {title, columns, detail, summary};
    l.pageItems = roster::PageItems(l.page, roster::PageNumberAt::BottomLeft, true);
    return l;
}

TQRListFormmB4::TQRListFormmB4(QObject *owner) : QObject(owner), QuickRepB4(Design())
{
    setObjectName(QStringLiteral("QRListFormmB4"));
    QuickRepB4.SetDataSet(DataModule1->kovsystemdb01);
    // The names must match the item names set in Design and kCells for a handler to fill that
    // item.
    QuickRepB4.OnPrint(QStringLiteral("QRLabelTarget"), this, &TQRListFormmB4::QRLabelTargetPrint);
    QuickRepB4.OnPrint(QStringLiteral("QRLblRecordCnt"), this, &TQRListFormmB4::QRLblRecordCntPrint);
    QuickRepB4.OnPrint(QStringLiteral("QRDBTxtName"), this, &TQRListFormmB4::QRDBTxtNamePrint);
    QuickRepB4.OnPrint(QStringLiteral("QRDBText3"), this, &TQRListFormmB4::QRDBText3Print);
    QuickRepB4.OnPrint(QStringLiteral("QRDBText4"), this, &TQRListFormmB4::QRDBText4Print);
}

TQRListFormmB4::~TQRListFormmB4()
{
    if (QRListFormmB4 == this)
        QRListFormmB4 = nullptr;
}

bool TQRListFormmB4::Print() { return PrintReport(QuickRepB4); }

void TQRListFormmB4::QRLabelTargetPrint(QString &value) { value = FormPrint->ComboBoxTarget->currentText(); }

void TQRListFormmB4::QRLblRecordCntPrint(QString &value) { value = QString::number(FormPrint->RecordCount); }

void TQRListFormmB4::QRDBTxtNamePrint(QString &value)
{
    // Full name, then the reading in full-width parentheses, as in "A （B）".
    value = roster::FullName() + QStringLiteral(" （") + roster::Text(field::Furigana) + QStringLiteral("）");
}

void TQRListFormmB4::QRDBText3Print(QString &value) { value = roster::BirthDate(); }

void TQRListFormmB4::QRDBText4Print(QString &value)
{
    using roster::Text;
    // For example, Zip1 "123" and Zip2 "4567" give "123-4567", a full-width space and a space,
    // then both address lines with nothing between them.
    value = Text(field::Zip1) + QStringLiteral("-") + Text(field::Zip2) + QStringLiteral("　 ") +
            Text(field::Address1) + Text(field::Address2);
}
