#include "schedule/UnitTarget.h"


TFormTarget *FormTarget = nullptr;

TFormTarget::TFormTarget()
{
    setObjectName(QStringLiteral("FormTarget"));
    SetCaption(QStringLiteral("従業員個別勤務スケジュール作成"));
    PnlCnt = new ui::TPanel(this, QStringLiteral("PnlCnt"));
    PnlEndCnt = new ui::TPanel(this, QStringLiteral("PnlEndCnt"));
}

void TFormTarget::FormClose()
{
    BackToMain();
}
