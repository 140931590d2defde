#include "search/UnitName.h"


TFormName *FormName = nullptr;

TFormName::TFormName()
{
    setObjectName(QStringLiteral("FormName"));
}

void TFormName::FormClose()
{
    BackToMain();
}
