#include "schedule/UnitTimeChg.h"


TFormTimeChg *FormTimeChg = nullptr;

TFormTimeChg::TFormTimeChg()
{
    setObjectName(QStringLiteral("FormTimeChg"));
    SetCaption(QStringLiteral("指定日個別時間帯修正"));
}

void TFormTimeChg::FormClose()
{
    BackToMain();
}
