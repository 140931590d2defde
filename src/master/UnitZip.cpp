#include "UnitZip.h"

TFormZip *FormZip = nullptr;

TFormZip::TFormZip()
{
    setObjectName(QStringLiteral("FormZip"));
}
