#include "schedule/UnitSchedule.h"

TFormSchedule *FormSchedule = nullptr;

TFormSchedule::TFormSchedule()
{
    setObjectName(QStringLiteral("FormSchedule"));
    SetCaption(QStringLiteral("勤務スケジュール作成"));
    auto dayPanel = [](QWidget *parent, const QString &name, int day) {
        return new ui::TPanel(parent, name, QString::number(day));
    };
    pnl_.Build(this, {}, dayPanel);
    pl_.Build(this, {}, dayPanel);
}
