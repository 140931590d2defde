#pragma once
// The single-day time-band correction without windows: which day boxes the
// correction form offers, what its memo shows of the stored schedule, the slot
// a ticked day stands for, the counts after a correction and the texts that
// report it, and the write of the corrected bands with their totals.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "schedule/ScheduleTotalsRules.h"

class TDataModule1;

namespace sched {

// The day boxes of the two month groups: shown (the month has the day) and
// enabled (the day lies in the configured period).
struct TCorrectionBoxes {
    std::array<bool, 31> startShown{}, startEnabled{}, endShown{}, endEnabled{};
    bool endGroupShown = true;
};
// s and e are the configured first and last day of the period; in the same
// month s = e = 1 is the whole month. startLength and endLength are the days of
// the two months the groups stand for.
TCorrectionBoxes CorrectionBoxes(bool sameMonth, int s, int e, int startLength, int endLength);

// Slots 1 to 31 of the stored schedule: day numbers ("99" for a spare slot)
// and bands, as the working grids hold them.
using TSlotTexts = std::array<QString, 31>;

struct TBandCounts {
    int workDays = 0, holidays = 0, daysOff = 0;
    bool operator==(const TBandCounts &) const = default;
};

// What the form's show writes into its memo, and the counts it keeps.
struct TStoredSummary {
    QStringList lines;
    int dayOffsAtShow = 0, holidaysAtShow = 0;
    bool noSchedule = false;  // at most one slot holds a day: the user is told so
};
// An empty day cell is read, and set, as "99".
TStoredSummary SummaryAtShow(TSlotTexts &days, const TSlotTexts &bands);
// The lines that close the memo when no schedule is stored.
QStringList NoScheduleLines();
QString NoScheduleMessage(const QString &name);

// The slot (0 to 30) of a ticked day: the first that holds it for a day of
// the start month, the last for one of the end month. Nothing when no slot of
// the stored schedule holds the day.
std::optional<int> CorrectionSlot(const TSlotTexts &days, int day, bool startMonth);

// The counts over the bands after a correction; an empty band becomes "-".
TBandCounts CountBands(TSlotTexts &bands);

QString CountsLine(const TBandCounts &c);
QString Rule45();
QString CorrectionMemoLine(bool startMonth, int day, const QString &oldBand, const QString &newBand);
QString CorrectionLogLine(bool startMonth, int day, const QString &oldBand, const QString &newBand,
                          const QString &id, const QString &name);
QString CountsLogLine(const TBandCounts &c, const QString &id, const QString &name);
QString CorrectionDoneMessage(bool startMonth, int day);

// One correction as it is stored: the employee's bands after it, his hourly
// wage, and the history record of the form's showing, 0 before its first
// correction.
struct TCorrection {
    QString id;
    TSlotTexts bands;
    double hourlyWage = 0;
    int historyNumber = 0;
};

struct TCorrectionResult {
    bool written = false;      // false: refused, nothing written
    double breakMinutes = 0;   // the employee's registered break
    QStringList rowB;          // layout B of the stored summary record
    int historyNumber = 0;     // the showing's history record
    QString problem;           // why it was refused
};

// Stores a correction with its totals as one unit: the bands in the
// employee's row of kovsystemdb22, his summary record (the stored period and
// main work time kept; the working hours of the bands, an empty one read as
// "-", less his registered break; their counts; the wage total) and the
// history record of the showing, appended by its first correction and set
// again by each later one, so that a showing leaves one record as its totals
// stand. Everything that can be refused is read before a record is edited: a
// band that is no time band refuses the correction, nothing written. A
// missing row or a failed write throws db::EDatabaseError, and nothing of the
// unit is stored now or by a later commit.
TCorrectionResult WriteCorrection(TDataModule1 *dm, const TCorrection &c);

}  // namespace sched
