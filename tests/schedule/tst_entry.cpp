// The schedule entry form opened by Go as the user opens it: the period laid
// out over one or two months with its grids and weekend marks, the rules of a
// day row, the key guard, the weekend commands, manual marking from a picked
// Sunday, and leaving the form.
#include <QFile>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include "TestMain.h"
#include "core/UnitDataModule.h"
#include "core/UnitLog.h"
#include "platform/ui/Memo.h"
#include "schedule/UnitEndList.h"
#include "day_ranges.h"
#include "period_layouts.h"
#include "tst_schedule_fixture.h"

using namespace fixture;
using dayranges::Ranges;

namespace {

const QString kAskByHand = QStringLiteral("土日・祝日は，任意で設定してください．");

QStringList column0(const ui::TStringGrid *g)
{
    QStringList out;
    for (int r = 0; r < 31; ++r)
        out << g->Cells(0, r);
    return out;
}

// The expected weekend colour of a day of a real month.
quint32 calendarColor(const QDate &day)
{
    return day.dayOfWeek() == 6 ? 0x0000FFFFu : day.dayOfWeek() == 7 ? 0x000000FFu : 0x00EAEAEAu;
}

// Every panel of a day the month has carries the day's weekend colour.
QString wrongColours(int month, const QDate &first)
{
    QStringList wrong;
    for (int d = 1; d <= first.daysInMonth(); ++d)
        if (FormSchedule->DayColor(month, d) != calendarColor(QDate(first.year(), first.month(), d)))
            wrong << QString::number(d);
    return wrong.join(QLatin1Char(','));
}

QList<quint32> allColours()
{
    QList<quint32> out;
    for (int month : {kStart, kEnd})
        for (int d = 1; d <= 31; ++d)
            out << FormSchedule->DayColor(month, d);
    return out;
}

}  // namespace

class TestEntry : public QObject {
    Q_OBJECT
private slots:
    void layoutOfPeriods_data() { periodlayouts::AddRows(); }
    void layoutOfPeriods()
    {
        QFETCH(QString, p);
        QFETCH(QString, startRows);
        QFETCH(QString, startPanels);
        QFETCH(QString, endRows);
        QFETCH(QString, endPanels);
        QFETCH(QString, caption1);
        QFETCH(QString, caption2);
        QFETCH(QString, periodSlots);
        QFETCH(bool, goOpens);
        if (!goOpens)
            QSKIP("the period checks refuse it at Go: its layout is the rule's alone");
        const QStringList period = p.split(QRegularExpression(QStringLiteral("[/~]")));
        // Today lies in the start month, so the weekends are marked automatically.
        const QDate first(period[0].toInt(), period[1].toInt(), 1);
        ScheduleProgram rig(first.addDays(9));
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM(period);
        QCOMPARE(rig.app.ShownTexts(), QStringList());
        const bool twoMonths = !caption2.isEmpty();
        QCOMPARE(Ranges([](int d) { return FormSchedule->DayInPeriod(kStart, d); }), startRows);
        QCOMPARE(Ranges([](int d) { return !FormSchedule->Pnl(d)->isHidden(); }), startPanels);
        if (twoMonths)
            QCOMPARE(Ranges([](int d) { return FormSchedule->DayInPeriod(kEnd, d); }), endRows);
        QCOMPARE(Ranges([](int d) { return !FormSchedule->Pl(d)->isHidden(); }), endPanels);
        QCOMPARE(FormSchedule->GroupBoxMonth1->title(), caption1);
        QCOMPARE(FormSchedule->GroupBoxMonth2->title(), caption2);
        QCOMPARE(FormSchedule->GroupBoxMonth2->isVisible(), twoMonths);
        QCOMPARE(FormSchedule->GroupBoxCtrl->title(), QStringLiteral("【山田 太郎】 確定実行．"));
        QCOMPARE(FormSchedule->ShowBusy, quint8(0));
        QCOMPARE(FormSchedule->Registered, quint8(0));
        QCOMPARE(FormSchedule->focusWidget(), FormSchedule->PanelEscape);

        // The grids: the days of each month in the period, the period slots.
        QStringList mf, me;
        for (int d = 1; d <= 31; ++d) {
            mf << (FormSchedule->DayInPeriod(kStart, d) ? QString::number(d) : QStringLiteral("0"));
            me << (twoMonths && FormSchedule->DayInPeriod(kEnd, d) ? QString::number(d) : QStringLiteral("0"));
        }
        QCOMPARE(column0(FormData->StringGridMf), mf);
        QCOMPARE(column0(FormData->StringGridMe), me);
        QCOMPARE(column0(FormData->StringGridMT), dayranges::Expand(periodSlots));
        for (int c = 1; c < 4; ++c)
            QCOMPARE(FormData->StringGridMT->Cells(c, 0), QString());
        QCOMPARE(FormData->StringGridTime->RowCount(), 1);
        QCOMPARE(FormData->StringGridTime->Cells(0, 0), QString());

        // Saturdays yellow, Sundays red; the end month a moment later.
        QCOMPARE(wrongColours(kStart, first), QString());
        QVERIFY(FormSchedule->TimerEndWeek->Enabled());
        QTRY_VERIFY_WITH_TIMEOUT(!FormSchedule->TimerEndWeek->Enabled(), 3000);
        QCOMPARE(wrongColours(kEnd, first.addMonths(1)), QString());
    }

    // A period that does not start in the month of the calendar date keeps
    // plain panels and asks for the weekends by hand.
    void otherMonthsAreMarkedByHand()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "5", "26", "2024", "6", "25"});
        QCOMPARE(rig.app.ShownTexts(), QStringList{kAskByHand});
        QCOMPARE(allColours(), QList<quint32>(62, 0x00EAEAEAu));
        QVERIFY(!FormSchedule->TimerEndWeek->Enabled());
    }

    // The rules of a day row as the user meets them.
    void dayRowRules()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "4", "1", "2024", "4", "30"});
        rig.app.ClearShown();
        QCheckBox *tick = FormSchedule->CheckBox(3);
        ui::TSelectCombo *day = FormSchedule->ComboBox(3);
        const QStringList standard{"休み", kBand, kSeparator, "08:00 - 17:00", "09:00 - 18:00"};
        ClickTick(tick);
        QCOMPARE(day->currentText(), QStringLiteral("休み"));
        ClickTick(tick);
        QCOMPARE(day->currentText(), kBand);
        QCOMPARE(Items(day), standard);

        PICK(FormSchedule, "ComboBox3", "休み");
        QVERIFY(tick->isChecked());
        PICK(FormSchedule, "ComboBox3", "08:00 - 17:00");
        QVERIFY(!tick->isChecked());
        QCOMPARE(day->currentText(), kBand);
        PICK(FormSchedule, "ComboBox3", "08:00 - 17:00");
        QCOMPARE(day->currentText(), QStringLiteral("08:00 - 17:00"));
        QVERIFY(!tick->isChecked());
        ClickTick(tick);
        PICK(FormSchedule, "ComboBox3", kSeparator);
        QCOMPARE(rig.app.ShownTexts(), QStringList{"▼ 不正設定．．．選択入力拒否！"});
        QCOMPARE(day->currentText(), QStringLiteral("休み"));
        QVERIFY(tick->isChecked());
        QCOMPARE(Items(day), standard);
        ClickTick(tick);
        rig.app.ClearShown();
        PICK(FormSchedule, "ComboBox3", kSeparator);
        QCOMPARE(rig.app.ShownTexts(), QStringList{"▼ 不正設定．．．選択入力拒否！"});
        QCOMPARE(day->currentText(), kBand);
        QVERIFY(!tick->isChecked());
        // The same day of the other month row is another row.
        QCOMPARE(FormSchedule->ComBox(3)->currentText(), kBand);
        QVERIFY(!FormSchedule->CkBox(3)->isChecked());
    }

    // Typing and pasting are refused and the day keeps its band; the arrow
    // keys pick.
    void keyGuard()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "4", "1", "2024", "4", "30"});
        rig.app.ClearShown();
        ui::TSelectCombo *day = FormSchedule->ComboBox(10);
        QVERIFY(ActivateWindow(FormSchedule));
        day->setFocus();
        QTest::keyClick(day, Qt::Key_A);
        QTest::keyClick(day, Qt::Key_Backspace);
        QGuiApplication::clipboard()->setText(QStringLiteral("25:00 - 26:00"));
        QTest::keyClick(day, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(rig.app.ShownTexts(), QStringList(3, QStringLiteral("▼ キー入力禁止！選択入力厳守！")));
        QCOMPARE(day->currentText(), kBand);
        rig.app.ClearShown();
        QTest::keyClick(day, Qt::Key_F5);
        QTest::keyClick(day, Qt::Key_Shift);
        QCOMPARE(day->currentText(), kBand);
        QTest::keyClick(day, Qt::Key_Down);  // from no selection to the first entry, 休み
        QCOMPARE(day->currentIndex(), 0);
        QVERIFY(FormSchedule->CheckBox(10)->isChecked());
        QTest::keyClick(day, Qt::Key_Down);
        QVERIFY(!FormSchedule->CheckBox(10)->isChecked());
        QCOMPARE(day->currentText(), kBand);
        QCOMPARE(rig.app.ShownTexts(), QStringList());
    }

    // Back: every row visible, empty and clear, company holidays still
    // locked, the creation form unlocked with its pickers reset, and no
    // release of the employee by the timer without a registration.
    void backResetsTheRows()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "4", "21", "2024", "5", "20"});
        FormSchedule->CkBox(4)->setEnabled(false);  // locked by the company holiday form
        ClickTick(FormSchedule->CheckBox(25));
        FormEndList->Memo1->AppendLine(QStringLiteral("A000009：木村 一"));
        TRIGGER(FormSchedule, "N4");
        QVERIFY(!FormSchedule->isVisible());
        QVERIFY(FormTarget->isVisible());
        for (int month : {kStart, kEnd})
            for (int d = 1; d <= 31; ++d) {
                QVERIFY(FormSchedule->DayInPeriod(month, d));
                QCOMPARE(FormSchedule->Choice(month, d)->count(), 0);
                QCOMPARE(FormSchedule->DayText(month, d), QString());
                QVERIFY(!FormSchedule->Tick(month, d)->isChecked());
            }
        QVERIFY(!FormSchedule->CkBox(4)->isEnabled());
        QVERIFY(!FormSchedule->GroupBoxMonth1->isHidden() && !FormSchedule->GroupBoxMonth2->isHidden());
        QVERIFY(FormTarget->PanelA->isEnabled() && FormTarget->PanelB->isEnabled() && FormTarget->Memo1->isEnabled());
        // The lists stay locked until the timer's release or the creation form's hide.
        QVERIFY(!FormTarget->ListBox1->isEnabled());
        QCOMPARE(FormTarget->ComboBoxDay2->currentText(), QStringLiteral("日"));
        QCOMPARE(FormTarget->ComboBoxSHour->currentText(), QStringLiteral("時"));
        QCOMPARE(FormTarget->PanelRest->Caption(), QString());
        QCOMPARE(FormSchedule->SpeedBtnFin->text(), QStringLiteral("最終作成登録実行"));
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());
        QVERIFY(FormEndList->isVisible());
        for (db::TTable *t : {DataModule1->kovsystemdb01, DataModule1->kovsystemdb21, DataModule1->vuvadovudor20b})
            QVERIFY(t->Active());
        QVERIFY(FormTarget->SpeedButton2->isEnabled() && FormTarget->N6->isEnabled());
        // Go again wants the break chosen again.
        rig.app.ClearShown();
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(rig.app.ShownTexts(), QStringList{"▽ 休憩時間を選択設定してください．．．勤務時間等の再計算実行．"});
    }

    // Back from the entry form, the creation form has the keyboard on a
    // control that takes it, whichever list chose the employee: Ctrl+B
    // answers at once.
    void backLeavesTheKeyboardUsable_data()
    {
        QTest::addColumn<bool>("fromNames");
        QTest::newRow("ID list") << false;
        QTest::newRow("name list") << true;
    }
    void backLeavesTheKeyboardUsable()
    {
        QFETCH(bool, fromNames);
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        ui::TListBox *list = fromNames ? FormTarget->ListBox2 : FormTarget->ListBox1;
        list->setFocus();
        ClickRow(list, 0);
        if (FormTarget->TimerWork->Enabled())
            FormTarget->TimerWorkTimer();
        SetPeriodPanels({"2024", "4", "21", "2024", "5", "20"});
        CLICK(FormTarget, "SpeedButtonGo");
        QVERIFY(FormSchedule->isVisible());
        TRIGGER(FormSchedule, "N4");
        QVERIFY(FormTarget->isVisible());
        QWidget *focus = FormTarget->focusWidget();
        QVERIFY(focus);
        QVERIFY2(focus->isEnabled() && focus->isVisible(), qPrintable(focus->objectName()));
        // The window system gives the window the keyboard back.
        QVERIFY(ActivateWindow(FormTarget));
        QCOMPARE(QApplication::focusWidget(), focus);
        QTest::keyClick(FormTarget, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!FormTarget->isVisible());
        QVERIFY(MainWindow()->isVisible());
    }

    // The close box after a registration starts the timer's release once; with
    // the preference off the processed list stays away.
    void closeBoxAfterARegistration()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "4", "21", "2024", "5", "20"});
        TRIGGER(FormSchedule, "N_Off");
        FormEndList->Memo1->AppendLine(QStringLiteral("A000001：山田 太郎"));
        FormSchedule->Registered = 1;  // as the finish step leaves it
        FormSchedule->close();
        QVERIFY(!FormSchedule->isVisible());
        QVERIFY(FormTarget->TimerWorkChg->Enabled());
        QVERIFY(!FormEndList->isVisible());
        // The next showing is another one.
        ChooseEmployee(1);
        PICK(FormTarget, "ComboBoxRest", "60");
        SetPeriodPanels({"2024", "4", "21", "2024", "5", "20"});
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(FormSchedule->Registered, quint8(0));
    }

    void weekendCommands()
    {
        ScheduleProgram rig(QDate(2024, 5, 10));
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "5", "26", "2024", "6", "25"});
        FormSchedule->TimerEndWeekTimer();
        const QList<quint32> marked = allColours();
        QVERIFY(marked.contains(0x0000FFFFu));

        ui::Dialogs::Instance().QueueAnswer(ui::mrCancel);
        TRIGGER(FormSchedule, "N8");
        QCOMPARE(allColours(), marked);
        ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
        FormSchedule3->ManualSunday = 5;
        TRIGGER(FormSchedule, "N8");
        QCOMPARE(allColours(), QList<quint32>(62, 0x00EAEAEAu));
        QCOMPARE(FormSchedule3->ManualSunday, 0);
        QCOMPARE(rig.app.ShownTexts(), (QStringList{"★ 土日の設定をクリアします．\r\n\r\nよろしいですか？",
                                                    "★ 土日の設定をクリアします．\r\n\r\nよろしいですか？",
                                                    "☆ 消去完了！必要に応じ再設定してください．．．"}));
        rig.app.ClearShown();
        TRIGGER(FormSchedule, "N7");
        QCOMPARE(rig.app.ShownTexts(), QStringList{"土日自動設定実行完了．．．"});
        FormSchedule->TimerEndWeekTimer();
        QCOMPARE(allColours(), marked);
    }

    // Auto marking of a period in another month keeps the marks it has.
    void autoMarkingKeepsMarksItCannotRedo()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "5", "26", "2024", "6", "25"});
        TRIGGER(FormSchedule, "N10");
        QTest::mouseClick(FormSchedule3->Pnl(5), Qt::LeftButton);
        const QList<quint32> marked = allColours();
        rig.app.ClearShown();
        TRIGGER(FormSchedule, "N7");
        QCOMPARE(rig.app.ShownTexts(), QStringList());  // a Sunday was picked: no notice either
        QCOMPARE(allColours(), marked);
        FormSchedule3->ManualSunday = 0;
        TRIGGER(FormSchedule, "N7");
        QCOMPARE(rig.app.ShownTexts(), QStringList{kAskByHand});
        QCOMPARE(allColours(), marked);
    }

    void manualMarking_data()
    {
        QTest::addColumn<QStringList>("period");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<int>("sameAs");
        // May 2024: the 5th is a Sunday.
        QTest::newRow("1, 8, 15, 22, 29") << QStringList{"2024", "5", "26", "2024", "6", "25"}
                                          << QList<int>{1, 8, 15, 22, 29} << 1;
        QTest::newRow("31 of a 30-day month as 3") << QStringList{"2024", "6", "1", "2024", "6", "30"} << QList<int>{31}
                                                   << 3;
    }
    void manualMarking()
    {
        QFETCH(QStringList, period);
        QFETCH(QList<int>, picks);
        QFETCH(int, sameAs);
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM(period);
        TRIGGER(FormSchedule, "N10");
        QVERIFY(FormSchedule3->isVisible());
        QCOMPARE(FormSchedule3->Caption(), QStringLiteral("土日手動設定"));
        QTest::mouseClick(FormSchedule3->Pnl(sameAs), Qt::LeftButton);
        const QList<quint32> expected = allColours();
        QCOMPARE(expected.count(0x000000FFu) >= 8, true);
        for (int pick : picks) {
            rig.app.ClearShown();
            TRIGGER(FormSchedule, "N10");
            QTest::mouseClick(FormSchedule3->Pnl(pick), Qt::LeftButton);
            QCOMPARE(rig.app.ShownTexts(),
                     QStringList{QStringLiteral("開始月⇒ %1 日を日曜日に指定されました．．．\r\n\r\n土日指定完了．").arg(pick)});
            QVERIFY(!FormSchedule3->isVisible());
            QCOMPARE(FormSchedule3->ManualSunday, pick);
            QCOMPARE(allColours(), expected);
        }
    }

    // A picked Sunday holds for its start month: the next employee's form
    // keeps the marks, a period in another month forgets them.
    void pickedSundayAndLaterPeriods()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "5", "26", "2024", "6", "25"});
        TRIGGER(FormSchedule, "N10");
        QTest::mouseClick(FormSchedule3->Pnl(5), Qt::LeftButton);
        QCOMPARE(wrongColours(kStart, QDate(2024, 5, 1)), QString());
        QCOMPARE(wrongColours(kEnd, QDate(2024, 6, 1)), QString());
        const QList<quint32> marked = allColours();
        TRIGGER(FormSchedule, "N4");
        rig.app.ClearShown();
        ChooseEmployee(1);
        PICK(FormTarget, "ComboBoxRest", "60");
        SetPeriodPanels({"2024", "5", "26", "2024", "6", "25"});
        CLICK(FormTarget, "SpeedButtonGo");
        QCOMPARE(rig.app.ShownTexts(), QStringList());
        QCOMPARE(allColours(), marked);
        TRIGGER(FormSchedule, "N4");
        PICK(FormTarget, "ComboBoxMonth", "6");
        QCOMPARE(FormSchedule3->ManualSunday, 0);
    }

    void checkCalendar()
    {
        ScheduleProgram rig(QDate(2024, 12, 10));
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "12", "16", "2025", "1", "15"});
        TRIGGER(FormSchedule, "N10");
        QCOMPARE(FormSchedule3->PnlYear->Caption(), QStringLiteral("2024 年"));
        QCOMPARE(FormSchedule3->PnlMonth->Caption(), QStringLiteral("12 月"));
        CLICK(FormSchedule3, "SpeedButton3");
        QCOMPARE(FormSchedule3->PnlYear->Caption(), QStringLiteral("2025 年"));
        QCOMPARE(FormSchedule3->PnlMonth->Caption(), QStringLiteral("1 月"));
        CLICK(FormSchedule3, "SpeedButton1");
        CLICK(FormSchedule3, "SpeedButton1");
        QCOMPARE(FormSchedule3->PnlMonth->Caption(), QStringLiteral("11 月"));
        CLICK(FormSchedule3, "SpeedButton2");
        QCOMPARE(FormSchedule3->PnlYear->Caption(), QStringLiteral("2024 年"));
        QCOMPARE(FormSchedule3->PnlMonth->Caption(), QStringLiteral("12 月"));
        // Its close box brings the entry form to the front.
        FormSchedule3->close();
        QVERIFY(!FormSchedule3->isVisible());
        QVERIFY(FormSchedule->isVisible());
    }

    // A period that cannot be laid out: the message, no month shown, and
    // the finish step answers busy until the form is left.
    void periodThatCannotBeLaidOut()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "4", "21", "2024", "5", "20"});
        TRIGGER(FormSchedule, "N4");
        FormSchedule->Registered = 1;
        SetPeriodPanels({"2024", "13", "1", "2024", "13", "31"});
        rig.app.ClearShown();
        FormSchedule->Show();
        QCOMPARE(rig.app.ShownTexts(), QStringList{"勤務期間設定値エラー"});
        QVERIFY(FormSchedule->GroupBoxMonth1->isHidden() && FormSchedule->GroupBoxMonth2->isHidden());
        QCOMPARE(FormSchedule->ShowBusy, quint8(1));
        QCOMPARE(FormSchedule->Registered, quint8(0));
        rig.app.ClearShown();
        CLICK(FormSchedule, "SpeedBtnFin");
        QCOMPARE(rig.app.ShownTexts(), QStringList{"■ 処理中！．．．．．．．"});
        TRIGGER(FormSchedule, "N4");
        QVERIFY(!FormTarget->TimerWorkChg->Enabled());
        QVERIFY(!FormSchedule->GroupBoxMonth1->isHidden());
    }

    // A table that cannot be opened again on the way back takes the
    // protection recovery to the main window.
    void tableFailureOnTheWayBack()
    {
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "4", "21", "2024", "5", "20"});
        QVERIFY(QFile::remove(rig.app.FilePath(QStringLiteral("kovsystemdb22.db"))));
        rig.app.ClearShown();
        TRIGGER(FormSchedule, "N4");
        QVERIFY(!rig.app.ShownTexts().isEmpty());
        QCOMPARE(rig.app.ShownTexts().first(),
                 QStringLiteral("データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nメインフォームに戻ります．"));
        QVERIFY(!FormSchedule->isVisible());
        QVERIFY(!FormTarget->isVisible());
        QVERIFY(MainWindow()->isVisible());
    }

    // Every band a day list can show reads in full in its closed box: the
    // text fits the edit field, which stays clear of the arrow, and the box
    // keeps its place within its day's cell.
    void bandsFitTheClosedList_data()
    {
        QTest::addColumn<QString>("band");
        QTest::newRow("day") << QStringLiteral("09:00 - 18:00");
        QTest::newRow("night") << QStringLiteral("22:00 - 06:00");
        QTest::newRow("quarter hours") << QStringLiteral("08:30 - 17:45");
        QTest::newRow("widest digits") << QStringLiteral("00:00 - 00:00");
        QTest::newRow("main time unpadded") << QStringLiteral("10:0 - 19:0");
        QTest::newRow("no main time") << QStringLiteral("  -Nothing-");
        QTest::newRow("company holiday") << QStringLiteral("公休日");
        QTest::newRow("design text") << QStringLiteral("出社時間");
    }
    void bandsFitTheClosedList()
    {
        QFETCH(QString, band);
        ScheduleProgram rig;
        OPEN_CREATION_FORM();
        OPEN_ENTRY_FORM({"2024", "4", "21", "2024", "5", "20"});
        for (const QPoint &day : {QPoint(kStart, 21), QPoint(kStart, 30), QPoint(kEnd, 1), QPoint(kEnd, 20)}) {
            const int month = day.x();
            const int d = day.y();
            ui::TSelectCombo *c = FormSchedule->Choice(month, d);
            QVERIFY(c->isVisible());
            c->setEditText(band);
            QCOMPARE(c->currentText(), band);
            const QLineEdit *edit = c->lineEdit();
            // A line edit keeps two pixels on either side of its text.
            const int room = edit->contentsRect().width() - 4;
            const int width = QFontMetrics(edit->font()).horizontalAdvance(band);
            QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 wide in %2, %3").arg(width).arg(room).arg(QFontInfo(edit->font()).family())));
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = true;
            const QRect arrow = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c);
            QVERIFY(edit->geometry().right() < arrow.left());
            QVERIFY(c->rect().contains(edit->geometry()));
            QCOMPARE(c->size(), QSize(89, 20));
            // The next day's cell starts 96 pixels on.
            QVERIFY(c->geometry().right() < FormSchedule->DayPanel(month, d)->x() + 96);
            // The window's plain face, not the month box's bold heading.
            QCOMPARE(c->font().pixelSize(), 12);
            QVERIFY(!c->font().bold());
        }
    }

    void windowAsDesigned()
    {
        ScheduleProgram rig;
        QCOMPARE(FormSchedule->Caption(), QStringLiteral("勤務スケジュール作成"));
        QCOMPARE(FormSchedule->PanelEscape->size(), QSize(986, 581));
        QCOMPARE(FormSchedule->GroupBoxMonth1->geometry(), QRect(8, 8, 969, 217));
        QCOMPARE(FormSchedule->GroupBoxMonth2->geometry(), QRect(8, 248, 969, 217));
        QCOMPARE(FormSchedule->Pnl(1)->geometry(), QRect(8, 24, 65, 17));
        QCOMPARE(FormSchedule->CkBox(17)->geometry(), QRect(8 + 96 * 6 + 72, 24 + 48, 17, 17));
        QCOMPARE(FormSchedule->ComBox(31)->geometry(), QRect(8, 24 + 48 * 3 + 19, 89, 20));
        QCOMPARE(FormSchedule->ComboBox(17)->currentText(), QStringLiteral("出社時間"));
        QCOMPARE(FormSchedule->Pl(20)->Caption(), QStringLiteral("20"));
        QVERIFY(FormSchedule->N_On->isChecked() && !FormSchedule->N_Off->isChecked());
        QCOMPARE(FormSchedule->TimerEndWeek->Interval(), 700);
        QCOMPARE(FormSchedule3->size(), QSize(680, 425));
        QVERIFY(FormSchedule3->windowFlags() & Qt::WindowStaysOnTopHint);
    }
};

TEST_MAIN(TestEntry)
#include "tst_entry.moc"
