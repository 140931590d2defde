/*
 * Attendance-mark list on A4, with its layout from schelayout::MarkListA4. Only the period's start
 * and end get their own hooks; the start is bound to QRLabel66 through the method named
 * QRLabel87Print.
 */
#include "print/repUnitScheA42.h"

#include "print/MarkListLayouts.h"
#include "print/ScheduleListRules.h"

TQRListFormScheA42 *QRListFormScheA42 = nullptr;

report::Layout TQRListFormScheA42::Design() { return schelayout::MarkListA4(); }

TQRListFormScheA42::TQRListFormScheA42(QObject *owner, TScheduleListChoice &wizard)
    : TScheduleListFormBase(owner, QStringLiteral("QRListFormScheA42"), Design(), ListLayout::AttendanceMark, wizard)
{
    // This layout has no ID label; CurrentId serves the look-ups alone.
    Bind("QRLabel66", &TQRListFormScheA42::QRLabel87Print);
    Bind("QRLabel106", &TScheduleListFormBase::QRLabel106Print);
}

TQRListFormScheA42::~TQRListFormScheA42()
{
    if (QRListFormScheA42 == this)
        QRListFormScheA42 = nullptr;
}

void TQRListFormScheA42::QRLabel87Print(QString &text) { text = schedlist::SummaryStart(); }
