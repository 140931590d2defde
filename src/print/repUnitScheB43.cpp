#include "print/repUnitScheB43.h"

#include "core/PrintRun.h"
#include "core/Tables.h"
#include "print/ScheMarkLayouts.h"
#include "print/ScheduleList.h"

TQRListFormScheB43 *QRListFormScheB43 = nullptr;

report::Layout TQRListFormScheB43::Design() { return schelayout::MarkListB4Simple(); }

TQRListFormScheB43::TQRListFormScheB43(QObject *owner, TScheduleListChoice &wizard)
    : QObject(owner), QuickRepSche(Design()), Engine(QuickRepSche, ListLayout::AttendanceMark, wizard)
{
    setObjectName(QStringLiteral("QRListFormScheB43"));
    QuickRepSche.OnPrint(QStringLiteral("QRLabel71"), &Engine, &TScheduleListEngine::IdPrint);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel66"), this, &TQRListFormScheB43::QRLabel66Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel72"), this, &TQRListFormScheB43::QRLabel72Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel103"), this, &TQRListFormScheB43::QRLabel103Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel104"), this, &TQRListFormScheB43::QRLabel104Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel105"), this, &TQRListFormScheB43::QRLabel105Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel108"), this, &TQRListFormScheB43::QRLabel108Print);
}

TQRListFormScheB43::~TQRListFormScheB43()
{
    if (QRListFormScheB43 == this)
        QRListFormScheB43 = nullptr;
}

bool TQRListFormScheB43::Print() { return PrintReport(QuickRepSche); }

void TQRListFormScheB43::QRLabel66Print(QString &text) { text = schedlist::SummaryPeriod(); }

void TQRListFormScheB43::QRLabel72Print(QString &text)
{
    text = QStringLiteral("就[") + schedlist::SummaryMainTime() + QStringLiteral("]");
}

void TQRListFormScheB43::QRLabel103Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::WorkDays));
}

void TQRListFormScheB43::QRLabel104Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::Holidays));
}

void TQRListFormScheB43::QRLabel105Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::SummaryFigure(field::DaysOff));
}

void TQRListFormScheB43::QRLabel108Print(QString &text)
{
    text = schedlist::Bracketed(text, schedlist::BreakMinutes(), QStringLiteral(" 分]"));
}
