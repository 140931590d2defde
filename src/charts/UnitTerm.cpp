#include "charts/UnitTerm.h"


TFormTerm *FormTerm = nullptr;

TFormTerm::TFormTerm()
{
    setObjectName(QStringLiteral("FormTerm"));
    SetCaption(QStringLiteral("【勤務時間時系列テキスト版】  勤務開始～勤務終了時間帯  - 確認用 -"));
}

void TFormTerm::FormClose()
{
    BackToMain();
}
