// The entry form's finish step: the day rows collected into the period slot
// grid with their weekday names, the employee's slots, default hours and
// the period's totals (summary and history) stored as one unit, the rows
// left in the working grids, and the creation form's lists, counters and
// memo brought up to date.
#include <QGroupBox>
#include <QToolButton>

#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/StringGrid.h"
#include "schedule/RegistrationRules.h"
#include "schedule/UnitEndList.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitTarget.h"
#include "schedule/WeekendRules.h"

namespace {

const QString kFinishFailed = QStringLiteral("ERROR-No.2+0-1-2-3+20_：開発元にご連絡ください．．．");
const QString kHyphens69 = QString(69, QLatin1Char('-'));

// The tables the failure path closes, in its order.
QList<db::TTable *> finishTables()
{
    const TDataModule1 *dm = DataModule1;
    return {dm->kovsystemdb01, dm->vuvadovudor20, dm->vuvadovudor20b, dm->kovsystemdb21,
            dm->kovsystemdb22, dm->kovsystemdb23, dm->kovsystemdb24, dm->kovsystemdb25};
}

// The failure path: tables closed, the creation form (and with it the entry
// form) hidden, the connection dropped and the main window back.
void finishFailed(const QString &message = kFinishFailed)
{
    FormTarget->HoursConfirmed = false;
    DatabaseProtectionRecovery(FormTarget, finishTables(), message);
}

sched::TSlotGrid readSlotGrid()
{
    const ui::TStringGrid *g = FormData->StringGridMT;
    sched::TSlotGrid grid;
    for (int r = 0; r < 31; ++r)
        grid[r] = {g->Cells(0, r), g->Cells(1, r), g->Cells(2, r), g->Cells(3, r)};
    return grid;
}

void writeSlotGrid(const sched::TSlotGrid &grid)
{
    ui::TStringGrid *g = FormData->StringGridMT;
    for (int r = 0; r < 31; ++r) {
        g->SetCell(1, r, grid[r].text);
        g->SetCell(2, r, grid[r].rest);
        g->SetCell(3, r, grid[r].week);
    }
}

// The rules refuse the registration before anything is written (its totals
// cannot be worked out): no table failed, so they stay open, and the entry
// form stays with every day as the user set it, the slot grid as it was.
void finishRefused(const sched::TSlotGrid &before, const QString &message)
{
    writeSlotGrid(before);
    FormBar->Hide();
    ui::ShowMessage(message);
}

void setRow(ui::TStringGrid *grid, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        grid->SetCell(c, 0, cells[c]);
}

}  // namespace

sched::TMonthRows TFormSchedule::DayRows(int month) const
{
    sched::TMonthRows rows;
    for (int d = 1; d <= 31; ++d) {
        sched::TDayRow &r = rows[d - 1];
        r.comboVisible = !Choice(month, d)->isHidden();
        r.tickVisible = !Tick(month, d)->isHidden();
        r.text = DayText(month, d);
        r.ticked = Tick(month, d)->isChecked();
        r.mark = sched::MarkOfColor(DayColor(month, d));
    }
    return rows;
}

bool TFormSchedule::TwoMonthPeriod(bool *twoMonth) const
{
    const auto two = sched::TwoMonthFromPanels(FormTarget->PanelMonth->Caption(), FormTarget->PanelMonth2->Caption());
    if (two)
        *twoMonth = *two;
    return bool(two);
}

bool TFormSchedule::CollectDayInputs()
{
    bool twoMonth = false;
    if (!TwoMonthPeriod(&twoMonth))
        return false;
    sched::TSlotGrid grid = readSlotGrid();
    sched::CollectDayInputs(twoMonth, DayRows(StartMonth), DayRows(EndMonth), grid);
    writeSlotGrid(grid);
    return true;
}

bool TFormSchedule::AssignWeekdayNames()
{
    bool twoMonth = false;
    if (!TwoMonthPeriod(&twoMonth))
        return false;
    sched::TSlotGrid grid = readSlotGrid();
    sched::AssignWeekdayNames(twoMonth, DayRows(StartMonth), DayRows(EndMonth), grid);
    writeSlotGrid(grid);
    return true;
}

bool TFormSchedule::DayTextsAreChoices()
{
    bool twoMonth = false;
    if (!TwoMonthPeriod(&twoMonth))
        return true;  // the collection's own failure path answers this
    bool allListed = true;
    for (int month : {StartMonth, EndMonth}) {
        if (month == EndMonth && !twoMonth)
            continue;
        for (int d = 1; d <= 31; ++d) {
            if (!DayInPeriod(month, d))
                continue;
            ui::TSelectCombo *c = Choice(month, d);
            const QString text = c->currentText();
            if (text != Separator() && c->Items().contains(text))
                continue;
            // Text that came in by some other way than a pick is no choice:
            // the row goes back to what its tick says.
            c->setCurrentIndex(Tick(month, d)->isChecked() ? 0 : 1);
            allListed = false;
        }
    }
    if (!allListed)
        ui::ShowMessage(QStringLiteral("▼ 不正設定．．．選択入力拒否！"));
    return allListed;
}

void TFormSchedule::SpeedBtnFinClick()
{
    if (ShowBusy == 1) {
        ui::ShowMessage(QStringLiteral("■ 処理中！．．．．．．．"));
        return;
    }
    if (!DayTextsAreChoices())
        return;
    TFormTarget *target = FormTarget;
    const QString question = QStringLiteral("★ 修正・変更等がなければ，\r\n\r\n ☆ ＜") + target->TargetId +
                             QStringLiteral("：") + target->TargetName +
                             QStringLiteral("＞ \r\n\r\n□ 勤務シフト・スケジュールを作成登録処理を完了します．\r\n\r\n▼ 本当によろしいですか？");
    if (ui::MessageDlg(question, ui::MsgType::Information, ui::mbOK | ui::mbCancel) != ui::mrOk) {
        ui::ShowMessage(QStringLiteral("▽ 作成完了キャンセル．．．"));
        return;
    }

    FormBar->Show();
    const sched::TSlotGrid before = readSlotGrid();
    bool twoMonth = false;
    if (!CollectDayInputs() || !AssignWeekdayNames() || !TwoMonthPeriod(&twoMonth)) {
        finishFailed();
        return;
    }
    sched::TSlotGrid grid = readSlotGrid();
    if (twoMonth)
        sched::CompleteFirstWeek(grid);
    sched::ClearSpareWeekdays(grid);
    writeSlotGrid(grid);

    // Every value is converted, and the totals computed, before the first
    // write; the five slot tables, the summary and the history are then
    // stored as one unit, or none of them is.
    const QString key = target->TargetId;
    const sched::THourTexts hours{target->PanelSHour->Caption(), target->PanelSMini->Caption(),
                                  target->PanelEHour->Caption(), target->PanelEMini->Caption(),
                                  target->PanelRest->Caption()};
    const std::optional<sched::TSlotRecord> record = sched::SlotRecord(grid, hours);
    if (!record) {
        finishFailed();
        return;
    }
    const QStringList timeRow = sched::TimeRow(key, *record);
    const QStringList summaryRow = sched::SummaryRowA(target->PeriodTexts(), record->counts, hours);
    const std::optional<sched::TSummary> totals =
        sched::RegistrationTotals(timeRow.mid(1), summaryRow, record->breakMinutes, target->HourlyWage);
    if (!totals) {
        finishRefused(before, sched::WorkBrokenOffMessage());
        return;
    }
    if (!core::RunTableWork([&] { sched::WriteRegistration(DataModule1, key, *record, *totals); },
                            [](const db::EDatabaseError &) { finishFailed(); }))
        return;
    target->RestMinutes = record->breakMinutes;

    FormData->StringGridTime->SetRowCount(1);
    setRow(FormData->StringGridTime, timeRow);
    setRow(FormData->StringGridWeek, summaryRow);
    FormBar->Hide();

    FormEndList->Memo1->AppendLine(target->TargetId + QStringLiteral("：") + target->TargetName);
    // Nobody stays chosen: the list would otherwise move its highlight to the
    // next employee, who looks chosen but is not.
    for (ui::TListBox *list : {target->ListBox1, target->ListBox2}) {
        if (list->ItemIndex() >= 0)
            list->Delete(list->ItemIndex());
        list->SetItemIndex(-1);
        list->clearSelection();
    }
    target->PnlEndCnt->SetCaption(QString::number(target->PnlCnt->Caption().toInt() - target->ListBox1->Count()));
    const bool allDone = target->PnlEndCnt->Caption() == target->PnlCnt->Caption();
    if (allDone) {
        target->PnlCnt->SetColor(ui::BgrColor(0x000000FF));
        target->PnlEndCnt->SetColor(ui::BgrColor(0x000000FF));
        target->Timer1->SetEnabled(true);
    }
    ui::TMemo *memo = target->Memo1;
    memo->Clear();
    for (const QString &line : {QString(), QString(), QString(), kHyphens69})
        memo->AppendLine(line);
    if (target->ListBox1->Count() > 0) {
        for (const QString &line :
             {QStringLiteral("■ 引き続き，従業員を選択して下さい．．．"), kHyphens69, QString(), QString()})
            memo->AppendLine(line);
    } else {
        memo->AppendLine(QStringLiteral("▽ 全従業員（勤務中）のスケジュール作成完了！"));
        memo->AppendLine(QStringLiteral("全対象データ数⇒ ") + target->PnlCnt->Caption());
        memo->AppendLine(QStringLiteral("作成完データ数⇒ ") + target->PnlEndCnt->Caption());
        memo->AppendLine(kHyphens69);
        target->PanelEscape->setFocus();
    }
    target->TargetName.clear();
    target->GroupBoxTarget->setTitle(QStringLiteral("実行ターゲット⇒"));
    target->HoursConfirmed = false;
    Registered = 1;

    // The registration is stored by now, its totals with it: should the
    // hide's table refresh fail, the creation form lets go of the employee
    // as its timer would, and the finish step's failure follows.
    HideFailure = [this](const db::EDatabaseError &) {
        FormTarget->ReleaseEmployee();
        Registered = 0;
        finishFailed();
    };
    Hide();
    HideFailure = nullptr;
}

void TFormSchedule::SpeedBtnFinMouseMove()
{
    ui::style::Apply(SpeedBtnFin, ui::TLook().Color(ui::BgrColor(0x00A9FF8C)));
    SpeedBtnFin->setText(FormTarget->TargetName.isEmpty()
                             ? QStringLiteral("勤務シフト作成実行")
                             : QStringLiteral("【確定】 ") + FormTarget->TargetName);
}

void TFormSchedule::GroupBoxCtrlMouseMove()
{
    ui::style::Apply(SpeedBtnFin, ui::TLook().Color(ui::BgrColor(0x00F4FFFF)));
    SpeedBtnFin->setText(QStringLiteral("最終作成登録実行"));
}
