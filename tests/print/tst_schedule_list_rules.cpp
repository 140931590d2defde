// The schedule lists' rules that need no window: the paper estimates and the
// count summary, the page header's target text and the day cells.
#include <QtTest>

#include "print/ScheduleListRules.h"

using namespace schedlist;

// Pure formatting and counting rules are checked here, with no form or database set up;
// QTEST_GUILESS_MAIN below runs it without a widget application.
class TestScheduleListRules : public QObject {
    Q_OBJECT

private slots:
    // Each expected figure is n divided by 5, 11, 8, 10 and 10 sheets' worth of employees, rounded
    // up; for example 23 gives 5, 3 (23/11 is about 2.1), 3 (23/8 is about 2.9), 3 and 3.
    void estimates_data()
    {
        QTest::addColumn<quint32>("n");
        // Sheets on the summary's lines 5, 6, 8, 9 and 10.
        QTest::addColumn<QList<quint32>>("sheets");
        // Zero employees must give zero sheets on every line, not one empty sheet.
        QTest::newRow("nobody") << 0u << QList<quint32>{0, 0, 0, 0, 0};
        QTest::newRow("one") << 1u << QList<quint32>{1, 1, 1, 1, 1};
        QTest::newRow("five") << 5u << QList<quint32>{1, 1, 1, 1, 1};
        QTest::newRow("seven") << 7u << QList<quint32>{2, 1, 1, 1, 1};
        QTest::newRow("eleven") << 11u << QList<quint32>{3, 1, 2, 2, 2};
        QTest::newRow("twenty-three") << 23u << QList<quint32>{5, 3, 3, 3, 3};
        // Large counts check the rounding once more: 300/11 is about 27.3, so 28; 300/8 is 37.5,
        // so 38.
        QTest::newRow("three hundred") << 300u << QList<quint32>{60, 28, 38, 30, 30};
    }
    void estimates()
    {
        QFETCH(quint32, n);
        QFETCH(QList<quint32>, sheets);
        // The header's type and value do not change the figures, so the all-employed header with
        // an empty value is enough for every row.
        const QStringList lines = CountSummary(CountHeader(AllEmployed, QString()), n);
        // The summary has a fixed length of 14 lines, so the positions checked below are exact
        // line indexes.
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines[CountLineIndex], QStringLiteral("■ Total Data Count ⇒ %1 名").arg(n));
        const QStringList heads{QStringLiteral("◇ A4 Paper Count （時間版） ⇒ "), QStringLiteral("◇ A4 Paper Count （出勤版） ⇒ "),
                                QStringLiteral("◇ B4 Paper Count （時間版） ⇒ "), QStringLiteral("◇ B4 Paper Count （出勤版） ⇒ "),
                                QStringLiteral("◇ B4 Paper Count （簡易版） ⇒ ")};
        const int at[] = {5, 6, 8, 9, 10};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(lines[at[i]], heads[i] + QString::number(sheets[i]) + QStringLiteral(" 枚"));
        QCOMPARE(lines[7], QString(32, QLatin1Char('-')));
        for (int empty : {0, 2, 4, 11})
            QVERIFY(lines[empty].isEmpty());
        QCOMPARE(lines[12], QStringLiteral("- KOV Velmora Print System -"));
        QCOMPARE(lines[13], QString());  // no wording of the rights notice is given
    }

    // Code 9 is not a printing paper, and code 5 has no per-sheet figure either, so the estimate
    // must come out 0.
    void estimateOfAnUnknownPaperIsNone() { QCOMPARE(PaperEstimate(9, EmployeesPerSheet(5)), 0u); }

    // The five paper buttons' codes are the papers that print, and each has
    // its sheet figure; 1, 2 and 5 are never set.
    void paperCodes()
    {
        const QList<qint16> papers{3, 4, 6, 7, 8};
        // The sweep from -1 to 9 also covers a negative code and the codes next to the valid ones,
        // so ValidPaper and the per-sheet table must agree on every code.
        for (qint16 code = -1; code <= 9; ++code) {
            // The message names the failing code, because one test covers eleven codes.
            const QByteArray what = "code " + QByteArray::number(code);
            QVERIFY2(ValidPaper(code) == papers.contains(code), what);
            QVERIFY2((EmployeesPerSheet(code) > 0) == papers.contains(code), what);
        }
    }

    void countHeader_data()
    {
        QTest::addColumn<qint8>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("header");
        // For type 1 the value is ignored and the all-print item text takes its place.
        QTest::newRow("all employed") << qint8(1) << QString() << QStringLiteral("☆ Print Out Target Data ⇒ [ ｽｹｼﾞｭｰﾙ全件印刷 ]");
        QTest::newRow("kind") << qint8(2) << QStringLiteral("パート") << QStringLiteral("☆ Print Out Target Data ⇒ [ パート ]");
        // The value goes in exactly as given between "[ " and " ]", so an empty value leaves two
        // spaces.
        QTest::newRow("nothing chosen") << qint8(3) << QString() << QStringLiteral("☆ Print Out Target Data ⇒ [  ]");
        // A trailing blank is kept, not trimmed, which gives two spaces before the bracket.
        QTest::newRow("code with a blank") << qint8(4) << QStringLiteral("S01 ") << QStringLiteral("☆ Print Out Target Data ⇒ [ S01  ]");
    }
    void countHeader()
    {
        QFETCH(qint8, type);
        QFETCH(QString, value);
        QFETCH(QString, header);
        QCOMPARE(CountHeader(type, value), header);
    }

    // The corrected count line replaces the summary count when fewer employees print than were
    // counted.
    void correctionLine() { QCOMPARE(CorrectionLine(4), QStringLiteral("【修正】 Total Data Count ⇒ 4 名")); }

    void targetCaption_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<qint8>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        // Type 1 ignores its value ("x" here) and always adds the same suffix after a full-width
        // colon.
        QTest::newRow("all") << QStringLiteral("ｽｹｼﾞｭｰﾙ全件印刷") << qint8(1) << QStringLiteral("x")
                             << QStringLiteral("ｽｹｼﾞｭｰﾙ全件印刷：就業中全件");
        QTest::newRow("kind") << QStringLiteral("従業員種別指定") << qint8(2) << QStringLiteral("パート")
                              << QStringLiteral("従業員種別指定：パート");
        QTest::newRow("department") << QStringLiteral("所属部門・部署指定") << qint8(3) << QStringLiteral("営業部")
                                    << QStringLiteral("所属部門・部署指定：営業部");
        // Code targets (types 4 and 5) put the value in full-width angle brackets after a space,
        // instead of after a colon.
        QTest::newRow("store code") << QStringLiteral("店舗コード指定") << qint8(4) << QStringLiteral("S01")
                                    << QStringLiteral("店舗コード指定 ＜S01＞");
        QTest::newRow("empty store code") << QStringLiteral("店舗コード指定") << qint8(4) << QString()
                                          << QStringLiteral("店舗コード指定 ＜＞");
        QTest::newRow("employee code") << QStringLiteral("従業員コード指定") << qint8(5) << QStringLiteral("E-7")
                                       << QStringLiteral("従業員コード指定 ＜E-7＞");
        // Types outside 1 to 5 append the error notice directly to the item text, so an empty item
        // leaves only the notice.
        QTest::newRow("none") << QStringLiteral("従業員種別指定") << qint8(0) << QString()
                              << QStringLiteral("従業員種別指定障害発生！開発元にご連絡ください．．．");
        QTest::newRow("out of range") << QString() << qint8(6) << QString()
                                      << QStringLiteral("障害発生！開発元にご連絡ください．．．");
    }
    void targetCaption()
    {
        QFETCH(QString, item);
        QFETCH(qint8, type);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QCOMPARE(TargetCaption(item, type, value), caption);
    }

    // The inputs are QVariant, so a null value can be tested apart from an empty string.
    void cells_data()
    {
        QTest::addColumn<QVariant>("day");
        QTest::addColumn<QVariant>("week");
        QTest::addColumn<QVariant>("time");
        QTest::addColumn<QStringList>("printed");  // day, weekday, band, mark
        const QVariant none;
        QTest::newRow("work day") << QVariant(1) << QVariant(QStringLiteral("月"))
                                  << QVariant(QStringLiteral("09:00 - 17:00"))
                                  << QStringList{"1", "月", "09:00 - 17:00", "〇"};
        QTest::newRow("past midnight") << QVariant(31) << QVariant(QStringLiteral("土"))
                                       << QVariant(QStringLiteral("22:00 - 06:00"))
                                       << QStringList{"31", "土", "22:00 - 06:00", "〇"};
        QTest::newRow("company holiday") << QVariant(9) << QVariant(QStringLiteral("日"))
                                         << QVariant(QStringLiteral("公休日")) << QStringList{"9", "日", "公休日", "☆"};
        QTest::newRow("day off") << QVariant(10) << QVariant(QStringLiteral("水")) << QVariant(QStringLiteral("休み"))
                                 << QStringList{"10", "水", "休み", "×"};
        QTest::newRow("spare slot") << QVariant(99) << QVariant(QStringLiteral("-")) << QVariant(QStringLiteral("-"))
                                    << QStringList{"-", "-", "-", "-"};
        // Day 99 turns the day and the mark into "-", even when the band is a holiday word; the
        // weekday and the band still print as given.
        QTest::newRow("day 99 wins over a holiday") << QVariant(99) << QVariant(QStringLiteral("月"))
                                                    << QVariant(QStringLiteral("公休日"))
                                                    << QStringList{"-", "月", "公休日", "-"};
        // The mark depends only on the day and on an exact band word, so a "-" band on a real day
        // still counts as a work day.
        QTest::newRow("a real day with a hyphen") << QVariant(3) << QVariant(QStringLiteral("-"))
                                                  << QVariant(QStringLiteral("-")) << QStringList{"3", "-", "-", "〇"};
        // A leading blank stops the exact match with the holiday word, so the day is marked as a
        // work day.
        QTest::newRow("rest word with a blank") << QVariant(4) << QVariant(QStringLiteral("金"))
                                                << QVariant(QStringLiteral(" 公休日"))
                                                << QStringList{"4", "金", " 公休日", "〇"};
        // An empty weekday prints "-", but an empty band prints as empty, and its mark is "-" even
        // on a real day.
        QTest::newRow("empty texts") << QVariant(5) << QVariant(QString()) << QVariant(QString())
                                     << QStringList{"5", "-", "", "-"};
        QTest::newRow("no values") << none << none << none << QStringList{"-", "-", "-", "-"};
        // Any weekday text passes through unchanged; it is not limited to the seven day names.
        QTest::newRow("other weekday text") << QVariant(6) << QVariant(QStringLiteral("祝"))
                                            << QVariant(QStringLiteral("休み")) << QStringList{"6", "祝", "休み", "×"};
    }
    void cells()
    {
        QFETCH(QVariant, day);
        QFETCH(QVariant, week);
        QFETCH(QVariant, time);
        QFETCH(QStringList, printed);
        QCOMPARE(DayText(day), printed[0]);
        QCOMPARE(WeekText(week), printed[1]);
        QCOMPARE(BandText(time), printed[2]);
        QCOMPARE(MarkText(day, time), printed[3]);
    }

    // The marks are pinned by code point, so a character that only looks the same fails.
    void marksAreTheExactCharacters()
    {
        QCOMPARE(MarkText(1, QStringLiteral("x")), QString(QChar(0x3007)));
        QCOMPARE(MarkText(1, QStringLiteral("公休日")), QString(QChar(0x2606)));
        QCOMPARE(MarkText(1, QStringLiteral("休み")), QString(QChar(0x00D7)));
        QCOMPARE(MarkText(99, QStringLiteral("休み")), QString(QChar(0x002D)));
    }

    void datesAndFigures()
    {
        // The date parts are printed without zero padding: 4, not 04.
        QCOMPARE(PeriodText(2004, 4, 21, 2004, 5, 20), QStringLiteral("2004/4/21 ～ 2004/5/20"));
        QCOMPARE(DateText(2026, 4, 1), QStringLiteral("2026/4/1"));
        QCOMPARE(Bracketed(QStringLiteral("勤日数"), 22), QStringLiteral("勤日数[22]"));
        // The optional third argument replaces the closing "]", so the unit goes inside the
        // brackets.
        QCOMPARE(Bracketed(QStringLiteral("休憩"), 0, QStringLiteral(" 分/日]")), QStringLiteral("休憩[0 分/日]"));
    }
};

QTEST_GUILESS_MAIN(TestScheduleListRules)
#include "tst_schedule_list_rules.moc"
