/*
 * Counts the employed staff per department, split by sex, through the shared staff-count window.
 * Only the category list and the row grouping are supplied here.
 */
#include "charts/UnitGraph4.h"

#include "master/UnitSection.h"
#include "platform/ui/ListBox.h"

TFormGraph4 *FormGraph4 = nullptr;

TFormGraph4::TFormGraph4()
    : TStaffCountWindowBase({QStringLiteral("FormGraph4"), QStringLiteral("【グラフ表示限定】 所属部署・部門情報"), QSize(926, 653),
                         QStringLiteral("【就業中】 所属部署・部門別 ☆性別 人員数"), QStringLiteral("【就業中】 所属部署・部門別人員数"), QColor(Qt::white), QColor(0xFF, 0xFF, 0xBB), QColor(Qt::yellow)})
{
}

QStringList TFormGraph4::Categories() const
{
    // The departments are read from the section list box on every call, so its current items, in
    // their current order, become the categories.
    return FormSection->ListBox1->Items();
}

charts::TCountRows TFormGraph4::Rows(const QList<charts::TStaffRecord> &staff) const
{
    // Each record is counted under its section field, matched against the categories read above.
    return charts::CategoryRows(staff, &charts::TStaffRecord::section);
}
