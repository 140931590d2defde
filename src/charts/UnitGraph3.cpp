#include "charts/UnitGraph3.h"


TFormGraph3 *FormGraph3 = nullptr;

TFormGraph3::TFormGraph3()
{
    setObjectName(QStringLiteral("FormGraph3"));
}

void TFormGraph3::FormClose()
{
    BackToMain();
}
