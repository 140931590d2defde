// The creation form's write-back: after a registration or a correction, the
// period's working hours and wage total, the summary record and its history
// record, from the rows the entry form or the correction form left in the
// working grids; and the opening of the correction form, which ends in it.
#include <QProgressBar>
#include <QToolButton>

#include "core/Recovery.h"
#include "master/MmastaRules.h"
#include "master/UnitSetDay.h"
#include "platform/ui/Panel.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/StringGrid.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitTarget.h"
#include "schedule/UnitTimeChg.h"
#include "schedule/WriteBackRules.h"

bool TFormTarget::WriteBackTotals()
{
    ui::TStringGrid *times = FormData->StringGridTime;
    ui::TStringGrid *week = FormData->StringGridWeek;
    times->SetRowCount(1);
    sched::TWriteBackInput in;
    in.id = TargetId;
    for (int c = 1; c <= 31; ++c)
        in.slotTexts << times->Cells(c, 0);
    for (int c = 0; c <= 12; ++c)
        in.summaryRow << week->Cells(c, 0);
    in.hourlyWage = HourlyWage;
    in.writeMode = WriteMode;
    in.tally = {FormTimeChg->WorkDayCount, FormTimeChg->HolidayCount, FormTimeChg->DayOffCount};

    sched::TWriteBackResult r;
    // A table failure ends the work like an unreadable slot: the caller's
    // failure path follows either way.
    if (!core::RunTableWork([&] { r = sched::RunWriteBack(DataModule1, in); }, [](const db::EDatabaseError &) {}))
        return false;
    if (r.kind == sched::TWriteBackResult::Refused)
        return false;
    if (r.kind == sched::TWriteBackResult::NothingToWrite)
        return true;
    RestMinutes = r.breakMinutes;
    if (WriteMode == 1) {
        for (int c = 0; c < r.rowB.size(); ++c)
            week->SetCell(c, 0, r.rowB[c]);
    } else {
        // Go disabled the lists until the registration's totals were stored.
        ListBox1->setEnabled(true);
        ListBox2->setEnabled(true);
        TargetId.clear();
    }
    return true;
}

namespace {

const QString kWriteBackFailed = QStringLiteral("▽ スケジュール関連エラー．．．当該処理を中断します．．．");

}  // namespace

void TFormTarget::TimerWorkChgTimer()
{
    TimerWorkChg->SetEnabled(false);
    Busy = 1;
    const bool written = WriteBackTotals();
    // A correction's employee stayed chosen until his totals were stored.
    if (WriteMode == 1)
        for (QWidget *w : {static_cast<QWidget *>(ListBox1), static_cast<QWidget *>(ListBox2),
                           static_cast<QWidget *>(SpeedButtonGo)})
            w->setEnabled(true);
    if (!written) {
        ProgressBar1->setValue(0);
        Busy = 0;
        ui::ShowMessage(kWriteBackFailed);
        Close();
        Show();
        return;
    }
    Busy = 0;
}

void TFormTarget::WritePendingTotals()
{
    if (!TimerWorkChg->Enabled())
        return;
    // The form lets go of its employee now: the totals waiting for the timer
    // are written for him first, not for whoever is chosen next.
    TimerWorkChg->SetEnabled(false);
    Busy = 1;
    const bool written = WriteBackTotals();
    Busy = 0;
    if (!written)
        ui::ShowMessage(kWriteBackFailed);
}

bool TFormTarget::WageRefused()
{
    if (mmasta::WageFits(HourlyWage))
        return false;
    ui::ShowMessage(kWriteBackFailed);
    return true;
}

void TFormTarget::N10Click()
{
    // The schedule being made, or totals still on their way, belong to the
    // chosen employee: a correction now would be written back over them.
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
