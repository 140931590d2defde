// The creation form's work period pickers, its period checks and Go.
#include <QToolButton>

#include "core/MainState.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "platform/ui/Calendar.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/SelectCombo.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitSchedule2.h"
#include "schedule/UnitSchedule3.h"
#include "schedule/UnitTarget.h"
#include "schedule/UnitTarget2.h"
#include "schedule/WorkSpanRules.h"

namespace {

int thisYear() { return MainState->CCalendar1->Year(); }
int thisMonth() { return MainState->CCalendar1->Month(); }

}  // namespace

// ---- The six period pickers

bool TFormTarget::PeriodChangeAllowed()
{
    if (!HolidaysSet)
        return true;
    const int answer = ui::MessageDlg(QStringLiteral("■ 勤務スケジュール期間を途中変更する場合，公休日設定が解除されます．．．"
                                                     "\r\n\r\n△ このまま変更を続行しますか？"),
                                      ui::MsgType::Warning, ui::mbOK | ui::mbCancel);
    if (answer != ui::mrOk) {
        ui::ShowMessage(QStringLiteral("▽ 勤務スケジュール期間変更キャンセルしました．．．"));
        return false;
    }
    // The marks belong to the period being changed.
    FormSchedule2->ReleaseAll();
    HolidaysSet = 0;
    return true;
}

void TFormTarget::ApplyPick(const sched::TPickResult &r)
{
    CheckResult = quint8(r.checkResult);
    SetPeriodTexts(r.panels);
    if (!r.message.isEmpty())
        ui::ShowMessage(r.message);
    Picker(r.focus)->setFocus();
    // A manual Sunday belongs to the start month it was picked for.
    FormSchedule3->ForgetSundayUnlessFor(PanelYear->Caption(), PanelMonth->Caption());
}

namespace {

// The picked entry as a number; the picker is left without a selection.
int take(ui::TSelectCombo *picker, int index)
{
    const int value = picker->itemText(index).toInt();
    picker->setCurrentIndex(-1);
    return value;
}

}  // namespace

void TFormTarget::ComboBoxYearChange(int index)
{
    CheckResult = 0;
    const int year = take(ComboBoxYear, index);
    if (PeriodChangeAllowed())
        ApplyPick(sched::PickStartYear(PeriodTexts(), year, thisYear(), thisMonth()));
}

void TFormTarget::ComboBoxMonthChange(int index)
{
    CheckResult = 0;
    const int month = take(ComboBoxMonth, index);
    if (PeriodChangeAllowed())
        ApplyPick(sched::PickStartMonth(PeriodTexts(), month, thisYear(), thisMonth()));
}

void TFormTarget::ComboBoxDayChange(int index)
{
    CheckResult = 0;
    const int day = take(ComboBoxDay, index);
    if (PeriodChangeAllowed())
        ApplyPick(sched::PickStartDay(PeriodTexts(), day, thisYear(), thisMonth()));
}

void TFormTarget::ComboBoxYear2Change(int index)
{
    CheckResult = 0;
    const int year = take(ComboBoxYear2, index);
    if (PeriodChangeAllowed())
        ApplyPick(sched::PickEndYear(PeriodTexts(), year));
}

void TFormTarget::ComboBoxMonth2Change(int index)
{
    CheckResult = 0;
    const int month = take(ComboBoxMonth2, index);
    if (PeriodChangeAllowed())
        ApplyPick(sched::PickEndMonth(PeriodTexts(), month));
}

void TFormTarget::ComboBoxDay2Change(int index)
{
    CheckResult = 0;
    const int day = take(ComboBoxDay2, index);
    if (PeriodChangeAllowed())
        ApplyPick(sched::PickEndDay(PeriodTexts(), day));
}

// ---- The period checks

void TFormTarget::CheckWorkPeriod()
{
    const auto period = sched::PeriodFromTexts(PeriodTexts());
    if (!period) {
        // Go refuses a panel that holds no number before this runs.
        CheckResult = 9;
        return;
    }
    const sched::TPeriodCheck check = sched::CheckWorkPeriod(*period, thisYear(), thisMonth());
    CheckResult = check.Passed() ? 0 : 9;
    if (check.Passed())
        return;
    if (check.reopenPickers)
        ShowPeriodPickers(true);
    ui::ShowMessage(check.message);
    switch (check.fix) {
    case sched::TPeriodFix::StartYear:
        ComboBoxYear->setCurrentIndex(-1);
        PanelYear->SetCaption(QString::number(thisYear()));
        ComboBoxYear->setFocus();
        break;
    case sched::TPeriodFix::StartMonth:
        ComboBoxMonth->setCurrentIndex(-1);
        PanelMonth->SetCaption(QString());
        ComboBoxMonth->setFocus();
        break;
    case sched::TPeriodFix::StartDay:
        ComboBoxDay->setCurrentIndex(-1);
        PanelDay->SetCaption(QString());
        ComboBoxDay->setFocus();
        break;
    case sched::TPeriodFix::EndDay:
        ComboBoxDay2->setCurrentIndex(-1);
        PanelDay2->SetCaption(QString());
        ComboBoxDay2->setFocus();
        break;
    case sched::TPeriodFix::None:
        break;
    }
}

// ---- Go

void TFormTarget::LockForEntry(bool on)
{
    // Go a second time would build the day lists again over the user's
    // choices, and a pattern picked now would change the hours the open
    // schedule is stored with.
    SpeedButtonGo->setEnabled(!on);
    SpeedButton2->setEnabled(!on);
    N6->setEnabled(!on);
    if (on)
        FormTarget2->Hide();
    // The lists Go disabled may hold the focus; a disabled control takes no
    // key, and the window's shortcuts would wait for a click.
    if (!on) {
        const QWidget *focus = focusWidget();
        if (!focus || !focus->isEnabled() || !focus->isVisible())
            PanelEscape->setFocus();
    }
}

void TFormTarget::SpeedButtonGoClick()
{
    CheckResult = 0;
    if (ProgressBar1->value() != 0)
        return;
    FormData->StringGridWeek->SetRowCount(1);
    FormData->StringGridWeek->ClearRow(0);
    if (Busy == 1) {
        ui::ShowMessage(QStringLiteral("■ 処理中！．．．．．．．"));
        return;
    }
    if (ListBox1->Count() == 0 || ListBox2->Count() == 0) {
        ui::ShowMessage(QStringLiteral("▽ スケジュール作成処理完了！．．．"));
        return;
    }
    if (TargetId.isEmpty() || TargetName.isEmpty()) {
        ui::ShowMessage(QStringLiteral("▽ スケジュールング対象の従業員を選択してください．．．"));
        return;
    }
    if (WageRefused())
        return;
    if (const auto missing = sched::MissingPeriodPanel(PeriodTexts())) {
        // A preset from a damaged setting hid the pickers: bring them back
        // so that the panel can be set again.
        ui::TSelectCombo *picker = Picker(missing->picker);
        if (picker->isHidden())
            ShowPeriodPickers(true);
        ui::ShowMessage(missing->message);
        picker->setFocus();
        return;
    }
    const QList<ui::TPanel *> hours{PanelSHour, PanelSMini, PanelEHour, PanelEMini};
    const QList<ui::TPanel *> results{PanelResult, PanelBreak, PanelJobTime};
    auto allFilled = [](const QList<ui::TPanel *> &panels) {
        for (const ui::TPanel *p : panels)
            if (p->Caption().isEmpty())
                return false;
        return true;
    };
    if (allFilled(hours) && !PanelRest->Caption().isEmpty() && allFilled(results))
        HoursConfirmed = true;
    // Without its hours and break the schedule would store a break of 0 as
    // the employee's own: the break is chosen again first.
    if (!HoursConfirmed || !allFilled(hours) || PanelRest->Caption().isEmpty()) {
        HoursConfirmed = false;
        ui::ShowMessage(QStringLiteral("▽ 休憩時間を選択設定してください．．．勤務時間等の再計算実行．"));
        return;
    }
    if (!allFilled(results))
        for (ui::TPanel *p : results)
            p->SetCaption(QStringLiteral("0"));

    CheckWorkPeriod();
    if (CheckResult != 0)
        return;
    CheckResult = 0;
    FormBar->Show();
    QStringList patterns;
    const ui::TStringGrid *grid = FormData->StringGrid1;
    for (int r = 0; r < MainState->TimePatternCount; ++r)
        patterns << sched::BandText(grid->Cells(0, r), grid->Cells(1, r), grid->Cells(2, r), grid->Cells(3, r));
    FormSchedule->PrepareDayRows(patterns, sched::EmployeeBandText(PanelSHour->Caption(), PanelSMini->Caption(),
                                                                   PanelEHour->Caption(), PanelEMini->Caption()));
    FormSchedule->SetCaption(TargetId + QStringLiteral("：") + TargetName);
    for (QWidget *w : {static_cast<QWidget *>(PanelA), static_cast<QWidget *>(PanelB),
                       static_cast<QWidget *>(ListBox1), static_cast<QWidget *>(ListBox2),
                       static_cast<QWidget *>(Memo1)})
        w->setEnabled(false);
    LockForEntry(true);
    FormBar->Hide();
    WriteMode = 0;
    FormSchedule->Show();
}
