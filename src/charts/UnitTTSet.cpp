#include "charts/UnitTTSet.h"


TFormTTSet *FormTTSet = nullptr;

TFormTTSet::TFormTTSet()
{
    setObjectName(QStringLiteral("FormTTSet"));
}

void TFormTTSet::FormClose()
{
    BackToMain();
}
