#include "UnitPrintTarget.h"

#include "UnitMain.h"

TFormPrintTarget *FormPrintTarget = nullptr;

TFormPrintTarget::TFormPrintTarget()
{
    setObjectName(QStringLiteral("FormPrintTarget"));
}

void TFormPrintTarget::FormClose()
{
    Hide();
    FormMain->Show();
}
