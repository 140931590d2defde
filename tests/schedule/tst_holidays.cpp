// The company holiday form as the user meets it: opened from the entry form's
// menu, its day boxes lock and give back the entry form's day rows from every
// state a row can be in, its layout follows the period, and no mark outlives
// its period (the creation form's hide and a confirmed period change release
// them all).
#include <QGroupBox>

#include "TestMain.h"
#include "schedule/UnitSchedule2.h"
#include "schedule/UnitSchedule3.h"
#include "day_ranges.h"
#include "tst_schedule_fixture.h"

using namespace fixture;
using dayranges::Ranges;

namespace {

const QString kHoliday = QStringLiteral("公休日");
const QString kRest = QStringLiteral("休み");
const QString kOutOfRange = QStringLiteral("範囲外のため，設定不可．．．");
const QStringList kPatterns{"08:00 - 17:00", "09:00 - 18:00"};
// 21 April to 20 May: the period runs over the month end.
const QStringList kPeriod{"2024", "4", "21", "2024", "5", "20"};

QString boxName(int month, int day)
{
    return (month == kEnd ? QStringLiteral("CkBox") : QStringLiteral("CheckBox")) + QString::number(day);
}

// The user clicks a day box of the company holiday form.
#define CLICK_DAY(month, day) CLICK(FormSchedule2, boxName(month, day))

// The entry form's day row as the tests compare it.
struct Row {
    QStringList items;
    QString shown;
    bool ticked;
    bool locked;
};

Row row(int month, int day)
{
    return {Items(FormSchedule->Choice(month, day)), FormSchedule->DayText(month, day),
            FormSchedule->Tick(month, day)->isChecked(), FormSchedule->DayIsCompanyHoliday(month, day)};
}

// The choice and the tick are locked or free together.
bool lockedTogether(int month, int day)
{
    return FormSchedule->Choice(month, day)->isEnabled() == FormSchedule->Tick(month, day)->isEnabled();
}

// Back from the entry form (its rows emptied, locks kept), the break chosen
// again and Go for the next schedule of the same period.
bool goAgain(const char *file, int line)
{
    return TriggerAction(FormSchedule, QStringLiteral("N4"), file, line) &&
           PickChoice(FormTarget, QStringLiteral("ComboBoxRest"), QStringLiteral("60"), file, line) &&
           ClickButton(FormTarget, QStringLiteral("SpeedButtonGo"), file, line);
}
#define GO_AGAIN() \
    do { \
        if (!goAgain(__FILE__, __LINE__)) \
            return; \
    } while (false)

}  // namespace

class TestHolidays : public QObject {
    Q_OBJECT
private slots:
    // Mark and release on a row the entry form shows, from every state the
    // row can be marked in. Released, a row always holds the standard list
    // again and shows the band.
    void markAndRelease_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("before");  // "clear", "ticked" by the user, "go" (marked for an earlier schedule)
        QTest::addColumn<bool>("patterns");
        QTest::addColumn<QStringList>("marked");
        const QStringList p = kPatterns;
        QTest::newRow("tick clear, start month (case C)")
            << kStart << 22 << "clear" << true << (QStringList{kRest, kHoliday, kRest, kBand, kSeparator} + p);
        QTest::newRow("tick set by the user, end month (case D)")
            << kEnd << 3 << "ticked" << true << (QStringList{kHoliday, kRest, kBand, kSeparator} + p);
        QTest::newRow("prepared by Go, released to the standard list (case E, edge 3)")
            << kStart << 25 << "go" << true << (QStringList{kHoliday, kBand, kSeparator, kRest} + p);
        QTest::newRow("prepared by Go, last day of the period")
            << kEnd << 20 << "go" << true << (QStringList{kHoliday, kBand, kSeparator, kRest} + p);
        QTest::newRow("prepared by Go, no patterns")
            << kStart << 30 << "go" << false << QStringList{kHoliday, kBand, kSeparator, kRest};
    }
    void markAndRelease()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, before);
        QFETCH(bool, patterns);
        QFETCH(QStringList, marked);
        ScheduleProgram rig(TestApp::Today(), Staff(), patterns ? TwoPatterns() : QStringList{});
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM(kPeriod);
        const QStringList standard = QStringList{kRest, kBand, kSeparator} + (patterns ? kPatterns : QStringList{});
        QCOMPARE(Items(FormSchedule->Choice(month, day)), standard);
        if (before == "ticked")
            ClickTick(FormSchedule->Tick(month, day));
        TRIGGER(FormSchedule, "NsetRest");
        QVERIFY(FormSchedule2->isVisible());
        CLICK_DAY(month, day);
        if (before == "go") {
            GO_AGAIN();
            QVERIFY(FormSchedule->isVisible());
        }
        Row r = row(month, day);
        QCOMPARE(r.items, marked);
        QCOMPARE(r.shown, kHoliday);
        QVERIFY(r.ticked);
        QVERIFY(r.locked && lockedTogether(month, day));
        QCOMPARE(FormTarget->HolidaysSet, quint8(1));

        CLICK_DAY(month, day);
        r = row(month, day);
        QCOMPARE(r.items, standard);
        QCOMPARE(r.shown, kBand);
        QVERIFY(!r.ticked);
        QVERIFY(!r.locked && lockedTogether(month, day));
        QCOMPARE(FormTarget->HolidaysSet, quint8(0));
        // The row is the user's again: the tick works as on any day.
        ClickTick(FormSchedule->Tick(month, day));
        QCOMPARE(FormSchedule->DayText(month, day), kRest);
        QCOMPARE(Items(FormSchedule->Choice(month, day)), standard);
        // The other month's row of the same day number was never touched.
        const int other = month == kStart ? kEnd : kStart;
        QVERIFY(!FormSchedule->DayIsCompanyHoliday(other, day));
        QCOMPARE(rig.app.ShownTexts(), QStringList());
    }

    // With the entry form hidden its rows are empty: a mark only locks the
    // row and a release only unlocks it, so the next Go fills the row as it
    // fills any company holiday day, or any plain day.
    void emptyRows()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM(kPeriod);
        TRIGGER(FormSchedule, "NsetRest");
        TRIGGER(FormSchedule, "N4");
        QVERIFY(!FormSchedule->isVisible() && FormSchedule2->isVisible());
        CLICK_DAY(kStart, 24);
        QCOMPARE(row(kStart, 24).items, QStringList());
        QVERIFY(!row(kStart, 24).ticked);
        QVERIFY(row(kStart, 24).locked && lockedTogether(kStart, 24));
        QCOMPARE(FormTarget->HolidaysSet, quint8(1));

        PICK(FormTarget, "ComboBoxRest", "60");
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(row(kStart, 24).items, (QStringList{kHoliday, kBand, kSeparator, kRest} + kPatterns));
        QCOMPARE(row(kStart, 24).shown, kHoliday);
        QVERIFY(row(kStart, 24).ticked);

        TRIGGER(FormSchedule, "N4");
        CLICK_DAY(kStart, 24);
        QCOMPARE(row(kStart, 24).items, QStringList());
        QVERIFY(!row(kStart, 24).ticked);
        QVERIFY(!row(kStart, 24).locked && lockedTogether(kStart, 24));
        QCOMPARE(FormTarget->HolidaysSet, quint8(0));

        PICK(FormTarget, "ComboBoxRest", "60");
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(row(kStart, 24).items, (QStringList{kRest, kBand, kSeparator} + kPatterns));
        QCOMPARE(row(kStart, 24).shown, kBand);
        QVERIFY(!row(kStart, 24).ticked);
        QCOMPARE(rig.app.ShownTexts(), QStringList());
    }

    // A box whose day the entry form does not show (here the form was laid
    // out for another period while the holiday form stayed open) refuses the
    // mark and keeps its tick; unticking it asks nothing and changes nothing.
    void dayOutsideThePeriod()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "4", "1", "2024", "4", "30"});
        TRIGGER(FormSchedule, "NsetRest");
        TRIGGER(FormSchedule, "N4");
        SetPeriodPanels(kPeriod);
        PICK(FormTarget, "ComboBoxRest", "60");
        CLICK(FormTarget, "SpeedButtonGo");
        QVERIFY(!FormSchedule->DayInPeriod(kStart, 5));
        const Row untouched = row(kStart, 5);
        rig.app.ClearShown();
        CLICK_DAY(kStart, 5);
        QCOMPARE(rig.app.ShownTexts(), QStringList{kOutOfRange});
        QVERIFY(FormSchedule2->CheckBox(5)->isChecked());
        QCOMPARE(row(kStart, 5).items, untouched.items);
        QVERIFY(!row(kStart, 5).locked);
        rig.app.ClearShown();
        CLICK_DAY(kStart, 5);
        QCOMPARE(rig.app.ShownTexts(), QStringList());
        QVERIFY(!FormSchedule2->CheckBox(5)->isChecked());
        QCOMPARE(row(kStart, 5).items, untouched.items);
        QCOMPARE(FormTarget->HolidaysSet, quint8(0));
    }

    // The flag follows all 62 boxes after every change; closing with no
    // mark lets the entry form mark its weekends again, closing with marks
    // leaves them; reopening keeps the marks.
    void flagAndClosing()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM(kPeriod);
        TRIGGER(FormSchedule, "NsetRest");
        CLICK_DAY(kStart, 29);
        CLICK_DAY(kEnd, 2);
        CLICK_DAY(kStart, 29);
        QCOMPARE(FormTarget->HolidaysSet, quint8(1));
        QVERIFY(FormSchedule->DayIsCompanyHoliday(kEnd, 2));
        // 27 April 2024 is a Saturday; a weekend marking would paint it again.
        FormSchedule->SetDayColor(kStart, 27, TFormSchedule::PlainDayColor);
        FormSchedule2->close();
        QVERIFY(!FormSchedule2->isVisible() && FormSchedule->isVisible());
        QCOMPARE(FormSchedule->DayColor(kStart, 27), TFormSchedule::PlainDayColor);

        TRIGGER(FormSchedule, "NsetRest");
        QVERIFY(FormSchedule2->CkBox(2)->isChecked());
        QVERIFY(FormSchedule->DayIsCompanyHoliday(kEnd, 2));
        CLICK_DAY(kEnd, 2);
        QCOMPARE(FormTarget->HolidaysSet, quint8(0));
        FormSchedule2->close();
        QCOMPARE(FormSchedule->DayColor(kStart, 27), 0x0000FFFFu);
        QCOMPARE(rig.app.ShownTexts(), QStringList());
    }

    // The creation form's hide releases the marks of both months and closes
    // the holiday form; the next schedule starts without company holidays.
    void creationFormHideReleasesBothMonths()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM(kPeriod);
        TRIGGER(FormSchedule, "NsetRest");
        CLICK_DAY(kStart, 30);
        CLICK_DAY(kEnd, 1);
        CLICK_DAY(kEnd, 20);
        TRIGGER(FormTarget, "N4");
        QVERIFY(!FormTarget->isVisible() && !FormSchedule->isVisible());
        // The holiday form goes too, without a word: there is no period to mark.
        QVERIFY(!FormSchedule2->isVisible());
        QCOMPARE(rig.app.ShownTexts(), QStringList());
        QVERIFY(!FormSchedule2->AnyMarked());
        QCOMPARE(FormTarget->HolidaysSet, quint8(0));
        QCOMPARE(Ranges([](int d) { return FormSchedule->DayIsCompanyHoliday(kStart, d); }), QString());
        QCOMPARE(Ranges([](int d) { return FormSchedule->DayIsCompanyHoliday(kEnd, d); }), QString());

        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM(kPeriod);
        for (int d : {30, 1, 20}) {
            const int month = d == 30 ? kStart : kEnd;
            QCOMPARE(row(month, d).shown, kBand);
            QVERIFY(!row(month, d).ticked);
        }
        QCOMPARE(rig.app.ShownTexts(), QStringList());
    }

    // Changing the period asks first; Cancel keeps the marks, OK releases them.
    void periodChangeReleasesTheMarks()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM(kPeriod);
        TRIGGER(FormSchedule, "NsetRest");
        CLICK_DAY(kStart, 23);
        CLICK_DAY(kEnd, 6);
        FormSchedule2->close();
        TRIGGER(FormSchedule, "N4");
        const QString ask = QStringLiteral("■ 勤務スケジュール期間を途中変更する場合，公休日設定が解除されます．．．\r\n\r\n△ このまま変更を続行しますか？");
        rig.app.ClearShown();
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        PICK(FormTarget, "ComboBoxDay", "15");
        QCOMPARE(rig.app.ShownTexts(), (QStringList{ask, "▽ 勤務スケジュール期間変更キャンセルしました．．．"}));
        QVERIFY(FormSchedule->DayIsCompanyHoliday(kStart, 23) && FormSchedule->DayIsCompanyHoliday(kEnd, 6));
        QCOMPARE(FormTarget->HolidaysSet, quint8(1));

        rig.app.ClearShown();
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        PICK(FormTarget, "ComboBoxDay", "15");
        QCOMPARE(rig.app.ShownTexts(), QStringList{ask});
        QCOMPARE(FormTarget->PanelDay->Caption(), QStringLiteral("15"));
        QVERIFY(!FormSchedule->DayIsCompanyHoliday(kStart, 23) && !FormSchedule->DayIsCompanyHoliday(kEnd, 6));
        QVERIFY(!FormSchedule2->AnyMarked());
        QCOMPARE(FormTarget->HolidaysSet, quint8(0));
        // The emptied rows stay empty for the next Go.
        QCOMPARE(Items(FormSchedule->Choice(kStart, 23)), QStringList());
        QVERIFY(!FormSchedule->Tick(kStart, 23)->isChecked());
    }

    // The boxes fit the period each time the form opens; closing gives the
    // full layout back, so a shorter month's hidden days come back next time.
    void layoutByPeriod_data()
    {
        QTest::addColumn<QStringList>("period");
        QTest::addColumn<QString>("startEnabled");
        QTest::addColumn<QString>("startShown");
        QTest::addColumn<QString>("endEnabled");  // empty: the end group is hidden
        QTest::addColumn<QString>("endShown");
        QTest::newRow("10 Feb - 9 Mar, leap year")
            << QStringList{"2024", "2", "10", "2024", "3", "9"} << "10-31" << "1-29" << "1-9" << "1-31";
        QTest::newRow("20 Jan - 19 Feb, common year")
            << QStringList{"2023", "1", "20", "2023", "2", "19"} << "20-31" << "1-31" << "1-19" << "1-28";
        QTest::newRow("1 - 30 April") << QStringList{"2024", "4", "1", "2024", "4", "30"} << "1-30" << "1-30" << ""
                                      << "";
        QTest::newRow("1 - 31 March") << QStringList{"2024", "3", "1", "2024", "3", "31"} << "1-31" << "1-31" << ""
                                      << "";
        QTest::newRow("16 Dec - 15 Jan") << QStringList{"2024", "12", "16", "2025", "1", "15"} << "16-31" << "1-31"
                                         << "1-15" << "1-31";
    }
    void layoutByPeriod()
    {
        QFETCH(QStringList, period);
        QFETCH(QString, startEnabled);
        QFETCH(QString, startShown);
        QFETCH(QString, endEnabled);
        QFETCH(QString, endShown);
        ScheduleProgram rig(QDate(period[0].toInt(), period[1].toInt(), 1).addDays(9));
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM(period);
        TRIGGER(FormSchedule, "NsetRest");
        const auto s = FormSchedule2;
        QCOMPARE(Ranges([s](int d) { return s->CheckBox(d)->isEnabled(); }), startEnabled);
        QCOMPARE(Ranges([s](int d) { return !s->CheckBox(d)->isHidden(); }), startShown);
        QCOMPARE(s->GroupBox2->isVisible(), !endEnabled.isEmpty());
        if (!endEnabled.isEmpty()) {
            QCOMPARE(Ranges([s](int d) { return s->CkBox(d)->isEnabled(); }), endEnabled);
            QCOMPARE(Ranges([s](int d) { return !s->CkBox(d)->isHidden(); }), endShown);
        }
        // Every box the user can reach has its day on the entry form.
        for (int month : {kStart, kEnd})
            for (int d = 1; d <= 31; ++d) {
                QCheckBox *box = s->DayBox(month, d);
                if (box->isVisible() && box->isEnabled())
                    QVERIFY2(FormSchedule->DayInPeriod(month, d), qPrintable(boxName(month, d)));
            }
        s->close();
        for (int month : {kStart, kEnd})
            for (int d = 1; d <= 31; ++d)
                QVERIFY(s->DayBox(month, d)->isEnabled() && !s->DayBox(month, d)->isHidden());
        QVERIFY(!s->GroupBox2->isHidden());
        QCOMPARE(s->GroupBox2->title(), QStringLiteral("▼ 「終了月」公休日選択設定"));
    }

    // Closing after the entry form was left keeps it hidden: its hide
    // emptied its rows, so only Go opens it again. The creation form stays.
    void closingAfterTheEntryFormWasLeft_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("window");
        QTest::newRow("company holidays") << "NsetRest" << "FormSchedule2";
        QTest::newRow("manual weekends") << "N10" << "FormSchedule3";
    }
    void closingAfterTheEntryFormWasLeft()
    {
        QFETCH(QString, menu);
        QFETCH(QString, window);
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM(kPeriod);
        TRIGGER(FormSchedule, menu);
        TRIGGER(FormSchedule, "N4");
        rig.app.ClearShown();
        ui::TForm *helper = window == QLatin1String("FormSchedule2") ? static_cast<ui::TForm *>(FormSchedule2)
                                                                     : static_cast<ui::TForm *>(FormSchedule3);
        QVERIFY(helper->isVisible());
        helper->close();
        QVERIFY(!helper->isVisible());
        QVERIFY(!FormSchedule->isVisible());
        QVERIFY(FormTarget->isVisible());
        QCOMPARE(rig.app.ShownTexts(), QStringList());
    }

    void windowAsDesigned()
    {
        ScheduleProgram rig;
        const auto s = FormSchedule2;
        QCOMPARE(s->Caption(), QStringLiteral("会社 【公休日・定休日】 設定"));
        QCOMPARE(s->size(), QSize(639, 367));
        QVERIFY(s->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!s->windowIcon().isNull());
        QCOMPARE(s->GroupBox1->geometry(), QRect(24, 32, 593, 137));
        QCOMPARE(s->GroupBox2->geometry(), QRect(24, 192, 593, 137));
        QCOMPARE(s->GroupBox1->title(), QStringLiteral("■ 「開始月」公休日選択設定"));
        QCOMPARE(s->GroupBox2->toolTip(), QStringLiteral("ｸﾘｯｸ，ﾁｪｯｸ"));
        QCOMPARE(s->CheckBox(1)->geometry(), QRect(24, 32, 49, 17));
        QCOMPARE(s->CkBox(17)->geometry(), QRect(24 + 56 * 6, 32 + 24, 49, 17));
        QCOMPARE(s->CkBox(31)->geometry(), QRect(24, 32 + 24 * 3, 49, 17));
        QCOMPARE(s->CkBox(31)->text(), QStringLiteral("31-日"));
        QVERIFY(!s->AnyMarked());
    }
};

TEST_MAIN(TestHolidays)
#include "tst_holidays.moc"
