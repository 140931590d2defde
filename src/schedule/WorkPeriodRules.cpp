/*
 * Holds the creation form's work-period rules as pure functions over the six panel texts, with no
 * window access. PresetWorkPeriod fills the panels at show time from the stored setting. Each Pick
 * function takes the current texts and one picked value, then returns the new texts, a message,
 * whether the pick was refused and where the focus goes. The form applies that result, and the
 * next pick reads it. CheckWorkPeriod runs the numbered checks in a fixed order on the parsed
 * period and returns the first one that fails, with the panel to set again.
 */
#include "schedule/WorkPeriodRules.h"

#include "platform/ui/Calendar.h"
#include "schedule/WorkSpanRules.h"

namespace sched {

namespace {

const QString kOn = QStringLiteral("オン");

QString num(int n) { return QString::number(n); }

// A panel read as a number by the quick rules: an unset panel counts 0.
int value(const QString &text) { return WholeNumber(text).value_or(0); }

const QString kStartAfterEndYear = QStringLiteral("開始「年度」の方が，終了「年度」より後に設定されています！");
const QString kStartAfterEndMonth = QStringLiteral("開始「月」の方が，終了「月」より後に設定されています！");
const QString kMonthsApart =
    QStringLiteral("終了「月」が開始「月」より１月以上の開きがあります．．．（３１日間勤務厳守！）");
const QString kDecemberEndsInJanuary =
    QStringLiteral("開始「１２月」の場合，勤務終了は月は，１月中の終了です．．．（３１日間勤務厳守！）");
const QString kJanuaryStartsInDecember =
    QStringLiteral("終了「１月」の場合，勤務開始は月は，１２月中の開始です．．．（３１日間勤務厳守！）");
const QString kPastMonth = QStringLiteral("開始「月」指定は，基本的には当月もしくは来月指定厳守！");
const QString kEndBeforeStartDay = QStringLiteral("開始「日」との整合性エラー");
const QString kStartDayBeyondMonth = QStringLiteral("▼ 開始「日」指定エラー．．．（当月の日数を超えています）");
const QString kEndDayBeyondMonth = QStringLiteral("▽ 終了「日」指定エラー．．．（当月の日数を超えています）");
const QString kLaterYearNotice = QStringLiteral(
    "開始期間が不正設定されている可能性があります．．．\r\n\r\n本ソフトウェアは，次回勤務シフト毎のスケジュール作成が基本です．");

// The 31-day limit; the text of a 28-day start month ends in an ASCII full stop.
QString lengthMessage(int startMonthLength)
{
    return startMonthLength == 28 ? QStringLiteral("勤務期間設定エラー．．．勤務期間は，３１日間限度（厳守！）.")
                                  : QStringLiteral("勤務期間設定エラー．．．勤務期間は，３１日間限度（厳守！）．");
}

// The panels in picker order, with the text naming each (the end pickers' and
// Go's refusals for an unset panel share it).
struct TPanelName {
    TPicker picker;
    QString name;
    QString mark;
};
// Index i matches the field order used by texts(), so one loop index serves for the panel text and
// for its message, mark and picker.
const TPanelName kPanels[6] = {
    {TPicker::Year, QStringLiteral("開始「年度」指定エラー．．．（未設定）"), QStringLiteral("▼ ")},
    {TPicker::Month, QStringLiteral("開始「月」指定エラー．．．（未設定）"), QStringLiteral("▼ ")},
    {TPicker::Day, QStringLiteral("開始「日」指定エラー．．．（未設定）"), QStringLiteral("▼ ")},
    {TPicker::Year2, QStringLiteral("終了「年度」指定エラー．．．（未設定）"), QStringLiteral("▽ ")},
    {TPicker::Month2, QStringLiteral("終了「月」指定エラー．．．（未設定）"), QStringLiteral("▽ ")},
    {TPicker::Day2, QStringLiteral("終了「日」指定エラー．．．（未設定）"), QStringLiteral("▽ ")},
};

QString texts(const TPeriodTexts &p, int i)
{
    const QString *all[6] = {&p.year, &p.month, &p.day, &p.year2, &p.month2, &p.day2};
    return *all[i];
}

// The end pickers' completeness refusal over the first n panels.
std::optional<TPickResult> unsetBefore(const TPeriodTexts &p, int n)
{
    // Only emptiness is tested here; a text that is not a number passes and later reads as 0. The
    // returned panels are the input unchanged, with focus on the first empty one.
    for (int i = 0; i < n; ++i)
        if (texts(p, i).isEmpty()) {
            TPickResult r;
            r.panels = p;
            r.message = kPanels[i].name;
            r.refused = true;
            r.focus = kPanels[i].picker;
            return r;
        }
    return std::nullopt;
}

// Rules 2 to 5: the start and end months against each other; 0 when they agree.
int monthOrderRule(int y1, int m1, int y2, int m2)
{
    // Only same-year and later-year pairs are judged; an earlier end year falls through to 0 and
    // is left to rule 1 of CheckWorkPeriod. Example: same year, start 5, end 7 gives rule 3.
    if (y1 == y2 && m2 < m1)
        return 2;
    if (y1 == y2 && m2 - m1 > 1)
        return 3;
    if (y1 < y2 && m1 == 12 && m2 != 1)
        return 4;
    if (y1 < y2 && m1 != 12 && m2 == 1)
        return 5;
    return 0;
}

QString monthOrderMessage(int rule)
{
    switch (rule) {
    case 2:
        return kStartAfterEndMonth;
    case 3:
        return kMonthsApart;
    case 4:
        return kDecemberEndsInJanuary;
    default:
        return kJanuaryStartsInDecember;
    }
}

bool endBeforeStartDay(int y1, int m1, int d1, int y2, int m2, int d2)
{
    return y1 == y2 && m1 == m2 && d2 < d1;
}

// A period into the next month lasts at most as many days as its start month.
bool longerThanStartMonth(int y1, int m1, int d1, int m2, int d2)
{
    const int l1 = ui::TCalendar::DaysPerMonth(y1, m1);
    // (l1 - d1 + 1) + d2 > l1 reduces to d2 >= d1. From day 10 of a 30-day month, end day 9 gives
    // 21 + 9 = 30 and passes, while end day 10 gives 31 and is refused. A one-month period never
    // fails here.
    return IsTwoMonthPeriod(m1, m2) && (l1 - d1 + 1) + d2 > l1;
}

TPickResult refuse(TPickResult r, const QString &message, TPicker focus)
{
    r.message = message;
    r.refused = true;
    r.focus = focus;
    return r;
}

}  // namespace

bool IsTwoMonthPeriod(int startMonth, int endMonth)
{
    // December to January counts as two months as well; equal months form a one-month period.
    return startMonth < endMonth || (startMonth == 12 && endMonth == 1);
}

TPeriodTexts DefaultPeriodMonths(int thisYear, int thisMonth)
{
    TPeriodTexts p;
    if (thisMonth == 12) {
        p.year = num(thisYear);
        p.year2 = num(thisYear + 1);
        p.month = QStringLiteral("12");
        p.month2 = QStringLiteral("1");
    } else {
        p.year = p.year2 = num(thisYear);
        p.month = num(thisMonth);
        p.month2 = num(thisMonth + 1);
    }
    return p;
}

TPeriodPreset PresetWorkPeriod(const QString &s, const QString &e, const QString &f, int thisYear, int thisMonth)
{
    TPeriodPreset r;
    r.panels = DefaultPeriodMonths(thisYear, thisMonth);
    const auto sd = WholeNumber(s);
    const auto ed = WholeNumber(e);
    // A start or end day outside 1..31, or one that is not a number, returns the default months
    // with empty days and the pickers shown.
    if (!sd || !ed || *sd < 1 || *sd > 31 || *ed < 1 || *ed > 31)
        return r;
    r.pickersShown = false;
    TPeriodTexts &p = r.panels;
    const int y = thisYear;
    const int m = thisMonth;
    const bool nextMonth = f == kOn;
    // Days 1 and 1 mean a whole calendar month ending on its last day: this month, or the next one
    // when the flag is on.
    if (*sd == 1 && *ed == 1) {
        p.day = QStringLiteral("1");
        if (nextMonth && m == 12) {
            p.year = p.year2 = num(y + 1);
            p.month = p.month2 = QStringLiteral("1");
            p.day2 = QStringLiteral("31");
        } else {
            const int month = nextMonth ? m + 1 : m;
            p.year = p.year2 = num(y);
            p.month = p.month2 = num(month);
            p.day2 = num(ui::TCalendar::DaysPerMonth(y, month));
        }
        return r;
    }
    p.day = num(*sd);
    p.day2 = num(*ed);
    // Without the flag, the days go on the default months, this month to the next.
    if (!nextMonth)
        return r;
    // With the flag, both months move one month on: December gives January to February of next
    // year, and November gives December to January.
    if (m == 12) {
        p.year = p.year2 = num(y + 1);
        p.month = QStringLiteral("1");
        p.month2 = QStringLiteral("2");
    } else if (m == 11) {
        p.month = QStringLiteral("12");
        p.year2 = num(y + 1);
        p.month2 = QStringLiteral("1");
    } else {
        p.month = num(m + 1);
        p.month2 = num(m + 2);
    }
    return r;
}

TPickResult PickStartYear(const TPeriodTexts &p, int year, int thisYear, int thisMonth)
{
    TPickResult r;
    r.panels = p;
    TPeriodTexts &q = r.panels;
    q.day2.clear();
    q.month2.clear();
    q.year2.clear();
    q.year = num(year);
    // Only a pick of this year made in December ends in the next year, since a December start ends
    // in January.
    q.year2 = num(year == thisYear && thisMonth == 12 ? year + 1 : year);
    // A next-year start is set to January, whatever month the panel held.
    if (year == thisYear + 1)
        q.month = QStringLiteral("1");
    r.focus = TPicker::Month;
    return r;
}

TPickResult PickStartMonth(const TPeriodTexts &p, int month, int thisYear, int thisMonth)
{
    TPickResult r;
    r.panels = p;
    TPeriodTexts &q = r.panels;
    q.month = num(month);
    const int y1 = value(q.year);
    // In December the end month becomes January for any picked month; the end year moves on only
    // for a start in this year.
    if (y1 == thisYear && thisMonth == 12)
        q.year2 = num(y1 + 1);
    if (thisMonth == 12)
        q.month2 = QStringLiteral("1");
    // A month before this one in this year is refused: the month is cleared, checkResult is set to
    // 9 and the focus stays on the month picker.
    if (y1 == thisYear && month < thisMonth) {
        q.month.clear();
        r.checkResult = 9;
        return refuse(r, kPastMonth, TPicker::Month);
    }
    // A start in a later year after February only gets a notice; refused stays false and the focus
    // still moves to the day.
    if (y1 > thisYear && month > 2)
        r.message = kLaterYearNotice;
    r.focus = TPicker::Day;
    // The start day is cleared so that it is picked again for the new month.
    q.day.clear();
    return r;
}

TPickResult PickStartDay(const TPeriodTexts &p, int day, int thisYear, int thisMonth)
{
    Q_UNUSED(thisMonth);
    TPickResult r;
    r.panels = p;
    TPeriodTexts &q = r.panels;
    q.day = num(day);
    const int y1 = value(q.year);
    const bool december = q.month == QStringLiteral("12");
    // A start on 1 December of this year covers the whole of December. Any other December day ends
    // on the day before it in January; for example, start day 15 gives end day 14.
    if (y1 == thisYear && december && day == 1) {
        q.year2 = num(y1);
        q.month2 = QStringLiteral("12");
        q.day2 = QStringLiteral("31");
    } else if (y1 == thisYear && december) {
        q.year2 = num(thisYear + 1);
        q.month2 = QStringLiteral("1");
        q.day2 = num(day - 1);
    } else {
        // In a later year the end day is left empty, except where the January rule below sets it.
        q.day2 = y1 > thisYear ? QString() : num(day - 1);
    }
    if (y1 == thisYear && !december && day == 1) {
        // A whole month; an unset start month leaves the end day unset too.
        const int length = ui::TCalendar::DaysPerMonth(y1, value(q.month));
        q.year2 = num(y1);
        q.month2 = q.month;
        q.day2 = length ? num(length) : QString();
    }
    // For a January start next year, day 1 gives the whole of January. Otherwise the end month is
    // February and the end day stays empty from the branch above.
    if (y1 == thisYear + 1 && q.month == QStringLiteral("1")) {
        if (day == 1) {
            q.month2 = QStringLiteral("1");
            q.day2 = QStringLiteral("31");
        } else {
            q.month2 = QStringLiteral("2");
        }
    }
    r.focus = TPicker::Year2;
    return r;
}

TPickResult PickEndYear(const TPeriodTexts &p, int year)
{
    // The start year, month and day must be set first. The end month and day are cleared because
    // they depend on the end year.
    if (auto refused = unsetBefore(p, 3))
        return *refused;
    TPickResult r;
    r.panels = p;
    r.panels.day2.clear();
    r.panels.month2.clear();
    r.panels.year2 = num(year);
    r.focus = TPicker::Month2;
    return r;
}

TPickResult PickEndMonth(const TPeriodTexts &p, int month)
{
    // Needs the first four panels. The end day is cleared before the month is judged, so a refusal
    // also leaves it empty.
    if (auto refused = unsetBefore(p, 4))
        return *refused;
    TPickResult r;
    r.panels = p;
    TPeriodTexts &q = r.panels;
    q.day2.clear();
    q.month2 = num(month);
    const int rule = monthOrderRule(value(q.year), value(q.month), value(q.year2), month);
    if (!rule) {
        r.focus = TPicker::Day2;
        return r;
    }
    // A December start ends in January; after the other refusals the end
    // month is picked again (the January refusal names the start month as
    // the one to change).
    q.month2 = rule == 4 ? QStringLiteral("1") : QString();
    return refuse(r, monthOrderMessage(rule), TPicker::Month2);
}

TPickResult PickEndDay(const TPeriodTexts &p, int day)
{
    // Needs all five panels before it. The end day is set, then cleared again on either refusal.
    if (auto refused = unsetBefore(p, 5))
        return *refused;
    TPickResult r;
    r.panels = p;
    TPeriodTexts &q = r.panels;
    q.day2 = num(day);
    const int y1 = value(q.year), m1 = value(q.month), d1 = value(q.day);
    const int y2 = value(q.year2), m2 = value(q.month2);
    if (endBeforeStartDay(y1, m1, d1, y2, m2, day)) {
        q.day2.clear();
        return refuse(r, kEndBeforeStartDay, TPicker::Day2);
    }
    if (longerThanStartMonth(y1, m1, d1, m2, day)) {
        q.day2.clear();
        return refuse(r, lengthMessage(ui::TCalendar::DaysPerMonth(y1, m1)), TPicker::Day2);
    }
    // A passed end day moves the focus on to the start-hour picker.
    r.focus = TPicker::SHour;
    return r;
}

std::optional<TMissingPanel> MissingPeriodPanel(const TPeriodTexts &p)
{
    // Unlike unsetBefore, a text that is not a whole number counts as missing here. The message is
    // the panel's name with its start or end mark in front.
    for (int i = 0; i < 6; ++i)
        if (!WholeNumber(texts(p, i)))
            return TMissingPanel{kPanels[i].picker, kPanels[i].mark + kPanels[i].name};
    return std::nullopt;
}

TPeriod PeriodNumbers(const TPeriodTexts &p)
{
    return TPeriod{value(p.year), value(p.month), value(p.day), value(p.year2), value(p.month2), value(p.day2)};
}

std::optional<TPeriod> PeriodFromTexts(const TPeriodTexts &p)
{
    if (MissingPeriodPanel(p))
        return std::nullopt;
    return PeriodNumbers(p);
}

TPeriodCheck CheckWorkPeriod(const TPeriod &p, int thisYear, int thisMonth)
{
    // Each failure carries its rule number, message and the panel to reset; only rule 1 keeps the
    // pickers closed.
    auto fail = [](int rule, const QString &message, TPeriodFix fix, bool reopen = true) {
        TPeriodCheck c;
        c.rule = rule;
        c.message = message;
        c.fix = fix;
        c.reopenPickers = reopen;
        return c;
    };
    // Counts the months between start and end across years. A December start with a January end
    // two years on gives 24 + 1 - 12 = 13, which rule 6 refuses.
    const int monthsApart = (p.y2 - p.y1) * 12 + p.m2 - p.m1;
    if (p.y1 > p.y2)
        return fail(1, kStartAfterEndYear, TPeriodFix::StartYear, false);
    // The checks run in this order and the first failure is returned, so each later rule may
    // assume that every earlier one passed.
    if (const int rule = monthOrderRule(p.y1, p.m1, p.y2, p.m2))
        return fail(rule, monthOrderMessage(rule), TPeriodFix::StartMonth);
    if (p.y1 < p.y2 && monthsApart > 1)
        return fail(6, kMonthsApart, TPeriodFix::StartMonth);
    // Same test as the start-month picker's refusal, applied again to the full period.
    if (p.y1 == thisYear && p.m1 < thisMonth)
        return fail(7, kPastMonth, TPeriodFix::StartMonth);
    const int l1 = ui::TCalendar::DaysPerMonth(p.y1, p.m1);
    // A day the start month does not have would be stored as a day of the period.
    if (p.d1 < 1 || p.d1 > l1)
        return fail(StartDayBeyondMonth, kStartDayBeyondMonth, TPeriodFix::StartDay);
    if (endBeforeStartDay(p.y1, p.m1, p.d1, p.y2, p.m2, p.d2))
        return fail(8, kEndBeforeStartDay, TPeriodFix::EndDay);
    // The end day is a day of the end month, also where the period runs
    // into the next month (31 January to 30 February is no period).
    if (p.d2 < 1 || p.d2 > ui::TCalendar::DaysPerMonth(p.y2, p.m2))
        return fail(EndDayBeyondMonth, kEndDayBeyondMonth, TPeriodFix::EndDay);
    if (longerThanStartMonth(p.y1, p.m1, p.d1, p.m2, p.d2))
        return fail(9, QStringLiteral("【E%1】 ").arg(l1) + lengthMessage(l1), TPeriodFix::EndDay);
    // A default-built check has rule PeriodPassed, so Passed() is true.
    return {};
}

}  // namespace sched
