#include "search/UnitHandy.h"


TFormHandy *FormHandy = nullptr;

TFormHandy::TFormHandy()
{
    setObjectName(QStringLiteral("FormHandy"));
}

void TFormHandy::FormClose()
{
    BackToMain();
}
