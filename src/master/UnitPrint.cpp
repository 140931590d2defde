#include "UnitPrint.h"

#include "UnitMain.h"

TFormPrint *FormPrint = nullptr;

TFormPrint::TFormPrint()
{
    setObjectName(QStringLiteral("FormPrint"));
}

void TFormPrint::FormClose()
{
    Hide();
    FormMain->Show();
}
