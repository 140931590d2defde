#include "schedule/UnitSchedule2.h"


TFormSchedule2 *FormSchedule2 = nullptr;

TFormSchedule2::TFormSchedule2()
{
    setObjectName(QStringLiteral("FormSchedule2"));
    SetCaption(QStringLiteral("会社 【公休日・定休日】 設定"));
}

void TFormSchedule2::FormClose()
{
    BackToMain();
}
