#include "UnitTimeSet.h"

TFormTimeSet *FormTimeSet = nullptr;

TFormTimeSet::TFormTimeSet()
{
    setObjectName(QStringLiteral("FormTimeSet"));
}
