/*
 * Builds the simple B4 mark-list form from the MarkListB4Simple layout and attaches print handlers
 * by label name. Some handlers are the base form's, some are its own, and one is the engine's.
 * Each of its own handlers fills the label's text from schedlist summaries.
 */
#include "print/repUnitScheB43.h"

#include "print/MarkListLayouts.h"
#include "print/ScheduleListRules.h"

TQRListFormScheB43 *QRListFormScheB43 = nullptr;

report::Layout TQRListFormScheB43::Design() { return schelayout::MarkListB4Simple(); }

TQRListFormScheB43::TQRListFormScheB43(QObject *owner, TScheduleListChoice &wizard)
    : TScheduleListFormBase(owner, QStringLiteral("QRListFormScheB43"), Design(), ListLayout::AttendanceMark, wizard)
{
    // QRLabel71 is wired to the engine's IdPrint with &Engine as receiver, not through Bind like
    // the other labels.
    QuickRepSche.OnPrint(QStringLiteral("QRLabel71"), &Engine, &TScheduleListEngine::IdPrint);
    Bind("QRLabel66", &TQRListFormScheB43::QRLabel66Print);
    Bind("QRLabel72", &TQRListFormScheB43::QRLabel72Print);
    Bind("QRLabel103", &TScheduleListFormBase::QRLabel103Print);
    Bind("QRLabel104", &TScheduleListFormBase::QRLabel104Print);
    Bind("QRLabel105", &TScheduleListFormBase::QRLabel105Print);
    Bind("QRLabel108", &TQRListFormScheB43::QRLabel108Print);
}

TQRListFormScheB43::~TQRListFormScheB43()
{
    // Cleared only while it still points here, so another instance assigned to the global keeps
    // its pointer.
    if (QRListFormScheB43 == this)
        QRListFormScheB43 = nullptr;
}

void TQRListFormScheB43::QRLabel66Print(QString &text) { text = schedlist::SummaryPeriod(); }

void TQRListFormScheB43::QRLabel72Print(QString &text)
{
    text = QStringLiteral("就[") + schedlist::SummaryMainTime() + QStringLiteral("]");
}

void TQRListFormScheB43::QRLabel108Print(QString &text)
{
    // The label's current text is passed in and replaced by the bracketed break with the " 分]"
    // ending.
    text = schedlist::Bracketed(text, schedlist::BreakMinutes(), QStringLiteral(" 分]"));
}
