#include "search/UnitSearch2.h"


TFormSearch2 *FormSearch2 = nullptr;

TFormSearch2::TFormSearch2()
{
    setObjectName(QStringLiteral("FormSearch2"));
    SetCaption(QStringLiteral("Work Schedule Search TypeⅡ"));
}

void TFormSearch2::FormClose()
{
    BackToMain();
}
