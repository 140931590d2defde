#include "UnitSupport.h"

#include "UnitMain.h"

TFormSupport *FormSupport = nullptr;

TFormSupport::TFormSupport()
{
    setObjectName(QStringLiteral("FormSupport"));
    SetCaption(QStringLiteral("電話入力補助"));
}

void TFormSupport::FormClose()
{
    Hide();
    FormMain->Show();
}
