#include "UnitName.h"

#include "UnitMain.h"

TFormName *FormName = nullptr;

TFormName::TFormName()
{
    setObjectName(QStringLiteral("FormName"));
}

void TFormName::FormClose()
{
    Hide();
    FormMain->Show();
}
