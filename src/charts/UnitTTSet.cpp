#include "UnitTTSet.h"

TFormTTSet *FormTTSet = nullptr;

TFormTTSet::TFormTTSet()
{
    setObjectName(QStringLiteral("FormTTSet"));
}
