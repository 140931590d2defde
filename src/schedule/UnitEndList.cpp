#include "UnitEndList.h"

TFormEndList *FormEndList = nullptr;

TFormEndList::TFormEndList()
{
    setObjectName(QStringLiteral("FormEndList"));
    SetCaption(QStringLiteral("処理済一覧リスト"));
}
