#include "core/UnitBackUp.h"


TFormBackUp *FormBackUp = nullptr;

TFormBackUp::TFormBackUp()
{
    setObjectName(QStringLiteral("FormBackUp"));
    SetCaption(QStringLiteral("Dienvo System Data File Back Up Tool  - Tavrin TypeⅡ- "));
}

void TFormBackUp::FormClose()
{
    BackToMain();
}
