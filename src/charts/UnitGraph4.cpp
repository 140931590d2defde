#include "charts/UnitGraph4.h"


TFormGraph4 *FormGraph4 = nullptr;

TFormGraph4::TFormGraph4()
{
    setObjectName(QStringLiteral("FormGraph4"));
}

void TFormGraph4::FormClose()
{
    BackToMain();
}
