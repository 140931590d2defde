// The schedule rules without windows: the work span, the work period's preset,
// picker rules and checks, the period layout over one or two months, and the
// weekend marks, each as a table of cases.
#include <QtTest>

#include "TestMain.h"
#include "day_ranges.h"
#include "period_layouts.h"
#include "schedule/PeriodLayout.h"
#include "schedule/WorkPeriodRules.h"
#include "schedule/WorkSpanRules.h"
#include "schedule/WeekendRules.h"

using namespace sched;
using dayranges::Expand;
using dayranges::Ranges;

// Registers both enum types with Qt's meta-type system, so that QTest::addColumn<TPicker> and
// addColumn<TPeriodFix> can carry them in data tables and QFETCH can read them back.
Q_DECLARE_METATYPE(sched::TPicker)
Q_DECLARE_METATYPE(sched::TPeriodFix)

namespace {

// "y/m/d~y2/m2/d2", empty parts for unset panels.
TPeriodTexts period(const QString &text)
{
    // QStringList::value returns an empty string past the end, so missing parts become unset
    // panels. For example, "2024/6/~2024/7/" gives year "2024", month "6" and an empty day on each
    // side, and "//~//" gives six empty panels.
    const QStringList halves = text.split(QLatin1Char('~'));
    const QStringList a = halves.value(0).split(QLatin1Char('/'));
    const QStringList b = halves.value(1).split(QLatin1Char('/'));
    return {a.value(0), a.value(1), a.value(2), b.value(0), b.value(1), b.value(2)};
}

// The inverse of period(), so the expected panels can be written in the same "y/m/d~y2/m2/d2"
// form. Empty panels show as adjacent separators, as in "2024/6/~2024/7/".
QString text(const TPeriodTexts &p)
{
    return p.year + '/' + p.month + '/' + p.day + '~' + p.year2 + '/' + p.month2 + '/' + p.day2;
}

// The days carrying the mark, "1,8,15".
QString dayList(const TMonthMarks &m, TDayMark which)
{
    // Always walks days 1 to 31 whatever the month's length, indexing the marks at d - 1. The
    // result is an empty string when no day carries the mark.
    QStringList out;
    for (int d = 1; d <= 31; ++d)
        if (m[d - 1] == which)
            out << QString::number(d);
    return out.join(QLatin1Char(','));
}

// Keeps the order of the list it is given, so expectations must be written in ascending order to
// equal dayList's output.
QString days(std::initializer_list<int> list)
{
    QStringList out;
    for (int d : list)
        out << QString::number(d);
    return out.join(QLatin1Char(','));
}

// Marks of a month compared with the calendar: Saturdays and Sundays of the
// days the month has.
bool agreesWithCalendar(const TMonthMarks &m, int year, int month)
{
    // Checks only the days the month has; entries past daysInMonth are ignored. Qt's dayOfWeek
    // gives 6 for Saturday and 7 for Sunday, and every other day must be Plain.
    const QDate first(year, month, 1);
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const int w = QDate(year, month, d).dayOfWeek();
        const TDayMark want = w == 6 ? TDayMark::Saturday : w == 7 ? TDayMark::Sunday : TDayMark::Plain;
        if (m[d - 1] != want)
            return false;
    }
    return true;
}

// The period-length message. Rows expect it with a 30-day or 31-day start month and with a leap
// February.
const QString kLength31 = QStringLiteral("勤務期間設定エラー．．．勤務期間は，３１日間限度（厳守！）．");
// Differs from kLength31 only in its final full stop. Rows expect it where the start month is a
// 28-day February (2023).
const QString kLength28 = QStringLiteral("勤務期間設定エラー．．．勤務期間は，３１日間限度（厳守！）.");

}  // namespace

// Each X_data / X slot pair is a data-driven test: QtTest runs X once for every row that X_data
// adds, and QFETCH reads that row's columns.
class TestScheduleRules : public QObject {
    Q_OBJECT
private slots:
    // span is the band's length in hours, wrapping past midnight. day is span less a 60-minute
    // break, and it never drops below 0 in these rows.
    void workSpan_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("day");  // with a break of 60 minutes
        QTest::newRow("day band") << "09:00 - 18:00" << 9.0 << 8.0;
        // 22:00 to 06:00 wraps midnight: 8 hours of span, and 8 - 1 = 7 after the break.
        QTest::newRow("past midnight") << "22:00 - 06:00" << 8.0 << 7.0;
        QTest::newRow("quarter hours") << "09:15 - 17:45" << 8.5 << 7.5;
        // 23:30 to 00:15 is 0.75 hours. Less the hour's break gives -0.25, which is expected as 0.
        QTest::newRow("short, past midnight") << "23:30 - 00:15" << 0.75 << 0.0;
        QTest::newRow("same hour, later minute") << "12:00 - 12:30" << 0.5 << 0.0;
        QTest::newRow("10:00 - 10:45") << "10:00 - 10:45" << 0.75 << 0.0;
        // A later start within the same hour wraps almost a full day: 10:30 to 10:00 is 23.5
        // hours, and 22.5 after the break.
        QTest::newRow("same hour, earlier minute") << "10:30 - 10:00" << 23.5 << 22.5;
        // Equal start and end give 0, not 24.
        QTest::newRow("equal times") << "10:00 - 10:00" << 0.0 << 0.0;
        // One-digit hour and minute parts, as EmployeeBandText writes them, parse like padded
        // ones.
        QTest::newRow("one-digit stored default") << "9:0 - 18:0" << 9.0 << 8.0;
        // A third colon part on the end time is ignored; the band still reads as 08:00 to 17:00.
        QTest::newRow("trailing colon part") << "08:00 - 17:00:99" << 9.0 << 8.0;
    }
    void workSpan()
    {
        QFETCH(QString, band);
        QFETCH(double, span);
        QFETCH(double, day);
        // ParseBand returns an optional band, so presence is verified before it is dereferenced.
        const auto b = ParseBand(band);
        QVERIFY(b);
        QCOMPARE(SpanHours(*b), span);
        // DayHours takes the span in hours and the break in minutes.
        QCOMPARE(DayHours(SpanHours(*b), 60), day);
    }

    // Texts that must not parse as a band: words in place of times, the "  -Nothing-" text
    // EmployeeBandText writes for an empty field, a missing end time or dash, and non-digit or
    // float-like parts such as inf, nan and 1e999. Each row is named by its own text.
    void bandsThatAreNoBand_data()
    {
        QTest::addColumn<QString>("band");
        for (const char *t : {"", "休み", "公休日", "-", "  -Nothing-", "09:00 - ", "09:00 18:00", "ab:00 - 18:00",
                              "09: - 18:00", "inf:00 - 18:00", "09:00 - nan:00", "1e999:00 - 18:00"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void bandsThatAreNoBand()
    {
        QFETCH(QString, band);
        QVERIFY(!ParseBand(band));
    }

    // The one reading of a number panel's caption (a work-period day, a
    // period panel): -1 where it holds no whole number.
    void wholeNumbers_data()
    {
        // -1 stands for "no whole number", so one int column covers both the present and the
        // absent result.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("a day") << "21" << 21;
        QTest::newRow("the unset day") << "0" << 0;
        // Surrounding blanks are accepted, but a fraction and an empty text are not.
        QTest::newRow("blanks around") << " 7 " << 7;
        QTest::newRow("letters") << "abc" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("a fraction") << "1.5" << -1;
    }
    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        // value_or(-1) turns an absent result into the -1 of the table.
        QCOMPARE(WholeNumber(text).value_or(-1), number);
    }

    // HoursText prints the shortest decimal, with 15 significant digits for 20/60, and prints -0.0
    // as "0". BandText keeps the digits it is given, while EmployeeBandText yields "  -Nothing-"
    // when any part is empty; ParseBand refuses that text.
    void hoursAndBandTexts()
    {
        QCOMPARE(HoursText(8.5), QStringLiteral("8.5"));
        QCOMPARE(HoursText(0.75), QStringLiteral("0.75"));
        QCOMPARE(HoursText(9), QStringLiteral("9"));
        QCOMPARE(HoursText(20.0 / 60), QStringLiteral("0.333333333333333"));
        QCOMPARE(HoursText(-0.0), QStringLiteral("0"));
        QCOMPARE(BandText("09", "00", "18", "00"), QStringLiteral("09:00 - 18:00"));
        QCOMPARE(EmployeeBandText("9", "0", "18", "0"), QStringLiteral("9:0 - 18:0"));
        QCOMPARE(EmployeeBandText("9", "", "18", "0"), QStringLiteral("  -Nothing-"));
    }

    // s, e and f are the work period's start day, end day and flag as stored. In these rows, f "0"
    // keeps the current month and the other flag text moves the period to the next month.
    void preset_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("panels");
        QTest::addColumn<bool>("pickersShown");
        const QString on = QStringLiteral("オン");
        // Today in March with flag "0": the period runs from the 21st of March to the 20th of
        // April.
        QTest::newRow("21-20 this month") << "21" << "20" << "0" << QDate(2024, 3, 15) << "2024/3/21~2024/4/20" << false;
        QTest::newRow("21-20 next month") << "21" << "20" << on << QDate(2024, 3, 15) << "2024/4/21~2024/5/20" << false;
        QTest::newRow("next month from November") << "21" << "20" << on << QDate(2024, 11, 15) << "2024/12/21~2025/1/20" << false;
        // From December with the flag on, both ends move into the next year: 2025/1/21 to
        // 2025/2/20.
        QTest::newRow("next month from December") << "21" << "20" << on << QDate(2024, 12, 15) << "2025/1/21~2025/2/20" << false;
        QTest::newRow("this month in December") << "21" << "20" << "0" << QDate(2024, 12, 15) << "2024/12/21~2025/1/20" << false;
        // A start and end day of 1 means the whole month, ending on its last day: 29 in a leap
        // February.
        QTest::newRow("whole leap February") << "1" << "1" << "0" << QDate(2024, 2, 10) << "2024/2/1~2024/2/29" << false;
        QTest::newRow("whole December") << "1" << "1" << "0" << QDate(2024, 12, 10) << "2024/12/1~2024/12/31" << false;
        QTest::newRow("whole next month from December") << "1" << "1" << on << QDate(2024, 12, 10) << "2025/1/1~2025/1/31" << false;
        QTest::newRow("whole next month from January") << "1" << "1" << on << QDate(2024, 1, 10) << "2024/2/1~2024/2/29" << false;
        // A start day of "0" fills only the months (this month and the next), leaves the days
        // empty and shows the pickers.
        QTest::newRow("none registered") << "0" << "0" << "0" << QDate(2024, 6, 10) << "2024/6/~2024/7/" << true;
        QTest::newRow("none registered in December") << "0" << "0" << "0" << QDate(2024, 12, 10) << "2024/12/~2025/1/" << true;
        // A start day that is not a number is treated like "0", even with the flag on: the period
        // falls in this month and the pickers are shown.
        QTest::newRow("damaged setting") << "x" << "20" << on << QDate(2024, 6, 10) << "2024/6/~2024/7/" << true;
    }
    void preset()
    {
        QFETCH(QString, s);
        QFETCH(QString, e);
        QFETCH(QString, f);
        QFETCH(QDate, today);
        QFETCH(QString, panels);
        QFETCH(bool, pickersShown);
        // PresetWorkPeriod is given only today's year and month, never the day.
        const TPeriodPreset p = PresetWorkPeriod(s, e, f, today.year(), today.month());
        QCOMPARE(text(p.panels), panels);
        QCOMPARE(p.pickersShown, pickersShown);
    }

    // Each row gives the picker used, the panels before the pick, the picked value, today, the
    // panels after, any message, whether the pick is refused, the picker that gets focus next, and
    // a check result. An accepted pick moves focus on to a later picker.
    void pickerRules_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<TPicker>("focus");
        QTest::addColumn<int>("checkResult");
        const QDate june(2024, 6, 10), december(2024, 12, 10);
        const QString none;
        // Start day 21 in June: the end moves to July and the end day is 21 - 1 = 20.
        QTest::newRow("start day derives the end day") << "day" << "2024/6/~2024/7/" << 21 << june << "2024/6/21~2024/7/20" << none << false << TPicker::Year2 << 0;
        // Start day 1 makes a whole-month period: the end stays in June and ends on day 30.
        QTest::newRow("start day 1: whole month") << "day" << "2024/6/~2024/7/" << 1 << june << "2024/6/1~2024/6/30" << none << false << TPicker::Year2 << 0;
        QTest::newRow("December day 1") << "day" << "2024/12/~2025/1/" << 1 << december << "2024/12/1~2024/12/31" << none << false << TPicker::Year2 << 0;
        QTest::newRow("December day 21") << "day" << "2024/12/~2025/1/" << 21 << december << "2024/12/21~2025/1/20" << none << false << TPicker::Year2 << 0;
        QTest::newRow("next year January day 1") << "day" << "2025/1/~2025//" << 1 << june << "2025/1/1~2025/1/31" << none << false << TPicker::Year2 << 0;
        // Start day 15 in January: the end month becomes February, but the end day is expected to
        // stay empty.
        QTest::newRow("next year January day 15") << "day" << "2025/1/~2025//" << 15 << june << "2025/1/15~2025/2/" << none << false << TPicker::Year2 << 0;
        // Picking the start year empties the end month and end day, keeps the start month and day,
        // and moves focus to the start month.
        QTest::newRow("start year empties the end") << "year" << "2024/6/21~2024/7/20" << 2024 << june << "2024/6/21~2024//" << none << false << TPicker::Month << 0;
        // A start year after this year sets the start month to 1, the end year to 2025, and leaves
        // the end month empty.
        QTest::newRow("start year next year") << "year" << "2024/6/~2024/7/" << 2025 << june << "2025/1/~2025//" << none << false << TPicker::Month << 0;
        QTest::newRow("start year in December") << "year" << "2024/12/~2025/1/" << 2024 << december << "2024/12/~2025//" << none << false << TPicker::Month << 0;
        QTest::newRow("start month empties the start day") << "month" << "2024/6/21~2024/7/20" << 7 << june << "2024/7/~2024/7/20" << none << false << TPicker::Day << 0;
        // A start month before today's month is refused. It also clears the start month and day,
        // and reports check result 9.
        QTest::newRow("start month before this month") << "month" << "2024/6/~2024/7/" << 5 << june << "2024//~2024/7/"
                                                       << "開始「月」指定は，基本的には当月もしくは来月指定厳守！" << true << TPicker::Month << 9;
        // This pick is warned about but not refused: the month is kept and focus moves to the
        // start day.
        QTest::newRow("start month of next year past February") << "month" << "2025/1/~2025//" << 3 << june << "2025/3/~2025//"
                                                                 << "開始期間が不正設定されている可能性があります．．．\r\n\r\n本ソフトウェアは，次回勤務シフト毎のスケジュール作成が基本です．"
                                                                 << false << TPicker::Day << 0;
        // Start month 12 sets the end to January of the next year.
        QTest::newRow("start month in December") << "month" << "2024/12/~2024//" << 12 << december << "2024/12/~2025/1/" << none << false << TPicker::Day << 0;
        QTest::newRow("end year") << "year2" << "2024/6/21~2024/7/20" << 2025 << june << "2024/6/21~2025//" << none << false << TPicker::Month2 << 0;
        // An end year picked before any start month is refused, and focus goes back to the start
        // month.
        QTest::newRow("end year without start month") << "year2" << "2024//~//" << 2024 << june << "2024//~//"
                                                      << "開始「月」指定エラー．．．（未設定）" << true << TPicker::Month << 0;
        QTest::newRow("end month empties the end day") << "month2" << "2024/6/21~2024/7/20" << 7 << june << "2024/6/21~2024/7/" << none << false << TPicker::Day2 << 0;
        QTest::newRow("end month without start day") << "month2" << "2024/6/~2024//" << 7 << june << "2024/6/~2024//"
                                                     << "開始「日」指定エラー．．．（未設定）" << true << TPicker::Day << 0;
        // The end-month refusals use the same messages as rules 2 to 5 of CheckWorkPeriod; a
        // refused pick leaves the panels unchanged.
        QTest::newRow("end month before start month") << "month2" << "2024/6/21~2024//" << 5 << june << "2024/6/21~2024//"
                                                      << "開始「月」の方が，終了「月」より後に設定されています！" << true << TPicker::Month2 << 0;
        QTest::newRow("end month too far") << "month2" << "2024/6/21~2024//" << 9 << june << "2024/6/21~2024//"
                                           << "終了「月」が開始「月」より１月以上の開きがあります．．．（３１日間勤務厳守！）" << true << TPicker::Month2 << 0;
        QTest::newRow("December start, end not January") << "month2" << "2024/12/21~2025//" << 3 << december << "2024/12/21~2025/1/"
                                                         << "開始「１２月」の場合，勤務終了は月は，１月中の終了です．．．（３１日間勤務厳守！）" << true << TPicker::Month2 << 0;
        QTest::newRow("January end, start not December") << "month2" << "2024/11/21~2025//" << 1 << june << "2024/11/21~2025//"
                                                         << "終了「１月」の場合，勤務開始は月は，１２月中の開始です．．．（３１日間勤務厳守！）" << true << TPicker::Month2 << 0;
        QTest::newRow("end day without end month") << "day2" << "2024/6/21~2024//" << 20 << june << "2024/6/21~2024//"
                                                   << "終了「月」指定エラー．．．（未設定）" << true << TPicker::Month2 << 0;
        QTest::newRow("end day before start day") << "day2" << "2024/6/5~2024/6/" << 3 << june << "2024/6/5~2024/6/"
                                                  << "開始「日」との整合性エラー" << true << TPicker::Day2 << 0;
        // From the 21st of January, an end day of 25 in February is refused and 20 is accepted. On
        // acceptance, focus moves on to SHour.
        QTest::newRow("end day past the limit") << "day2" << "2025/1/21~2025/2/" << 25 << june << "2025/1/21~2025/2/" << kLength31 << true << TPicker::Day2 << 0;
        QTest::newRow("end day within the limit") << "day2" << "2025/1/21~2025/2/" << 20 << june << "2025/1/21~2025/2/20" << none << false << TPicker::SHour << 0;
        QTest::newRow("December to January past the limit") << "day2" << "2024/12/21~2025/1/" << 25 << december << "2024/12/21~2025/1/" << kLength31 << true << TPicker::Day2 << 0;
        QTest::newRow("December to January within") << "day2" << "2024/12/21~2025/1/" << 20 << december << "2024/12/21~2025/1/20" << none << false << TPicker::SHour << 0;
        // A 28-day start month reports the kLength28 variant of the message.
        QTest::newRow("28-day start month") << "day2" << "2023/2/15~2023/3/" << 15 << QDate(2023, 2, 1) << "2023/2/15~2023/3/" << kLength28 << true << TPicker::Day2 << 0;
    }
    void pickerRules()
    {
        QFETCH(QString, picker);
        QFETCH(QString, before);
        QFETCH(int, value);
        QFETCH(QDate, today);
        QFETCH(QString, after);
        QFETCH(QString, message);
        QFETCH(bool, refused);
        QFETCH(TPicker, focus);
        QFETCH(int, checkResult);
        // Only the start pickers receive today's year and month; the end pickers work from the
        // panels alone.
        const TPeriodTexts p = period(before);
        const int ty = today.year(), tm = today.month();
        TPickResult r;
        // The picker name chooses the function. Any name not matched earlier, which here is only
        // "day2", falls through to PickEndDay.
        if (picker == "year")
            r = PickStartYear(p, value, ty, tm);
        else if (picker == "month")
            r = PickStartMonth(p, value, ty, tm);
        else if (picker == "day")
            r = PickStartDay(p, value, ty, tm);
        else if (picker == "year2")
            r = PickEndYear(p, value);
        else if (picker == "month2")
            r = PickEndMonth(p, value);
        else
            r = PickEndDay(p, value);
        QCOMPARE(text(r.panels), after);
        QCOMPARE(r.message, message);
        QCOMPARE(r.refused, refused);
        QCOMPARE(r.focus, focus);
        QCOMPARE(r.checkResult, checkResult);
    }

    // rule 0 means the period passes, with no message, no fix and no reopening. Each other row
    // names the first rule broken, its message, the panel to fix, and whether the pickers reopen.
    void periodChecks_data()
    {
        QTest::addColumn<QString>("p");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("message");
        QTest::addColumn<TPeriodFix>("fix");
        QTest::addColumn<bool>("reopen");
        const auto none = TPeriodFix::None;
        const QString ok;
        const QDate march(2024, 3, 1);
        QTest::newRow("21 Mar - 20 Apr") << "2024/3/21~2024/4/20" << march << 0 << ok << none << false;
        // Across two months the end day must stay below the start day: 20 April passes after 21
        // March and 21 April fails. The E-number prefix follows the start month's day count.
        QTest::newRow("21 Mar - 21 Apr") << "2024/3/21~2024/4/21" << march << 9 << "【E31】 " + kLength31 << TPeriodFix::EndDay << true;
        // 10 April to 10 May fails, because the end day is not below the start day. The prefix is
        // E30 for April.
        QTest::newRow("next month longer than a 30-day start month") << "2024/4/10~2024/5/10" << march << 9 << "【E30】 " + kLength31 << TPeriodFix::EndDay << true;
        QTest::newRow("15 Feb - 14 Mar common year") << "2023/2/15~2023/3/14" << QDate(2023, 2, 1) << 0 << ok << none << false;
        // The same shape in a 28-day February fails with E28 and the kLength28 text.
        QTest::newRow("15 Feb - 15 Mar common year") << "2023/2/15~2023/3/15" << QDate(2023, 2, 1) << 9 << "【E28】 " + kLength28 << TPeriodFix::EndDay << true;
        QTest::newRow("15 Feb - 14 Mar leap year") << "2024/2/15~2024/3/14" << QDate(2024, 2, 1) << 0 << ok << none << false;
        QTest::newRow("15 Feb - 15 Mar leap year") << "2024/2/15~2024/3/15" << QDate(2024, 2, 1) << 9 << "【E29】 " + kLength31 << TPeriodFix::EndDay << true;
        // 1 February to 1 March fails too, prefixed E29 for the leap February.
        QTest::newRow("1 Feb - 1 Mar") << "2024/2/1~2024/3/1" << QDate(2024, 2, 1) << 9 << "【E29】 " + kLength31 << TPeriodFix::EndDay << true;
        QTest::newRow("21 Dec - 20 Jan") << "2024/12/21~2025/1/20" << QDate(2024, 12, 1) << 0 << ok << none << false;
        QTest::newRow("21 Dec - 25 Jan") << "2024/12/21~2025/1/25" << QDate(2024, 12, 1) << 9 << "【E31】 " + kLength31 << TPeriodFix::EndDay << true;
        QTest::newRow("within this December") << "2024/12/1~2024/12/31" << QDate(2024, 12, 10) << 0 << ok << none << false;
        QTest::newRow("whole current month") << "2024/3/1~2024/3/31" << march << 0 << ok << none << false;
        // Only this rule asks for the start year to be fixed, and it is also the only failing rule
        // here that does not reopen the pickers.
        QTest::newRow("start year after end year") << "2025/3/1~2024/3/31" << march << 1
                                                   << "開始「年度」の方が，終了「年度」より後に設定されています！" << TPeriodFix::StartYear << false;
        QTest::newRow("start month after end month") << "2024/5/1~2024/4/30" << march << 2
                                                     << "開始「月」の方が，終了「月」より後に設定されています！" << TPeriodFix::StartMonth << true;
        QTest::newRow("months too far apart") << "2024/3/21~2024/5/20" << march << 3
                                              << "終了「月」が開始「月」より１月以上の開きがあります．．．（３１日間勤務厳守！）" << TPeriodFix::StartMonth << true;
        QTest::newRow("December into February") << "2024/12/21~2025/2/20" << march << 4
                                                << "開始「１２月」の場合，勤務終了は月は，１月中の終了です．．．（３１日間勤務厳守！）" << TPeriodFix::StartMonth << true;
        QTest::newRow("November into January") << "2024/11/21~2025/1/20" << march << 5
                                               << "終了「１月」の場合，勤務開始は月は，１２月中の開始です．．．（３１日間勤務厳守！）" << TPeriodFix::StartMonth << true;
        // Months far apart across a year boundary (May 2024 to June 2025) break rule 6 but carry
        // rule 3's message.
        QTest::newRow("10 May - 5 Jun of next year") << "2024/5/10~2025/6/5" << march << 6
                                                     << "終了「月」が開始「月」より１月以上の開きがあります．．．（３１日間勤務厳守！）" << TPeriodFix::StartMonth << true;
        // Rule 7 compares the start month with today's month: May is refused in June.
        QTest::newRow("start before this month") << "2024/5/1~2024/5/31" << QDate(2024, 6, 10) << 7
                                                 << "開始「月」指定は，基本的には当月もしくは来月指定厳守！" << TPeriodFix::StartMonth << true;
        // Rule 8: within one month, an end day before the start day fails.
        QTest::newRow("5 Apr - 3 Apr") << "2024/4/5~2024/4/3" << march << 8 << "開始「日」との整合性エラー" << TPeriodFix::EndDay << true;
        QTest::newRow("1 - 31 April") << "2024/4/1~2024/4/31" << march << int(EndDayBeyondMonth)
                                      << "▽ 終了「日」指定エラー．．．（当月の日数を超えています）" << TPeriodFix::EndDay << true;
        // 31 April to 30 April would also break rule 8, but the start day lying past its month is
        // reported first.
        QTest::newRow("31 April, before rule 8") << "2024/4/31~2024/4/30" << march << int(StartDayBeyondMonth)
                                                 << "▼ 開始「日」指定エラー．．．（当月の日数を超えています）" << TPeriodFix::StartDay << true;
        QTest::newRow("30 Feb into March") << "2024/2/30~2024/3/28" << QDate(2024, 2, 1) << int(StartDayBeyondMonth)
                                           << "▼ 開始「日」指定エラー．．．（当月の日数を超えています）" << TPeriodFix::StartDay << true;
        QTest::newRow("31 Jan - 30 Feb, after rule 8") << "2024/1/31~2024/2/30" << QDate(2024, 1, 1) << int(EndDayBeyondMonth)
                                                       << "▽ 終了「日」指定エラー．．．（当月の日数を超えています）" << TPeriodFix::EndDay << true;
        // The 29th of a leap February is a valid end day after the 31st of January.
        QTest::newRow("31 Jan - 29 Feb of a leap year") << "2024/1/31~2024/2/29" << QDate(2024, 1, 1) << 0 << ok << none << false;
        // 31 March to 31 April would also break the length rule, but the end day lying past
        // April's 30 days is reported first.
        QTest::newRow("31 Mar - 31 Apr, before the length rule") << "2024/3/31~2024/4/31" << march << int(EndDayBeyondMonth)
                                                                 << "▽ 終了「日」指定エラー．．．（当月の日数を超えています）" << TPeriodFix::EndDay << true;
    }
    void periodChecks()
    {
        QFETCH(QString, p);
        QFETCH(QDate, today);
        QFETCH(int, rule);
        QFETCH(QString, message);
        QFETCH(TPeriodFix, fix);
        QFETCH(bool, reopen);
        // Every row here is fully numeric, so the conversion to numbers is expected to succeed
        // before the check runs.
        const auto numbers = PeriodFromTexts(period(p));
        QVERIFY(numbers);
        // Today's year and month feed rule 7, the start-before-this-month check.
        const TPeriodCheck c = CheckWorkPeriod(*numbers, today.year(), today.month());
        QCOMPARE(c.rule, rule);
        QCOMPARE(c.message, message);
        QCOMPARE(c.fix, fix);
        QCOMPARE(c.reopenPickers, reopen);
    }

    // MissingPeriodPanel reports the first unset panel, in the order start year, start month,
    // start day, end year, end month, end day. Panels set after it do not matter, and a non-number
    // counts as unset.
    void goRefusesUnsetPanelsInOrder_data()
    {
        QTest::addColumn<QString>("p");
        QTest::addColumn<TPicker>("picker");
        QTest::addColumn<QString>("message");
        QTest::newRow("all unset") << "//~//" << TPicker::Year << "▼ 開始「年度」指定エラー．．．（未設定）";
        QTest::newRow("start month") << "2024//~//" << TPicker::Month << "▼ 開始「月」指定エラー．．．（未設定）";
        QTest::newRow("start day") << "2024/6/~2024/7/20" << TPicker::Day << "▼ 開始「日」指定エラー．．．（未設定）";
        QTest::newRow("end year") << "2024/6/21~/7/20" << TPicker::Year2 << "▽ 終了「年度」指定エラー．．．（未設定）";
        QTest::newRow("end month") << "2024/6/21~2024//20" << TPicker::Month2 << "▽ 終了「月」指定エラー．．．（未設定）";
        QTest::newRow("end day") << "2024/6/21~2024/7/" << TPicker::Day2 << "▽ 終了「日」指定エラー．．．（未設定）";
        QTest::newRow("damaged end day") << "2024/6/21~2024/7/x" << TPicker::Day2 << "▽ 終了「日」指定エラー．．．（未設定）";
    }
    void goRefusesUnsetPanelsInOrder()
    {
        QFETCH(QString, p);
        QFETCH(TPicker, picker);
        QFETCH(QString, message);
        const auto missing = MissingPeriodPanel(period(p));
        QVERIFY(missing);
        QCOMPARE(missing->picker, picker);
        QCOMPARE(missing->message, message);
        // A fully set period has no missing panel.
        QVERIFY(!MissingPeriodPanel(period("2024/6/21~2024/7/20")));
    }

    // The rows come from the shared period layout table; the columns are the ones fetched in
    // layout().
    void layout_data() { periodlayouts::AddRows(); }
    void layout()
    {
        QFETCH(QString, p);
        QFETCH(QString, startRows);
        QFETCH(QString, startPanels);
        QFETCH(QString, endRows);
        QFETCH(QString, endPanels);
        QFETCH(QString, caption1);
        QFETCH(QString, caption2);
        QFETCH(QString, periodSlots);
        // Ranges is given a function of the day number 1 to 31 and is compared with the table's
        // range texts.
        const TPeriodLayout l = LayoutPeriod(period(p));
        QVERIFY(l.ok);
        QCOMPARE(Ranges([&](int d) { return l.start[d - 1].row; }), startRows);
        QCOMPARE(Ranges([&](int d) { return l.start[d - 1].panel; }), startPanels);
        QCOMPARE(Ranges([&](int d) { return l.end[d - 1].row; }), endRows);
        QCOMPARE(Ranges([&](int d) { return l.end[d - 1].panel; }), endPanels);
        QCOMPARE(l.caption1, caption1);
        QCOMPARE(l.caption2, caption2);
        // A second caption is present exactly when the period spans two months, and both
        // month2Shown and twoMonth must agree with that.
        QCOMPARE(l.month2Shown, !caption2.isEmpty());
        QCOMPARE(l.twoMonth, !caption2.isEmpty());
        QVERIFY(!l.weekendNotice);
        // The day lists hold the days of the period, "0" elsewhere; in a
        // one-month period the end month lists none.
        for (int d = 1; d <= 31; ++d) {
            // A non-zero row means the day lies in the period. mf and me hold the day's number as
            // text for such days and "0" for all others.
            const bool inStart = l.start[d - 1].row;
            QCOMPARE(l.mf[d - 1], inStart ? QString::number(d) : QStringLiteral("0"));
            const bool inEnd = l.twoMonth && l.end[d - 1].row;
            QCOMPARE(l.me[d - 1], inEnd ? QString::number(d) : QStringLiteral("0"));
        }
        // periodSlots always has 31 entries, so the expanded expectation is padded with empty
        // strings up to 31.
        QStringList want = Expand(periodSlots);
        while (want.size() < 31)
            want << QString();
        QCOMPARE(QStringList(l.periodSlots.begin(), l.periodSlots.end()), want);
    }

    // Each period here must be refused: a month of 13 or 0, a non-number year, a start day past
    // its month (31 April), an end day of 0 in a one-month period, or an empty end day.
    void layoutRefusals_data()
    {
        QTest::addColumn<QString>("p");
        QTest::newRow("start month 13") << "2024/13/1~2024/13/31";
        QTest::newRow("start year no number") << "x/5/1~2024/5/31";
        QTest::newRow("end month 0") << "2024/5/26~2024/0/25";
        QTest::newRow("start day past the start month") << "2024/4/31~2024/5/30";
        QTest::newRow("one-month period without a day") << "2024/4/10~2024/4/0";
        QTest::newRow("end day no number") << "2024/4/10~2024/5/";
    }
    void layoutRefusals()
    {
        QFETCH(QString, p);
        // Only the ok flag is checked; nothing else in the layout is compared for refused periods.
        QVERIFY(!LayoutPeriod(period(p)).ok);
    }

    // An end day that is no day of a month: the end month lists none, its
    // rows stay up to its length, and the user is told to mark weekends.
    void layoutEndDayOutsideMonth()
    {
        // Unlike the one-month case, an end day of 0 in a two-month period is accepted. The end
        // rows follow June's 30 days, no end day is listed, and weekendNotice is set.
        const TPeriodLayout l = LayoutPeriod(period("2024/5/26~2024/6/0"));
        QVERIFY(l.ok);
        QVERIFY(l.weekendNotice);
        QCOMPARE(Ranges([&](int d) { return l.end[d - 1].row; }), QStringLiteral("1-30"));
        QCOMPARE(Ranges([&](int d) { return l.me[d - 1] != "0"; }), QString());
        // The slots are the six start days 26 to 31 followed by 25 "space" entries from Expand, 31
        // in all.
        QCOMPARE(QStringList(l.periodSlots.begin(), l.periodSlots.end()), Expand("26-31,space*25"));
    }

    // In these rows, s is the day of the first Saturday, and each Sunday falls a day after a
    // Saturday. For s = 7 the Sundays start on the 1st. Marks always cover all 31 days.
    void colourings_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("saturdays");
        QTest::addColumn<QString>("sundays");
        QTest::newRow("1") << 1 << days({1, 8, 15, 22, 29}) << days({2, 9, 16, 23, 30});
        QTest::newRow("2") << 2 << days({2, 9, 16, 23, 30}) << days({3, 10, 17, 24, 31});
        // A Saturday on the 31st gives no Sunday on a 32nd, so the Sunday list ends at 25.
        QTest::newRow("3") << 3 << days({3, 10, 17, 24, 31}) << days({4, 11, 18, 25});
        QTest::newRow("6") << 6 << days({6, 13, 20, 27}) << days({7, 14, 21, 28});
        QTest::newRow("7") << 7 << days({7, 14, 21, 28}) << days({1, 8, 15, 22, 29});
    }
    void colourings()
    {
        QFETCH(int, s);
        QFETCH(QString, saturdays);
        QFETCH(QString, sundays);
        const TMonthMarks m = Colouring(s);
        QCOMPARE(dayList(m, TDayMark::Saturday), saturdays);
        QCOMPARE(dayList(m, TDayMark::Sunday), sundays);
    }

    // AutoColouring returns the first-Saturday day only for the calendar's own year and month. For
    // example, 1 September 2024 is a Sunday, so the first Saturday is 7, and any day of that month
    // gives 7.
    void autoColouring_data()
    {
        QTest::addColumn<QDate>("calendar");
        QTest::addColumn<int>("s");
        QTest::newRow("Sunday the 1st") << QDate(2024, 9, 1) << 7;
        QTest::newRow("Saturday the 4th") << QDate(2024, 5, 4) << 4;
        QTest::newRow("Tuesday the 17th") << QDate(2024, 9, 17) << 7;
        // 1 June 2024 was a Saturday, so 18 June gives 1.
        QTest::newRow("Tuesday the 18th") << QDate(2024, 6, 18) << 1;
    }
    void autoColouring()
    {
        QFETCH(QDate, calendar);
        QFETCH(int, s);
        QCOMPARE(AutoColouring(calendar, calendar.year(), calendar.month()), std::optional<int>(s));
        // Another year or another month gives no colouring.
        QVERIFY(!AutoColouring(calendar, calendar.year() + 1, calendar.month()));
        // month % 12 + 1 is the next month, with December wrapping to 1.
        QVERIFY(!AutoColouring(calendar, calendar.year(), calendar.month() % 12 + 1));
    }

    // Whatever the calendar date, the start month gets the real weekends and
    // the carry into the next month agrees with the calendar too.
    void autoMarksAgreeWithTheCalendar()
    {
        // Every day from January 2023 to January 2025, covering the leap February of 2024 and two
        // year boundaries.
        for (QDate d(2023, 1, 1); d <= QDate(2025, 1, 31); d = d.addDays(1)) {
            const auto s = AutoColouring(d, d.year(), d.month());
            QVERIFY(s);
            const TMonthMarks start = Colouring(*s);
            QVERIFY2(agreesWithCalendar(start, d.year(), d.month()), qPrintable(d.toString(Qt::ISODate)));
            // Given the start month's marks and its length, EndMonthColourings returns candidate
            // first-Saturday values for the next month. Here all candidates must be equal, and the
            // first one must match the calendar.
            const QVector<int> carry = EndMonthColourings(start, d.daysInMonth());
            QVERIFY(!carry.isEmpty());
            for (int c : carry)
                QCOMPARE(c, carry.first());
            const QDate next = d.addMonths(1);
            QVERIFY2(agreesWithCalendar(Colouring(carry.first()), next.year(), next.month()),
                     qPrintable(d.toString(Qt::ISODate)));
        }
    }

    void endMonthCarry()
    {
        // Saturdays step by 7 past the month's length and wrap into the next month. A Saturday on
        // the 25th of a 31-day month gives 32 - 31 = 1, and one on the 27th gives 34 - 31 = 3.
        TMonthMarks m;
        m.fill(TDayMark::Plain);
        m[25 - 1] = TDayMark::Saturday;
        QCOMPARE(EndMonthColourings(m, 31), QVector<int>{1});
        m.fill(TDayMark::Plain);
        m[27 - 1] = TDayMark::Saturday;
        QCOMPARE(EndMonthColourings(m, 31), QVector<int>{3});
        m.fill(TDayMark::Plain);
        m[21 - 1] = m[28 - 1] = TDayMark::Saturday;
        // In a 28-day month, the Saturday on the 28th gives 35 - 28 = 7.
        QCOMPARE(EndMonthColourings(m, 28), QVector<int>{7});
        m[28 - 1] = TDayMark::Plain;
        m[23 - 1] = TDayMark::Saturday;  // not a week apart: the first decides
        QCOMPARE(EndMonthColourings(m, 28), QVector<int>{7});
        // In a 30-day month both Saturdays count: the 21st gives 21 + 14 - 30 = 5, and the 23rd
        // gives 23 + 7 - 30 = 7.
        QCOMPARE(EndMonthColourings(m, 30), (QVector<int>{5, 7}));
        m.fill(TDayMark::Plain);
        m[20 - 1] = TDayMark::Saturday;  // before the 21st: not read
        QCOMPARE(EndMonthColourings(m, 31), QVector<int>());
    }

    // pick is the day taken as a Sunday in a month of the given length. The result holds that
    // month's marks and the next month's marks. Any pick from 1, 8, 15, 22 or 29 gives the same
    // weeks.
    void marksFromSunday_data()
    {
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("startSun");
        QTest::addColumn<QString>("startSat");
        QTest::addColumn<QString>("nextSat");
        QTest::addColumn<QString>("nextSun");
        const QString a = days({1, 8, 15, 22, 29}), b = days({7, 14, 21, 28});
        for (int pick : {1, 8, 15, 22, 29})
            QTest::addRow("31 days, pick %d", pick) << pick << 31 << a << b << days({4, 11, 18, 25}) << days({5, 12, 19, 26});
        QTest::newRow("30 days, pick 1") << 1 << 30 << a << b << days({5, 12, 19, 26}) << days({6, 13, 20, 27});
        // In 28 days the weeks carry over unchanged: the next month's Saturdays and Sundays match
        // the start month's.
        QTest::newRow("28 days, pick 1") << 1 << 28 << a << b << b << a;
        QTest::newRow("31 days, pick 4") << 4 << 31 << days({4, 11, 18, 25}) << days({3, 10, 17, 24, 31}) << days({7, 14, 21, 28})
                                         << a;
        // Sunday on the 5th puts the last Saturday on the 25th, so the next month's first Saturday
        // is 32 - 31 = 1 and its first Sunday is 2.
        QTest::newRow("31 days, pick 5") << 5 << 31 << days({5, 12, 19, 26}) << days({4, 11, 18, 25}) << a
                                         << days({2, 9, 16, 23, 30});
    }
    void marksFromSunday()
    {
        QFETCH(int, pick);
        QFETCH(int, length);
        QFETCH(QString, startSun);
        QFETCH(QString, startSat);
        QFETCH(QString, nextSat);
        QFETCH(QString, nextSun);
        const auto w = MarksFromSunday(pick, length);
        QVERIFY(w);
        QCOMPARE(dayList(w->start, TDayMark::Sunday), startSun);
        QCOMPARE(dayList(w->start, TDayMark::Saturday), startSat);
        QCOMPARE(dayList(w->next, TDayMark::Saturday), nextSat);
        QCOMPARE(dayList(w->next, TDayMark::Sunday), nextSun);
    }

    void marksFromSundayEdges()
    {
        // Pick 31 of a 30-day month acts as pick 3.
        const auto p31 = MarksFromSunday(31, 30), p3 = MarksFromSunday(3, 30);
        QVERIFY(p31 && p3);
        QVERIFY(p31->start == p3->start && p31->next == p3->next);
        // Picks outside 1 to 31 give no marks.
        QVERIFY(!MarksFromSunday(0, 31));
        QVERIFY(!MarksFromSunday(32, 31));
        // A real Sunday gives the real weekends of both months.
        for (QDate first(2023, 1, 1); first.year() < 2025; first = first.addMonths(1)) {
            // The first Sunday of the month: a month starting on Wednesday (3) gives (7 - 3) % 7 +
            // 1 = 5, and one starting on Sunday (7) gives 1.
            const int sunday = (7 - first.dayOfWeek()) % 7 + 1;
            QCOMPARE(QDate(first.year(), first.month(), sunday).dayOfWeek(), 7);
            const auto w = MarksFromSunday(sunday, first.daysInMonth());
            QVERIFY(agreesWithCalendar(w->start, first.year(), first.month()));
            const QDate next = first.addMonths(1);
            QVERIFY(agreesWithCalendar(w->next, next.year(), next.month()));
        }
    }

    void markColours()
    {
        // Each mark has its own colour value.
        QCOMPARE(MarkColor(TDayMark::Saturday), 0x0000FFFFu);
        QCOMPARE(MarkColor(TDayMark::Sunday), 0x000000FFu);
        QCOMPARE(MarkColor(TDayMark::Plain), 0x00EAEAEAu);
        QCOMPARE(MarkOfColor(0x0000FFFF), TDayMark::Saturday);
        QCOMPARE(MarkOfColor(0x000000FF), TDayMark::Sunday);
        // Only the exact Saturday and Sunday values map back to those marks; any other value, even
        // one off, reads as Plain.
        QCOMPARE(MarkOfColor(0x000000FE), TDayMark::Plain);
    }
};

// The test class is declared with Q_OBJECT in this .cpp, so the .moc include that follows supplies
// its meta-object code.
TEST_MAIN(TestScheduleRules)
#include "tst_schedule_rules.moc"
