#include "print/repUnitScheA42.h"

#include "core/PrintRun.h"
#include "print/ScheMarkLayouts.h"
#include "print/ScheduleList.h"

TQRListFormScheA42 *QRListFormScheA42 = nullptr;

report::Layout TQRListFormScheA42::Design() { return schelayout::MarkListA4(); }

TQRListFormScheA42::TQRListFormScheA42(QObject *owner, TScheduleListChoice &wizard)
    : QObject(owner), QuickRepSche(Design()), Engine(QuickRepSche, ListLayout::AttendanceMark, wizard)
{
    setObjectName(QStringLiteral("QRListFormScheA42"));
    // This layout has no ID label; CurrentId serves the look-ups alone.
    QuickRepSche.OnPrint(QStringLiteral("QRLabel66"), this, &TQRListFormScheA42::QRLabel87Print);
    QuickRepSche.OnPrint(QStringLiteral("QRLabel106"), this, &TQRListFormScheA42::QRLabel106Print);
}

TQRListFormScheA42::~TQRListFormScheA42()
{
    if (QRListFormScheA42 == this)
        QRListFormScheA42 = nullptr;
}

bool TQRListFormScheA42::Print() { return PrintReport(QuickRepSche); }

void TQRListFormScheA42::QRLabel87Print(QString &text) { text = schedlist::SummaryStart(); }

void TQRListFormScheA42::QRLabel106Print(QString &text) { text = schedlist::SummaryEnd(); }
