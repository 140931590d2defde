/*
 * Lays out a simple A4 employee list: a header with the chosen print target, a title band with
 * column headings, one detail row per record of the master table and a summary with the record
 * count and maker lines. Column edges come from one table, so headings, fields and grid lines stay
 * aligned. The constructor binds the report to the master table and hooks the target, count and
 * name fields; StartPage rewinds the table before the first page.
 */
#include "master/repUnitmA4.h"

#include "core/Tables.h"
#include "core/PrintRun.h"
#include "core/PrintTexts.h"
#include "core/Recovery.h"
#include "core/UnitDataModule.h"
#include "master/UnitPrint.h"
#include "platform/db/Table.h"
#include "master/RosterTexts.h"
#include "platform/ui/Dialogs.h"

TQRListFormmA4 *QRListFormmA4 = nullptr;

namespace {

// from and to are a column's left and right edges; caption heads it and field fills it.
struct Column {
    double from, to;
    const char *caption;
    const char *name;
    const QString *field;
};

// Each column's right edge is the next one's left edge, so vertical lines at every left edge plus
// kRight close the grid.
const Column kColumns[] = {
    {2.1, 21.2, "ID", "QRDBText1", &field::ManageId},
    {21.2, 34.9, "就業状態", "QRDBText2", &field::Status},
    {34.9, 84.9, "- 氏 名 -", "QRDBTxtName", &field::Surname},
    {84.9, 101.6, "従業員種別", "QRDBText4", &field::Kind},
    {101.6, 142.6, "所属部門", "QRDBText5", &field::Section},
    {142.6, 163.8, "電話番号", "QRDBText6", &field::Phone},
    {163.8, 187.1, "携帯番号", "QRDBText7", &field::Mobile},
};
// Must equal the first column's left edge and the last column's right edge.
constexpr double kLeft = 2.1;
constexpr double kRight = 187.1;

}  // namespace

report::Layout TQRListFormmA4::Design()
{
    using namespace report;
    Layout l;
    l.title = QStringLiteral("従業員情報簡易一覧リスト印刷");
    l.page = {A4(), Orientation::Portrait, QMarginsF(10, 10, 10, 10)};
    l.firstPageHeader = true;
    l.printIfEmpty = true;

    Band header{BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 11.4, {}};
    header.items << Label(QStringLiteral("QRLabel4"), 2.1, 2.4, QStringLiteral("Print Target ⇒ "))
                 << Label(QStringLiteral("QRLabelTarget"), 22.0, 2.4, QStringLiteral("QRLabelTarget"));

    Band title{BandKind::Title, QStringLiteral("TitleBand1"), 21.2, {}};
    title.items << Label(QStringLiteral("QRLabelTitle"), 77.3, 1.1, QStringLiteral("従業員情報　簡易一覧リスト"))
                       .Face(Mincho(), 9)
                       .Underline()
                << HLine(kLeft, 10.6, kRight - kLeft) << HLine(kLeft, 16.9, kRight - kLeft);
    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), 8.5, {}};
    detail.items << HLine(kLeft, 0, kRight - kLeft) << HLine(kLeft, 6.35, kRight - kLeft);
    // Numbers the headings QRLabelCol1..QRLabelCol7 in column order.
    int n = 0;
    for (const Column &c : kColumns) {
        // Title dividers run from y 10.6 to 16.9, exactly between the two title lines.
        title.items << VLine(c.from, 10.6, 6.3);
        detail.items << VLine(c.from, 0.3, 6.3);
        title.items << Label(QStringLiteral("QRLabelCol%1").arg(++n), c.from, 12.7, QString::fromUtf8(c.caption))
                           .Face(Mincho(), 8)
                           .Box(c.to - c.from, Align::Centre);
        detail.items << Field(QString::fromLatin1(c.name), c.from, 2.1, *c.field)
                            .Face(Mincho(), 8)
                            .Box(c.to - c.from, Align::Centre);
    }
    // Closes the right edge that no column's left edge draws.
    title.items << VLine(kRight, 10.6, 6.3);
    detail.items << VLine(kRight, 0.3, 6.3);

    Band summary{BandKind::Summary, QStringLiteral("SummaryBand1"), 25.9, {}};
    // The heading fits its room before the total: its "⇒ " keeps clear of it.
    summary.items << Label(QStringLiteral("QRLabel3"), 2.1, 4.5, QStringLiteral("□ Total Data Count ⇒ ")).Room(Px(111))
                  << Label(QStringLiteral("QRLblRecordCnt"), 31.8, 4.5, QStringLiteral("QRLblRecordCnt")).Size(9);
    // Maker lines stack 2.9 apart from y 16.4, so the third sits at 22.2.
    const QStringList maker = printtext::MakerLines(3);
    for (int i = 0; i < maker.size(); ++i)
        summary.items << Label(QStringLiteral("QRLabelMaker%1").arg(i + 1), 124.9, 16.4 + 2.9 * i, maker[i])
                             .Face(Mincho(), 7);

    l.bands = {header, title, detail, summary};
    l.pageItems = roster::PageItems(l.page, roster::PageNumberAt::BottomRight, false);
    return l;
}

TQRListFormmA4::TQRListFormmA4(QObject *owner) : QObject(owner), QuickRepA4(Design())
{
    setObjectName(QStringLiteral("QRListFormmA4"));
    // Binding the master table makes the detail band print once per record, filtered or not.
    QuickRepA4.SetDataSet(DataModule1->kovsystemdb01);
    QuickRepA4.StartPage = [this](int page) { QuickRepA4StartPage(page); };
    QuickRepA4.OnPrint(QStringLiteral("QRLabelTarget"), this, &TQRListFormmA4::QRLabelTargetPrint);
    QuickRepA4.OnPrint(QStringLiteral("QRLblRecordCnt"), this, &TQRListFormmA4::QRLblRecordCntPrint);
    QuickRepA4.OnPrint(QStringLiteral("QRDBTxtName"), this, &TQRListFormmA4::QRDBTxtNamePrint);
}

TQRListFormmA4::~TQRListFormmA4()
{
    if (QRListFormmA4 == this)
        QRListFormmA4 = nullptr;
}

bool TQRListFormmA4::Print() { return PrintReport(QuickRepA4); }

// FormPrint must exist when the report prints.
void TQRListFormmA4::QRLabelTargetPrint(QString &value) { value = FormPrint->ComboBoxTarget->currentText(); }

// The total is FormPrint's count, not one taken from the table.
void TQRListFormmA4::QRLblRecordCntPrint(QString &value) { value = QString::number(FormPrint->RecordCount); }

void TQRListFormmA4::QRDBTxtNamePrint(QString &value) { value = roster::FullName(); }

void TQRListFormmA4::QuickRepA4StartPage(int page)
{
    // The walk starts at the first row once per print; later pages go on
    // from the row the previous page ended with.
    if (page != 1)
        return;
    // A table error shows the run error message and brings FormPrint back to the front.
    core::RunTableWork([] { DataModule1->kovsystemdb01->First(); }, [](const db::EDatabaseError &) {
        ui::ShowMessage(report::RunErrorText());
        // This window is never on screen; the wizard comes back to the front.
        FormPrint->Show();
    });
}
