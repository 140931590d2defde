/*
 * Attendance-mark list on B4, with its layout from schelayout::MarkListB4. On top of the base
 * hooks it adds the whole period on QRLabel87, the main working time in brackets on QRLabel19, and
 * the daily break on QRLabel108.
 */
#include "print/repUnitScheB42.h"

#include "print/MarkListLayouts.h"
#include "print/ScheduleListRules.h"

TQRListFormScheB42 *QRListFormScheB42 = nullptr;

report::Layout TQRListFormScheB42::Design() { return schelayout::MarkListB4(); }

TQRListFormScheB42::TQRListFormScheB42(QObject *owner, TScheduleListChoice &wizard)
    : TScheduleListFormBase(owner, QStringLiteral("QRListFormScheB42"), Design(), ListLayout::AttendanceMark, wizard)
{
    QuickRepSche.OnPrint(QStringLiteral("QRLabel69"), &Engine, &TScheduleListEngine::IdPrint);
    Bind("QRLabel87", &TQRListFormScheB42::QRLabel87Print);
    Bind("QRLabel103", &TScheduleListFormBase::QRLabel103Print);
    Bind("QRLabel104", &TScheduleListFormBase::QRLabel104Print);
    Bind("QRLabel105", &TScheduleListFormBase::QRLabel105Print);
    Bind("QRLabel19", &TQRListFormScheB42::QRLabel19Print);
    Bind("QRLabel108", &TQRListFormScheB42::QRLabel108Print);
}

TQRListFormScheB42::~TQRListFormScheB42()
{
    if (QRListFormScheB42 == this)
        QRListFormScheB42 = nullptr;
}

void TQRListFormScheB42::QRLabel87Print(QString &text) { text = schedlist::SummaryPeriod(); }

// Appends rather than replaces, so the label's own text stays before the bracketed main time.
void TQRListFormScheB42::QRLabel19Print(QString &text)
{
    text += QStringLiteral("[") + schedlist::SummaryMainTime() + QStringLiteral("]");
}

void TQRListFormScheB42::QRLabel108Print(QString &text)
{
    // Replaces the caption with Bracketed's result, built from it, the break minutes and the
    // per-day suffix.
    text = schedlist::Bracketed(text, schedlist::BreakMinutes(), QStringLiteral(" 分/日]"));
}
