/*
 * Runs the chart views' shared steps: the day picker's once-only month question, gathering staff
 * rows behind the progress window, showing the gathered view with its period mismatches, and
 * releasing the gathered rows after a view is left. GatherForView hides the main window, shows
 * FormBar and runs prepare, GatherStaff, the optional closing step and the mismatch check inside
 * RunTableWork. ShowGatheredView then lists the mismatches, ticks the menu item, hides FormBar and
 * shows the view. A process-wide counter links GatheringBegins to AfterLeaving, so rows are
 * released only when no gathering began after the view was left.
 */
#include "charts/ChartCommands.h"

#include <QAction>
#include <QMetaObject>

#include "charts/DayPickerWindowBase.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "master/UnitSetDay.h"
#include "platform/ui/OnScreen.h"
#include "platform/ui/Panel.h"
#include "schedule/UnitEndList.h"

namespace charts {

void OpenDayPicker(unsigned char &monthAsked, TDayPickerWindowBase *picker, ui::MsgType refusal)
{
    // When no work period is set, the picker is not shown.
    if (!FormSetDay->WorkPeriodSet(refusal))
        return;
    // monthAsked belongs to the caller: 0 means ask. It becomes 1 after the question, so later
    // openings skip the question until AskMonthAgain clears it.
    if (monthAsked == 0) {
        const int answer = ui::MessageDlg(QStringLiteral("■ スケジュール「開始月」と「終了月」が同一月ですか？\r\n\r\n□ 同一月なら "
                                                         "【はい】 を選択．\r\n\r\n□ 異なる月なら 【いいえ】 を選択．"),
                                          ui::MsgType::Information, ui::mbYes | ui::mbNo);
        // Only a Yes answer gives SameMonth 1; any other result gives 0.
        picker->SameMonth = answer == ui::mrYes ? 1 : 0;
        monthAsked = 1;
        ui::ShowMessage(answer == ui::mrYes ? QStringLiteral("◆ スケジュールの開始・終了 【月】 は同一月と決定．")
                                            : QStringLiteral("◆ スケジュールの開始・終了 【月】 は異なる月と決定．"));
    }
    picker->Show();
}

void AskMonthAgain(unsigned char &monthAsked)
{
    monthAsked = 0;
    ui::ShowMessage(QStringLiteral("□ 勤務開始・終了月確認メッセージ表示で，同一月か異なる月かの選択可能．\r\n\r\n"
                                   "□ メッセージ表示オン設定完了．"));
}

namespace {

// The processed-employees list's lines, replaced as a whole.
void setListLines(const QStringList &lines)
{
    FormEndList->Memo1->Clear();
    for (const QString &line : lines)
        FormEndList->Memo1->AppendLine(line);
}

}  // namespace

void ListMismatches(const QStringList &ids)
{
    setListLines(ids);
}

void ShowMismatches()
{
    ui::MessageDlg(QStringLiteral("【勤務期間不一致】\r\n\r\n従業員各位のスケジュール開始日・終了日が一部異なります．\r\n\r\n"
                                  "従って，勤務日指定による勤務時間帯の表示機能を無効設定します．\r\n\r\n"
                                  "「☆勤務日指定」 機能使用不可！"),
                   ui::MsgType::Error, ui::mbOK);
    // Adds a heading above the IDs that ListMismatches already put in the memo, so the list is
    // rebuilt with the heading first.
    setListLines(QStringList{QStringLiteral("【１件目勤務期間基準】")} + FormEndList->Memo1->Lines());
    FormEndList->SetCaption(QStringLiteral("勤務期間の不一致【ID】情報"));
    FormEndList->Show();
}

void TKeptPeriod::Keep(const TGatherResult &result)
{
    // A run that gathered nothing keeps the previous period rather than overwriting it.
    if (result.gathered == 0)
        return;
    StartYear = result.period.startYear;
    StartMonth = short(result.period.startMonth);
    EndYear = result.period.endYear;
    EndMonth = short(result.period.endMonth);
}

TGatheredRun GatherForView(QWidget *view, TGathering steps, const std::function<void()> &prepare,
                           const std::function<void(const TGatherResult &)> &closing)
{
    const core::TEmployeeTables tables = core::TEmployeeTables::Current();
    GatheringBegins();
    // The main window stays hidden and FormBar stays up until ShowGatheredView swaps them.
    ui::TForm::MainForm()->Hide();
    FormBar->Show();
    steps.days = FormData->StringGridDay;
    steps.bands = FormData->StringGridTime;
    // The day and band grids are always gathered; the week grid only when the caller supplied one.
    steps.grids << steps.days << steps.bands;
    if (steps.weeks)
        steps.grids << steps.weeks;
    TGatheredRun run;
    // If RunTableWork fails, the protection recovery for the view and its time-band tables handles
    // it, and run keeps whatever fields were set before the failure.
    run.ok = core::RunTableWork(
        [&] {
            prepare();
            run.result = GatherStaff(tables, steps);
            if (closing)
                closing(run.result);
            // An over-limit result leaves mismatches empty, so the day commands stay enabled.
            if (!run.result.overLimit)
                run.mismatches = PeriodMismatches(*steps.days);
        },
        core::ProtectionRecovery(view, TimeBandTables(tables)));
    return run;
}

void ShowGatheredView(ui::TForm *view, const QString &menuItem, const QStringList &mismatches,
                      const QList<QAction *> &dayCommands)
{
    ListMismatches(mismatches);
    TickMainItem(menuItem);
    FormBar->Hide();
    view->Show();
    // A run that finds the view still open from a day redraw sets the day
    // commands anew.
    for (QAction *a : dayCommands)
        a->setEnabled(mismatches.isEmpty());
    if (!mismatches.isEmpty())
        ShowMismatches();
}

void TickMainItem(const QString &name)
{
    QAction *item = MainState->Item(name);
    item->setCheckable(true);
    item->setChecked(true);
}

namespace {

quint64 &gatherings()
{
    // A function-local static is made once and shared by GatheringBegins and AfterLeaving.
    static quint64 count = 0;
    return count;
}

}  // namespace

void GatheringBegins()
{
    ++gatherings();
}

void AfterLeaving(ui::TForm *view, std::function<void()> emptyView)
{
    // Takes a snapshot of the count at leaving time. For example, left at 3: a new gathering
    // raises it to 4, and the queued work then keeps the rows.
    const quint64 leftAt = gatherings();
    // Queued on the view: a view destroyed meanwhile takes the work with it.
    QMetaObject::invokeMethod(
        view,
        [view, leftAt, emptyView = std::move(emptyView)] {
            // The main window was asked to show in the same handler; the
            // window system puts it up only now, and it is painted before
            // anything else holds the event loop. A minimised one is not
            // waited for.
            if (ui::TForm *main = ui::TForm::MainForm(); main && main->isVisible() && !main->isMinimized())
                ui::PaintOnScreen(main);
            // The view is emptied only if it is still hidden when the queued call runs, so a view
            // reopened meanwhile keeps its contents.
            if (!view->isVisible())
                emptyView();
            // Equal counts mean no newer gathering needs the rows, so they can be released.
            if (gatherings() == leftAt)
                FormData->ReleaseGatheredRows();
        },
        Qt::QueuedConnection);
}

}  // namespace charts
