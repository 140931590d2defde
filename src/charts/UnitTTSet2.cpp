#include "UnitTTSet2.h"

#include "UnitMain.h"

TFormTTSet2 *FormTTSet2 = nullptr;

TFormTTSet2::TFormTTSet2()
{
    setObjectName(QStringLiteral("FormTTSet2"));
}

void TFormTTSet2::FormClose()
{
    Hide();
    FormMain->Show();
}
