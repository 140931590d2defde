/*
 * Counts the employed staff per age group, split by sex, through the shared staff-count window.
 * Only the category list and the row grouping are supplied here.
 */
#include "charts/UnitGraph3.h"

#include "core/MainState.h"
#include "platform/ui/Calendar.h"

TFormGraph3 *FormGraph3 = nullptr;

TFormGraph3::TFormGraph3()
    : TStaffCountWindowBase({QStringLiteral("FormGraph3"), QStringLiteral("【グラフ表示限定】 年代別情報"), QSize(940, 656),
                         QStringLiteral("【就業中】 年代別 ☆性別 人員数"), QStringLiteral("【就業中】 年代別人員数"), QColor(Qt::lightGray), QColor(Qt::lightGray), QColor()})
{
}

QStringList TFormGraph3::Categories() const
{
    return charts::AgeGroups();
}

charts::TCountRows TFormGraph3::Rows(const QList<charts::TStaffRecord> &staff) const
{
    // Ages are reckoned against the main calendar's date at each call, so moving that date changes
    // the counts on the next call.
    return charts::AgeRows(staff, MainState->CCalendar1->Date());
}
