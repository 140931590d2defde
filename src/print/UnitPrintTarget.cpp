#include "print/UnitPrintTarget.h"


TFormPrintTarget *FormPrintTarget = nullptr;

TFormPrintTarget::TFormPrintTarget()
{
    setObjectName(QStringLiteral("FormPrintTarget"));
}

void TFormPrintTarget::FormClose()
{
    BackToMain();
}
