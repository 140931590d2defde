/*
 * Counts the employed staff per employee type, split by sex, through the shared staff-count
 * window. The base is given its captions, size and colours here. This class supplies the type list
 * as the categories, and each record is counted by its kind field.
 */
#include "charts/UnitGraph2.h"

TFormGraph2 *FormGraph2 = nullptr;

TFormGraph2::TFormGraph2()
    : TStaffCountWindowBase({QStringLiteral("FormGraph2"), QStringLiteral("【グラフ表示限定】 従業員種別情報"), QSize(950, 651),
                         QStringLiteral("【就業中】 従業員種別 ☆性別 人員数"), QStringLiteral("【就業中】 従業員種別人員数"), QColor(0xC6, 0xC1, 0xB7), QColor(0xC6, 0xC1, 0xB7), QColor()})
{
}

QStringList TFormGraph2::Categories() const
{
    return charts::EmployeeTypes();
}

charts::TCountRows TFormGraph2::Rows(const QList<charts::TStaffRecord> &staff) const
{
    return charts::CategoryRows(staff, &charts::TStaffRecord::kind);
}
