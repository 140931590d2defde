// The creation form lets go of the employee a second after the entry form or
// the correction form is left (a registration or a correction is stored with
// its totals in its own unit, so nothing is written here). And the opening of
// the correction form.
#include <QToolButton>

#include "master/MmastaRules.h"
#include "master/UnitSetDay.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "schedule/ScheduleTotalsRules.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitTarget.h"
#include "schedule/UnitTimeChg.h"

void TFormTarget::ReleaseEmployee()
{
    if (WriteMode == 1) {
        // A correction's employee stayed chosen until its form was closed.
        for (QWidget *w : {static_cast<QWidget *>(ListBox1), static_cast<QWidget *>(ListBox2),
                           static_cast<QWidget *>(SpeedButtonGo)})
            w->setEnabled(true);
    } else {
        // Go disabled the lists until the registration was done with.
        ListBox1->setEnabled(true);
        ListBox2->setEnabled(true);
        TargetId.clear();
    }
}

void TFormTarget::TimerWorkChgTimer()
{
    TimerWorkChg->SetEnabled(false);
    ReleaseEmployee();
}

void TFormTarget::ReleasePendingEmployee()
{
    if (TimerWorkChg->Enabled())
        TimerWorkChgTimer();
}

bool TFormTarget::WageRefused()
{
    if (mmasta::WageFits(HourlyWage))
        return false;
    ui::ShowMessage(sched::WorkBrokenOffMessage());
    return true;
}

void TFormTarget::N10Click()
{
    // The schedule being made, or a registration the creation form has not
    // let go of yet, belongs to the chosen employee.
    if (Busy == 1 || TimerWorkChg->Enabled() || FormSchedule->isVisible()) {
        ui::ShowMessage(QStringLiteral("■ 処理中！．．．．．．．"));
        return;
    }
    if (!FormSetDay->WorkPeriodSet(ui::MsgType::Warning))
        return;
    if (TargetId.isEmpty() || TargetName.isEmpty()) {
        ui::ShowMessage(QStringLiteral("▽ スケジュールング対象の従業員を選択してください．．．"));
        return;
    }
    if (WageRefused())
        return;
    // The answer is the user's; the stored period is not asked.
    const bool same =
        ui::MessageDlg(QStringLiteral("■ スケジュール「開始月」と「終了月」が同一月ですか？\r\n\r\n□ 同一月なら 【はい】 を選択．"
                                      "\r\n\r\n□ 異なる月なら 【いいえ】 を選択．"),
                       ui::MsgType::Information, ui::mbYes | ui::mbNo) == ui::mrYes;
    FormTimeChg->SameMonth = same ? 1 : 0;
    ui::ShowMessage(same ? QStringLiteral("◆ スケジュールの開始・終了 【月】 は同一月と決定．")
                         : QStringLiteral("◆ スケジュールの開始・終了 【月】 は異なる月と決定．"));
    if (TargetId.isEmpty() || TargetName.isEmpty()) {
        ui::ShowMessage(QStringLiteral("▽ 時間帯臨時修正対象の従業員を選択してください．．．"));
        return;
    }
    ListBox1->setEnabled(false);
    ListBox2->setEnabled(false);
    SpeedButtonGo->setEnabled(false);
    WriteMode = 1;
    FormTimeChg->Show();
}
