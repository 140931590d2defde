#include "UnitFullName.h"

#include "UnitMain.h"

TFormFullName *FormFullName = nullptr;

TFormFullName::TFormFullName()
{
    setObjectName(QStringLiteral("FormFullName"));
}

void TFormFullName::FormClose()
{
    Hide();
    FormMain->Show();
}
