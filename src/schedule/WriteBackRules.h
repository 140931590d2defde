#pragma once
// The write-back of a stored schedule without windows: the period's working
// hours from its 31 slot texts and the employee's registered break, the wage
// total, and the summary record with its history record.
#include <QString>
#include <QStringList>
#include <optional>

class TDataModule1;

namespace sched {

// The period's working hours: the day hours (span less the break, never below
// 0) of every slot holding a time band, in slot order; "休み", "公休日" and "-"
// add nothing. Nothing when a slot holds anything else (an empty slot among
// filled ones included).
std::optional<double> PeriodWorkingHours(const QStringList &slotTexts, double breakMinutes);

// Hours times the hourly wage as a currency value: four decimal places, a tie
// to the even digit.
double WageTotal(double hours, double hourlyWage);

// The fifteen values of a summary record, in the order the record holds them.
struct TSummary {
    int startYear = 0, startMonth = 0, startDay = 0, endYear = 0, endMonth = 0, endDay = 0;
    double workingHours = 0;
    int workDays = 0, holidays = 0, daysOff = 0;
    int mainStartHour = 0, mainStartMinute = 0, mainEndHour = 0, mainEndMinute = 0;
    double wageTotal = 0;
    bool operator==(const TSummary &) const = default;
};

// Period summary row, layout A (left by the registration): 13 decimal cells.
// Nothing when a cell is no whole number.
std::optional<TSummary> SummaryFromRowA(const QStringList &row);
// Layout B (written by a correction's write-back): the stored period and main
// work time, 10 cells.
QStringList RowB(const TSummary &summary);

// Slot counts of the correction form, after its last correction.
struct TSlotTally {
    int workDays = 0, holidays = 0, daysOff = 0;
};

struct TWriteBackInput {
    QString id;              // 管理ID of the employee
    QStringList slotTexts;   // StringGridTime row 0, columns 1 to 31
    QStringList summaryRow;  // StringGridWeek row 0 (layout A; read in mode 0)
    double hourlyWage = 0;
    int writeMode = 0;       // 1: after a correction, otherwise after a registration
    TSlotTally tally;        // mode 1
};

struct TWriteBackResult {
    enum Kind {
        NothingToWrite,  // the 31 slot texts are empty: nothing read, nothing written
        Written,         // summary and history stored
        Refused          // a slot text or summary cell that cannot be read: nothing written
    };
    Kind kind = NothingToWrite;
    double breakMinutes = 0;  // the employee's registered break
    TSummary summary;         // what the two records received (or were to receive)
    QStringList rowB;         // mode 1: layout B of the stored record
    QString problem;          // why it was refused
};

// Runs the write-back. The break is the one registered for the employee
// (休憩時間 of kovsystemdb25). The summary record is committed first, then
// the history record is appended, numbered with the history's record count
// plus one within the same unit. A failed write leaves nothing of itself
// behind for a later commit: a failed history append keeps the summary
// already stored. Table failures throw db::EDatabaseError.
TWriteBackResult RunWriteBack(TDataModule1 *dm, const TWriteBackInput &in);

}  // namespace sched
