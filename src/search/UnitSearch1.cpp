/*
 * Sets up the schedule-by-name search window on the name-search base, with its own caption and
 * search::ScheduleSearchByName. It then gives the base's buttons this window's field names.
 */
#include "search/UnitSearch1.h"

TFormSearch1 *FormSearch1 = nullptr;

TFormSearch1::TFormSearch1()
    : TNameSearchWindowBase({QStringLiteral("FormSearch1"), QStringLiteral("Work Schedule Search TypeⅠ"), NameWindowSize(),
                         false, QStringLiteral("SpeedBtnCancel"), QStringLiteral("SpeedBtnSearch"),
                         QStringLiteral("姓名検索実行"), QRect(24, 8, 263, 60), QString(), QRect(178, 37, 100, 22), 86},
                        &search::ScheduleSearchByName)
{
    SpeedBtnCancel = CancelButton;
    SpeedBtnSearch = SearchButton;
}
