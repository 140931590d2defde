#include "UnitTTSet.h"

#include "UnitMain.h"

TFormTTSet *FormTTSet = nullptr;

TFormTTSet::TFormTTSet()
{
    setObjectName(QStringLiteral("FormTTSet"));
}

void TFormTTSet::FormClose()
{
    Hide();
    FormMain->Show();
}
