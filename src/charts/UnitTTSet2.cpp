#include "charts/UnitTTSet2.h"


TFormTTSet2 *FormTTSet2 = nullptr;

TFormTTSet2::TFormTTSet2()
{
    setObjectName(QStringLiteral("FormTTSet2"));
}

void TFormTTSet2::FormClose()
{
    BackToMain();
}
