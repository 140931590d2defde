#include "UnitSchedule3.h"

#include "UnitMain.h"

TFormSchedule3 *FormSchedule3 = nullptr;

TFormSchedule3::TFormSchedule3()
{
    setObjectName(QStringLiteral("FormSchedule3"));
    SetCaption(QStringLiteral("土日手動設定"));
}

void TFormSchedule3::FormClose()
{
    Hide();
    FormMain->Show();
}
