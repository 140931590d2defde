/*
 * Supplies one table of period cases for any QtTest data function that calls AddRows, so the
 * layout test and the entry-form test read the same rows. Each row gives a period, the day rows
 * and panels for its start and end month, the two month captions, the slots the period fills, and
 * whether Go opens the entry form. Across all seven rows the period slots add up to 31.
 */
#pragma once
// The period laid out over one or two months, one table of cases for the
// layout rule and for the entry form Go opens with it. Periods as
// "y/m/d~y2/m2/d2"; days and slots written short (day_ranges.h).
#include <QtTest>

namespace periodlayouts {

// Call this only from inside a QtTest _data function, because addColumn and newRow act on the
// current test's table. Each row's << values must follow the column order declared here.
inline void AddRows()
{
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("startRows");
    QTest::addColumn<QString>("startPanels");
    QTest::addColumn<QString>("endRows");
    QTest::addColumn<QString>("endPanels");
    QTest::addColumn<QString>("caption1");
    QTest::addColumn<QString>("caption2");
    QTest::addColumn<QString>("periodSlots");
    QTest::addColumn<bool>("goOpens");  // the period checks pass: Go opens the entry form
    QTest::newRow("1 - 31 May") << "2024/5/1~2024/5/31" << "1-31" << "1-31" << "1-31" << "1-31"
                                << "2024年度⇒ 5月 [勤務開始～終了]" << "" << "1-31" << true;
    // Days before the start and after the end become spare slots, so the slots still total 31: 9
    // spares, then days 10 to 20 (11 days), then 11 spares.
    QTest::newRow("10 - 20 June") << "2024/6/10~2024/6/20" << "10-20" << "1-30" << "1-30" << "1-30"
                                  << "2024年度⇒ 6月 [勤務開始～終了]" << "" << "space*9,10-20,space*11" << true;
    // April has no 31st. The rows stop at 30, one spare slot pads the period to 31, and the period
    // checks fail, so Go does not open.
    QTest::newRow("1 - 31 April stops at the 30th") << "2024/4/1~2024/4/31" << "1-30" << "1-30" << "1-30" << "1-30"
                                                   << "2024年度⇒ 4月 [勤務開始～終了]" << "" << "1-30,space" << false;
    // A period over two months puts the start day to month end in the first month and day 1 to the
    // end day in the second: 6 + 25 = 31 slots. Panels still cover each whole month.
    QTest::newRow("26 May - 25 June") << "2024/5/26~2024/6/25" << "26-31" << "1-31" << "1-25" << "1-30"
                                      << "2024年度⇒ 5月 [勤務開始]" << "2024年度⇒ 6月 [勤務終了]" << "26-31,1-25" << true;
    // A common-year February ends on the 28th, so the start month gives one day. Three spares pad
    // 1 + 27 to 31.
    QTest::newRow("28 Feb - 27 Mar common year") << "2023/2/28~2023/3/27" << "28" << "1-28" << "1-27" << "1-31"
                                                 << "2023年度⇒ 2月 [勤務開始]" << "2023年度⇒ 3月 [勤務終了]"
                                                 << "28,1-27,space*3" << true;
    QTest::newRow("28 Feb - 27 Mar leap year") << "2024/2/28~2024/3/27" << "28-29" << "1-29" << "1-27" << "1-31"
                                               << "2024年度⇒ 2月 [勤務開始]" << "2024年度⇒ 3月 [勤務終了]"
                                               << "28-29,1-27,space*2" << true;
    // Each caption takes the year of its own month, so it reads 2024 for December and 2025 for
    // January.
    QTest::newRow("16 Dec - 15 Jan") << "2024/12/16~2025/1/15" << "16-31" << "1-31" << "1-15" << "1-31"
                                     << "2024年度⇒ 12月 [勤務開始]" << "2025年度⇒ 1月 [勤務終了]" << "16-31,1-15" << true;
    // In 2024 the end day 30 is held to February's 29, and Go does not open.
    QTest::newRow("31 Jan - 30 Feb ends with February") << "2024/1/31~2024/2/30" << "31" << "1-31" << "1-29" << "1-29"
                                                        << "2024年度⇒ 1月 [勤務開始]" << "2024年度⇒ 2月 [勤務終了]"
                                                        << "31,1-29,space" << false;
}

}  // namespace periodlayouts
