#include "search/UnitSearch1.h"


TFormSearch1 *FormSearch1 = nullptr;

TFormSearch1::TFormSearch1()
{
    setObjectName(QStringLiteral("FormSearch1"));
    SetCaption(QStringLiteral("Work Schedule Search TypeⅠ"));
}

void TFormSearch1::FormClose()
{
    BackToMain();
}
