#include "UnitGraph.h"

#include "UnitMain.h"

TFormGraph *FormGraph = nullptr;

TFormGraph::TFormGraph()
{
    setObjectName(QStringLiteral("FormGraph"));
}

void TFormGraph::FormClose()
{
    Hide();
    FormMain->Show();
}
