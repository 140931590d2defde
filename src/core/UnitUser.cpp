#include "UnitUser.h"

TFormUser *FormUser = nullptr;

TFormUser::TFormUser()
{
    setObjectName(QStringLiteral("FormUser"));
}
