#include "UnitSchedule.h"

TFormSchedule *FormSchedule = nullptr;

TFormSchedule::TFormSchedule()
{
    setObjectName(QStringLiteral("FormSchedule"));
    SetCaption(QStringLiteral("勤務スケジュール作成"));
}
