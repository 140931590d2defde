#include "charts/UnitGraph.h"


TFormGraph *FormGraph = nullptr;

TFormGraph::TFormGraph()
{
    setObjectName(QStringLiteral("FormGraph"));
}

void TFormGraph::FormClose()
{
    BackToMain();
}
