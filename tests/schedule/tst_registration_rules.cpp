// The registration's rules without windows: the day rows collected into the
// period slots, the weekday names from the panels' marks (checked against the
// calendar for whole periods), the values of the five slot tables, and the
// working hours and wage total stored with them, each as a table of cases.
#include <QtTest>

#include "schedule/PeriodLayout.h"
#include "schedule/RegistrationRules.h"
#include "schedule/ScheduleTotalsRules.h"

using namespace sched;

namespace {

// A month of day rows: "10-20 t12,15 c13 k14" shows days 10 to 20, ticks 12
// and 15, and shows only the choice of 13 and only the tick of 14. The text
// of a day is its month letter and day ("s12", "e3"), so that the mapping
// shows in the grid.
TMonthRows monthRows(const QString &layout, QChar letter)
{
    // Each row starts as default-constructed, so a day no word mentions has no text, no visible
    // control, no tick and no mark.
    TMonthRows rows;
    // Turns a list such as "12,15" or "10-20" into day numbers; a part without a dash is a single
    // day, so "17" gives just 17 and "10-12,15" gives 10, 11, 12, 15.
    auto days = [](const QString &list) {
        QList<int> out;
        for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int a = part.section(QLatin1Char('-'), 0, 0).toInt();
            // section(…, 1) takes everything after the first dash, so "10-20" runs from 10 to 20.
            const int b = part.contains(QLatin1Char('-')) ? part.section(QLatin1Char('-'), 1).toInt() : a;
            for (int d = a; d <= b; ++d)
                out << d;
        }
        return out;
    };
    // Words apply left to right, so a later "c11" or "k12" hides a control the earlier "10-14"
    // showed; put the other way round, the range would show both again.
    for (const QString &word : layout.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar kind = word.at(0);
        // A word that starts with a digit is a plain range; any other word loses its one-letter
        // kind before the days are read.
        const QList<int> list = kind.isDigit() ? days(word) : days(word.mid(1));
        for (int d : list) {
            TDayRow &r = rows[d - 1];
            // Every word sets the text, even a mark-only word such as "U19" on a day no range
            // shows, so the day keeps its label while both controls stay hidden.
            r.text = QString(letter) + QString::number(d);
            if (kind.isDigit()) {
                r.comboVisible = r.tickVisible = true;
            } else if (kind == QLatin1Char('t')) {
                r.ticked = true;
            } else if (kind == QLatin1Char('c')) {
                r.comboVisible = true;
                r.tickVisible = false;
            } else if (kind == QLatin1Char('k')) {
                r.comboVisible = false;
                r.tickVisible = true;
            } else if (kind == QLatin1Char('S')) {
                r.mark = TDayMark::Saturday;
            } else if (kind == QLatin1Char('U')) {
                r.mark = TDayMark::Sunday;
            }
        }
    }
    return rows;
}

// Columns 1 and 2 of the grid: one word a row ("s12", "s12*" when column 2
// holds the same text, "." when empty), trailing empty rows left out.
QString collected(const TSlotGrid &grid)
{
    // Reads only text and rest, so the same grid gives the same string whatever the day and week
    // columns hold.
    QStringList words;
    for (const TSlotRow &r : grid) {
        QString w = r.text.isEmpty() ? QStringLiteral(".") : r.text;
        if (!r.rest.isEmpty())
            w += r.rest == r.text ? QStringLiteral("*") : QStringLiteral("!") + r.rest;
        words << w;
    }
    // Dropping trailing dots keeps short periods short: "1-2" in one month gives "s1 s2", not 29
    // more dots.
    while (!words.isEmpty() && words.last() == QLatin1String("."))
        words.removeLast();
    return words.join(QLatin1Char(' '));
}

// Column 3 as 31 characters, "." for an empty cell.
QString names(const TSlotGrid &grid)
{
    QString s;
    for (const TSlotRow &r : grid)
        s += r.week.isEmpty() ? QStringLiteral(".") : r.week;
    return s;
}

// Column 0 of a grid as the period layout writes it.
TSlotGrid laidOut(const TPeriodTexts &period)
{
    // Only the day column comes from the layout; text, rest and week start empty, so each test
    // fills them through the functions it checks.
    const TPeriodLayout layout = LayoutPeriod(period);
    TSlotGrid grid;
    for (int r = 0; r < 31; ++r)
        grid[r].day = layout.periodSlots[r];
    return grid;
}

// The band every working day holds in these cases; with a 60-minute break it comes to 8 hours.
const QString kBand = QStringLiteral("09:00 - 18:00");

}  // namespace

// Checks the registration's pure functions (slot collection, weekday naming, slot record, hours
// and wage, summary rows) as data-driven cases, without any window.
class TestRegistrationRules : public QObject {
    Q_OBJECT
private slots:
    void collectDayInputs_data()
    {
        QTest::addColumn<bool>("twoMonth");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("grid");

        // One month puts day d on row d-1, so day 10 lands on row 9 after nine dots; ticks 12 and
        // 15 show as "s12*" and "s15*".
        QTest::newRow("one month 10 to 20, ticks copy the text") << false << "10-20 t12,15" << ""
            << ". . . . . . . . . s10 s11 s12* s13 s14 s15* s16 s17 s18 s19 s20";
        // Day 11 (tick hidden) and day 12 (choice hidden) leave rows 10 and 11 empty, while day 13
        // still sits on row 12: in one month no later row moves up.
        QTest::newRow("one month: a day with one control hidden writes nothing, the next keeps its row")
            << false << "10-14 c11 k12" << "" << ". . . . . . . . . s10 . . s13 s14";
        QTest::newRow("one month: the end month is never read") << false << "1-2" << "1-31" << "s1 s2";
        QTest::newRow("one day") << false << "17 t17" << "" << ". . . . . . . . . . . . . . . . s17*";
        // Two months pack the days into slots from row 0: the six start days 25 to 30 then the 24
        // end days fill 30 slots, with the ticks on s26 and e1.
        QTest::newRow("two months 25th of a 30-day month to the 24th")
            << true << "25-30 t26" << "1-24 t1"
            << "s25 s26* s27 s28 s29 s30 e1* e2 e3 e4 e5 e6 e7 e8 e9 e10 e11 e12 e13 e14 e15 e16 e17 e18 e19 e20 "
               "e21 e22 e23 e24";
        // In two months a half-hidden day is skipped and the next day takes its slot, so 28, 30,
        // 1, 3 fill slots 0 to 3.
        QTest::newRow("two months: a day with one control hidden takes no slot")
            << true << "28-30 c29" << "1-3 k2" << "s28 s30 e1 e3";
        // 12 start days (20 to 31) and 19 end days make 31 slots; e20 to e31 have no room and
        // never appear.
        QTest::newRow("two months: the walk stops after the 31st slot")
            << true << "20-31" << "1-31"
            << "s20 s21 s22 s23 s24 s25 s26 s27 s28 s29 s30 s31 e1 e2 e3 e4 e5 e6 e7 e8 e9 e10 e11 e12 e13 e14 e15 "
               "e16 e17 e18 e19";
    }

    void collectDayInputs()
    {
        QFETCH(bool, twoMonth);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, grid);
        TSlotGrid g;
        CollectDayInputs(twoMonth, monthRows(start, QLatin1Char('s')), monthRows(end, QLatin1Char('e')), g);
        QCOMPARE(collected(g), grid);
        // Called twice on the same rows it writes the same.
        TSlotGrid again = g;
        CollectDayInputs(twoMonth, monthRows(start, QLatin1Char('s')), monthRows(end, QLatin1Char('e')), again);
        QVERIFY(again == g);
    }

    // Marks that do not follow a calendar, as the user can set them by hand.
    void weekdayNames_data()
    {
        QTest::addColumn<bool>("twoMonth");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("names");

        // With no mark anywhere, no row gets a name.
        QTest::newRow("no marks") << false << "1-31" << "" << QString(31, QLatin1Char('.'));
        // One month: a Saturday names itself 土 and the five rows above it 月 to 金, cut off at row
        // 0; a Sunday names itself 日 and the five rows below it 月 to 金, cut off at row 30.
        QTest::newRow("one month: Saturday on day 1 names no row above")
            << false << "1-31 S1" << "" << "土" + QString(30, QLatin1Char('.'));
        QTest::newRow("one month: Saturday on day 2") << false << "1-31 S2" << "" << "金土" + QString(29, QLatin1Char('.'));
        QTest::newRow("one month: Saturday on day 4") << false << "1-31 S4" << "" << "水木金土" + QString(27, QLatin1Char('.'));
        QTest::newRow("one month: Sunday on day 2") << false << "1-31 U2" << ""
                                                    << ".日月火水木金" + QString(24, QLatin1Char('.'));
        QTest::newRow("one month: Saturday on the 11th of a period from the 10th names rows 5 to 9")
            << false << "10-31 S11" << "" << ".....月火水木金土" + QString(20, QLatin1Char('.'));
        // U19 on row 18 names rows 18 to 23, past the last shown day 20; S21 is hidden, so it
        // would name rows 15 to 20 and does not.
        QTest::newRow("one month: a hidden marked day writes nothing, rows outside named by a neighbour")
            << false << "1-20 U19 S21" << "" << QString(18, QLatin1Char('.')) + "日月火水木金" + QString(7, QLatin1Char('.'));
        // U10 names rows 9 to 14 日月火水木金 and S11 names rows 5 to 10 月火水木金土, so the Saturday's 金 and
        // 土 replace the Sunday's 日 and 月 on rows 9 and 10, and rows 11 to 14 keep 火水木金.
        QTest::newRow("one month: a Saturday after a Sunday overwrites its 日 with 金")
            << false << "1-31 U10 S11" << "" << QString(5, QLatin1Char('.')) + "月火水木金土火水木金" + QString(16, QLatin1Char('.'));
        QTest::newRow("Sunday on slot 28 names up to slot 31") << false << "1-31 U28" << ""
                                                               << QString(27, QLatin1Char('.')) + "日月火水";
        QTest::newRow("Sunday on slot 31 names only itself") << false << "1-31 U31" << ""
                                                             << QString(30, QLatin1Char('.')) + "日";
        // In two months a Saturday names only its own slot (28 is slot 3), which is why the finish
        // step completes the first week afterwards.
        QTest::newRow("two months: a Saturday names no day before it")
            << true << "25-30 S28" << "1-25" << "...土" + QString(27, QLatin1Char('.'));
        // U27 marks a hidden day, so slots 0 to 2 hold 28 to 30 and the end month's Sunday on the
        // 1st takes slot 3, naming slots 3 to 8.
        QTest::newRow("two months: a hidden marked day takes no slot")
            << true << "28-30 U27" << "1-28 U1" << "...日月火水木金" + QString(22, QLatin1Char('.'));
        // The start month's 30 days (2 to 31) fill slots 0 to 29, so the Sunday on the 1st lands
        // on slot 30 and has no rows below it to name.
        QTest::newRow("two months: a Sunday on the last slot") << true << "2-31" << "1 U1"
                                                               << QString(30, QLatin1Char('.')) + "日";
    }

    void weekdayNames()
    {
        QFETCH(bool, twoMonth);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, names);
        TSlotGrid g;
        AssignWeekdayNames(twoMonth, monthRows(start, QLatin1Char('s')), monthRows(end, QLatin1Char('e')), g);
        QCOMPARE(::names(g), names);
    }

    void firstWeekCompletion_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // A 土 in rows 0 to 5 fills the empty rows above it backwards with 金, 木, … down to row 0; a
        // 土 on row 6 or later, or none at all, changes nothing.
        QTest::newRow("土 in row 0") << "土日" << "土日";
        QTest::newRow("土 in row 1") << ".土" << "金土";
        QTest::newRow("土 in row 2") << "..土日" << "木金土日";
        QTest::newRow("土 in row 5") << ".....土" << "月火水木金土";
        QTest::newRow("土 in row 6 is past the first week") << "......土" << "......土";
        QTest::newRow("no 土") << "日月火水木金" << "日月火水木金";
    }

    void firstWeekCompletion()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        TSlotGrid g;
        for (int r = 0; r < before.size(); ++r)
            g[r].week = before.at(r) == QLatin1Char('.') ? QString() : QString(before.at(r));
        // Rows above 土 are named from 土 back, whatever was there: "..土日" gives 木 on row 0 and 金 on
        // row 1.
        CompleteFirstWeek(g);
        QCOMPARE(names(g), after + QString(31 - after.size(), QLatin1Char('.')));
    }

    // With every Saturday and Sunday of the period marked, the finish step's
    // naming (collect, name, complete the first week, clear the spare slots)
    // gives every day of the period its weekday and the spare slots none.
    void weekendMarksNameEveryDay_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        const QList<QPair<QDate, QDate>> periods{
            {QDate(2024, 4, 1), QDate(2024, 4, 30)},   {QDate(2024, 6, 10), QDate(2024, 6, 20)},
            {QDate(2024, 5, 26), QDate(2024, 6, 25)},  {QDate(2023, 2, 28), QDate(2023, 3, 27)},
            {QDate(2024, 2, 28), QDate(2024, 3, 27)},  {QDate(2024, 12, 16), QDate(2025, 1, 15)},
            {QDate(2024, 8, 1), QDate(2024, 8, 31)},   {QDate(2024, 8, 31), QDate(2024, 8, 31)}};
        // Fixed periods: a whole 30-day month, a mid-month stretch, month ends across February in
        // a common year and a leap year, a change of year, a 31-day month and a single day.
        for (const auto &[a, b] : periods)
            QTest::newRow(qPrintable(a.toString(Qt::ISODate) + " to " + b.toString(Qt::ISODate))) << a << b;
        // Two-month periods starting on each day of the week.
        for (int d = 20; d <= 26; ++d) {
            const QDate a(2024, 9, d);
            QTest::newRow(qPrintable(a.toString(QStringLiteral("ddd yyyy-MM-dd")) + " for a month"))
                << a << a.addMonths(1).addDays(-1);
        }
    }

    void weekendMarksNameEveryDay()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const TPeriodTexts period{QString::number(first.year()), QString::number(first.month()),
                                  QString::number(first.day()),  QString::number(last.year()),
                                  QString::number(last.month()), QString::number(last.day())};
        // Only the month numbers decide two months, so 16 December to 15 January counts as two
        // months although the year changes.
        const bool twoMonth = first.month() != last.month();
        TMonthRows rows[2];
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            // Days of the first month go to rows[0] and all later days to rows[1], indexed by day
            // of month, matching the two panels.
            TDayRow &r = rows[d.month() == first.month() ? 0 : 1][d.day() - 1];
            r.comboVisible = r.tickVisible = true;
            r.text = kBand;
            // QDate::dayOfWeek gives 6 for Saturday and 7 for Sunday, so only weekends carry a
            // mark, as a user would set them.
            r.mark = d.dayOfWeek() == 6 ? TDayMark::Saturday : d.dayOfWeek() == 7 ? TDayMark::Sunday : TDayMark::Plain;
        }
        TSlotGrid g = laidOut(period);
        CollectDayInputs(twoMonth, rows[0], rows[1], g);
        AssignWeekdayNames(twoMonth, rows[0], rows[1], g);
        // The first-week completion runs only for two months: 20 September 2024 is a Friday, and
        // the Saturday in slot 1 names only itself, so slot 0 gets its 金 from the completion.
        if (twoMonth)
            CompleteFirstWeek(g);
        // Clears names that landed on slots outside the period, such as a Sunday's rows past the
        // last day.
        ClearSpareWeekdays(g);

        const QString kNames = QStringLiteral("月火水木金土日");
        QString expected(31, QLatin1Char('.'));
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            // The expected row is the day of month in one month and the offset from the first day
            // in two months, the same mapping the collection cases show.
            const int row = twoMonth ? int(first.daysTo(d)) : d.day() - 1;
            expected[row] = kNames.at(d.dayOfWeek() - 1);
            // The layout's day column must agree with the calendar on each row the period uses.
            QCOMPARE(g[row].day, QString::number(d.day()));
            QCOMPARE(g[row].text, kBand);
        }
        QCOMPARE(names(g), expected);
    }

    void spareSlotsLoseTheirNames()
    {
        // One month from 10 to 20 June uses rows 9 to 19; the nine rows above and eleven below are
        // spare.
        TSlotGrid g = laidOut({"2024", "6", "10", "2024", "6", "20"});
        for (TSlotRow &r : g)
            r.week = QStringLiteral("月");
        ClearSpareWeekdays(g);
        // The eleven rows of days 10 to 20 keep the name every row was given; the spare rows
        // before and after lose theirs.
        QCOMPARE(names(g), QString(9, QLatin1Char('.')) + QString(11, QChar(0x6708)) + QString(11, QLatin1Char('.')));
    }

    // What the five tables receive, from a one-month period 1 to 20 with a
    // day off, two company holidays, an unticked day and a Sunday on day 16.
    void slotRecordOfOneMonth()
    {
        TSlotGrid g = laidOut({"2024", "4", "1", "2024", "4", "20"});
        // Days 1 to 20 are shown, with ticks on 3, 5 and 6, so those rows copy their text into
        // rest; the other days rest on their day number.
        TMonthRows start = monthRows(QStringLiteral("1-20 t3,5,6"), QLatin1Char('s'));
        for (int d = 1; d <= 20; ++d)
            start[d - 1].text = kBand;
        start[2].text = QStringLiteral("休み");
        start[4].text = start[5].text = QStringLiteral("公休日");
        // The Sunday on day 16 (row 15) names rows 15 to 20; row 20 is day 21, outside the period,
        // so clearing the spare slots removes its 金.
        start[15].mark = TDayMark::Sunday;
        CollectDayInputs(false, start, {}, g);
        AssignWeekdayNames(false, start, {}, g);
        ClearSpareWeekdays(g);

        QString problem;
        // The five texts are start hour, start minute, end hour, end minute and break minutes; on
        // a refusal the optional is empty and problem explains it.
        const auto rec = SlotRecord(g, {"9", "0", "18", "00", "60"}, &problem);
        QVERIFY2(rec, qPrintable(problem));
        for (int n = 1; n <= 20; ++n) {
            QCOMPARE(rec->day[n - 1], n);
            QCOMPARE(rec->time[n - 1], g[n - 1].text);
        }
        QCOMPARE(rec->rest[0], QStringLiteral("1"));  // an unticked day keeps its day number
        QCOMPARE(rec->rest[2], QStringLiteral("休み"));
        QCOMPARE(rec->rest[4], QStringLiteral("公休日"));
        // Day 15 is unticked, so its rest is its own day number "15".
        QCOMPARE(rec->rest[14], QStringLiteral("15"));
        for (int n = 21; n <= 31; ++n) {
            // Slots past the period get the fixed filler values 99, "-", "space" and "-" rather
            // than empty cells.
            QCOMPARE(rec->day[n - 1], 99);
            QCOMPARE(rec->time[n - 1], QStringLiteral("-"));
            QCOMPARE(rec->rest[n - 1], QStringLiteral("space"));
            QCOMPARE(rec->week[n - 1], QStringLiteral("-"));  // the names past day 20 are gone
        }
        QCOMPARE(rec->week[15], QStringLiteral("日"));
        QCOMPARE(rec->week[19], QStringLiteral("木"));
        QCOMPARE(rec->week[14], QStringLiteral("-"));
        QCOMPARE(rec->counts.used, 20);
        // rests counts the three ticked days; among them 公休日 gives 2 holidays and 休み 1 day off;
        // work days are 20 used less 3 rests, 17.
        QCOMPARE(rec->counts.rests, 3);
        QCOMPARE(rec->counts.holidays, 2);
        QCOMPARE(rec->counts.daysOff, 1);
        QCOMPARE(rec->counts.WorkDays(), 17);
        QCOMPARE(rec->mainStartHour, 9);
        QCOMPARE(rec->mainEndMinute, 0);
        // The hour texts become numbers, so "00" reads as 0.
        QCOMPARE(rec->breakMinutes, 60);

        // 32 cells; cell 21 is "-", the time text that spare slot 21 holds.
        QCOMPARE(TimeRow(QStringLiteral("A000001"), *rec).size(), 32);
        QCOMPARE(TimeRow(QStringLiteral("A000001"), *rec).at(21), QStringLiteral("-"));
        // The row is the six period texts, then 17 work days, 2 holidays and 1 day off, then the
        // hours as given, "00" kept as text; the break is left out.
        QCOMPARE(SummaryRowA({"2024", "4", "1", "2024", "4", "20"}, rec->counts, {"9", "0", "18", "00", "60"}),
                 QStringList({"2024", "4", "1", "2024", "4", "20", "17", "2", "1", "9", "0", "18", "00"}));
    }

    // A rest word other than the two counts as a rest slot only.
    void otherRestWordCountsAsRestOnly()
    {
        TSlotGrid g = laidOut({"2024", "4", "1", "2024", "4", "2"});
        // 特休 is ticked (rest equals its text) but is neither 休み nor 公休日, so it counts only as a
        // rest and slot 2's band is the one work day.
        g[0].text = g[0].rest = QStringLiteral("特休");
        g[1].text = kBand;
        const auto rec = SlotRecord(g, {"9", "0", "18", "0", "0"});
        QVERIFY(rec);
        QCOMPARE(rec->counts.rests, 1);
        QCOMPARE(rec->counts.holidays + rec->counts.daysOff, 0);
        QCOMPARE(rec->counts.WorkDays(), 1);
    }

    void slotRecordRefuses_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("hours");
        const QStringList ok{"9", "0", "18", "0", "60"};
        // Day cells and hour texts must be whole numbers: "1日", an empty cell, an empty break, a
        // kanji numeral and "0.5" are each refused with a reason.
        QTest::newRow("a day that is no number") << "1日" << ok;
        QTest::newRow("an empty day cell") << "" << ok;
        QTest::newRow("an empty break") << "1" << QStringList{"9", "0", "18", "0", ""};
        QTest::newRow("a start hour that is no number") << "1" << QStringList{"九", "0", "18", "0", "60"};
        QTest::newRow("a fraction") << "1" << QStringList{"9", "0.5", "18", "0", "60"};
    }

    void slotRecordRefuses()
    {
        QFETCH(QString, day);
        QFETCH(QStringList, hours);
        TSlotGrid g = laidOut({"2024", "4", "1", "2024", "4", "1"});
        g[0].day = day;
        g[0].text = kBand;
        QString problem;
        QVERIFY(!SlotRecord(g, {hours[0], hours[1], hours[2], hours[3], hours[4]}, &problem));
        QVERIFY(!problem.isEmpty());
    }

    void twoMonthFromPanels_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("month2");
        QTest::addColumn<int>("kind");  // 0 one month, 1 two months, -1 refused
        QTest::newRow("same month") << "4" << "4" << 0;
        QTest::newRow("next month") << "5" << "6" << 1;
        // Any two different months count as two, including December to January; only a panel that
        // is empty or not a number is refused.
        QTest::newRow("December to January") << "12" << "1" << 1;
        QTest::newRow("empty panel") << "" << "4" << -1;
        QTest::newRow("no number") << "4" << "四" << -1;
    }

    void twoMonthFromPanels()
    {
        QFETCH(QString, month);
        QFETCH(QString, month2);
        QFETCH(int, kind);
        const auto r = TwoMonthFromPanels(month, month2);
        QCOMPARE(r ? int(*r) : -1, kind);
    }

    // Working hours with a break of 60 minutes: the span over whole times,
    // a day never below 0; rest words and spare slots add nothing.
    void periodWorkingHours_data()
    {
        QTest::addColumn<QStringList>("slotTexts");
        QTest::addColumn<double>("breakMinutes");
        QTest::addColumn<double>("hours");  // -1: refused
        // Each band counts end minus start minus the break: 9 hours less 1 is 8; an end before the
        // start runs past midnight, so 22:00 to 06:00 is 8 hours less 1, 7.
        QTest::newRow("09:00 - 18:00") << QStringList{"09:00 - 18:00"} << 60.0 << 8.0;
        QTest::newRow("past midnight 22:00 - 06:00") << QStringList{"22:00 - 06:00"} << 60.0 << 7.0;
        QTest::newRow("09:15 - 17:45") << QStringList{"09:15 - 17:45"} << 60.0 << 7.5;
        // 23:30 to 00:15 is 0.75 hours, 0.25 below the break, so the day counts 0 rather than a
        // negative number.
        QTest::newRow("23:30 - 00:15 counts 0, not less") << QStringList{"23:30 - 00:15"} << 60.0 << 0.0;
        QTest::newRow("12:00 - 12:30 counts 0, not less") << QStringList{"12:00 - 12:30"} << 60.0 << 0.0;
        QTest::newRow("one-digit band from a default") << QStringList{"9:0 - 18:0"} << 60.0 << 8.0;
        QTest::newRow("10:30 - 10:00 runs 23.5 hours") << QStringList{"10:30 - 10:00"} << 0.0 << 23.5;
        // An end equal to the start counts 0 hours, not a full day, while 10:30 to 10:00 wraps to
        // 23.5.
        QTest::newRow("10:00 - 10:00 is nothing") << QStringList{"10:00 - 10:00"} << 0.0 << 0.0;
        // The break comes off each band: 9 - 0.75 = 8.25, twice, gives 16.5; 休み adds nothing.
        QTest::newRow("a break of 45 takes 0.75 a band")
            << QStringList{"09:00 - 18:00", "休み", "09:00 - 18:00"} << 45.0 << 16.5;
        QStringList rests(31, QStringLiteral("-"));
        rests[0] = QStringLiteral("休み");
        rests[1] = QStringLiteral("公休日");
        QTest::newRow("rest words and spare slots only") << rests << 60.0 << 0.0;
        QStringList month(30, QStringLiteral("09:00 - 18:00"));
        month << QStringLiteral("-");
        // Thirty bands of 8 hours give 240; the trailing "-" adds nothing.
        QTest::newRow("thirty days") << month << 60.0 << 240.0;
        QStringList gap(31, QStringLiteral("09:00 - 18:00"));
        gap[7] = QString();
        // One empty slot refuses the whole list even though the other 30 are bands.
        QTest::newRow("an empty slot among filled ones") << gap << 60.0 << -1.0;
        QTest::newRow("a word that is no band") << QStringList{"出社時間"} << 60.0 << -1.0;
        QTest::newRow("a band with a missing minute") << QStringList{"09: - 18:00"} << 60.0 << -1.0;
    }

    void periodWorkingHours()
    {
        QFETCH(QStringList, slotTexts);
        QFETCH(double, breakMinutes);
        QFETCH(double, hours);
        const std::optional<double> h = PeriodWorkingHours(slotTexts, breakMinutes);
        QCOMPARE(h ? *h : -1.0, hours);
    }

    void wageTotal_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("wage");
        QTest::addColumn<double>("total");
        // The total is hours times wage: 160 × 1050 = 168000.
        QTest::newRow("whole") << 160.0 << 1050.0 << 168000.0;
        QTest::newRow("no wage") << 160.0 << 0.0 << 0.0;
        // 7.5 × 1234.56789 = 9259.259175, kept to four decimal places as 9259.2592.
        QTest::newRow("four places kept") << 7.5 << 1234.56789 << 9259.2592;
        // Exact ties at the fifth place go to the even fourth digit: 0.00125 gives 0.0012 and
        // 0.00135 gives 0.0014.
        QTest::newRow("a tie to the even digit, down") << 1.0 << 0.00125 << 0.0012;
        QTest::newRow("a tie to the even digit, up") << 1.0 << 0.00135 << 0.0014;
    }

    void wageTotal()
    {
        QFETCH(double, hours);
        QFETCH(double, wage);
        QFETCH(double, total);
        // QCOMPARE on doubles compares with Qt's fuzzy tolerance, not bit for bit.
        QCOMPARE(WageTotal(hours, wage), total);
    }

    void summaryRowA_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<bool>("read");
        // Cells 6 to 8 hold work days, holidays and days off, the order SummaryRowA writes; all 13
        // must be present and every number must parse.
        QTest::newRow("as the registration leaves it")
            << QStringList{"2024", "5", "26", "2024", "6", "25", "20", "3", "8", "9", "00", "18", "00"} << true;
        QTest::newRow("a count that is no number")
            << QStringList{"2024", "5", "26", "2024", "6", "25", "二十", "3", "8", "9", "00", "18", "00"} << false;
        QTest::newRow("a cell missing")
            << QStringList{"2024", "5", "26", "2024", "6", "25", "20", "3", "8", "9", "00", "18"} << false;
    }

    void summaryRowA()
    {
        QFETCH(QStringList, row);
        QFETCH(bool, read);
        const auto s = SummaryFromRowA(row);
        QCOMPARE(bool(s), read);
        if (!s)
            return;
        // startDay comes from cell 2 and endMonth from cell 4 of the period, daysOff from cell 8
        // and mainEndHour from cell 11.
        QCOMPARE(s->startDay, 26);
        QCOMPARE(s->endMonth, 6);
        QCOMPARE(s->workDays, 20);
        QCOMPARE(s->daysOff, 8);
        QCOMPARE(s->mainEndHour, 18);
        // The second row drops the three counts and writes the hours back from numbers, so "00"
        // comes out as "0".
        QCOMPARE(RowB(*s), QStringList({"2024", "5", "26", "2024", "6", "25", "9", "0", "18", "0"}));
    }
};

// The tests need only a core application, since none of these functions opens a window.
QTEST_GUILESS_MAIN(TestRegistrationRules)
#include "tst_registration_rules.moc"
