/*
 * Builds the texts the roster reports share from the current row of the data module's master
 * table, and the list of items placed outside the bands of each page. PageItems places everything
 * from the page size and margins, and its two arguments decide whether the page number goes left
 * or right and whether the maker lines are added, moving footer items up a row to make room.
 */
#include "master/RosterTexts.h"

#include <QStringList>

#include "core/PrintTexts.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"

namespace roster {

// Reads the master table at call time, so the text follows whichever row the table stands on when
// the print handler calls it.
QString Text(const QString &field) { return DataModule1->kovsystemdb01->FieldByName(field).AsString(); }

QString FullName() { return Text(field::Surname) + QStringLiteral(" ") + Text(field::GivenName); }

QString BirthDate()
{
    return Text(field::BirthYear) + QStringLiteral("年 ") + Text(field::BirthMonth) +
           QStringLiteral("月 ") + Text(field::BirthDay) + QStringLiteral("日");
}

QList<report::Item> PageItems(const report::PageSetup &page, PageNumberAt pageNumber, bool makerLines)
{
    using namespace report;
    const double w = page.Width();
    const double h = page.Height();
    const double left = page.margins.left();
    const double right = w - page.margins.right();
    QList<Item> items;
    // The date is 40 wide, right-aligned against the right margin and placed halfway down the top
    // margin.
    items << SysData(QStringLiteral("QRSysData1"), right - 40, page.margins.top() / 2 - 1.5, SysKind::Date,
                     QStringLiteral("print_ "))
                 .Anchor(40, Align::Right);
    // foot is the middle of the bottom margin less 2; footer items stack above it in rows of 3.2.
    const double foot = h - page.margins.bottom() / 2 - 2;
    // With the page number at the bottom left, the system label moves up one row so the number can
    // take foot beneath it.
    items << Label(QStringLiteral("QRLabelSystem"), left, pageNumber == PageNumberAt::BottomLeft ? foot - 3.2 : foot,
                   QStringLiteral("KOV Print System"))
                 .Size(7);
    if (pageNumber == PageNumberAt::BottomLeft)
        items << SysData(QStringLiteral("QRSysData2"), left, foot, SysKind::PageNumber, QStringLiteral("P-"));
    else if (pageNumber == PageNumberAt::BottomRight)
        items << SysData(QStringLiteral("QRSysData2"), right - 20, makerLines ? foot - 6.4 : foot, SysKind::PageNumber,
                         QStringLiteral("P-"))
                     .Anchor(20, Align::Right);
    if (makerLines) {
        const QStringList lines = printtext::MakerLines(2);
        for (int i = 0; i < lines.size(); ++i)
            items << Label(QStringLiteral("QRLabelMaker%1").arg(i + 1), right - 60, foot - 3.2 + 3.2 * i, lines[i])
                         .Face(Mincho(), 7)
                         .Anchor(60, Align::Right);
    }
    return items;
}

}  // namespace roster
