// The views' passes over the working grids: time-band rows and lines, the
// work-period marks and text, and the redraws of one picked day for the chart
// and the text view.
#include <QtTest>

#include "TestMain.h"
#include "charts/ViewPasses.h"
#include "charts/WorkPeriodTextRules.h"
#include "platform/ui/StringGrid.h"

using namespace charts;

namespace {

QString marks(const QString &pattern)
{
    QString out;
    int count = 0;
    for (const QChar ch : pattern) {
        if (ch.isDigit()) {
            // Counts of more than one digit build up here, so "25" reads as 2 and then 25.
            count = count * 10 + ch.digitValue();
            continue;
        }
        // qMax makes a character with no count before it stand once, and count goes back to zero
        // after each character. For example, "9□9■7□" gives nine □, nine ■ and seven □, 25 marks
        // in all.
        out += QString(qMax(count, 1), ch);
        count = 0;
    }
    return out;
}

// 25 marks as one line: the hours 0 .. 23, "．", hour 24.
QString markLine(const QString &pattern)
{
    // An empty pattern leaves only the "．", since left and mid of an empty string are empty.
    const QString m = marks(pattern);
    return m.left(24) + QStringLiteral("．") + m.mid(24);
}

// The name is the fixed family name plus the ID's last character, so A000001 gives 山田1. The four
// numbers show in the line as start hour：minute ～ end hour：minute, as timeBandRowsAndLines checks
// with "9：0 ～ 18：0".
TStaffMember member(const QString &id, int sh, int sm, int eh, int em)
{
    return TStaffMember{id, QStringLiteral("山田") + id.right(1), QStringLiteral("正社員"), sh, sm, eh, em};
}

// A slot grid row: ID and the 31 slots (missing ones "99" or "-").
QStringList slotRow(const QString &id, const QStringList &cells, const QString &spare)
{
    // The loop only pads, up to the ID plus 31 slots. A longer cell list is kept whole, not cut.
    QStringList row{id};
    row << cells;
    while (row.size() < 32)
        row << spare;
    return row;
}

// This gives the day numbers from `from` to the month's last day, then 1 to `to`, and stops at 31
// entries. For example, (28, 30, 3) gives 28 29 30 1 2 3. (21, 30, 20) gives 21..30 and 1..20, 30
// entries, so day 25 appears once. (1, 28, 3) holds days 1, 2 and 3 twice.
QStringList periodDays(int from, int monthDays, int to)
{
    QStringList d;
    for (int day = from; day <= monthDays && d.size() < 31; ++day)
        d << QString::number(day);
    for (int day = 1; day <= to && d.size() < 31; ++day)
        d << QString::number(day);
    return d;
}

// Each test makes its own Grids, so no grid content carries from one test to the next.
struct Grids {
    ui::TStringGrid graph{nullptr, QStringLiteral("StringGridGraph"), 29, 1};
    ui::TStringGrid days{nullptr, QStringLiteral("StringGridDay"), 32, 1};
    ui::TStringGrid bands{nullptr, QStringLiteral("StringGridTime"), 32, 1};
    ui::TStringGrid weeks{nullptr, QStringLiteral("StringGridWeek"), 32, 1};
    ui::TStringGrid graph2{nullptr, QStringLiteral("StringGridGraph2"), 35, 1};

    // Employees with the same period and one band text each on every day.
    void period(const QStringList &ids, const QStringList &days, const QStringList &texts)
    {
        for (int r = 0; r < ids.size(); ++r) {
            // Row r of the day, band and chart grids is the same employee. Day slots are padded
            // with "99", band slots with "-", and the chart row gets the ID and "名" plus the ID's
            // last character.
            this->days.SetRow(r, slotRow(ids[r], days, QStringLiteral("99")));
            bands.SetRow(r, slotRow(ids[r], QStringList(days.size(), texts[r]), QStringLiteral("-")));
            graph.SetRow(r, {ids[r], QStringLiteral("名") + ids[r].right(1)});
        }
    }
};

}  // namespace

class TestViewPasses : public QObject {
    Q_OBJECT

private slots:
    void timeBandRowsAndLines()
    {
        Grids g;
        // Five rows for four staff leave row 4 unwritten, so its line shows what an empty row
        // gives.
        g.graph.SetRowCount(5);
        // The four staff are a day shift, a start at hour 25 outside the day, equal start and end,
        // and 0:00 to 0:00.
        const QList<TStaffMember> staff{member("A000001", 9, 0, 18, 0), member("A000002", 25, 0, 8, 0),
                                        member("A000003", 9, 0, 9, 0), member("A000004", 0, 0, 0, 0)};
        QStringList lines;
        for (int r = 0; r < staff.size(); ++r) {
            lines << WriteTimeBandRow(g.graph, r, staff[r]);
            // The line the step gives is the line of the row it wrote.
            QCOMPARE(EmployeeLine(g.graph.Row(r)), lines.last());
        }
        lines << EmployeeLine(g.graph.Row(4));
        // Traced: 9□ covers hours 0..8, 9■ covers hours 9..17, and 7□ covers hours 18..24. The ■
        // marks are the hours from the start up to, but not including, the end.
        QCOMPARE(lines[0], markLine("9□9■7□") + QStringLiteral("　9：0 ～ 18：0　　[正社員] A000001 山田1"));
        // Out of the day: the marks alone; equal times: nothing at all.
        QCOMPARE(lines[1], markLine("25×") + QStringLiteral("　　　[]  "));
        QCOMPARE(lines[2], QStringLiteral("．　　　[]  "));
        // 0:00 to 0:00 keeps all 25 marks and the time text, unlike 9:0 to 9:0, which gives
        // nothing.
        QCOMPARE(lines[3], markLine("25□") + QStringLiteral("　0：0 ～ 0：0　　[正社員] A000004 山田4"));
        QCOMPARE(lines[4], QStringLiteral("．　　　[]  "));
    }

    void workPeriod()
    {
        Grids g;
        // Three rows for two employees leave the last row empty.
        for (ui::TStringGrid *grid : {&g.graph2, &g.days, &g.bands, &g.weeks})
            grid->SetRowCount(3);
        const QStringList days = periodDays(28, 30, 3);
        // The six slots are a worked day, "休み", "公休日" and three more worked days. The 25 slots
        // past them are padded with "-".
        QStringList texts(6, QStringLiteral("09:00 - 18:00"));
        texts[1] = QStringLiteral("休み");
        texts[2] = QStringLiteral("公休日");
        const QStringList weekNames{"金", "土", "日", "月", "火", "水"};
        for (int r = 0; r < 2; ++r) {
            const QString id = QStringLiteral("A00000%1").arg(r + 1);
            WritePeriodRow(g.graph2, r, member(id, 22, 0, 6, 0));
            g.days.SetRow(r, slotRow(id, days, QStringLiteral("99")));
            g.weeks.SetRow(r, slotRow(id, weekNames, QStringLiteral("-")));
        }
        // The second employee has no band row: his line has no marks.
        g.bands.SetRow(0, slotRow(QStringLiteral("A000001"), texts, QStringLiteral("-")));
        // WorkPeriodLines is not given the band grid, so the ○×☆ marks can only reach the text
        // through the grids MarkPeriodSlots writes. MarkPeriodSlots must therefore run first.
        MarkPeriodSlots(g.graph2, g.days, g.bands, g.weeks);
        const QStringList text = WorkPeriodLines(g.graph2, g.days, g.weeks, 2);
        // The day ruler pads each day number to two characters ("1" becomes " 1"). The 25 padding
        // slots show as "99".
        QCOMPARE(text[7], QStringLiteral("282930 1 2 3") + QStringLiteral("99").repeated(25));
        QCOMPARE(text[8], QStringLiteral("金土日月火水") + QStringLiteral("-").repeated(25));
        // A worked day is ○, "休み" is ×, "公休日" is ☆, and each spare "-" slot is "－".
        QCOMPARE(text[10], QStringLiteral("○×☆○○○") + QStringLiteral("－").repeated(25) +
                               QStringLiteral("　22：0 ～ 6：0　　[正社員] A000001 山田1"));
        QCOMPARE(text[11], QStringLiteral("　22：0 ～ 6：0　　[正社員] A000002 山田2"));
        // There are ten lines before the employees, one line per employee, and five after. With no
        // employees this gives 15, as checked below.
        QCOMPARE(text.size(), 10 + 2 + 5);

        // Nobody employed: the empty form with empty rulers.
        Grids none;
        MarkPeriodSlots(none.graph2, none.days, none.bands, none.weeks);
        const QStringList empty = WorkPeriodLines(none.graph2, none.days, none.weeks, 0);
        QCOMPARE(empty.size(), 15);
        QCOMPARE(empty.mid(7, 2), QStringList({QString(), QString()}));
    }

    void dayChart_data()
    {
        QTest::addColumn<QString>("band");
        // Times are hours as decimals: 9:30 gives 9.5 and 18:15 gives 18.25.
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("label");
        QTest::newRow("night") << "22:00 - 06:00" << 22.0 << 6.0 << "★名1";
        QTest::newRow("equal") << "09:00 - 09:00" << 9.0 << 9.0 << "×名1";
        QTest::newRow("day") << "09:30 - 18:15" << 9.5 << 18.25 << "名1";
        QTest::newRow("day off") << "休み" << 0.0 << 0.0 << "【休】名1";
        QTest::newRow("holiday") << "公休日" << 0.0 << 0.0 << "【公】名1";
        // A band that is no time and no day-off word gives start and end 0 and the "ｴﾗｰ " label.
        // This holds for "-", "" and "0" alike.
        QTest::newRow("spare") << "-" << 0.0 << 0.0 << "ｴﾗｰ 名1";
        QTest::newRow("empty") << "" << 0.0 << 0.0 << "ｴﾗｰ 名1";
        QTest::newRow("zero") << "0" << 0.0 << 0.0 << "ｴﾗｰ 名1";
    }
    void dayChart()
    {
        QFETCH(QString, band);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, label);
        Grids g;
        g.period({"A000001"}, periodDays(21, 30, 20), {band});
        QList<TChartEntry> e;
        // Day 25 is in the first part of this period (slot 5), so one entry is expected.
        DayChartEntries(g.days, g.bands, g.graph, 25, true, e);
        QCOMPARE(e.size(), 1);
        QCOMPARE(e[0].start, start);
        QCOMPARE(e[0].end, end);
        QCOMPARE(e[0].label, label);
    }

    void dayChartPicksTheSlotOfItsMonth()
    {
        Grids g;
        g.period({"A000001", "A000002"}, periodDays(1, 28, 3), {"09:00 - 18:00", "休み"});
        g.bands.SetCell(30, 0, QStringLiteral("10:00 - 19:00"));  // 2 March
        QList<TChartEntry> e;
        // With false, the later of the two slots holding day 2 is taken (column 30), so the first
        // employee starts at 10:00.
        DayChartEntries(g.days, g.bands, g.graph, 2, false, e);
        QCOMPARE(e.size(), 2);
        QCOMPARE(e[0].start, 10.0);
        QCOMPARE(e[1].label, QStringLiteral("【休】名2"));
        e.clear();
        // With true, the earlier slot (column 2) is taken, which still holds 09:00.
        DayChartEntries(g.days, g.bands, g.graph, 2, true, e);
        QCOMPARE(e[0].start, 9.0);
        // A day no slot holds: no entries.
        e.clear();
        // Day 29 is beyond the 28 days of the first month and the 3 of the next, so no slot holds
        // it.
        DayChartEntries(g.days, g.bands, g.graph, 29, true, e);
        QVERIFY(e.isEmpty());
    }

    void dayChartNamesByIdAndStopsAtABadBand()
    {
        Grids g;
        g.period({"A000001", "A000002", "A000003"}, periodDays(1, 31, 0),
                 {"09:00 - 18:00", "出張", "09:00 - 18:00"});
        // The chart grid holds a row for one gathered without a summary.
        g.graph.SetRow(0, {"A000009", "無記録"});
        g.graph.SetRow(1, {"A000001", "名1"});
        g.graph.SetRow(2, {"A000002", "名2"});
        g.graph.SetRow(3, {"A000003", "名3"});
        QList<TChartEntry> e;
        // The second employee's "出張" is no band text. The pass throws after adding the first
        // employee's entry, and that entry stays in e.
        QVERIFY_THROWS_EXCEPTION(EBandText, DayChartEntries(g.days, g.bands, g.graph, 5, true, e));
        QCOMPARE(e.size(), 1);
        // The label comes from the chart row whose ID matches (row 1), not from row 0.
        QCOMPARE(e[0].label, QStringLiteral("名1"));
    }

    void dayText_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("line");  // empty marks pattern: the marks stay empty
        // Traced: 9□ covers hours 0..8, ▽ is hour 9 (a half-hour start), 8■ covers hours 10..17,
        // and 7□ covers hours 18..24. The times are written again with two spaces around "～".
        QTest::newRow("worked example") << "09:30 - 18:00" << markLine("9□▽8■7□") + "　09:30  ～  18:00　　[正社員] A000001 名1";
        // Traced: 6■ covers hours 0..5, 15□ covers hours 6..20, ▽ is hour 21, and 3■ covers hours
        // 22..24.
        QTest::newRow("night") << "22:00 - 06:00" << markLine("6■15□▽3■") + "　22:00  ～  06:00　　[正社員] A000001 名1";
        QTest::newRow("day off") << "休み" << markLine("25□") + "　休み　　[正社員] A000001 名1";
        QTest::newRow("holiday") << "公休日" << markLine("25□") + "　公休日　　[正社員] A000001 名1";
        QTest::newRow("spare") << "-" << markLine("25□") + "　Error　　[正社員] A000001 名1";
        QTest::newRow("empty") << "" << markLine("25□") + "　Error　　[正社員] A000001 名1";
        // 0:00 starts and ends the day; the band text is written in every case.
        QTest::newRow("from 0:00") << "00:00 - 08:00" << markLine("8■17□") + "　00:00  ～  08:00　　[正社員] A000001 名1";
        // 22□ covers hours 0..21 and 3■ covers hours 22..24.
        QTest::newRow("to 0:00") << "22:00 - 00:00" << markLine("22□3■") + "　22:00  ～  00:00　　[正社員] A000001 名1";
        QTest::newRow("0:00 to 0:00") << "00:00 - 00:00" << markLine("25□") + "　00:00  ～  00:00　　[正社員] A000001 名1";
        // Equal times give no marks: only the "．" and the text.
        QTest::newRow("equal") << "09:00 - 09:00" << "．　09:00  ～  09:00　　[正社員] A000001 名1";
        QTest::newRow("out of the day") << "25:00 - 08:00" << markLine("25×") + "　25:00  ～  08:00　　[正社員] A000001 名1";
    }
    void dayText()
    {
        QFETCH(QString, band);
        QFETCH(QString, line);
        Grids g;
        g.period({"A000001"}, periodDays(21, 30, 20), {band});
        // The chart row starts out with old text and 25 ■. This shows the pass overwriting the
        // time text and marks while leaving column 3's kind alone.
        g.graph.SetRow(0, QStringList{"A000001", "名1", "9：0 ～ 18：0", "正社員"} + QStringList(25, "■"));
        const QStringList lines = RedrawDayText(g.graph, g.days, g.bands, 25, true);
        QCOMPARE(lines, QStringList{line});
        QCOMPARE(g.graph.Cells(3, 0), QStringLiteral("正社員"));
    }

    void dayTextSlotsAndFailures()
    {
        Grids g;
        g.period({"A000001", "A000002", "A000003"}, periodDays(5, 30, 5), {"09:00 - 18:00", "休み", "出張"});
        // Both cells are the later day 5 (column 31), which only the false flag reads. It also
        // turns the third employee's "出張" there into a valid band.
        g.bands.SetCell(31, 0, QStringLiteral("10:00 - 19:00"));  // 5 May
        g.bands.SetCell(31, 2, QStringLiteral("10:00 - 19:00"));
        // With false, row 0 takes its 10:00 band, and row 2's later band replaces the "出張".
        QStringList lines = RedrawDayText(g.graph, g.days, g.bands, 5, false);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].contains(QStringLiteral("10:00  ～  19:00")));
        // A day no slot holds: no employee line, nothing rewritten.
        QVERIFY(RedrawDayText(g.graph, g.days, g.bands, 31, true).isEmpty());
        QCOMPARE(g.graph.Cells(2, 0), QStringLiteral("10:00  ～  19:00"));
        // A plain word as band: the error, the rows before it rewritten.
        QVERIFY_THROWS_EXCEPTION(EBandText, RedrawDayText(g.graph, g.days, g.bands, 6, true));
        QCOMPARE(g.graph.Cells(2, 0), QStringLiteral("09:00  ～  18:00"));
        QCOMPARE(g.graph.Cells(2, 1), QStringLiteral("休み"));
    }
};

TEST_MAIN(TestViewPasses)
#include "tst_view_passes.moc"
