// The schedule creation form, driven as the user drives it: the staff lists,
// the chosen employee's profile and preview, the hour and break pickers, the
// period pickers and checks, the pattern picker, Go and its refusals, and
// leaving the form.
#include <QGroupBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QWheelEvent>
#include <QToolButton>

#include "TestMain.h"
#include "core/UnitDataModule.h"
#include "core/UnitLog.h"
#include "core/MainState.h"
#include "platform/ui/Memo.h"
#include "schedule/UnitEndList.h"
#include "schedule/UnitTarget2.h"
#include "tst_schedule_fixture.h"

using namespace fixture;

namespace {

// Sixty-nine hyphens: the rule line that frames the memo's text block, both in the opening prompt
// and in the chosen employee's profile.
const QString kHyphens = QString(69, QLatin1Char('-'));
const QString kChooseBreak = QStringLiteral("▽ 休憩時間を選択設定してください．．．勤務時間等の再計算実行．");
const QString kChooseEmployee = QStringLiteral("▽ スケジュールング対象の従業員を選択してください．．．");

// Reads the three result panels in a fixed order: hours from start to end, the break in hours, and
// the hours worked. For example, 9:00 to 18:00 with a 60-minute break reads 9, 1, 8.
QStringList results()
{
    return {FormTarget->PanelResult->Caption(), FormTarget->PanelBreak->Caption(), FormTarget->PanelJobTime->Caption()};
}

// Reads the panels behind the five hour pickers, in the order start hour, start minute, end hour,
// end minute, break minutes. The tests read panels rather than the combo boxes because a pick
// clears the combo's own text.
QStringList hours()
{
    return {FormTarget->PanelSHour->Caption(), FormTarget->PanelSMini->Caption(), FormTarget->PanelEHour->Caption(),
            FormTarget->PanelEMini->Caption(), FormTarget->PanelRest->Caption()};
}

}  // namespace

// Each slot builds its own ScheduleProgram, so no slot depends on the state left by another. All
// of them reach the forms through the fixture's globals.
class TestTarget : public QObject {
    Q_OBJECT
private slots:
    void showListsTheEmployedStaff()
    {
        // The default rig seeds three staff members, and their default hours give the 9:00 to
        // 18:00 profile used below.
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        QVERIFY(FormTarget->isVisible());
        // Opening the creation form hides the main window; the leaving tests check that it comes
        // back.
        QVERIFY(!MainWindow()->isVisible());
        QCOMPARE(FormTarget->Caption(), QStringLiteral("従業員個別勤務スケジュール作成"));
        QCOMPARE(FormTarget->ListBox1->Items(), (QStringList{"A000001", "A000002", "SA000004"}));
        // The two lists run in parallel: row i of the ID list and row i of the name list are the
        // same person.
        QCOMPARE(FormTarget->ListBox2->Items(), (QStringList{"山田太郎", "佐藤花子", "田中美咲"}));
        // The count panel matches the three rows, and the processed count starts at zero.
        QCOMPARE(FormTarget->PnlCnt->Caption(), QStringLiteral("3"));
        QCOMPARE(FormTarget->PnlEndCnt->Caption(), QStringLiteral("0"));
        QCOMPARE(FormTarget->Memo1->Lines(),
                 (QStringList{"", "", "", kHyphens, "左のリストより，スケジュール作成する従業員を選択してください．", kHyphens, "",
                              ""}));
        // Both year pickers offer this year and the next; with the rig's today in April 2024, as
        // the period panels show, that is 2024 and 2025.
        QCOMPARE(FormTarget->ComboBoxYear->Items(), (QStringList{"2024", "2025"}));
        QCOMPARE(FormTarget->ComboBoxYear2->Items(), (QStringList{"2024", "2025"}));
        // No period registered: the pickers, this month to the next, no days.
        QCOMPARE(PeriodPanels(), (QStringList{"2024", "4", "", "2024", "5", ""}));
        QVERIFY(FormTarget->ComboBoxDay->isVisible());
        // The pattern form's list is already filled when the creation form opens, before anyone is
        // chosen.
        QCOMPARE(FormTarget2->ListBox1->Items(), (QStringList{"08:00 - 17:00", "09:00 - 18:00"}));
        // Focus rests on the escape panel rather than on either list, so no key press selects an
        // employee by accident.
        QCOMPARE(FormTarget->focusWidget(), FormTarget->PanelEscape);
        QVERIFY(!FormTarget->HoursConfirmed);
    }

    // With more staff than the lists show, the ID list and the name list
    // scroll as one, by the wheel, the scroll bar and the keys.
    void listsScrollTogether()
    {
        // Eighty members overflow the visible rows. arg(i, 6, 10, '0') pads the number, so i = 7
        // gives the ID A000007.
        QList<seed::Employee> staff;
        for (int i = 1; i <= 80; ++i)
            staff << Member(QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("社員"),
                            QString::number(i));
        ScheduleProgram rig(TestApp::Today(), staff);
        OPEN_CREATION_FORM();
        ui::TListBox *ids = FormTarget->ListBox1;
        ui::TListBox *names = FormTarget->ListBox2;
        // Returns the row under a point just inside the viewport's top-left corner, that is, the
        // first visible row; an empty list gives -1.
        auto top = [](ui::TListBox *l) { return l->indexAt(QPoint(2, 2)).row(); };
        // The lists lay out their rows before the user can scroll them.
        QCoreApplication::processEvents();
        // Before any scrolling, both lists show their first row.
        QCOMPARE(top(ids), 0);
        // Latin IDs and Japanese names: rows of one height, so that they stay in line.
        QCOMPARE(names->RowRect(0).height(), ids->RowRect(0).height());

        // Three wheel notches of -120 each scroll the name list down. The local and global
        // positions both point inside its viewport.
        QWheelEvent wheel(QPointF(20, 20), names->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120 * 3),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(names->viewport(), &wheel);
        QVERIFY(top(names) > 0);
        QCOMPARE(top(ids), top(names));

        // Scrolling the ID list's own scroll bar by a page must move the name list too, which
        // checks the link in the other direction from the wheel.
        ids->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(top(ids) > 9);
        QCOMPARE(top(names), top(ids));

        // The key to the last row: both lists show it at the bottom.
        ids->setFocus();
        QTest::keyClick(ids, Qt::Key_End);
        // The key selects the last employee, which may start TimerWork. Calling its handler runs
        // the pending work now instead of leaving it to fire later in another test step.
        if (FormTarget->TimerWork->Enabled())
            FormTarget->TimerWorkTimer();
        QCOMPARE(ids->currentRow(), 79);
        QCOMPARE(top(names), top(ids));
        // The last row's bottom edge lies within the name viewport, so the name list has scrolled
        // all the way, not just to the ID list's row.
        QVERIFY(names->RowRect(79).bottom() <= names->viewport()->height());
    }

    // A registered work period fills the panels and hides the pickers.
    void presetFromTheWorkPeriodSetting()
    {
        ScheduleProgram rig;
        // The period starts on day 21 and ends on day 20. With the third argument "オン", the panels
        // below place the start in the month after today: May, not April.
        rig.SetWorkPeriod(QStringLiteral("21"), QStringLiteral("20"), QStringLiteral("オン"));
        OPEN_CREATION_FORM();
        QCOMPARE(PeriodPanels(), (QStringList{"2024", "5", "21", "2024", "6", "20"}));
        // Once the period is preset, both the year and the end-day pickers are hidden and
        // disabled, so only the panels carry the period.
        for (ui::TSelectCombo *c : {FormTarget->ComboBoxYear, FormTarget->ComboBoxDay2})
            QVERIFY(!c->isVisible() && !c->isEnabled());
    }

    void employeeSelection_data()
    {
        QTest::addColumn<bool>("fromNames");
        QTest::addColumn<QString>("idLine");
        // The expected ID line differs by one space depending on which list was clicked, so each
        // list's path is checked separately.
        QTest::newRow("name list") << true << "-ID- 【A000001】";
        QTest::newRow("ID list") << false << "-ID-【A000001】";
    }
    void employeeSelection()
    {
        QFETCH(bool, fromNames);
        QFETCH(QString, idLine);
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        // Clicking a row in either list selects the same row in both.
        ClickRow(fromNames ? FormTarget->ListBox2 : FormTarget->ListBox1, 0);
        QCOMPARE(FormTarget->ListBox1->ItemIndex(), 0);
        QCOMPARE(FormTarget->ListBox2->ItemIndex(), 0);
        QCOMPARE(FormTarget->Memo1->Lines(),
                 (QStringList{"", idLine, "■Target ⇒ 山田 太郎　（フリ太郎）", "", kHyphens,
                              "■店舗コード．．．S1　■従業員コード．．EA000001", "■所属部門．．．．営業　■従業員種別．．．パート",
                              kHyphens}));
        QCOMPARE(FormTarget->TargetId, QStringLiteral("A000001"));
        QCOMPARE(FormTarget->TargetName, QStringLiteral("山田 太郎"));
        // The hourly wage comes from the seeded member's record.
        QCOMPARE(FormTarget->HourlyWage, 1000.0);
        QCOMPARE(FormTarget->Caption(), QStringLiteral("A000001：山田 太郎"));
        QCOMPARE(FormTarget->GroupBoxTarget->title(), QStringLiteral("実行ターゲット⇒ 山田 太郎"));
        // Default hours arrive as stored numbers without padding ("0", not "00"); the pattern
        // picker below gives padded text instead.
        QCOMPARE(hours(), (QStringList{"9", "0", "18", "0", "60"}));
        // Until the preview has run, Go answers busy.
        QCOMPARE(FormTarget->Busy, quint8(1));
        QVERIFY(FormTarget->TimerWork->Enabled());
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(rig.app.ShownTexts(), QStringList{"■ 処理中！．．．．．．．"});
        // Running the timer's handler computes the preview. 18 - 9 = 9 hours, a 60-minute break is
        // 1 hour, and 9 - 1 = 8 worked; Busy drops back to 0.
        FormTarget->TimerWorkTimer();
        QCOMPARE(FormTarget->Busy, quint8(0));
        QCOMPARE(results(), (QStringList{"9", "1", "8"}));
        // The progress bar returns to 0 once the preview is done.
        QCOMPARE(FormTarget->ProgressBar1->value(), 0);
    }

    void preview_data()
    {
        // Default hours in the order start hour, start minute, end hour, end minute, break
        // minutes, matching hours().
        QTest::addColumn<QList<int>>("defaults");
        QTest::addColumn<QStringList>("shown");
        // 22:00 to 6:00 crosses midnight and counts as 8 hours, not -16.
        QTest::newRow("past midnight") << QList<int>{22, 0, 6, 0, 60} << QStringList{"8", "1", "7"};
        // 9:15 to 17:45 is 8.5 hours; 45 minutes is 0.75, leaving 7.75.
        QTest::newRow("quarter hours") << QList<int>{9, 15, 17, 45, 45} << QStringList{"8.5", "0.75", "7.75"};
        // Half an hour with a one-hour break shows 0 worked, not -0.5.
        QTest::newRow("shorter than the break") << QList<int>{12, 0, 12, 30, 60} << QStringList{"0.5", "1", "0"};
        // 20 minutes is 1/3 hour, and the panel shows it with fifteen significant digits.
        QTest::newRow("a third of an hour") << QList<int>{9, 0, 9, 20, 0} << QStringList{"0.333333333333333", "0", "0.333333333333333"};
    }
    void preview()
    {
        QFETCH(QList<int>, defaults);
        QFETCH(QStringList, shown);
        ScheduleProgram rig(TestApp::Today(), {Member(QStringLiteral("A000001"), QStringLiteral("山田"), QStringLiteral("太郎"),
                                          QStringLiteral("就業中"), defaults)});
        OPEN_CREATION_FORM();
        // The results are compared right after ChooseEmployee returns, so that helper has to let
        // the preview finish.
        ChooseEmployee(0);
        QCOMPARE(results(), shown);
        // Valid hours produce no message at all.
        QCOMPARE(rig.app.ShownTexts(), QStringList());
    }

    // A damaged default row: the empty field stays empty and the preview
    // reports the hours instead of counting them as 0.
    void damagedDefaultHours()
    {
        ScheduleProgram rig(TestApp::Today(), {Member(QStringLiteral("A000001"), QStringLiteral("山田"), QStringLiteral("太郎"),
                                          QStringLiteral("就業中"), {9, 0, 18, -1, 60})});
        OPEN_CREATION_FORM();
        ChooseEmployee(0);
        // The damaged field shows as an empty panel, not as -1 or 0.
        QCOMPARE(hours(), (QStringList{"9", "0", "18", "", "60"}));
        QCOMPARE(rig.app.ShownTexts(), QStringList{"【Dienvo】\r\n\r\n時間帯データに不正値を検出しました．．．"});
        QCOMPARE(FormTarget->Busy, quint8(0));
        // The preview stops at the damaged field: it clears Busy but leaves every result panel
        // empty.
        QCOMPARE(results(), QStringList(3, QString()));
    }

    // A table that fails during a selection takes the protection recovery and
    // leaves the form neither busy nor with a moving bar.
    void tableFailureDuringASelection()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        // The table is closed and its file removed, so the next selection fails while reading from
        // it.
        DataModule1->kovsystemdb25->Close();
        QVERIFY(QFile::remove(rig.app.FilePath(QStringLiteral("kovsystemdb25.db"))));
        ChooseEmployee(0);
        QVERIFY(!rig.app.ShownTexts().isEmpty());
        QCOMPARE(rig.app.ShownTexts().first(),
                 QStringLiteral("データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nメインフォームに戻ります．"));
        // Even on failure, Busy and the progress bar are reset before the form gives way to the
        // main window.
        QCOMPARE(FormTarget->Busy, quint8(0));
        QCOMPARE(FormTarget->ProgressBar1->value(), 0);
        QVERIFY(!FormTarget->isVisible());
        QVERIFY(MainWindow()->isVisible());
    }

    // An employee without default hours: the selection ends at once and Go
    // wants the hours and the break.
    void employeeWithoutDefaultHours()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        // Row 2, SA000004, has no default hours, so Busy is already 0 without running the timer.
        ChooseEmployee(2);
        QCOMPARE(FormTarget->TargetId, QStringLiteral("SA000004"));
        QCOMPARE(FormTarget->Busy, quint8(0));
        QCOMPARE(hours(), (QStringList{"", "", "", "", ""}));
        // A start day lets Go pass the period checks, so its refusal comes from the unset break
        // instead.
        PICK(FormTarget, "ComboBoxDay", "21");
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(rig.app.ShownTexts(), QStringList{kChooseBreak});
        // The recalculation refuses an unset hour.
        rig.app.ClearShown();
        // N7 runs the recalculation, which checks the start hour first.
        TRIGGER(FormTarget, "N7");
        QCOMPARE(rig.app.ShownTexts(), QStringList{"勤務開始時間「時」未設定．．．"});
    }

    // Picking the hours and the break computes the results; a new hour after
    // the break wants the break again before Go goes on.
    void hoursAndBreak()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        ChooseEmployee(2);
        // A break picked before any hours is refused and leaves the break panel empty.
        PICK(FormTarget, "ComboBoxRest", "60");
        QCOMPARE(rig.app.ShownTexts(), QStringList{"勤務開始・終了時間設定エラー．．．"});
        QCOMPARE(FormTarget->PanelRest->Caption(), QString());
        rig.app.ClearShown();
        PICK(FormTarget, "ComboBoxSHour", "22");
        // A picked hour moves focus on to its minute picker and clears the hour combo's text; the
        // value is kept only in the panel.
        QCOMPARE(FormTarget->focusWidget(), FormTarget->ComboBoxSMini);
        QCOMPARE(FormTarget->ComboBoxSHour->currentText(), QString());
        PICK(FormTarget, "ComboBoxSMini", "00");
        PICK(FormTarget, "ComboBoxEHour", "6");
        QCOMPARE(FormTarget->focusWidget(), FormTarget->ComboBoxEMini);
        PICK(FormTarget, "ComboBoxEMini", "00");
        PICK(FormTarget, "ComboBoxRest", "45");
        QCOMPARE(hours(), (QStringList{"22", "00", "6", "00", "45"}));
        // 22:00 to 6:00 is 8 hours; 45 minutes is 0.75, leaving 7.25.
        QCOMPARE(results(), (QStringList{"8", "0.75", "7.25"}));
        QVERIFY(FormTarget->HoursConfirmed);

        PICK(FormTarget, "ComboBoxDay", "21");
        // Changing an hour after the break empties the break and clears HoursConfirmed. The result
        // panels keep their old numbers until the next calculation.
        PICK(FormTarget, "ComboBoxEHour", "7");
        QCOMPARE(FormTarget->PanelRest->Caption(), QString());
        QVERIFY(!FormTarget->HoursConfirmed);
        QCOMPARE(results(), (QStringList{"8", "0.75", "7.25"}));
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(rig.app.ShownTexts(), QStringList{kChooseBreak});
        // The refusal does not open the entry form.
        QVERIFY(!FormSchedule->isVisible());
        // The preview refuses the empty break too, and keeps what was set.
        rig.app.ClearShown();
        TRIGGER(FormTarget, "N7");
        // N7 leaves the work to TimerWork, so its handler is called here to make the preview run.
        FormTarget->TimerWorkTimer();
        QCOMPARE(rig.app.ShownTexts(), QStringList{kChooseBreak});
        QCOMPARE(FormTarget->TargetId, QStringLiteral("SA000004"));
        // The start day 21 picked earlier had derived the end of 2024/5/20, and the refusal leaves
        // it unchanged.
        QCOMPARE(PeriodPanels(), (QStringList{"2024", "4", "21", "2024", "5", "20"}));
        QVERIFY(FormTarget->isVisible());
    }

    void pickersRefuseTyping()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        FormTarget->ComboBoxMonth->setFocus();
        // Typing into a picker is refused with a message; the month panel keeps its "4".
        QTest::keyClicks(FormTarget->ComboBoxMonth, QStringLiteral("5"));
        QCOMPARE(rig.app.ShownTexts(), QStringList{"▼ キー入力禁止！選択入力厳守！"});
        QCOMPARE(FormTarget->PanelMonth->Caption(), QStringLiteral("4"));
    }

    void patternPicker()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        ChooseEmployee(0);
        // The speed button opens the pattern form.
        CLICK(FormTarget, "SpeedButton2");
        QVERIFY(FormTarget2->isVisible());
        QCOMPARE(FormTarget2->Caption(), QStringLiteral("ユーザ初期設定勤務時間"));
        ClickRow(FormTarget2->ListBox1, 0);
        QVERIFY(!FormTarget2->isVisible());
        // Picking the first pattern closes the form and fills the hour panels with padded text.
        QCOMPARE(hours(), (QStringList{"08", "00", "17", "00", "60"}));
        // The results wait for the break or the recalculation.
        QCOMPARE(results(), (QStringList{"9", "1", "8"}));
        // The N6 menu command reopens the same pattern form.
        TRIGGER(FormTarget, "N6");
        QVERIFY(FormTarget2->isVisible());
    }

    // The period pickers' wiring: a start day derives the end, and with
    // company holidays marked every pick asks first.
    void periodPickers()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        // Picking start day 21 derives the end of the day before in the next month, 2024/5/20, and
        // moves focus to the end year.
        PICK(FormTarget, "ComboBoxDay", "21");
        QCOMPARE(PeriodPanels(), (QStringList{"2024", "4", "21", "2024", "5", "20"}));
        QCOMPARE(FormTarget->focusWidget(), FormTarget->ComboBoxYear2);
        QCOMPARE(FormTarget->ComboBoxDay->currentText(), QString());
        // 2024/4/21 to 2024/5/25 is 10 + 25 = 35 days. Go refuses it and the end-day panel stays
        // empty.
        PICK(FormTarget, "ComboBoxDay2", "25");
        QCOMPARE(rig.app.ShownTexts(), QStringList{"勤務期間設定エラー．．．勤務期間は，３１日間限度（厳守！）．"});
        QCOMPARE(FormTarget->PanelDay2->Caption(), QString());

        const QString ask = QStringLiteral("■ 勤務スケジュール期間を途中変更する場合，公休日設定が解除されます．．．\r\n\r\n△ このまま変更を続行しますか？");
        rig.app.ClearShown();
        // HolidaysSet stands for company holidays already marked, which makes every period pick
        // ask first.
        FormTarget->HolidaysSet = 1;
        // The queued answer decides the next confirmation dialog. With Cancel, the pick is undone
        // and the holidays stay marked.
        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        PICK(FormTarget, "ComboBoxDay2", "20");
        QCOMPARE(rig.app.ShownTexts(), (QStringList{ask, "▽ 勤務スケジュール期間変更キャンセルしました．．．"}));
        QCOMPARE(FormTarget->PanelDay2->Caption(), QString());
        QCOMPARE(FormTarget->HolidaysSet, quint8(1));
        rig.app.ClearShown();
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        // With OK, the pick goes through, the marks are dropped (HolidaysSet 0) and focus moves on
        // to the start hour.
        PICK(FormTarget, "ComboBoxDay2", "20");
        QCOMPARE(rig.app.ShownTexts(), QStringList{ask});
        QCOMPARE(FormTarget->PanelDay2->Caption(), QStringLiteral("20"));
        QCOMPARE(FormTarget->HolidaysSet, quint8(0));
        QCOMPARE(FormTarget->focusWidget(), FormTarget->ComboBoxSHour);

        rig.app.ClearShown();
        // March is before April, today's month, so the pick is refused: CheckResult is set to 9
        // and the month panel is emptied.
        PICK(FormTarget, "ComboBoxMonth", "3");
        QCOMPARE(rig.app.ShownTexts(), QStringList{"開始「月」指定は，基本的には当月もしくは来月指定厳守！"});
        QCOMPARE(FormTarget->CheckResult, quint8(9));
        QCOMPARE(FormTarget->PanelMonth->Caption(), QString());
    }

    // Go's refusals come in this order; none shows the entry form.
    void goRefusals_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The rows are listed in Go's checking order. Each row's state passes every check above it
        // and breaks only its own.
        QTest::newRow("no employee left") << "none left" << "▽ スケジュール作成処理完了！．．．" << "";
        QTest::newRow("nobody chosen") << "nobody" << kChooseEmployee << "";
        QTest::newRow("start day unset") << "no start day" << "▼ 開始「日」指定エラー．．．（未設定）" << "ComboBoxDay";
        QTest::newRow("end year unset") << "no end year" << "▽ 終了「年度」指定エラー．．．（未設定）" << "ComboBoxYear2";
        QTest::newRow("break unset") << "no break" << kChooseBreak << "";
        QTest::newRow("start before this month") << "past month"
                                                 << "開始「月」指定は，基本的には当月もしくは来月指定厳守！" << "ComboBoxMonth";
        QTest::newRow("longer than the start month") << "too long" << "【E30】 勤務期間設定エラー．．．勤務期間は，３１日間限度（厳守！）．"
                                                     << "ComboBoxDay2";
    }
    void goRefusals()
    {
        QFETCH(QString, state);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The "none left" case starts with an empty staff list.
        ScheduleProgram rig(TestApp::Today(), state == "none left" ? QList<seed::Employee>{} : Staff());
        OPEN_CREATION_FORM();
        if (state != "none left" && state != "nobody")
            ChooseEmployee(0);
        const QStringList period{"2024", "4", "21", "2024", "5", "20"};
        // A valid period is set first; each state then spoils one part of it.
        SetPeriodPanels(period);
        if (state == "no start day")
            SetPeriodPanels({"2024", "4", "", "2024", "5", "20"});
        if (state == "no end year")
            SetPeriodPanels({"2024", "4", "21", "", "5", "20"});
        if (state == "no break")
            PICK(FormTarget, "ComboBoxEMini", "15");
        if (state == "past month")
            SetPeriodPanels({"2024", "3", "21", "2024", "4", "20"});
        if (state == "too long")
            SetPeriodPanels({"2024", "4", "21", "2024", "5", "21"});
        rig.app.ClearShown();
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(rig.app.ShownTexts(), QStringList{message});
        // Where a picker is named, focus lands on the picker that needs fixing.
        if (!focus.isEmpty())
            QCOMPARE(FormTarget->focusWidget()->objectName(), focus);
        QVERIFY(!FormSchedule->isVisible());
        // A refusal leaves the form usable and writes nothing into the entry form's week grid,
        // which keeps its single row.
        QVERIFY(FormTarget->PanelA->isEnabled());
        QCOMPARE(FormData->StringGridWeek->RowCount(), 1);
    }

    // A preset period holding a day its month lacks fails the check: the
    // pickers come back with the panel to set again emptied, and the day the
    // user picks then passes.
    void failedCheckReopensThePickers_data()
    {
        QTest::addColumn<QDate>("today");
        // The third argument to SetWorkPeriod, which decides the start month, as the two rows
        // show.
        QTest::addColumn<QString>("f");
        QTest::addColumn<QStringList>("preset");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("picked");
        // April has 30 days, so the preset start day 31 fails the check.
        QTest::newRow("start day, one month") << TestApp::Today() << "0" << QStringList{"2024", "4", "31", "2024", "5", "30"}
                                              << "▼ 開始「日」指定エラー．．．（当月の日数を超えています）" << "ComboBoxDay" << "1";
        // From 2024/12/10 with "オン", the period falls in January and February 2025. February 2025
        // has 28 days, so end day 30 fails.
        QTest::newRow("end day, into next month") << QDate(2024, 12, 10) << "オン"
                                                  << QStringList{"2025", "1", "31", "2025", "2", "30"}
                                                  << "▽ 終了「日」指定エラー．．．（当月の日数を超えています）" << "ComboBoxDay2" << "28";
    }
    void failedCheckReopensThePickers()
    {
        QFETCH(QDate, today);
        QFETCH(QString, f);
        QFETCH(QStringList, preset);
        QFETCH(QString, message);
        QFETCH(QString, picker);
        QFETCH(QString, picked);
        ScheduleProgram rig(today);
        rig.SetWorkPeriod(QStringLiteral("31"), QStringLiteral("30"), f);
        OPEN_CREATION_FORM();
        QCOMPARE(PeriodPanels(), preset);
        QVERIFY(!FormTarget->ComboBoxDay->isVisible());
        ChooseEmployee(0);
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(rig.app.ShownTexts(), QStringList{message});
        // A failed check leaves CheckResult at 9, the same value the month refusal sets.
        QCOMPARE(FormTarget->CheckResult, quint8(9));
        QStringList emptied = preset;
        // Index 2 of the period panels is the start day and index 5 the end day, so only the panel
        // to set again is expected empty.
        emptied[picker == QLatin1String("ComboBoxDay") ? 2 : 5].clear();
        QCOMPARE(PeriodPanels(), emptied);
        // After a failure, the hidden pickers are shown and enabled again so the user can fix the
        // period.
        for (ui::TSelectCombo *c : {FormTarget->ComboBoxYear, FormTarget->ComboBoxDay, FormTarget->ComboBoxDay2})
            QVERIFY(c->isVisible() && c->isEnabled());
        QCOMPARE(FormTarget->focusWidget()->objectName(), picker);
        QVERIFY(!FormSchedule->isVisible());
        // The user picks the day; the check passes (the entry form may only
        // add its weekend notice).
        rig.app.ClearShown();
        PICK(FormTarget, picker, picked);
        CLICK(FormTarget, "SpeedButtonGo");
        QVERIFY(!rig.app.ShownTexts().contains(message));
        QCOMPARE(FormTarget->CheckResult, quint8(0));
        QVERIFY(FormSchedule->isVisible());
    }

    void goFillsTheDayLists_data()
    {
        QTest::addColumn<QStringList>("patterns");
        // Hours picked in the pickers give padded minutes, "9:00"; the stored record gives
        // unpadded ones, "9:0".
        QTest::addColumn<bool>("picked");  // hours from the pickers, else the default record
        QTest::addColumn<QString>("band");
        QTest::newRow("two patterns, picked hours") << TwoPatterns() << true << "9:00 - 18:00";
        QTest::newRow("stored default hours") << TwoPatterns() << false << "9:0 - 18:0";
        QTest::newRow("no patterns") << QStringList() << true << "9:00 - 18:00";
    }
    void goFillsTheDayLists()
    {
        QFETCH(QStringList, patterns);
        QFETCH(bool, picked);
        QFETCH(QString, band);
        ScheduleProgram rig(TestApp::Today(), Staff(), patterns);
        OPEN_CREATION_FORM();
        ChooseEmployee(0);
        if (picked) {
            PICK(FormTarget, "ComboBoxSMini", "00");
            PICK(FormTarget, "ComboBoxEMini", "00");
            // Picking the minutes and the break in that order confirms the hours, so Go passes its
            // break check.
            PICK(FormTarget, "ComboBoxRest", "60");
        }
        // 2024/4/26 to 2024/5/25 is 5 + 25 = 30 days, within April's length.
        SetPeriodPanels({"2024", "4", "26", "2024", "5", "25"});
        // A company holiday marked for the period: its row is locked.
        FormSchedule->CheckBox(28)->setEnabled(false);
        FormSchedule->ComboBox(28)->setEnabled(false);
        FormTarget->HolidaysSet = 1;
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(rig.app.ShownTexts(), QStringList{});
        QVERIFY(FormSchedule->isVisible());
        QCOMPARE(FormSchedule->Caption(), QStringLiteral("A000001：山田 太郎"));
        // WriteMode 0 is the mode a fresh Go leaves on the creation form.
        QCOMPARE(FormTarget->WriteMode, quint8(0));
        // While the entry form is open, the creation form's lists, memo and both panels are
        // disabled.
        for (QWidget *w : QList<QWidget *>{FormTarget->PanelA, FormTarget->PanelB, FormTarget->ListBox1,
                                           FormTarget->ListBox2, FormTarget->Memo1})
            QVERIFY(!w->isEnabled());

        QStringList bands;
        // Each pattern is rewritten from its first five characters and from its seventh character
        // on, joined by " - ".
        for (const QString &p : patterns)
            bands << p.left(5) + " - " + p.mid(6);
        // A working day offers 休み, then the band, a separator line, then the patterns. A company
        // holiday puts 公休日 first and 休み after the separator.
        const QStringList working = QStringList{"休み", band, "------------"} + bands;
        const QStringList holiday = QStringList{"公休日", band, "------------", "休み"} + bands;
        auto verifyRows = [&] {
            // All 31 rows of both month blocks are checked, so rows outside the period must hold
            // the same lists as those inside it.
            for (int month : {TFormSchedule::StartMonth, TFormSchedule::EndMonth})
                for (int d = 1; d <= 31; ++d) {
                    const bool isHoliday = month == TFormSchedule::StartMonth && d == 28;
                    const QString row = QStringLiteral("%1/%2").arg(month).arg(d);
                    // QVERIFY2 names the failing row, for example "0/28", since a list comparison
                    // alone would not say which day broke.
                    QVERIFY2(Items(FormSchedule->Choice(month, d)) == (isHoliday ? holiday : working), qPrintable(row));
                    QCOMPARE(FormSchedule->DayText(month, d), isHoliday ? QStringLiteral("公休日") : band);
                    // Only the holiday row comes out ticked.
                    QCOMPARE(FormSchedule->Tick(month, d)->isChecked(), isHoliday);
                }
        };
        verifyRows();
        QCOMPARE(FormSchedule->DayInPeriod(TFormSchedule::StartMonth, 28), true);
        QVERIFY(FormSchedule->DayIsCompanyHoliday(TFormSchedule::StartMonth, 28));

        // Built again over a day the user ticked, the lists start from nothing.
        ClickTick(FormSchedule->CheckBox(27));
        FormSchedule->PrepareDayRows(bands, band);
        verifyRows();
    }

    // Leaving the form: the lists, panels and pickers empty, the processed
    // list handed to the log, the main window back.
    void leavingTheForm()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        ChooseEmployee(1);
        // A line written to the end list, which leaving must hand over to the log.
        FormEndList->Memo1->AppendLine(QStringLiteral("A000009：木村 一"));
        FormEndList->Show();
        const int logged = FormLog->Lines().size();
        // N4 is the menu command for leaving the form.
        TRIGGER(FormTarget, "N4");
        QVERIFY(!FormTarget->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QVERIFY(!FormEndList->isVisible());
        // The log gains the end list's lines between two rules of 39 hyphens.
        QCOMPARE(FormLog->Lines().mid(logged),
                 (QStringList{QString(39, '-'), "【ｽｹｼﾞｭｰﾙ作成済】", "A000009：木村 一", QString(39, '-')}));
        QCOMPARE(FormTarget->ListBox1->Count(), 0);
        QCOMPARE(PeriodPanels(), QStringList(6, QString()));
        QCOMPARE(hours(), QStringList(5, QString()));
        // Emptied pickers show their placeholder text again rather than the last picked value.
        QCOMPARE(FormTarget->ComboBoxYear->currentText(), QStringLiteral("年度"));
        QCOMPARE(FormTarget->ComboBoxRest->currentText(), QStringLiteral("休憩"));
        QCOMPARE(FormTarget->Caption(), QStringLiteral("従業員個別勤務スケジュール作成"));
        QCOMPARE(FormTarget->GroupBoxTarget->title(), QStringLiteral("実行ターゲット⇒ "));
        // Opened again, it lists the staff anew.
        OPEN_CREATION_FORM();
        // Reopening reads the staff again, giving three rows, not zero.
        QCOMPARE(FormTarget->ListBox1->Count(), 3);
    }

    void menuCommands()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        // Starting with the end-list preference off shows that N2 both opens the end list and
        // switches the N_On item on.
        FormSchedule->SetEndListPreference(false);
        TRIGGER(FormTarget, "N2");
        QVERIFY(FormEndList->isVisible());
        QVERIFY(FormSchedule->N_On->isChecked());
        // Nhelp toggles to checked and shows exactly one help text.
        TRIGGER(FormTarget, "Nhelp");
        QVERIFY(FormTarget->Nhelp->isChecked());
        QCOMPARE(rig.app.ShownTexts().size(), 1);
        QVERIFY(rig.app.ShownTexts().first().startsWith(QStringLiteral("【指定日個別時間帯修正】\r\n\r\n")));
        // The pointer moving over Go and over its frame.
        MoveOver(FormTarget->SpeedButtonGo, QPoint(20, 20));
        QCOMPARE(FormTarget->SpeedButtonGo->text(), QStringLiteral("作成登録ﾌｫｰﾑへ"));
        MoveOver(FormTarget->GroupBoxTarget, QPoint(4, 80));
        QCOMPARE(FormTarget->SpeedButtonGo->text(), QStringLiteral("勤務ｽｹｼﾞｭｰﾙ作成"));
        rig.app.ClearShown();
        // With nobody chosen, the recalculation asks for an employee first.
        TRIGGER(FormTarget, "N7");
        QCOMPARE(rig.app.ShownTexts(), QStringList{kChooseEmployee});
        // Closing the window directly also brings back the main window and hides the end list,
        // just as N4 does.
        FormTarget->close();
        QVERIFY(MainWindow()->isVisible());
        QVERIFY(!FormEndList->isVisible());
    }
};

TEST_MAIN(TestTarget)
#include "tst_target.moc"
