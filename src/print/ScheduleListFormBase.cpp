/*
 * Builds a schedule list form's report from its design, binds the list engine to it and prints it
 * through PrintReport. The shared summary labels read whatever summary row the engine left
 * current, so they show the band's employee only while the engine stands on him.
 */
#include "print/ScheduleListFormBase.h"

#include "core/PrintRun.h"
#include "core/Tables.h"
#include "print/ScheduleListRules.h"

// QuickRepSche is declared before Engine, so the report already exists when the engine binds its
// events and labels to it.
TScheduleListFormBase::TScheduleListFormBase(QObject *owner, const QString &name, const report::Layout &design, ListLayout layout,
                             TScheduleListChoice &wizard)
    : QObject(owner), QuickRepSche(design), Engine(QuickRepSche, layout, wizard)
{
    setObjectName(name);
}

bool TScheduleListFormBase::Print() { return PrintReport(QuickRepSche); }

void TScheduleListFormBase::QRLabel103Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::WorkDays));
}

void TScheduleListFormBase::QRLabel104Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::Holidays));
}

void TScheduleListFormBase::QRLabel105Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::DaysOff));
}

void TScheduleListFormBase::QRLabel106Print(QString &text) { text = schedlist::SummaryEnd(); }
