#include "schedule/UnitEndList.h"

#include <QVBoxLayout>

TFormEndList *FormEndList = nullptr;

TFormEndList::TFormEndList()
{
    setObjectName(QStringLiteral("FormEndList"));
    SetCaption(QStringLiteral("処理済一覧リスト"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
}
