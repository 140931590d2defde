#pragma once
// The hidden data window: ten string grids that the windows use as shared working tables.
#include <QHash>

#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"

class TFormData : public ui::TForm {
    Q_OBJECT
public:
    TFormData();

    ui::TStringGrid *StringGrid1;       // standard time patterns
    ui::TStringGrid *StringGridMf;      // entry form layout, first month
    ui::TStringGrid *StringGridMe;      // entry form layout, second month
    ui::TStringGrid *StringGridMT;      // schedule compilation / search report / list view
    ui::TStringGrid *StringGridGraph;   // time-band chart and text views
    ui::TStringGrid *StringGridDay;     // slot days
    ui::TStringGrid *StringGridTime;    // slot texts
    ui::TStringGrid *StringGridWeek;    // slot weekday names / period summary row
    ui::TStringGrid *StringGridGraph2;  // schedule list, graph version
    ui::TStringGrid *StringGridSex;     // staff statistics charts

    QList<ui::TStringGrid *> Grids() const;
    // The chart views' grids (sized to the employed staff by a gathering)
    // cut back to the rows they were made with, the memory of the rest
    // returned. Nothing reads the gathered rows once their view is left;
    // row 0, which the registration and the correction leave and read,
    // keeps what it holds.
    void ReleaseGatheredRows();

    // "7" becomes "07"; values of 10 and above stay as they are.
    static QString TwoDigit(const QString &cell);

private:
    QHash<ui::TStringGrid *, int> madeRows_;
};

extern TFormData *FormData;
