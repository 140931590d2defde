#include "search/UnitEditor.h"


TFormEditor *FormEditor = nullptr;

TFormEditor::TFormEditor()
{
    setObjectName(QStringLiteral("FormEditor"));
    SetCaption(QStringLiteral("KOV Simple Editor for View Limited"));
}

void TFormEditor::FormClose()
{
    BackToMain();
}
