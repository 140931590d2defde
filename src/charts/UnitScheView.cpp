#include "UnitScheView.h"

#include "UnitMain.h"

TFormScheView *FormScheView = nullptr;

TFormScheView::TFormScheView()
{
    setObjectName(QStringLiteral("FormScheView"));
}

void TFormScheView::FormClose()
{
    Hide();
    FormMain->Show();
}
