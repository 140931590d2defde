#include "schedule/UnitSchedule3.h"


TFormSchedule3 *FormSchedule3 = nullptr;

TFormSchedule3::TFormSchedule3()
{
    setObjectName(QStringLiteral("FormSchedule3"));
    SetCaption(QStringLiteral("土日手動設定"));
}

void TFormSchedule3::FormClose()
{
    BackToMain();
}
