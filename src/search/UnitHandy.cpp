/*
 * Sets up the mobile number search window on the phone-search base. The first value set gives the
 * window, its buttons and its group box, and the second gives the parts' prefix, their lengths {3,
 * 4, 4}, the caption and search::MobileSearch. The fields then name the base's parts and buttons.
 */
#include "search/UnitHandy.h"

TFormHandy *FormHandy = nullptr;

TFormHandy::TFormHandy()
    : TPhoneSearchWindowBase({QStringLiteral("FormHandy"), QString(), QSize(312, 95), true, QStringLiteral("SpeedCancel"),
                          QStringLiteral("SpeedBtnGoSearch"), QStringLiteral("携帯番号検索実行"), QRect(24, 8, 265, 57),
                          QStringLiteral("[3]-[4]-[4]"), QRect(165, 30, 110, 22), 76},
                         {QStringLiteral("MaskEditHandy"), {3, 4, 4}, {31, 38, 38},
                          QStringLiteral("- Handy Phone Number -"), &search::MobileSearch})
{
    MaskEditHandy1 = Part(1);
    MaskEditHandy2 = Part(2);
    MaskEditHandy3 = Part(3);
    // These fields only point at the buttons the base created; they add no buttons of their own.
    SpeedCancel = CancelButton;
    SpeedBtnGoSearch = SearchButton;
}
