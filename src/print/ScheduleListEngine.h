#pragma once
// The schedule list engine: one print of a schedule list report. It walks the
// employee master once, takes the employed employees of the wizard's target
// group in master order, puts the five schedule tables on each one's rows and
// hands the report one detail band per employee who has all of them.
//
// All five list reports (B4 and A4 time-band, B4, A4 and B4 simple
// attendance-mark) run it; their common base TScheduleListFormBase (print/ScheduleListFormBase.h)
// binds it to the form's report:
//
//     TQRListFormScheB4::TQRListFormScheB4(QObject *owner, TScheduleListChoice &wizard)
//         : TScheduleListFormBase(owner, QStringLiteral("QRListFormScheB4"), Design(), ListLayout::TimeBand, wizard)
//     { ...bind its own labels... }
//
// and the form's label handlers read Engine.CurrentId and Engine.CurrentName
// and the current rows of the tables (schedlist::Summary... helpers).
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/Table.h"

namespace report {
class Report;
struct Item;
}  // namespace report

// The printing wizard as the lists see it: the target group chosen, the count
// and the count line of its message area. TFormPrint2 is one; tests bring
// their own.
class TScheduleListChoice {
public:
    virtual ~TScheduleListChoice() = default;

    qint8 TargetType = 0;        // schedlist::TargetKind
    quint32 TargetCount = 0;     // the most employees a list prints
    quint32 CountedTargets = 0;  // what the count found; every print starts from it

    // The count stores its result; a print lowers TargetCount only.
    void SetCounted(quint32 n) { TargetCount = CountedTargets = n; }

    // The target item as the target list shows it.
    virtual QString TargetItem() const = 0;
    // The current text of the group's input (kind, department, store code or
    // employee code); empty for another group.
    virtual QString TargetValue(qint8 type) const = 0;
    // Replaces the count line of the message area (line index 3).
    virtual void ReplaceCountLine(const QString &line) = 0;
    // After a print error: the wizard comes back to the front.
    virtual void BringToFront() = 0;
};

enum class ListLayout {
    TimeBand,        // timeN prints the slot's text as stored
    AttendanceMark,  // timeN prints one mark for the slot
};

class TScheduleListEngine {
public:
    // Binds the report's before-print, need-data and after-print events, the
    // 93 day cells (day1..day31, week1..week31, time1..time31) and the labels
    // every list shares: QRLabelTarget, QRLblRecordCnt and QRLabel70 (the name).
    TScheduleListEngine(report::Report &report, ListLayout layout, TScheduleListChoice &wizard);
    ~TScheduleListEngine();
    TScheduleListEngine(const TScheduleListEngine &) = delete;
    TScheduleListEngine &operator=(const TScheduleListEngine &) = delete;

    // The employee of the band being printed: 管理ID, and 苗字 followed by 名前.
    QString CurrentId;
    QString CurrentName;
    // Employees accepted in this print (a band withdrawn by the cap included).
    quint32 Tag = 0;

    void QuickRepScheBeforePrint(bool &goAhead);
    void QuickRepScheNeedData(bool &moreData);
    void QuickRepScheAfterPrint();

    // The shared labels.
    void QRLabelTargetPrint(QString &text);
    void QRLblRecordCntPrint(QString &text);
    void NamePrint(QString &text);
    void IdPrint(QString &text);

    ListLayout Layout() const { return layout_; }

private:
    // Takes the candidate on the master's current row; true when all five of
    // his rows are there (the tables then stand on them).
    bool TakeCandidate(bool &countedRows);
    void WriteCaptions(int table);
    void EndCheck(bool &moreData);
    void Failed();

    report::Report &report_;
    ListLayout layout_;
    TScheduleListChoice &wizard_;
    // A need-data step failed in this print: the list ends at the band it had.
    bool stopped_ = false;
    std::optional<db::TQuietWalk> quiet_;
};
