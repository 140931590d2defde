#include "search/UnitFullName.h"


TFormFullName *FormFullName = nullptr;

TFormFullName::TFormFullName()
{
    setObjectName(QStringLiteral("FormFullName"));
}

void TFormFullName::FormClose()
{
    BackToMain();
}
