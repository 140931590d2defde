#include "UnitTermDay.h"

#include "UnitMain.h"

TFormTermDay *FormTermDay = nullptr;

TFormTermDay::TFormTermDay()
{
    setObjectName(QStringLiteral("FormTermDay"));
}

void TFormTermDay::FormClose()
{
    Hide();
    FormMain->Show();
}
