#pragma once
// The work period of the creation form: its six panels as texts, the preset
// from the work period setting, the quick rules of the six pickers and the
// ordered checks before the entry form is prepared. No window here: the form
// applies what these return.
#include <QString>
#include <optional>

namespace sched {

// A period that runs from its start month into the following one.
bool IsTwoMonthPeriod(int startMonth, int endMonth);

// The six period panels (PanelYear .. PanelDay2), decimal texts, empty when unset.
struct TPeriodTexts {
    QString year, month, day, year2, month2, day2;
    bool operator==(const TPeriodTexts &) const = default;
};

// The pickers the period rules move the focus to (the start-hour picker last).
enum class TPicker { Year, Month, Day, Year2, Month2, Day2, SHour };

// ---- Preset at the form's show

// Years and months before any setting: this month to the next (December to
// January of next year); the days empty.
TPeriodTexts DefaultPeriodMonths(int thisYear, int thisMonth);

struct TPeriodPreset {
    TPeriodTexts panels;
    bool pickersShown = true;  // false: the panels hold a registered period
};
// From the work period setting: start day s, end day e and the next-month flag
// f ("オン"). A setting of "0" (or one that is no day number) registers no
// period: the pickers stay, with the default months.
TPeriodPreset PresetWorkPeriod(const QString &s, const QString &e, const QString &f, int thisYear, int thisMonth);

// ---- Quick rules of the pickers

struct TPickResult {
    TPeriodTexts panels;
    QString message;       // shown after the pick, empty for none
    bool refused = false;  // the message refuses the pick (else it is a notice)
    TPicker focus = TPicker::Year;
    int checkResult = 0;   // 9 when the start month is refused
};

TPickResult PickStartYear(const TPeriodTexts &p, int year, int thisYear, int thisMonth);
TPickResult PickStartMonth(const TPeriodTexts &p, int month, int thisYear, int thisMonth);
TPickResult PickStartDay(const TPeriodTexts &p, int day, int thisYear, int thisMonth);
TPickResult PickEndYear(const TPeriodTexts &p, int year);
TPickResult PickEndMonth(const TPeriodTexts &p, int month);
TPickResult PickEndDay(const TPeriodTexts &p, int day);

// ---- Go's completeness test and the period checks

struct TMissingPanel {
    TPicker picker;
    QString message;
};
// The first of the six panels that is empty or holds no whole number, with
// Go's message for it; nothing when all six hold numbers.
std::optional<TMissingPanel> MissingPeriodPanel(const TPeriodTexts &p);

struct TPeriod {
    int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
};
// The six panels as numbers, a panel that holds no whole number as 0: how
// the windows that follow the period (entry form, holidays, weekends) read it.
TPeriod PeriodNumbers(const TPeriodTexts &p);
// Whole numbers from the six panels; nothing when one is not.
std::optional<TPeriod> PeriodFromTexts(const TPeriodTexts &p);

// What the user sets again after a failed check.
enum class TPeriodFix {
    None,
    StartYear,   // PanelYear := this year, focus on the start-year picker
    StartMonth,  // PanelMonth emptied, focus on the start-month picker
    StartDay,    // PanelDay emptied, focus on the start-day picker
    EndDay       // PanelDay2 emptied, focus on the end-day picker
};

enum TPeriodRule {
    PeriodPassed = 0,
    // 1 to 9 as numbered; the two day-of-month rules sit before and after 8.
    StartDayBeyondMonth = 10,
    EndDayBeyondMonth = 11,
};

struct TPeriodCheck {
    int rule = PeriodPassed;
    QString message;
    TPeriodFix fix = TPeriodFix::None;
    bool reopenPickers = false;
    bool Passed() const { return rule == PeriodPassed; }
};
TPeriodCheck CheckWorkPeriod(const TPeriod &p, int thisYear, int thisMonth);

}  // namespace sched
