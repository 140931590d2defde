/*
 * A schedule list form: it holds the report built from its design and an engine that runs that
 * report against the tables and the wizard, and its label handlers rewrite the captions of summary
 * labels.
 */
#include "print/ScheListForm.h"

#include "core/PrintRun.h"
#include "core/Tables.h"
#include "print/ScheduleList.h"

TScheListForm::TScheListForm(QObject *owner, const QString &name, const report::Layout &design, ListLayout layout,
                             TScheduleListChoice &wizard)
    : QObject(owner), QuickRepSche(design), Engine(QuickRepSche, layout, wizard)
{
    setObjectName(name);
}

bool TScheListForm::Print() { return PrintReport(QuickRepSche); }

// Each of the three wraps the label's own caption round the summary figure of one field: work
// days, holidays, days off.
void TScheListForm::QRLabel103Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::WorkDays));
}

void TScheListForm::QRLabel104Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::Holidays));
}

void TScheListForm::QRLabel105Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::DaysOff));
}

// Here the caption is replaced whole, not wrapped.
void TScheListForm::QRLabel106Print(QString &text) { text = schedlist::SummaryEnd(); }
