#include "UnitSupport.h"

TFormSupport *FormSupport = nullptr;

TFormSupport::TFormSupport()
{
    setObjectName(QStringLiteral("FormSupport"));
    SetCaption(QStringLiteral("電話入力補助"));
}
