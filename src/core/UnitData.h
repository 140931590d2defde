#pragma once
// The hidden data window: ten string grids that the windows use as shared working tables.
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

    // "7" becomes "07"; values of 10 and above stay as they are.
    static QString TwoDigit(const QString &cell);
};

extern TFormData *FormData;
