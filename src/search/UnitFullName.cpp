#include "UnitFullName.h"

TFormFullName *FormFullName = nullptr;

TFormFullName::TFormFullName()
{
    setObjectName(QStringLiteral("FormFullName"));
}
