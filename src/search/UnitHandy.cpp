#include "UnitHandy.h"

#include "UnitMain.h"

TFormHandy *FormHandy = nullptr;

TFormHandy::TFormHandy()
{
    setObjectName(QStringLiteral("FormHandy"));
}

void TFormHandy::FormClose()
{
    Hide();
    FormMain->Show();
}
