#include "search/UnitTel.h"


TFormTel *FormTel = nullptr;

TFormTel::TFormTel()
{
    setObjectName(QStringLiteral("FormTel"));
}

void TFormTel::FormClose()
{
    BackToMain();
}
