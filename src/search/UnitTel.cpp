/*
 * Sets up the landline number search window on the phone-search base. It works like the mobile
 * window, but its three parts take at most 3, 3 and 4 characters and it searches with
 * search::LandlineSearch. The fields name the base's parts and buttons.
 */
#include "search/UnitTel.h"

TFormTel *FormTel = nullptr;

TFormTel::TFormTel()
    : TPhoneSearchWindowBase({QStringLiteral("FormTel"), QString(), QSize(312, 98), true, QStringLiteral("SpeedCancel"),
                          QStringLiteral("SpeedBtnGoSearch"), QStringLiteral("固定電話検索実行"), QRect(24, 8, 265, 57),
                          QStringLiteral("[3]-[3]-[4]"), QRect(165, 30, 110, 22), 76},
                         {QStringLiteral("MaskEditTel"), {3, 3, 4}, {31, 31, 38}, QStringLiteral("- Telephone Number -"),
                          &search::LandlineSearch})
{
    MaskEditTel1 = Part(1);
    MaskEditTel2 = Part(2);
    MaskEditTel3 = Part(3);
    SpeedCancel = CancelButton;
    SpeedBtnGoSearch = SearchButton;
}
