#include "master/UnitView01.h"


TFormView01 *FormView01 = nullptr;

TFormView01::TFormView01()
{
    setObjectName(QStringLiteral("FormView01"));
    SetCaption(QStringLiteral("従業員マスタ 一覧表示"));
}

void TFormView01::FormClose()
{
    BackToMain();
}
