// The individual sheet's texts as tables of cases: the period and time texts,
// the money and hour formats, and the printing window's notes.
#include <QtTest>

#include "core/PrintTexts.h"
#include "print/SheetTexts.h"

using namespace sheettext;

// QtTest runs each private slot as a test, and money_data feeds its rows to money.
class TestSheetTexts : public QObject {
    Q_OBJECT
private slots:
    void money_data();
    void money();
    void periodAndMainTime();
    void windowNotes();
};

// Each row gives the format name that picks the function, the input value and the exact text
// expected.
void TestSheetTexts::money_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("wage whole") << "plain" << 1000.0 << "1000";
    QTest::newRow("wage with a fraction") << "plain" << 1050.5 << "1050.5";
    QTest::newRow("wage of 0") << "plain" << 0.0 << "0";
    // The plain format keeps at most four decimal places: 1234.56789 becomes 1234.5679.
    QTest::newRow("wage to four places") << "plain" << 1234.56789 << "1234.5679";
    QTest::newRow("wage not grouped") << "plain" << 1234567.0 << "1234567";
    // The grouped format rounds to a whole number first, then groups by threes: 1234567.8 becomes
    // 1234568, printed as 1,234,568.
    QTest::newRow("total grouped and rounded") << "grouped" << 1234567.8 << "1,234,568";
    QTest::newRow("total under a thousand") << "grouped" << 999.0 << "999";
    QTest::newRow("total of a thousand") << "grouped" << 1000.0 << "1,000";
    QTest::newRow("total of 0") << "grouped" << 0.0 << "0";
    // Halves round away from zero, here 2.5 to 3, and in the next row -1234.5 to -1,235.
    QTest::newRow("half yen rounds up") << "grouped" << 2.5 << "3";
    QTest::newRow("negative total") << "grouped" << -1234.5 << "-1,235";
    // Beyond what a 64-bit integer holds: still the amount, grouped.
    QTest::newRow("total of 10^20") << "grouped" << 1e20 << "100,000,000,000,000,000,000";
    // The minus sign stays in front of the first group even past the 64-bit range.
    QTest::newRow("negative total of 10^19") << "grouped" << -1e19 << "-10,000,000,000,000,000,000";
    QTest::newRow("hours with a fraction") << "general" << 37.5 << "37.5";
    QTest::newRow("whole hours") << "general" << 40.0 << "40";
    QTest::newRow("no hours") << "general" << 0.0 << "0";
    // The general format keeps fifteen significant digits: a 7 and fourteen threes.
    QTest::newRow("long fraction") << "general" << 7.333333333333333 << "7.33333333333333";
}

// Dispatches on the format column. The "plain" and "grouped" rows go to their own functions, and
// every other name, "general" included, falls to GeneralNumber.
void TestSheetTexts::money()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, text);
    if (format == QLatin1String("plain"))
        QCOMPARE(PlainCurrency(value), text);
    else if (format == QLatin1String("grouped"))
        QCOMPARE(printtext::GroupedWhole(value), text);
    else
        QCOMPARE(GeneralNumber(value), text);
}

void TestSheetTexts::periodAndMainTime()
{
    // A default Summary prints every date and time part as 0.
    Summary s;
    QCOMPARE(Period(s), QStringLiteral("0/0/0 ～ 0/0/0"));
    QCOMPARE(MainTime(s), QStringLiteral("0：0 ～ 0：0"));
    // The comma operator chains the assignments into one statement.
    s.startYear = 2024, s.startMonth = 3, s.startDay = 21;
    s.endYear = 2024, s.endMonth = 4, s.endDay = 20;
    s.mainStartHour = 9, s.mainStartMinute = 0, s.mainEndHour = 18, s.mainEndMinute = 30;
    QCOMPARE(Period(s), QStringLiteral("2024/3/21 ～ 2024/4/20"));
    // Minutes are not zero-padded, so 9:00 shows as 9：0.
    QCOMPARE(MainTime(s), QStringLiteral("9：0 ～ 18：30"));
    // Past midnight: the start first, as stored.
    s.mainStartHour = 22, s.mainStartMinute = 0, s.mainEndHour = 6, s.mainEndMinute = 0;
    QCOMPARE(MainTime(s), QStringLiteral("22：0 ～ 6：0"));
}

void TestSheetTexts::windowNotes()
{
    // The welcome text is twelve lines, and the one at index 5 is its title line.
    QCOMPARE(WelcomeLines().size(), 12);
    QCOMPARE(WelcomeLines().at(5), QStringLiteral("■□□ 作成済スケジュール個別印刷 ■□■"));

    // The Profile fields are set in member order. The final 1200 is the hourly wage, which prints
    // grouped as 1,200 in profile[8].
    Profile p{QStringLiteral("A000001"), QStringLiteral("山田"), QStringLiteral("花子"), QStringLiteral("ヤマダハナコ"),
              QStringLiteral("Nothing"), QStringLiteral("E1"), QStringLiteral("営業"), QStringLiteral("パート"),
              1200};
    const QStringList profile = ProfileLines(p);
    QCOMPARE(profile.size(), 10);
    QCOMPARE(profile[1], QStringLiteral("-ID-【A000001】"));
    QCOMPARE(profile[3], QStringLiteral("■Target ⇒ 山田 花子　（ヤマダハナコ）"));
    // The separator line is exactly 69 hyphens.
    QCOMPARE(profile[5], QString(69, QLatin1Char('-')));
    QCOMPARE(profile[6], QStringLiteral("■店舗コード．．．Nothing　■従業員コード．．E1"));
    QCOMPARE(profile[7], QStringLiteral("■所属部門．．．．営業　■従業員種別．．．パート"));
    QCOMPARE(profile[8], QStringLiteral("■時間給．．．1,200 円"));

    Summary s;
    s.startYear = 2004, s.startMonth = 3, s.startDay = 21, s.endYear = 2004, s.endMonth = 4, s.endDay = 20;
    s.workDays = 20, s.holidays = 8, s.daysOff = 3;
    // mainStartMinute is never set and stays 0, so the time reads 9：0.
    s.mainStartHour = 9, s.mainEndHour = 18, s.mainEndMinute = 30;
    // The 152.5 hours print in the general format, and the 183000 wage total prints grouped.
    s.workingHours = 152.5, s.wageTotal = 183000;
    // The whole list must match, empty QString entries included: 11 lines with blanks between the
    // groups.
    QCOMPARE(SummaryLines(s),
             QStringList({QString(), QStringLiteral("★ 勤務期間．．．2004/3/21 ～ 2004/4/20"), QString(),
                          QStringLiteral("□ 勤務日数．．．20"), QStringLiteral("□ 公休日数．．．8"),
                          QStringLiteral("□ 休み日数．．．3"), QString(),
                          QStringLiteral("◇ 主な勤務時間．．．9：0 ～ 18：30"),
                          QStringLiteral("◇ 実労働時間．．．152.5 時間/日 （休憩時間は除外）"), QString(),
                          QStringLiteral("☆ 時間給合計．．．183,000 円")}));

    // With true, a total of "3" and a done count of "1", the lines ask for the next employee to
    // print.
    const QStringList more = AfterPrintLines(true, QStringLiteral("3"), QStringLiteral("1"));
    // Seven empty lines come first, then an 82-hyphen line at index 7.
    QCOMPARE(more.mid(0, 7), QStringList(7, QString()));
    QCOMPARE(more[7], QString(82, QLatin1Char('-')));
    QCOMPARE(more[8], QStringLiteral("■ 引き続き，印刷対象の従業員を選択して下さい．．．"));
    QCOMPARE(more.size(), 12);
    const QStringList done = AfterPrintLines(false, QStringLiteral("3"), QStringLiteral("3"));
    QCOMPARE(done[8], QStringLiteral("▽ 全従業員（勤務中）のスケジュール情報印刷完了！"));
    QCOMPARE(done[9], QStringLiteral("全対象データ数⇒ 3"));
    QCOMPARE(done[10], QStringLiteral("印刷完データ数⇒ 3"));
    QCOMPARE(done.last(), QStringLiteral("- Marlune -"));
}

// The test runs without a GUI application. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSheetTexts)
#include "tst_sheet_texts.moc"
