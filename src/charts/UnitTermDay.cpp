#include "charts/UnitTermDay.h"


TFormTermDay *FormTermDay = nullptr;

TFormTermDay::TFormTermDay()
{
    setObjectName(QStringLiteral("FormTermDay"));
}

void TFormTermDay::FormClose()
{
    BackToMain();
}
