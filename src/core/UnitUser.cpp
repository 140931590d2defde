#include "core/UnitUser.h"


TFormUser *FormUser = nullptr;

TFormUser::TFormUser()
{
    setObjectName(QStringLiteral("FormUser"));
    RadioGroup1 = new ui::TRadioGroup(this, QStringLiteral("RadioGroup1"));
    GroupBoxLook = new QGroupBox(this);
    GroupBoxLook->setObjectName(QStringLiteral("GroupBoxLook"));
    GroupBoxMsg = new QGroupBox(this);
    GroupBoxMsg->setObjectName(QStringLiteral("GroupBoxMsg"));
    GroupBoxDelete = new QGroupBox(this);
    GroupBoxDelete->setObjectName(QStringLiteral("GroupBoxDelete"));
    Memo1 = new QPlainTextEdit(GroupBoxMsg);
    Memo1->setObjectName(QStringLiteral("Memo1"));
}

void TFormUser::FormClose()
{
    BackToMain();
}
