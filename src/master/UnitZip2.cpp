#include "UnitZip2.h"

TFormZip2 *FormZip2 = nullptr;

TFormZip2::TFormZip2()
{
    setObjectName(QStringLiteral("FormZip2"));
}
