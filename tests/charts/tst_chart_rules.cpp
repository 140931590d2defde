// The window-free rules of the chart and statistics views as tables of cases:
// hour marks, chart entries, text lines, band texts of a picked day, slot
// marks and rulers with where their labels stand, ages and counts, and the
// day picker's boxes.
#include <QtTest>

#include <QFontMetricsF>

#include "TestMain.h"
#include "charts/DayPickerLayout.h"
#include "charts/StaffCounts.h"
#include "charts/TextViewWindowBase.h"
#include "charts/TimeBandRules.h"
#include "charts/WorkPeriodTextRules.h"
#include "charts/repUnitGraphT.h"
#include "platform/report/Report.h"

using namespace charts;

// Checks the chart and statistics rules that need no window by running them over tables of cases.
// Each `_data` slot fills a table, and its partner slot fetches one row at a time, calls the rule
// and compares the result. The helpers in the anonymous namespace let the expected values be short
// strings: runs expands compact mark patterns, graphRow pads a row to the graph's width, and boxes
// writes the day picker's boxes as letters. Every date-dependent rule gets an explicit "today", so
// results do not move with the clock. rulerPositions also ties the text rules to real fonts,
// measuring label and mark positions in both the pane font and the print font.
Q_DECLARE_METATYPE(charts::BandCase)

namespace {

// "9□9■7□" stands for nine "□", nine "■" and seven "□"; a mark without a
// count stands once.
QStringList runs(const QString &pattern)
{
    // Digits build a decimal count and the next non-digit emits its mark that many times. For
    // example, "10□8■7□" gives 10 "□", 8 "■" and 7 "□", which is 25 marks. Digits at the end with
    // no mark after them emit nothing, and an empty pattern gives an empty list, which is what the
    // Nothing cases expect.
    QStringList marks;
    int count = 0;
    for (const QChar ch : pattern) {
        if (ch.isDigit()) {
            count = count * 10 + ch.digitValue();
            continue;
        }
        // qMax makes a bare mark stand once; an explicit count of 0 would also emit the mark once.
        for (int i = 0; i < qMax(count, 1); ++i)
            marks << QString(ch);
        count = 0;
    }
    return marks;
}

// A graph row is the id, name, time text and kind, then the hour marks, padded with empty cells up
// to kGraphColumns so EmployeeLine can read every column.
QStringList graphRow(const QString &id, const QString &name, const QString &time, const QString &kind,
                     const QStringList &marks)
{
    QStringList row{id, name, time, kind};
    row << marks;
    while (row.size() < kGraphColumns)
        row << QString();
    return row;
}

// The 62 boxes as text: per group, "e" enabled, "d" disabled, "-" hidden.
QString boxes(const std::array<TDayBox, 31> &group)
{
    // Each box becomes one character. Visibility is tested first, so a hidden box shows "-"
    // whether or not it is enabled.
    QString s;
    for (const TDayBox &b : group)
        s += !b.visible ? QLatin1Char('-') : b.enabled ? QLatin1Char('e') : QLatin1Char('d');
    return s;
}

// Builds n copies of the letter c, used to spell out the expected box strings.
QString repeat(char c, int n) { return QString(n, QLatin1Char(c)); }

}  // namespace

class TestChartRules : public QObject {
    Q_OBJECT

private slots:
    // The expected marks always cover hours 0 to 24, which makes 25 marks. "9□▽8■▼6□" counts 9 + 1
    // + 8 + 1 + 6 = 25.
    void hourMarks_data()
    {
        QTest::addColumn<int>("sh");
        QTest::addColumn<int>("sm");
        QTest::addColumn<int>("eh");
        QTest::addColumn<int>("em");
        QTest::addColumn<BandCase>("band");
        QTest::addColumn<QString>("marks");
        // Takes the pattern as UTF-8, because the marks are not Latin-1.
        const auto row = [](const char *name, int sh, int sm, int eh, int em, BandCase b, const char *m) {
            QTest::newRow(name) << sh << sm << eh << em << b << QString::fromUtf8(m);
        };
        // Hours 0 to 8 are empty, 9 to 17 are worked and 18 to 24 are empty again.
        row("9:00-18:00", 9, 0, 18, 0, BandCase::SameDay, "9□9■7□");
        row("9:30-18:00", 9, 30, 18, 0, BandCase::SameDay, "9□▽8■7□");
        row("9:15-17:45", 9, 15, 17, 45, BandCase::SameDay, "9□8■▼7□");
        row("9:30-17:30", 9, 30, 17, 30, BandCase::SameDay, "9□▽8■▼6□");
        // Ten past the hour draws neither "▽" nor "▼", unlike the :30 and :45 rows above.
        row("10:10-18:10 gives exactly 8 worked hours", 10, 10, 18, 10, BandCase::SameDay, "10□8■7□");
        row("8:00-24:00", 8, 0, 24, 0, BandCase::SameDay, "8□17■");
        // Nine empty hours, one "▽" and 15 worked hours already fill the 25 marks, so the mark
        // that 24:30 would need does not fit.
        row("9:30-24:30 drops the 26th mark", 9, 30, 24, 30, BandCase::SameDay, "9□▽15■");
        // For a band that passes midnight, the early morning comes first in the row: 6 + 15 + 1 +
        // 3 = 25 marks.
        row("22:00-6:00", 22, 0, 6, 0, BandCase::PastMidnight, "6■15□▽3■");
        row("22:45-6:30", 22, 45, 6, 30, BandCase::PastMidnight, "6■▼15□3■");
        row("24:00-6:00", 24, 0, 6, 0, BandCase::PastMidnight, "6■18□▽");
        // A start or end hour of 25 puts the band out of the day, and every mark becomes "×".
        row("25:00-8:00", 25, 0, 8, 0, BandCase::OutOfDay, "25×");
        row("9:00-25:00", 9, 0, 25, 0, BandCase::OutOfDay, "25×");
        // A zero summary is treated as "no band yet" and still gives a full row of empty marks,
        // while equal times give no marks at all.
        row("0:00-0:00 has no band yet", 0, 0, 0, 0, BandCase::NoBand, "25□");
        row("9:00-9:00", 9, 0, 9, 0, BandCase::Nothing, "");
        // 0:00 is the day's start and, after a later start, its end (24:00).
        row("0:00-8:00 starts at hour 0", 0, 0, 8, 0, BandCase::SameDay, "8■17□");
        row("0:30-8:00", 0, 30, 8, 0, BandCase::SameDay, "▽7■17□");
        // An end of 0:00 after a later start is read as 24:00, so this row and the next must give
        // identical marks.
        row("22:00-0:00 ends at 24:00", 22, 0, 0, 0, BandCase::SameDay, "22□3■");
        row("22:00-0:00 reads as 22:00-24:00", 22, 0, 24, 0, BandCase::SameDay, "22□3■");
        // 24:00 and 0:00 are the same time, so this row falls into the Nothing case, like
        // 9:00-9:00.
        row("24:00-0:00 is one time", 24, 0, 0, 0, BandCase::Nothing, "");
    }
    void hourMarks()
    {
        QFETCH(int, sh);
        QFETCH(int, sm);
        QFETCH(int, eh);
        QFETCH(int, em);
        QFETCH(BandCase, band);
        QFETCH(QString, marks);
        const THourMarks r = HourMarks(sh, sm, eh, em);
        // The band is compared as an int so that QCOMPARE can print both values if they differ.
        QCOMPARE(int(r.band), int(band));
        QCOMPARE(r.marks, runs(marks));
        // The rule's invariant: a row of marks is either empty or exactly 25 long.
        QVERIFY(r.marks.isEmpty() || r.marks.size() == 25);
        // NoBand still writes a line of text; only the out-of-day and empty cases write none.
        QCOMPARE(r.WritesText(), band != BandCase::OutOfDay && band != BandCase::Nothing);
    }

    // Hours turns hour and minute into fractional hours (9:30 becomes 9.5, 17:45 becomes 17.75).
    // The label gets "★" when the end is earlier than the start, and "×" when the two are equal,
    // which includes the all-zero summary.
    void chartEntries_data()
    {
        QTest::addColumn<int>("sh");
        QTest::addColumn<int>("sm");
        QTest::addColumn<int>("eh");
        QTest::addColumn<int>("em");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("label");
        QTest::newRow("day band") << 9 << 0 << 18 << 0 << 9.0 << 18.0 << QStringLiteral("山田太郎");
        QTest::newRow("quarters") << 9 << 30 << 17 << 45 << 9.5 << 17.75 << QStringLiteral("山田太郎");
        QTest::newRow("past midnight") << 22 << 0 << 6 << 0 << 22.0 << 6.0 << QStringLiteral("★山田太郎");
        QTest::newRow("zero summary") << 0 << 0 << 0 << 0 << 0.0 << 0.0 << QStringLiteral("×山田太郎");
        QTest::newRow("equal band") << 9 << 0 << 9 << 0 << 9.0 << 9.0 << QStringLiteral("×山田太郎");
        QTest::newRow("fifteen past") << 9 << 30 << 18 << 15 << 9.5 << 18.25 << QStringLiteral("山田太郎");
    }
    void chartEntries()
    {
        QFETCH(int, sh);
        QFETCH(int, sm);
        QFETCH(int, eh);
        QFETCH(int, em);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, label);
        // Every expected value is a quarter hour, so it is exact as a double.
        QCOMPARE(Hours(sh, sm), start);
        QCOMPARE(Hours(eh, em), end);
        QCOMPARE(EntryLabel(Hours(sh, sm), Hours(eh, em), QStringLiteral("山田太郎")), label);
    }

    void textLines()
    {
        // Minutes are not zero-padded, and full-width colons and a wave dash join the numbers.
        QCOMPARE(MainTimeText(9, 0, 18, 30), QStringLiteral("9：0 ～ 18：30"));
        // The ruler is the hour labels, then 45 dashes, then the arrow label.
        const QString ruler = TimeRuler();
        QCOMPARE(ruler, QStringLiteral("0h----------6h----------12h---------18h-----------24h") + QString(45, '-') +
                            QStringLiteral("⇒ Time Line"));

        // The expected line shows the layout: 24 marks, a full-width "．", the 25th mark, then an
        // ideographic space, the time text, two spaces, the kind in brackets, the id and the name.
        const QStringList marks = HourMarks(9, 0, 18, 0).marks;
        QCOMPARE(EmployeeLine(graphRow("A000001", "山田太郎", MainTimeText(9, 0, 18, 0), "正社員", marks)),
                 QStringLiteral("□□□□□□□□□■■■■■■■■■□□□□□□．□　9：0 ～ 18：0　　[正社員] A000001 山田太郎"));
        // A row the rule left empty, and one out of the day (marks only).
        QCOMPARE(EmployeeLine(graphRow({}, {}, {}, {}, {})), QStringLiteral("．　　　[]  "));
        // For a row that is out of the day, 24 "×" come before the "．" and the last one after it,
        // because the dot always sits before hour 24's mark.
        QCOMPARE(EmployeeLine(graphRow({}, {}, {}, {}, HourMarks(25, 0, 8, 0).marks)),
                 QStringLiteral("×").repeated(24) + QStringLiteral("．×　　　[]  "));

        // The band text has 11 header lines, then the body lines, then 3 closing lines: the ruler
        // and two blanks.
        const QStringList text = TimeBandText(MainTitle(), {QStringLiteral("L1"), QStringLiteral("L2")});
        QCOMPARE(text.size(), 11 + 2 + 3);
        QCOMPARE(text[1], QStringLiteral("【☆各従業員の主な勤務時間帯対象グラフ】"));
        QCOMPARE(text[6], QStringLiteral(" 　◎時間軸は，左から0時 ⇒ 24時．．．＜注意点，0時＝24時同意＞"));
        QCOMPARE(text[10], ruler);
        QCOMPARE(text.mid(11, 2), QStringList({"L1", "L2"}));
        QCOMPARE(text.mid(13), QStringList({ruler, QString(), QString()}));
        // An empty body still yields the 14 fixed lines.
        QCOMPARE(TimeBandText(MainTitle(), {}).size(), 14);

        QCOMPARE(DayTitle(2024, 1, 10), QStringLiteral("【☆2024年1月10日 各位勤務時間帯】"));
        QCOMPARE(DayChartTitle(2024, 4, 5), QStringLiteral("2024年4月5日 各勤務時間帯"));
    }

    // SplitBand cuts a stored band into hour and minute pieces. DayBandText puts them back around
    // "～", leaving ":" where a piece is missing (for example, "出張" becomes "出張: ～ :"). ReadBand
    // turns the pieces into numbers and throws EBandText when a piece is missing or is not a
    // number.
    void bandTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dayText");
        QTest::addColumn<QString>("numbers");  // "sh sm eh em", or empty: no band
        QTest::newRow("stored band") << "09:30 - 18:00" << "09:30  ～  18:00" << "9 30 18 0";
        QTest::newRow("night band") << "22:00 - 06:00" << "22:00  ～  06:00" << "22 0 6 0";
        QTest::newRow("no blanks") << "9:00-18:00" << "9:00 ～ 18:00" << "9 0 18 0";
        QTest::newRow("leading separator skipped") << "::9:00 - 18:00" << "9:00  ～  18:00" << "9 0 18 0";
        QTest::newRow("extra colon ends the minute") << "09:00 - 18:00:30" << "09:00  ～  18:00" << "9 0 18 0";
        // An empty numbers column marks a row that must throw.
        QTest::newRow("plain word") << "出張" << "出張: ～ :" << "";
        QTest::newRow("missing end") << "09:00 - " << "09:00  ～  :" << "";
        QTest::newRow("letters") << "ab:cd - ef:gh" << "ab:cd  ～  ef:gh" << "";
    }
    void bandTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, dayText);
        QFETCH(QString, numbers);
        const TBandPieces p = SplitBand(text);
        QCOMPARE(DayBandText(p), dayText);
        if (numbers.isEmpty()) {
            // The test stops after the throw, because there is no band left to compare.
            QVERIFY_THROWS_EXCEPTION(EBandText, ReadBand(p));
            return;
        }
        const TBand b = ReadBand(p);
        // All four numbers go into one string, so a failure shows every field at once.
        QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(b.startHour).arg(b.startMinute).arg(b.endHour).arg(b.endMinute),
                 numbers);
    }

    // DaySlot finds the 1-based slot, among 31, that holds a given day number in either the start
    // month or the following month. It returns -1 when no slot holds it.
    void daySlots_data()
    {
        QTest::addColumn<QStringList>("days");  // slots 1 .. 31
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("startMonth");
        QTest::addColumn<int>("slot");
        // The lambda lists day numbers from `from` to the end of the first month, then 1 to `to`
        // in the next month, stopping at 31 slots. Spare slots are filled with "99".
        auto period = [](int from, int fromMonthDays, int to) {
            QStringList d;
            for (int day = from; d.size() < 31 && day <= fromMonthDays; ++day)
                d << QString::number(day);
            for (int day = 1; d.size() < 31 && day <= to; ++day)
                d << QString::number(day);
            while (d.size() < 31)
                d << QStringLiteral("99");
            return d;
        };
        // 5 to 30 April fills 26 slots and 1 to 5 May fills 5, so no spare slots are needed.
        const QStringList april = period(5, 30, 5);    // 5 April .. 5 May
        const QStringList january = period(15, 31, 14);  // 15 January .. 14 February
        const QStringList february = period(1, 28, 3);   // 1 February .. 3 March
        QTest::newRow("5 April") << april << 5 << true << 1;
        QTest::newRow("5 May") << april << 5 << false << 31;
        // January's part runs from 15 to 31 (17 slots), so 3 February lands in slot 17 + 3 = 20.
        QTest::newRow("3 February, only once") << january << 3 << false << 20;
        QTest::newRow("20 January") << january << 20 << true << 6;
        QTest::newRow("2 February") << february << 2 << true << 2;
        // March days follow February's 28 slots, so 2 March is slot 30.
        QTest::newRow("2 March") << february << 2 << false << 30;
        QTest::newRow("a day of no slot") << february << 29 << true << -1;
        // Matching compares text, so "05" never matches the day 5.
        QTest::newRow("leading zero is another text") << QStringList(31, QStringLiteral("05")) << 5 << true << -1;
    }
    void daySlots()
    {
        QFETCH(QStringList, days);
        QFETCH(int, day);
        QFETCH(bool, startMonth);
        QFETCH(int, slot);
        // The id is put in front so that slot n sits at list index n.
        QCOMPARE(DaySlot(QStringList{QStringLiteral("A000001")} + days, day, startMonth), slot);
    }

    void slotWords()
    {
        // An empty word, "-" and "0" all count as errors rather than as bands.
        QCOMPARE(int(SlotWordOf(QString())), int(SlotWord::Error));
        QCOMPARE(int(SlotWordOf(QStringLiteral("-"))), int(SlotWord::Error));
        QCOMPARE(int(SlotWordOf(QStringLiteral("0"))), int(SlotWord::Error));
        QCOMPARE(int(SlotWordOf(QStringLiteral("休み"))), int(SlotWord::DayOff));
        QCOMPARE(int(SlotWordOf(QStringLiteral("公休日"))), int(SlotWord::Holiday));
        QCOMPARE(int(SlotWordOf(QStringLiteral("09:00 - 18:00"))), int(SlotWord::Band));
    }

    // The band word is checked before the day. A day-off or holiday word gives its own mark even
    // on a spare slot or on day 0, while a numbered day with any other band text, including "-" or
    // an empty one, gives "○".
    void slotMarks_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mark");
        QTest::newRow("spare slot") << "99" << "-" << "－";
        QTest::newRow("spare slot off") << "99" << "休み" << "×";
        QTest::newRow("day 0") << "0" << "09:00 - 18:00" << "▽";
        QTest::newRow("no day") << "" << "" << "▽";
        QTest::newRow("day 0 holiday") << "0" << "公休日" << "☆";
        QTest::newRow("work day") << "12" << "09:00 - 18:00" << "○";
        QTest::newRow("day with -") << "12" << "-" << "○";
        QTest::newRow("day with empty band") << "12" << "" << "○";
        QTest::newRow("day off") << "12" << "休み" << "×";
        QTest::newRow("holiday") << "12" << "公休日" << "☆";
    }
    void slotMarks()
    {
        QFETCH(QString, day);
        QFETCH(QString, band);
        QFETCH(QString, mark);
        QCOMPARE(SlotMark(day, band), mark);
    }

    // DayRuler gives each day two characters: one-digit days get a leading space, and the spare
    // "99" stays as written. WeekRuler gives each slot one character.
    void periodText()
    {
        QStringList days{QStringLiteral("A000001")}, weeks{QStringLiteral("A000001")};
        for (int d : {28, 29, 30, 1, 2, 3})
            days << QString::number(d);
        for (const char *w : {"金", "土", "日", "月", "火", "水"})
            weeks << QString::fromUtf8(w);
        // The rows are padded to the id plus 31 slots, so 6 real days leave 25 spares.
        while (days.size() < 32) {
            days << QStringLiteral("99");
            weeks << QStringLiteral("-");
        }
        const QString dayRuler = DayRuler(days);
        QCOMPARE(dayRuler, QStringLiteral("282930 1 2 3") + QStringLiteral("99").repeated(25));
        QCOMPARE(WeekRuler(weeks), QStringLiteral("金土日月火水") + QStringLiteral("-").repeated(25));
        // No employee: empty rulers, no failure.
        QCOMPARE(DayRuler(QStringList(32, QString())), QString());

        // PeriodLine writes the 31 slot marks, then the same time, kind, id and name tail as
        // EmployeeLine, without the hour dot.
        QStringList row{QStringLiteral("A000001"), QStringLiteral("山田太郎"), MainTimeText(22, 0, 6, 0),
                        QStringLiteral("パート")};
        for (int n = 0; n < 31; ++n)
            row << (n < 6 ? QStringLiteral("○") : QStringLiteral("－"));
        QCOMPARE(PeriodLine(row), QStringLiteral("○○○○○○") + QStringLiteral("－").repeated(25) +
                                      QStringLiteral("　22：0 ～ 6：0　　[パート] A000001 山田太郎"));
        // A listed employee without marks begins with the blank before his time.
        QCOMPARE(PeriodLine(row.mid(0, 4)), QStringLiteral("　22：0 ～ 6：0　　[パート] A000001 山田太郎"));

        // The rule line between the rulers and the body is 101 dashes plus its arrow label.
        const QString rule = QString(101, QLatin1Char('-')) + QStringLiteral("⇒ Day Line");
        const QStringList text = WorkPeriodText(dayRuler, WeekRuler(weeks), {QStringLiteral("L")});
        // The text has 10 header lines (the last three are the day ruler, the week ruler and the
        // rule), the body, then 5 closing lines.
        QCOMPARE(text.size(), 10 + 1 + 5);
        QCOMPARE(text[1], QStringLiteral("【☆各従業員の勤務日簡易グラフ】"));
        QCOMPARE(text[4], QStringLiteral("　 ◎日数軸は，左から勤務開始日 ⇒ 勤務終了日"));
        QCOMPARE(text.mid(7, 5), QStringList({dayRuler, WeekRuler(weeks), rule, "L", rule}));
        // The footer repeats the rulers in reverse order (week, then day) and ends with two
        // blanks.
        QCOMPARE(text.mid(12), QStringList({WeekRuler(weeks), dayRuler, QString(), QString()}));
    }

    // Each label of a ruler stands over its own mark, on screen and on paper:
    // the x where the label starts and the x where the mark starts, in the
    // pane's face and in the line print's, differ by less than a tenth of a
    // mark.
    void rulerPositions_data()
    {
        // Each row pairs character indexes in the ruler with character indexes in a marked line;
        // the k-th label must line up with the k-th mark.
        QTest::addColumn<bool>("print");
        QTest::addColumn<QString>("ruler");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("labels");  // where each label starts in the ruler
        QTest::addColumn<QList<int>>("marks");   // where its mark starts in the line

        // A past-midnight line with an 8-character id shows that the alignment does not depend on
        // the text after the marks.
        const QString hours = EmployeeLine(graphRow("KA000012", "山田太郎", MainTimeText(22, 45, 6, 30), "正社員",
                                                    HourMarks(22, 45, 6, 30).marks));
        const QString ruler = TimeRuler();
        // Hour labels are found by searching the ruler. Their marks sit at 0, 6, 12 and 18, then
        // at 25 for hour 24, because the "．" takes index 24.
        QList<int> hourLabels;
        for (const char *h : {"0h", "6h", "12h", "18h", "24h"})
            hourLabels << int(ruler.indexOf(QString::fromLatin1(h)));
        // Marks of hours 0 .. 23, then "．" and hour 24.
        const QList<int> hourMarks{0, 6, 12, 18, 25};

        // A period of `days` days from `first`, the rest spare, as the work
        // period view shows it: the day ruler and a line of mixed marks.
        auto period = [](const QDate &first, int days, QString *line) {
            // The lambda builds a day row of real day numbers with "99" for spares, and a slot row
            // that cycles through four marks with "－" for spares. It returns the day ruler and
            // writes the period line through `line`.
            QStringList dayRow{QStringLiteral("A1")};
            QStringList row{QStringLiteral("A1"), QStringLiteral("山田太郎"), MainTimeText(9, 0, 18, 0),
                            QStringLiteral("パート")};
            static const char16_t marks[] = u"○×☆▽";
            for (int n = 0; n < 31; ++n) {
                // addDays crosses month ends, so starting on 28 April for 6 days gives 28, 29, 30,
                // 1, 2, 3.
                dayRow << (n < days ? QString::number(first.addDays(n).day()) : QStringLiteral("99"));
                row << (n < days ? QString(QChar(marks[n % 4])) : QStringLiteral("－"));
            }
            *line = PeriodLine(row);
            return DayRuler(dayRow);
        };
        // In the day ruler each day takes two half-width characters, so label n starts at 2n,
        // while its mark in the line is the single full-width character at n.
        QList<int> slotMarks, pieces;
        for (int n = 0; n < 31; ++n) {
            slotMarks << n;
            pieces << 2 * n;  // every day number takes two half-width characters
        }
        struct Period {
            const char *name;
            QDate first;
            int days;
        };
        // The four periods cover a full month, a period crossing into the next month, a short run
        // with spares, and 31 days from 1 February that run into March.
        const Period periods[] = {{"whole month", QDate(2026, 1, 1), 31},
                                  {"20th to 19th", QDate(2026, 4, 20), 30},
                                  {"28th to 3rd", QDate(2026, 4, 28), 6},
                                  {"short February", QDate(2026, 2, 1), 31}};
        // Each case runs twice: once with the pane font and once with the print font.
        for (bool print : {false, true}) {
            const char *where = print ? "print" : "screen";
            QTest::addRow("%s: time ruler", where) << print << ruler << hours << hourLabels << hourMarks;
            for (const Period &p : periods) {
                QString line;
                const QString days = period(p.first, p.days, &line);
                QTest::addRow("%s: day ruler, %s", where, p.name) << print << days << line << pieces << slotMarks;
            }
        }
    }
    void rulerPositions()
    {
        QFETCH(bool, print);
        QFETCH(QString, ruler);
        QFETCH(QString, line);
        QFETCH(QList<int>, labels);
        QFETCH(QList<int>, marks);
        // For printing, the font comes from the QRLblLineData item of the report design; if
        // several items share that name, the last one found wins.
        QFont font = TTextViewWindowBase::PaneFont();
        if (print) {
            const report::Item *item = nullptr;
            const report::Layout design = TQRListFormGraphT::Design();
            for (const report::Band &b : design.bands)
                for (const report::Item &i : b.items)
                    if (i.name == QStringLiteral("QRLblLineData"))
                        item = &i;
            // A missing item fails the row here, before item is used.
            QVERIFY(item);
            font = report::FontOf(item->font);
        }
        const QFontMetricsF fm(font);
        // The width of one mark is the unit, and positions must agree to within a tenth of it.
        const qreal mark = fm.horizontalAdvance(QStringLiteral("○"));
        for (int k = 0; k < labels.size(); ++k) {
            // A label's x position is the advance of the ruler text before it, and a mark's x
            // position is measured the same way in the line.
            const qreal labelX = fm.horizontalAdvance(ruler.left(labels[k]));
            const qreal markX = fm.horizontalAdvance(line.left(marks[k]));
            QVERIFY2(qAbs(labelX - markX) < mark / 10,
                     qPrintable(QStringLiteral("label %1 (%2) at %3, its mark at %4")
                                    .arg(k)
                                    .arg(ruler.mid(labels[k], 3))
                                    .arg(labelX / mark)
                                    .arg(markX / mark)));
        }
    }

    // Month and day values of 0 or 99 count as not given, and the age then comes from the years
    // alone (2024 - 2004 = 20). Ages under 10 and a negative age fall into the first group, and
    // 100 or more into the last.
    void ages_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("group");
        // Today is 15 June 2024.
        QTest::newRow("birthday passed") << 1980 << 4 << 1 << 44 << "40代";
        QTest::newRow("birthday today") << 1980 << 6 << 15 << 44 << "40代";
        QTest::newRow("birthday tomorrow") << 1980 << 6 << 16 << 43 << "40代";
        QTest::newRow("later month") << 2004 << 7 << 1 << 19 << "10代";
        QTest::newRow("month and day not given") << 2004 << 99 << 99 << 20 << "20代";
        QTest::newRow("month 0") << 2004 << 0 << 0 << 20 << "20代";
        // In the birth month itself, a missing day still counts the birthday as passed.
        QTest::newRow("this month, day not given") << 2004 << 6 << 99 << 20 << "20代";
        QTest::newRow("age 0") << 2024 << 1 << 1 << 0 << "10代";
        QTest::newRow("age 9") << 2015 << 1 << 1 << 9 << "10代";
        QTest::newRow("born next year") << 2025 << 1 << 1 << -1 << "10代";
        QTest::newRow("99") << 1925 << 1 << 1 << 99 << "90代";
        QTest::newRow("100") << 1924 << 1 << 1 << 100 << "100代";
        QTest::newRow("120") << 1904 << 1 << 1 << 120 << "100代";
    }
    void ages()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, age);
        QFETCH(QString, group);
        // Today is passed in explicitly, so the expected ages stay fixed.
        const int got = AgeInYears(year, month, day, QDate(2024, 6, 15));
        QCOMPARE(got, age);
        // AgeGroupIndex maps each age, including -1 and 120, to a group that exists in the list.
        QCOMPARE(AgeGroups().value(AgeGroupIndex(got)), group);
    }

    void counts()
    {
        // 0 and 9999 both count as no birth year given.
        QCOMPARE(AgeGroups().size(), 10);
        QVERIFY(!BirthYearGiven(0));
        QVERIFY(!BirthYearGiven(9999));
        // The rows test which people are counted: the "パート" row has neither sex and the "Nothing"
        // row has an unlisted kind, so neither adds to any bar. The two male "正社員" rows add 2 to
        // one bar.
        const QList<TStaffRow> rows{{"正社員", Male()},   {"正社員", Female()},  {"正社員", Male()},
                                    {"パート", "×"},      {"Nothing", Male()},   {"管理職", Female()}};
        const TStaffCount c = CountStaff(EmployeeTypes(), rows);
        QCOMPARE(c.labels, EmployeeTypes());
        QCOMPARE(c.male, QList<double>({0, 0, 0, 0, 0, 0, 2, 0, 0}));
        QCOMPARE(c.female, QList<double>({0, 0, 0, 0, 0, 0, 1, 1, 0}));
        // Totals adds male and female bar by bar.
        QCOMPARE(c.Totals(), QList<double>({0, 0, 0, 0, 0, 0, 3, 1, 0}));
        // A department listed twice gets two bars, both counted; an empty list none.
        const TStaffCount d = CountStaff({"営業", "総務", "営業"}, {{"営業", Male()}, {"経理", Male()}});
        QCOMPARE(d.labels, QStringList({"営業", "総務", "営業"}));
        QCOMPARE(d.male, QList<double>({1, 0, 1}));
        QVERIFY(CountStaff({}, {{"営業", Male()}}).labels.isEmpty());
    }

    // DayPickerLayout writes 31 boxes per month. In the start month, days before startDay are
    // disabled; in the end month, days after endDay are disabled; boxes past the month's length
    // are hidden. A one-month period hides the end group. A start day or end day outside 1 to 31,
    // including 0, leaves every day enabled.
    void pickerLayout_data()
    {
        QTest::addColumn<bool>("sameMonth");
        QTest::addColumn<int>("startDay");
        QTest::addColumn<int>("endDay");
        QTest::addColumn<int>("startDays");
        QTest::addColumn<int>("endDays");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");  // empty: the group is hidden
        const QString all = repeat('e', 31);
        // March's boxes: days 1 to 20 are disabled and 21 to 31 enabled. April's boxes: 1 to 20
        // are enabled, 21 to 30 disabled, and box 31 is hidden because April has 30 days.
        QTest::newRow("two months 21-20, March and April")
            << false << 21 << 20 << 31 << 30 << repeat('d', 20) + repeat('e', 11)
            << repeat('e', 20) + repeat('d', 10) + "-";
        QTest::newRow("one month 5-25") << true << 5 << 25 << 31 << 31 << repeat('d', 4) + repeat('e', 21) + repeat('d', 6)
                                        << QString();
        // In a single month, a start day after the end day leaves no day enabled.
        QTest::newRow("one month answered for 21-20") << true << 21 << 20 << 31 << 31 << repeat('d', 31) << QString();
        QTest::newRow("one month, common February") << true << 1 << 28 << 28 << 28 << repeat('e', 28) + "---"
                                                    << QString();
        QTest::newRow("one month, leap February") << true << 1 << 29 << 29 << 29 << repeat('e', 29) + "--"
                                                  << QString();
        QTest::newRow("one month of 30 days") << true << 1 << 30 << 30 << 30 << repeat('e', 30) + "-" << QString();
        QTest::newRow("two months, January and common February")
            << false << 15 << 14 << 31 << 28 << repeat('d', 14) + repeat('e', 17) << repeat('e', 14) + repeat('d', 14) + "---";
        QTest::newRow("two months, January and leap February")
            << false << 15 << 14 << 31 << 29 << repeat('d', 14) + repeat('e', 17) << repeat('e', 14) + repeat('d', 15) + "--";
        QTest::newRow("December and January") << false << 21 << 20 << 31 << 31 << repeat('d', 20) + repeat('e', 11)
                                              << repeat('e', 20) + repeat('d', 11);
        QTest::newRow("start 1, end 31 cut nothing") << false << 1 << 31 << 31 << 31 << all << all;
        QTest::newRow("start 0, end 0 cut nothing") << false << 0 << 0 << 31 << 31 << all << all;
        // The start day 31 and end day 1 are still honoured: only the last box of the first month
        // and the first box of the second are enabled.
        QTest::newRow("start 31, end 1") << false << 31 << 1 << 31 << 31 << repeat('d', 30) + "e" << "e" + repeat('d', 30);
        QTest::newRow("start 1, end 1, one month") << true << 1 << 1 << 31 << 31 << "e" + repeat('d', 30) << QString();
        QTest::newRow("out of range days cut nothing") << false << 40 << -3 << 31 << 31 << all << all;
    }
    void pickerLayout()
    {
        QFETCH(bool, sameMonth);
        QFETCH(int, startDay);
        QFETCH(int, endDay);
        QFETCH(int, startDays);
        QFETCH(int, endDays);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const TPickerLayout l = DayPickerLayout(sameMonth, startDay, endDay, startDays, endDays);
        QCOMPARE(boxes(l.startMonth), start);
        QCOMPARE(l.endGroupVisible, !end.isEmpty());
        if (!end.isEmpty())
            QCOMPARE(boxes(l.endMonth), end);
    }

    void pickerInputs()
    {
        // The months of the gathered period, whatever today is.
        const QDate today(2025, 2, 5);
        // PeriodMonthDays returns the number of days in the start month and in the end month; leap
        // years count (February 2024 has 29 days).
        TMonthDays m = PeriodMonthDays(2025, 1, 2025, 2, today);
        QCOMPARE(m.start, 31);
        QCOMPARE(m.end, 28);
        m = PeriodMonthDays(2024, 2, 2024, 3, today);
        QCOMPARE(m.start, 29);
        QCOMPARE(m.end, 31);
        m = PeriodMonthDays(2024, 11, 2024, 12, today);
        QCOMPARE(m.start, 30);
        // No schedule yet (all 0): today's month and the next.
        m = PeriodMonthDays(0, 0, 0, 0, today);
        // Without a schedule, today's month is February 2025 (28 days) and the next month is March
        // (31 days).
        QCOMPARE(m.start, 28);
        QCOMPARE(m.end, 31);
        // December is followed by January of the next year, so both months have 31 days.
        m = PeriodMonthDays(0, 0, 0, 0, QDate(2024, 12, 1));
        QCOMPARE(m.start, 31);
        QCOMPARE(m.end, 31);
        // A month without its year is no month either; the last day of
        // January is followed by a leap February.
        m = PeriodMonthDays(0, 4, 0, 5, QDate(2024, 1, 31));
        QCOMPARE(m.start, 31);
        QCOMPARE(m.end, 29);
    }
};

TEST_MAIN(TestChartRules)
#include "tst_chart_rules.moc"
