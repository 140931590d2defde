#include "UnitPrint.h"

TFormPrint *FormPrint = nullptr;

TFormPrint::TFormPrint()
{
    setObjectName(QStringLiteral("FormPrint"));
}
