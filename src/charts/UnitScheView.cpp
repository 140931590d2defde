#include "charts/UnitScheView.h"


TFormScheView *FormScheView = nullptr;

TFormScheView::TFormScheView()
{
    setObjectName(QStringLiteral("FormScheView"));
}

void TFormScheView::FormClose()
{
    BackToMain();
}
