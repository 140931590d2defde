#include "UnitTel.h"

#include "UnitMain.h"

TFormTel *FormTel = nullptr;

TFormTel::TFormTel()
{
    setObjectName(QStringLiteral("FormTel"));
}

void TFormTel::FormClose()
{
    Hide();
    FormMain->Show();
}
