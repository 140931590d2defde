// The single-day correction's rules without windows: the day boxes offered by
// mode, period days and month lengths; the memo of the stored schedule; the
// slot a ticked day stands for (inside, at the edges of and outside the stored
// period); the counts after a correction and the texts that report it.
#include <QtTest>

#include "schedule/TimeCorrectionRules.h"

using namespace sched;

namespace {

// Days as ranges, "1-4,29-31"; empty for none.
QString ranges(const std::array<bool, 31> &on, int upTo = 31)
{
    // Walks days 1 to upTo and, at each ticked day, pushes last forward while the next day is
    // ticked too; the run becomes "d" or "d-last". Days 1, 2, 3, 4, 29, 30 and 31 give
    // "1-4,29-31", and no ticked day gives "".
    QStringList out;
    for (int d = 1; d <= upTo; ++d) {
        if (!on[d - 1])
            continue;
        int last = d;
        // on[last] is the day after last, because the array is indexed by day minus one; the bound
        // keeps the run from reading past upTo.
        while (last < upTo && on[last])
            ++last;
        out << (last == d ? QString::number(d) : QStringLiteral("%1-%2").arg(d).arg(last));
        // Jumping d to the end of the run lets the loop's ++d step past it, so no day of the run
        // is read twice.
        d = last;
    }
    return out.join(QLatin1Char(','));
}

// Takes the array by value and flips every flag, so the tests can turn enabled and shown boxes
// into disabled and hidden ranges without changing the result they were given.
std::array<bool, 31> negate(std::array<bool, 31> a)
{
    for (bool &b : a)
        b = !b;
    return a;
}

// The stored period 26 May to 25 June (31 slots) or 10 to 20 June (one month,
// with spare slots "99" around it).
TSlotTexts days(const QString &which)
{
    // Each slot is one cell of a 31-slot stored period, holding its day number as text.
    TSlotTexts d;
    if (which == QLatin1String("month end")) {
        // Adding a day 31 times from 26 May gives 26 to 31 May in slots 0 to 5, 1 June in slot 6,
        // and 25 June in slot 30.
        QDate day(2024, 5, 26);
        for (int n = 0; n < 31; ++n, day = day.addDays(1))
            d[n] = QString::number(day.day());
    } else if (which == QLatin1String("repeated")) {
        // Days 1 to 28 and again 1 to 3: a stored period whose day numbers repeat.
        for (int n = 0; n < 31; ++n)
            d[n] = QString::number(n < 28 ? n + 1 : n - 27);
    } else {
        // Slots 9 to 19 hold "10" to "20"; every other slot holds "99".
        for (int n = 0; n < 31; ++n)
            d[n] = n + 1 >= 10 && n + 1 <= 20 ? QString::number(n + 1) : QStringLiteral("99");
    }
    return d;
}

}  // namespace

// Calls the correction rules as free functions with plain arrays, so no window or table is needed.
class TestTimeCorrectionRules : public QObject {
    Q_OBJECT
private slots:
    // The disabled and hidden columns are day ranges in the form ranges() writes, with "" for
    // none.
    void dayBoxes_data()
    {
        QTest::addColumn<bool>("sameMonth");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("startLength");
        QTest::addColumn<int>("endLength");
        QTest::addColumn<QString>("startDisabled");
        QTest::addColumn<QString>("endDisabled");
        QTest::addColumn<QString>("startHidden");
        QTest::addColumn<QString>("endHidden");

        // Two months from 26 to 25: start boxes 1-25 and end boxes 26-31 are disabled. An end
        // month of 30 days hides end box 31.
        QTest::newRow("two months from the 1st to the 31st") << false << 1 << 31 << 31 << 30 << "" << "" << "" << "31";
        QTest::newRow("two months 26 to 25") << false << 26 << 25 << 31 << 30 << "1-25" << "26-31" << "" << "31";
        // In the same month the end boxes hide by the start month's length: 30 hides end box 31
        // although endLength is 31. Rows 77 and 79 follow the same rule.
        QTest::newRow("same month 5 to 20") << true << 5 << 20 << 30 << 31 << "1-4,21-31" << "" << "31" << "31";
        QTest::newRow("same month, start after end: nothing offered")
            << true << 21 << 20 << 31 << 30 << "1-31" << "" << "" << "";
        // s and e both 1 disable no start box, so the whole month is offered.
        QTest::newRow("same month 1 to 1 is the whole month") << true << 1 << 1 << 30 << 31 << "" << "" << "31" << "31";
        // A start month of 28 days hides start boxes 29-31. The end boxes stay shown because that
        // month has 31 days.
        QTest::newRow("February of a common year") << false << 1 << 31 << 28 << 31 << "" << "" << "29-31" << "";
        QTest::newRow("January: the end month is February") << false << 1 << 31 << 31 << 28 << "" << "" << "" << "29-31";
        QTest::newRow("December to January") << false << 16 << 15 << 31 << 31 << "1-15" << "16-31" << "" << "";
        // Period days 0 and 45 lie outside 1 to 31 and disable no box in either month.
        QTest::newRow("a period day out of range disables nothing") << false << 0 << 45 << 31 << 31 << "" << "" << ""
                                                                    << "";
    }

    void dayBoxes()
    {
        QFETCH(bool, sameMonth);
        QFETCH(int, s);
        QFETCH(int, e);
        QFETCH(int, startLength);
        QFETCH(int, endLength);
        QFETCH(QString, startDisabled);
        QFETCH(QString, endDisabled);
        QFETCH(QString, startHidden);
        QFETCH(QString, endHidden);
        // Each call builds the boxes from the five inputs only; no earlier state is involved.
        const TCorrectionBoxes b = CorrectionBoxes(sameMonth, s, e, startLength, endLength);
        QCOMPARE(ranges(negate(b.startEnabled)), startDisabled);
        // endEnabled is compared only across two months, where the end group is shown.
        if (!sameMonth)
            QCOMPARE(ranges(negate(b.endEnabled)), endDisabled);
        QCOMPARE(ranges(negate(b.startShown)), startHidden);
        QCOMPARE(ranges(negate(b.endShown)), endHidden);
        // The end group is shown exactly when the period spans two months.
        QCOMPARE(b.endGroupShown, !sameMonth);
    }

    // Uses the one-month period. Bands of slots 9 to 19 give 11 stored days: 8 "09:00 - 18:00",
    // one "休み" in slot 12 and two "公休日" in slots 13 and 14.
    void memoOfTheStoredSchedule()
    {
        TSlotTexts d = days(QStringLiteral("one month"));
        // Slot 30 is emptied to check how an empty day cell is handled.
        d[30] = QString();  // an empty day cell is a spare slot
        TSlotTexts bands;
        bands.fill(QStringLiteral("-"));
        for (int n = 9; n < 20; ++n)
            bands[n] = QStringLiteral("09:00 - 18:00");
        bands[12] = QStringLiteral("休み");
        bands[13] = bands[14] = QStringLiteral("公休日");
        const TStoredSummary s = SummaryAtShow(d, bands);
        // SummaryAtShow writes "99" back into the caller's empty day cell.
        QCOMPARE(d[30], QStringLiteral("99"));
        QCOMPARE(s.lines.first(), QStringLiteral("【現在の勤務時間帯】"));
        // One heading, one line for each of the 11 stored days, then a blank line, the counts line
        // and a rule of 45 dashes.
        QCOMPARE(s.lines.size(), 1 + 11 + 3);
        QCOMPARE(s.lines[1], QStringLiteral(" 10日＝09:00 - 18:00"));
        // lines[4] is the fourth day line, slot 12, which is day 13.
        QCOMPARE(s.lines[4], QStringLiteral(" 13日＝休み"));
        QCOMPARE(s.lines.mid(12),
                 QStringList({QString(), QStringLiteral(" ◎勤務数 ⇒ 8  ○公休日 ⇒ 2  ○休み ⇒ 1"), QString(45, QLatin1Char('-'))}));
        // The counts at show time are one 休み and two 公休日, matching the counts line.
        QCOMPARE(s.dayOffsAtShow, 1);
        QCOMPARE(s.holidaysAtShow, 2);
        QVERIFY(!s.noSchedule);
    }

    void noScheduleStored_data()
    {
        QTest::addColumn<int>("storedDays");
        QTest::addColumn<bool>("noSchedule");
        QTest::newRow("never scheduled") << 0 << true;
        QTest::newRow("one day") << 1 << true;
        QTest::newRow("two days") << 2 << false;
    }

    // Fills the first storedDays slots. With 0 or 1 such day the schedule counts as not stored;
    // from 2 days on it counts as stored.
    void noScheduleStored()
    {
        QFETCH(int, storedDays);
        QFETCH(bool, noSchedule);
        TSlotTexts d, bands;
        d.fill(QStringLiteral("99"));
        bands.fill(QStringLiteral("-"));
        for (int n = 0; n < storedDays; ++n) {
            d[n] = QString::number(n + 1);
            bands[n] = QStringLiteral("09:00 - 18:00");
        }
        const TStoredSummary s = SummaryAtShow(d, bands);
        QCOMPARE(s.noSchedule, noSchedule);
        // The line before the closing rule counts each stored "09:00 - 18:00" day as work.
        QCOMPARE(s.lines.at(s.lines.size() - 2),
                 QStringLiteral(" ◎勤務数 ⇒ %1  ○公休日 ⇒ 0  ○休み ⇒ 0").arg(storedDays));
    }

    void slotOfTheTickedDay_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("startMonth");
        // The test adds one to the returned index, so index 0 reads 1 and no slot reads 0.
        QTest::addColumn<int>("slot");  // 1 to 31, 0 for none
        QTest::newRow("inside, start month") << "month end" << 28 << true << 3;
        QTest::newRow("first day of the period") << "month end" << 26 << true << 1;
        QTest::newRow("last day of the period") << "month end" << 25 << false << 31;
        // In the repeated period, day 3 sits in slot index 2 and again in index 30. The start
        // month takes the first of these, the end month the last (rows 165 and 166).
        QTest::newRow("a day both months hold, start month: the first") << "repeated" << 3 << true << 3;
        QTest::newRow("a day both months hold, end month: the last") << "repeated" << 3 << false << 31;
        // Day 1 of the end month is slot index 6 of the period starting on 26 May, read here as 7.
        QTest::newRow("end month day inside") << "month end" << 1 << false << 7;
        QTest::newRow("one month, first day") << "one month" << 10 << true << 10;
        QTest::newRow("one month, last day") << "one month" << 20 << true << 20;
        // Day 9 appears in no slot, because slots outside 10 to 20 hold "99", so no slot is
        // returned.
        QTest::newRow("one month, the day before: outside") << "one month" << 9 << true << 0;
        QTest::newRow("one month, the day after: outside") << "one month" << 21 << true << 0;
        // Day 31 exists only in the start month, yet an end-month tick still maps to its slot
        // index 5.
        QTest::newRow("an end-month day only the start month holds") << "month end" << 31 << false << 6;
    }

    void slotOfTheTickedDay()
    {
        QFETCH(QString, period);
        QFETCH(int, day);
        QFETCH(bool, startMonth);
        QFETCH(int, slot);
        const std::optional<int> s = CorrectionSlot(days(period), day, startMonth);
        QCOMPARE(s ? *s + 1 : 0, slot);
    }

    void countsAfterACorrection()
    {
        // 31 bands: slot 0 is 休み, slot 1 is 公休日, slot 29 is empty, slot 30 is "-", and the other
        // 27 slots are "09:00 - 18:00".
        TSlotTexts bands;
        bands.fill(QStringLiteral("09:00 - 18:00"));
        bands[0] = QStringLiteral("休み");
        bands[1] = QStringLiteral("公休日");
        bands[29] = QString();
        bands[30] = QStringLiteral("-");
        // The counts are in the order work, 公休日, 休み, as CountsLogLine prints them. Neither "-" nor
        // the empty slot is counted.
        QCOMPARE(CountBands(bands), (TBandCounts{27, 1, 1}));
        // CountBands rewrites the empty band as "-" in the caller's array.
        QCOMPARE(bands[29], QStringLiteral("-"));
    }

    void reportTexts()
    {
        // true selects the start month, with ■ and 開始月; false selects the end month, with ▼ and
        // 終了月. An empty band before the change prints as "[]".
        QCOMPARE(CorrectionMemoLine(true, 5, QStringLiteral("09:00 - 18:00"), QStringLiteral("休み")),
                 QStringLiteral("■ 開始月（当月） 【5日】 ☆修正前 [09:00 - 18:00] ⇒ ★修正後 [休み]．．．．．修正完了"));
        QCOMPARE(CorrectionMemoLine(false, 12, QString(), QStringLiteral("08:30 - 17:30")),
                 QStringLiteral("▼ 終了月（次月） 【12日】 ☆修正前 [] ⇒ ★修正後 [08:30 - 17:30]．．．．．修正完了"));
        QCOMPARE(CorrectionLogLine(false, 12, QStringLiteral("休み"), QStringLiteral("08:30 - 17:30"),
                                   QStringLiteral("A000001"), QStringLiteral("山田 太郎")),
                 QStringLiteral("【指定日個別時間帯修正】 終了月（次月） 【12日】 ☆修正前 [休み] ⇒ ★修正後 [08:30 - 17:30]"
                                "．．．．．修正完了．．．A000001：山田 太郎"));
        QCOMPARE(CountsLogLine({20, 2, 9}, QStringLiteral("A000001"), QStringLiteral("山田 太郎")),
                 QStringLiteral("【指定日個別時間帯修正】 ．．．A000001：山田 太郎 ■ 勤務修正後．．．◎勤務数 ⇒ 20  ○公休日 ⇒ 2  ○休み ⇒ 9"));
        QCOMPARE(CorrectionDoneMessage(true, 5), QStringLiteral("■ 開始月．．．【5日】 勤務時間帯修正登録完了．．．"));
        QCOMPARE(CorrectionDoneMessage(false, 31), QStringLiteral("▼ 終了月．．．【31日】 勤務時間帯修正登録完了．．．"));
        QCOMPARE(NoScheduleMessage(QStringLiteral("山田 太郎")),
                 QStringLiteral("【勤務時間帯臨時修正機能】\r\n\r\n選択された従業員 ＜山田 太郎＞ の勤務スケジュールが未作成・未登録です．"
                                "\r\n\r\n任意でご利用ください．．．"));
    }
};

QTEST_GUILESS_MAIN(TestTimeCorrectionRules)
#include "tst_time_correction_rules.moc"
