#include "core/UnitData.h"

#include <QVBoxLayout>

TFormData *FormData = nullptr;

TFormData::TFormData()
{
    setObjectName(QStringLiteral("FormData"));
    SetCaption(QStringLiteral("FormData"));
    auto *layout = new QVBoxLayout(this);
    auto grid = [&](const char *name, int cols, int rows) {
        auto *g = new ui::TStringGrid(this, QString::fromLatin1(name), cols, rows);
        layout->addWidget(g);
        return g;
    };
    StringGrid1 = grid("StringGrid1", 4, 120);
    StringGridMf = grid("StringGridMf", 1, 31);
    StringGridMe = grid("StringGridMe", 1, 31);
    StringGridMT = grid("StringGridMT", 4, 31);
    StringGridGraph = grid("StringGridGraph", 29, 300);
    StringGridDay = grid("StringGridDay", 32, 1);
    StringGridTime = grid("StringGridTime", 32, 1);
    StringGridWeek = grid("StringGridWeek", 32, 1);
    StringGridGraph2 = grid("StringGridGraph2", 35, 1);
    StringGridSex = grid("StringGridSex", 4, 1);
}

QList<ui::TStringGrid *> TFormData::Grids() const
{
    return {StringGrid1, StringGridMf, StringGridMe, StringGridMT, StringGridGraph,
            StringGridDay, StringGridTime, StringGridWeek, StringGridGraph2, StringGridSex};
}

QString TFormData::TwoDigit(const QString &cell)
{
    bool ok = false;
    const int v = cell.trimmed().toInt(&ok);
    if (!ok || v >= 10)
        return cell;
    return QLatin1Char('0') + cell;
}
