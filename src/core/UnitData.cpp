/*
 * Holds ten string grids stacked in one layout as working tables. madeRows_ records each grid's
 * row count at creation. ReleaseGatheredRows cuts six of the grids back to that count after they
 * have grown, and on glibc hands the freed memory back. TwoDigit pads small numbers for display.
 */
#include "core/UnitData.h"

#include <QVBoxLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

TFormData *FormData = nullptr;

TFormData::TFormData()
{
    setObjectName(QStringLiteral("FormData"));
    SetCaption(QStringLiteral("FormData"));
    auto *layout = new QVBoxLayout(this);
    auto grid = [&](const char *name, int cols, int rows) {
        auto *g = new ui::TStringGrid(this, QString::fromLatin1(name), cols, rows);
        layout->addWidget(g);
        // The count recorded here is the floor ReleaseGatheredRows shrinks back to.
        madeRows_.insert(g, rows);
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

void TFormData::ReleaseGatheredRows()
{
    bool released = false;
    // Only these six are shrunk, and only when they have grown past their made count; StringGrid1,
    // Mf, Me and MT keep their rows.
    for (ui::TStringGrid *g : {StringGridGraph, StringGridDay, StringGridTime, StringGridWeek, StringGridGraph2, StringGridSex})
        if (g->RowCount() > madeRows_.value(g)) {
            g->SetRowCount(madeRows_.value(g));
            released = true;
        }
#ifdef __GLIBC__
    // A million small texts freed stay with the allocator unless handed back.
    if (released)
        malloc_trim(0);
#endif
}

// Cells that parse as integers below 10 get a leading zero, so "7" becomes "07"; "12" and text
// that is not a number come back unchanged.
QString TFormData::TwoDigit(const QString &cell)
{
    bool ok = false;
    const int v = cell.trimmed().toInt(&ok);
    if (!ok || v >= 10)
        return cell;
    return QLatin1Char('0') + cell;
}
