/*
 * Sets up the full name search window on the name-search base, handing it the window's layout
 * values and search::FullNameSearch, then gives the base's cancel and search buttons this window's
 * field names.
 */
#include "search/UnitFullName.h"

TFormFullName *FormFullName = nullptr;

TFormFullName::TFormFullName()
    : TNameSearchWindowBase({QStringLiteral("FormFullName"), QString(), NameWindowSize(), true,
                         QStringLiteral("SpeedBtnCancel"), QStringLiteral("SpeedBtnSearch"),
                         QStringLiteral("姓名検索実行"), QRect(24, 8, 263, 60), QString(), QRect(178, 37, 100, 22), 86},
                        &search::FullNameSearch)
{
    SpeedBtnCancel = CancelButton;
    SpeedBtnSearch = SearchButton;
}
