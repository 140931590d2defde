#include "print/repUnitScheB42.h"

#include "core/PrintRun.h"
#include "core/Tables.h"
#include "print/ScheMarkLayouts.h"
#include "print/ScheduleList.h"

TQRListFormScheB42 *QRListFormScheB42 = nullptr;

report::Layout TQRListFormScheB42::Design() { return schelayout::MarkListB4(); }

TQRListFormScheB42::TQRListFormScheB42(QObject *owner, TScheduleListChoice &wizard)
    : QObject(owner), QuickRepSche(Design()), Engine(QuickRepSche, ListLayout::AttendanceMark, wizard)
{
    setObjectName(QStringLiteral("QRListFormScheB42"));
    QuickRepSche.OnPrint(QStringLiteral("QRLabel69"), &Engine, &TScheduleListEngine::IdPrint);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel87"), this, &TQRListFormScheB42::QRLabel87Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel103"), this, &TQRListFormScheB42::QRLabel103Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel104"), this, &TQRListFormScheB42::QRLabel104Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel105"), this, &TQRListFormScheB42::QRLabel105Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel19"), this, &TQRListFormScheB42::QRLabel19Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel108"), this, &TQRListFormScheB42::QRLabel108Print);
}

TQRListFormScheB42::~TQRListFormScheB42()
{
    if (QRListFormScheB42 == this)
        QRListFormScheB42 = nullptr;
}

bool TQRListFormScheB42::Print() { return PrintReport(QuickRepSche); }

void TQRListFormScheB42::QRLabel87Print(QString &text) { text = schedlist::SummaryPeriod(); }

void TQRListFormScheB42::QRLabel103Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::WorkDays));
}

void TQRListFormScheB42::QRLabel104Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::Holidays));
}

void TQRListFormScheB42::QRLabel105Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::DaysOff));
}

void TQRListFormScheB42::QRLabel19Print(QString &text)
{
    text += QStringLiteral("[") + schedlist::SummaryMainTime() + QStringLiteral("]");
}

void TQRListFormScheB42::QRLabel108Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::BreakMinutes(), QStringLiteral(" 分/日]"));
}
