// The creation form's write-back: after a registration or a correction, the
// period's working hours and wage total, the summary record and its history
// record, from the rows the entry form or the correction form left in the
// working grids.
#include <QProgressBar>

#include "core/Recovery.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/StringGrid.h"
#include "schedule/UnitTarget.h"
#include "schedule/UnitTimeChg.h"
#include "schedule/WriteBack.h"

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

void TFormTarget::TimerWorkChgTimer()
{
    TimerWorkChg->SetEnabled(false);
    Busy = 1;
    if (!WriteBackTotals()) {
        ProgressBar1->setValue(0);
        Busy = 0;
        ui::ShowMessage(QStringLiteral("▽ スケジュール関連エラー．．．当該処理を中断します．．．"));
        Close();
        Show();
        return;
    }
    Busy = 0;
}
