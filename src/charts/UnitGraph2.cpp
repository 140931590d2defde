#include "charts/UnitGraph2.h"


TFormGraph2 *FormGraph2 = nullptr;

TFormGraph2::TFormGraph2()
{
    setObjectName(QStringLiteral("FormGraph2"));
}

void TFormGraph2::FormClose()
{
    BackToMain();
}
