/*
 * Gathers the employed staff into a work-period text view with one mark per period slot, once a
 * work period has been set. Each gathered employee gets a row of ID, name, main time and type in
 * the second chart grid. When no mismatches come back, the slot marks are added from the day, band
 * and week grids, and the lines are shown between day and weekday rulers. The gathered period is
 * kept in FormTerm, whose day picker uses it, and the line print used here is FormTerm's.
 */
#include "charts/UnitTermDay.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "charts/ChartCommands.h"
#include "charts/UnitTerm.h"
#include "charts/ViewPasses.h"
#include "charts/repUnitGraphT.h"
#include "core/MainState.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "master/UnitSetDay.h"
#include "platform/ui/Builder.h"

TFormTermDay *FormTermDay = nullptr;

TFormTermDay::TFormTermDay()
    : TTextViewWindowBase(QStringLiteral("FormTermDay"),
                      QStringLiteral("【勤務期間テキスト版】  勤務開始日～勤務終了日  - 確認用 -"),
                      ui::BgrColor(10447616))
{
    const ui::TBuilder b(this);
    QMenu *run = b.Menu(MainMenu1, QStringLiteral("MenuRun"), QStringLiteral("実行(&A)"));
    NprinterSet = b.Action(run, QStringLiteral("NprinterSet"), QStringLiteral("プリンタ設定"), [this] { NprinterSetClick(); });
    Nprint = b.Action(run, QStringLiteral("Nprint"), QStringLiteral("印刷 - A4横 -"), [this] { NprintClick(); });
    b.MenuSeparator(run, QStringLiteral("N3"));
    Nback = b.Action(run, QStringLiteral("Nback"), QStringLiteral("戻る"), [this] { NbackClick(); },
                    QKeySequence(Qt::CTRL | Qt::Key_B));

    N2 = b.Action(PopupMenu1, QStringLiteral("N2"), QStringLiteral("全て選択"), [this] { N2Click(); },
                 QKeySequence(Qt::CTRL | Qt::Key_A));
    N4 = b.Action(PopupMenu1, QStringLiteral("N4"), QStringLiteral("コピー"), [this] { N4Click(); },
                 QKeySequence(Qt::CTRL | Qt::Key_C));
    b.MenuSeparator(PopupMenu1, QStringLiteral("N7"));
    MenuItem2 = b.Action(PopupMenu1, QStringLiteral("MenuItem2"), QStringLiteral("プリンタ設定"), [this] { NprinterSetClick(); });
    MenuItem3 = b.Action(PopupMenu1, QStringLiteral("MenuItem3"), QStringLiteral("印刷 - A4横 -"), [this] { NprintClick(); });
    b.MenuSeparator(PopupMenu1, QStringLiteral("MenuItem5"));
    Exit = b.Action(PopupMenu1, QStringLiteral("Exit"), QStringLiteral("閉じる"), [this] { NbackClick(); },
                   QKeySequence(Qt::Key_F9));
    FinishLayout();
}

void TFormTermDay::GatherAndShow()
{
    // Nothing is gathered until a work period is set.
    if (!FormSetDay->WorkPeriodSet(ui::MsgType::Warning))
        return;
    TFormData *d = FormData;
    charts::TGathering steps;
    steps.grids = {d->StringGridGraph2};
    steps.weeks = d->StringGridWeek;
    steps.gathered = [d](int row, const charts::TStaffMember &m) { charts::WritePeriodRow(*d->StringGridGraph2, row, m); };
    const charts::TGatheredRun run = charts::GatherForView(this, steps, [] {
        // This step ticks the main menu's item and makes the shared line print held by FormTerm.
        charts::TickMainItem(QStringLiteral("NscheGraph"));
        FormTerm->LineReport();
    });
    if (!run.ok)
        return;
    // The months this view gathers are those the text view's day picker uses.
    FormTerm->Keep(run.result);
    charts::ListMismatches(run.mismatches);
    // On mismatches this view is not shown: day picking in the time-band text view is disabled,
    // the mismatches are shown and the main window returns. FormTerm's FormHide enables day
    // picking again.
    if (!run.mismatches.isEmpty()) {
        FormTerm->NuserUse->setEnabled(false);
        FormTerm->MenuItemGraph->setEnabled(false);
        charts::ShowMismatches();
        FormBar->Hide();
        ui::TForm::ShowMainForm();
        return;
    }
    // The slot marks are written only after the mismatch check, from the first row of each ID on
    // which the three grids agree.
    charts::MarkPeriodSlots(*d->StringGridGraph2, *d->StringGridDay, *d->StringGridTime, *d->StringGridWeek);
    // 0 marks this view as the active text view, against the 1 set by the time-band view.
    MainState->TermTextActive = 0;
    FormBar->Hide();
    // Only the first run.result.gathered rows of the second chart grid become lines.
    SetLines(charts::WorkPeriodLines(*d->StringGridGraph2, *d->StringGridDay, *d->StringGridWeek, run.result.gathered));
    Show();
}

void TFormTermDay::FormHide()
{
    charts::AfterLeaving(this, [this] { ClearLines(); });
}

void TFormTermDay::NprinterSetClick()
{
    PrinterSetup();
}

void TFormTermDay::NprintClick()
{
    // Only the menu bar's print item is handed to PrintPane, not the popup's MenuItem3.
    PrintPane(TQRListFormGraphT::WorkPeriodTitle(), {Nprint});
}

void TFormTermDay::NbackClick()
{
    Back();
}

void TFormTermDay::N2Click()
{
    SelectAllOnPane();
}

void TFormTermDay::N4Click()
{
    CopyFromPane();
}
