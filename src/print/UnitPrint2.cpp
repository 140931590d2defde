#include "print/UnitPrint2.h"


TFormPrint2 *FormPrint2 = nullptr;

TFormPrint2::TFormPrint2()
{
    setObjectName(QStringLiteral("FormPrint2"));
}

void TFormPrint2::FormClose()
{
    BackToMain();
}
