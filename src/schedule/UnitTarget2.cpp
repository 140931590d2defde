#include "schedule/UnitTarget2.h"


TFormTarget2 *FormTarget2 = nullptr;

TFormTarget2::TFormTarget2()
{
    setObjectName(QStringLiteral("FormTarget2"));
}

void TFormTarget2::FormClose()
{
    BackToMain();
}
