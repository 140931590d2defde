#include "schedule/UnitSchedule.h"

TFormSchedule *FormSchedule = nullptr;

TFormSchedule::TFormSchedule()
{
    setObjectName(QStringLiteral("FormSchedule"));
    SetCaption(QStringLiteral("勤務スケジュール作成"));
    for (int d = 1; d <= 31; ++d) {
        pnl_ << new ui::TPanel(this, QStringLiteral("Pnl%1").arg(d), QString::number(d));
        pl_ << new ui::TPanel(this, QStringLiteral("Pl%1").arg(d), QString::number(d));
    }
}
