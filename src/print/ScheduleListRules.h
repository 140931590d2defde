#pragma once
// The rules of the schedule lists that need no window: the printing wizard's
// count and its paper estimates, the target group test shared by the count
// and the list engine, and the texts the five list reports print.
#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/EmployeeTables.h"

namespace db {
class TTable;
}

namespace schedlist {

// The wizard's target groups (TFormPrint2::TargetType).
enum TargetKind : qint8 {
    NoTarget = 0,
    AllEmployed = 1,
    ByKind = 2,
    BySection = 3,
    ByStoreCode = 4,
    ByEmployeeCode = 5,
};
bool ValidTarget(qint8 type);
// The master field a group compares (empty for all employed staff and for
// an unknown group).
QString TargetField(qint8 type);

// The wizard's paper choices (TFormPrint2::PaperCode): a list layout and its paper.
enum PaperKind : qint16 {
    NoPaper = 0,
    PaperA4TimeBand = 3,  // " A4 時間版"
    PaperA4Mark = 4,      // " A4 出勤版"
    PaperB4TimeBand = 6,  // " B4 時間版"
    PaperB4Mark = 7,      // " B4 出勤版"
    PaperB4Simple = 8,    // " B4 簡易版"
};
bool ValidPaper(qint16 paperCode);

// Employees per printed sheet of each paper's layout; 0 for another code.
quint32 EmployeesPerSheet(qint16 paperCode);
// Sheets for n employees: the quotient, plus one for a part sheet.
quint32 PaperEstimate(quint32 n, quint32 perSheet);

// The count summary of the wizard's message area, fourteen lines; the count
// line stands at index 3, where a list's correction replaces it.
constexpr int CountLineIndex = 3;
QString CountHeader(qint8 type, const QString &value);
QString CountLine(quint32 n);
QString CorrectionLine(quint32 n);
QStringList CountSummary(const QString &header, quint32 n);

// The page header's target text: the target item followed by the group's value.
QString TargetCaption(const QString &targetItem, qint8 type, const QString &value);

// Day cells. A day of 99 (no day in the slot), a field without a value and
// a weekday without text print "-".
QString DayText(const QVariant &day);
QString WeekText(const QVariant &week);
// The time-band layout prints the slot's text as stored.
QString BandText(const QVariant &time);
// The attendance-mark layout prints one mark: "-" for a spare or empty slot,
// "☆" for "公休日", "×" for "休み", "〇" for any other text.
QString MarkText(const QVariant &day, const QVariant &time);

// "y/m/d" without leading zeros.
QString DateText(int year, int month, int day);
// A period: "y/m/d ～ y/m/d".
QString PeriodText(int y1, int m1, int d1, int y2, int m2, int d2);

// A main work time: "h：m ～ h：m", the start first, as stored.
QString MainTimeText(int startHour, int startMinute, int endHour, int endMinute);

// "caption[n]", or with another closing text ("休憩[60 分/日]").
QString Bracketed(const QString &caption, int n, const QString &close = QStringLiteral("]"));

// Table work (the data module's tables; a failure throws db::EDatabaseError).

// Whether the master's current row belongs to the group: employed, and the
// group's field equal to the value, exactly.
bool IsTarget(db::TTable *master, qint8 type, const QString &value);
// The four tables the count finds an employee's rows in, in look-up order.
QList<db::TTable *> CountedTables();
// Counts the employed employees of the group who have their rows in the four
// counted tables. Opens the tables it needs; leaves them unfiltered on their
// first rows.
quint32 CountTargets(qint8 type, const QString &value);

// What a band prints of the rows the engine left current: the period of the
// summary row (whole, its start followed by " ～ ", its end), a figure of it,
// and the break minutes of the default hours.
QString SummaryPeriod();
QString SummaryStart();
QString SummaryEnd();
QString SummaryMainTime();
int SummaryFigure(const QString &field);
int BreakMinutes();

}  // namespace schedlist
