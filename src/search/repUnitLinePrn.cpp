/*
 * Lays out and drives the line print of the search text. Design builds the A4 portrait layout: a
 * banner and the print time in the page header, one label per detail band, a closing label in the
 * summary, a rule in the footer, and a foot banner and page number among the page items. The
 * constructor hooks the report's callbacks. BeforePrint resets Tag, NeedData raises it while lines
 * remain, and the label's print handler fills the label with line Tag - 1.
 */
#include "search/repUnitLinePrn.h"

#include "core/PrintRun.h"
#include "search/SearchText.h"

TQRListFormLinePrn *QRListFormLinePrn = nullptr;

namespace {
using namespace report;
// Both banner lines go into the page header, and the first one is also placed at the foot of the
// page.
const QStringList kBanner{QStringLiteral("Sorvane Search and Print System."),
                          QStringLiteral("企画・開発・提供：Marlune")};
}  // namespace

report::Layout TQRListFormLinePrn::Design()
{
    Layout l;
    l.title = QStringLiteral("検索結果印刷");
    l.page = {A4(), Orientation::Portrait, QMarginsF(12.7, 12.7, 12.7, 12.7)};
    // The header and footer rules span this width, and the page number's right edge is set from
    // it.
    const double width = 184.7;

    Band header{BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 15.6, {}};
    // Each banner line sits 2.6 below the one before it, so the two lines are at 0 and 2.6.
    for (int i = 0; i < kBanner.size(); ++i)
        header.items << Label(QStringLiteral("QRLabelBanner%1").arg(i + 1), 0, 2.6 * i, kBanner[i])
                            .Face(Mincho(), 7);
    header.items << SysData(QStringLiteral("QRSysDataPrinted"), 152.1, 1.6, SysKind::DateTime,
                            QStringLiteral("print_"))
                        .Face(Gothic(), 8);
    header.items << HLine(0, 6.4, width);

    Band detail{BandKind::Detail, QStringLiteral("DetailBand1"), 3.7, {}};
    // The text given here is replaced for each band by QRLblLineDataPrint, which the constructor
    // hooks to this object name.
    detail.items << Label(QStringLiteral("QRLblLineData"), 35.7, 0, QStringLiteral("QRLblLineData"))
                        .Face(Mincho(), 8)
                        .Wrap();

    Band summary{BandKind::Summary, QStringLiteral("SummaryBand1"), 10.3, {}};
    summary.items << Label(QStringLiteral("QRLabelFinished"), 142.6, 6.9,
                           QStringLiteral("- Print Out Document Finished -"))
                         .Face(Gothic(), 8);

    Band footer{BandKind::PageFooter, QStringLiteral("PageFooterBand1"), 5.3, {}};
    footer.items << HLine(0, 4.5, width);

    l.bands = {header, detail, summary, footer};
    // At the foot of the paper, below the footer band.
    const double foot = l.page.Height() - 12.7 / 2 - 1.5;
    l.pageItems << Label(QStringLiteral("QRLabelFootBanner"), 12.7, foot, kBanner[0]).Face(Mincho(), 7);
    // Placed 30 to the left of the width's end and right-anchored in a box 30 wide, the number
    // ends at 12.7 + 184.7 = 197.4, the right end of the rules.
    l.pageItems << SysData(QStringLiteral("QRSysDataPage"), 12.7 + width - 30, foot, SysKind::PageNumber,
                           QStringLiteral("page．．．"))
                       .Face(Gothic(), 8)
                       .Anchor(30, Align::Right);
    l.firstPageHeader = true;
    l.lastPageFooter = true;
    l.printIfEmpty = true;
    return l;
}

TQRListFormLinePrn::TQRListFormLinePrn(QObject *owner, const QTextDocument *lines)
    : QObject(owner), QuickRepLinePrn(Design()), lines_(lines)
{
    setObjectName(QStringLiteral("QRListFormLinePrn"));
    QuickRepLinePrn.BeforePrint = [this](bool &goAhead) { QuickRepLinePrnBeforePrint(goAhead); };
    QuickRepLinePrn.NeedData = [this](bool &moreData) { QuickRepLinePrnNeedData(moreData); };
    // The handler is found by the label's object name, so it must match the name given in Design.
    QuickRepLinePrn.OnPrint(QStringLiteral("QRLblLineData"), this, &TQRListFormLinePrn::QRLblLineDataPrint);
}

TQRListFormLinePrn::~TQRListFormLinePrn()
{
    // The global is cleared only while it still points to this object, so deleting some other
    // instance leaves the registered one in place.
    if (QRListFormLinePrn == this)
        QRListFormLinePrn = nullptr;
}

bool TQRListFormLinePrn::Print() { return PrintReport(QuickRepLinePrn, report::RunErrorText()); }

// Tag is reset here rather than in the constructor, so the same object can print again from the
// first line.
void TQRListFormLinePrn::QuickRepLinePrnBeforePrint(bool &) { Tag = 0; }

void TQRListFormLinePrn::QuickRepLinePrnNeedData(bool &moreData)
{
    // With 3 lines, the calls see Tag at 0, 1 and 2 and raise it to 1, 2 and 3; the fourth call
    // finds 3 < 3 false and ends the detail bands. The count is taken afresh on each call.
    moreData = Tag < search::SearchTextLineCount(*lines_);
    if (moreData)
        ++Tag;
}

void TQRListFormLinePrn::QRLblLineDataPrint(QString &text) { text = search::SearchTextLine(*lines_, Tag - 1); }
