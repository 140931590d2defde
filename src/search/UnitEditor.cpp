#include "UnitEditor.h"

#include "UnitMain.h"

TFormEditor *FormEditor = nullptr;

TFormEditor::TFormEditor()
{
    setObjectName(QStringLiteral("FormEditor"));
    SetCaption(QStringLiteral("KOV Simple Editor for View Limited"));
}

void TFormEditor::FormClose()
{
    Hide();
    FormMain->Show();
}
