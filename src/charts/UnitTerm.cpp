/*
 * Gathers the employed staff into a text view with one line each of 25 hour marks, and builds the
 * menus for printing, copying and picking one day of the kept period. GatherAndShow writes each
 * gathered employee into the chart grid and a text line, keeps the gathered period and shows the
 * view; FormTTSet later redraws it for a single day. The line print is made once here and is also
 * requested by the work-period view. Leaving the view switches the time-band filters off,
 * re-enables day picking and hides the picker.
 */
#include "charts/UnitTerm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "charts/ChartCommands.h"
#include "charts/UnitTTSet.h"
#include "charts/ViewPasses.h"
#include "charts/repUnitGraphT.h"
#include "core/EmployeeTables.h"
#include "core/MainState.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "platform/ui/Builder.h"

TFormTerm *FormTerm = nullptr;

TFormTerm::TFormTerm()
    : TTextViewWindowBase(QStringLiteral("FormTerm"),
                      QStringLiteral("【勤務時間時系列テキスト版】  勤務開始～勤務終了時間帯  - 確認用 -"),
                      ui::BgrColor(8404992))
{
    const ui::TBuilder b(this);
    QMenu *run = b.Menu(MainMenu1, QStringLiteral("N1"), QStringLiteral("実行(&A)"));
    NprinterSet = b.Action(run, QStringLiteral("NprinterSet"), QStringLiteral("プリンタ設定"), [this] { NprinterSetClick(); });
    Nprint = b.Action(run, QStringLiteral("Nprint"), QStringLiteral("印刷 - A4横 -"), [this] { NprintClick(); });
    b.MenuSeparator(run);
    Nback = b.Action(run, QStringLiteral("Nback"), QStringLiteral("戻る"), [this] { NbackClick(); },
                    QKeySequence(Qt::CTRL | Qt::Key_B));
    QMenu *day = b.Menu(MainMenu1, QStringLiteral("NuserUse"), QStringLiteral("勤務日指定"));
    // The heading's own action is kept so the whole day menu can be switched on or off, as the
    // work-period view does when it finds mismatches.
    NuserUse = day->menuAction();
    Ngraph = b.Action(day, QStringLiteral("Ngraph"), QStringLiteral("指定日で勤務時間帯グラフ作成"), [this] { NgraphClick(); });
    b.MenuSeparator(day);
    N7 = b.Action(day, QStringLiteral("N7"), QStringLiteral("開始・終了月確認ﾒｯｾｰｼﾞ有効"), [this] { N7Click(); });

    // The popup's day item calls the same handler as the menu's, and it is enabled and disabled
    // together with NuserUse.
    MenuItemGraph = b.Action(PopupMenu1, QStringLiteral("MenuItemGraph"), QStringLiteral("勤務日指定"), [this] { NgraphClick(); });
    b.MenuSeparator(PopupMenu1);
    N5 = b.Action(PopupMenu1, QStringLiteral("N5"), QStringLiteral("全て選択"), [this] { N5Click(); },
                 QKeySequence(Qt::CTRL | Qt::Key_A));
    N8 = b.Action(PopupMenu1, QStringLiteral("N8"), QStringLiteral("コピー"), [this] { N8Click(); },
                 QKeySequence(Qt::CTRL | Qt::Key_C));
    b.MenuSeparator(PopupMenu1);
    MenuItem2 = b.Action(PopupMenu1, QStringLiteral("MenuItem2"), QStringLiteral("プリンタ設定"), [this] { NprinterSetClick(); });
    MenuItemPrint = b.Action(PopupMenu1, QStringLiteral("MenuItemPrint"), QStringLiteral("印刷 - A4横 -"), [this] { NprintClick(); });
    b.MenuSeparator(PopupMenu1);
    Exit = b.Action(PopupMenu1, QStringLiteral("Exit"), QStringLiteral("閉じる"), [this] { NbackClick(); },
                   QKeySequence(Qt::Key_F9));
    FinishLayout();
}

void TFormTerm::FormCreate()
{
    ReportCreated = 0;
}

TQRListFormGraphT *TFormTerm::LineReport()
{
    // ReportCreated guards the single creation; FormCreate sets it back to 0, after which the next
    // call makes a new print.
    if (ReportCreated == 0) {
        QRListFormGraphT = new TQRListFormGraphT(this);
        ReportCreated = 1;
    }
    return QRListFormGraphT;
}

void TFormTerm::GatherAndShow()
{
    QStringList lines;
    charts::TGathering steps;
    steps.grids = {FormData->StringGridGraph};
    steps.gathered = [&lines](int row, const charts::TStaffMember &m) {
        lines << charts::WriteTimeBandRow(*FormData->StringGridGraph, row, m);
    };
    // The lambda passed in makes the line print; GatherForView decides when it runs and reports
    // ok, result and mismatches.
    const charts::TGatheredRun run = charts::GatherForView(this, steps, [this] { LineReport(); });
    if (!run.ok)
        return;
    Keep(run.result);
    // 1 marks the time-band text as the active text view; the work-period view sets 0.
    MainState->TermTextActive = 1;
    SetLines(charts::TimeBandText(charts::MainTitle(), lines));
    charts::ShowGatheredView(this, QStringLiteral("Ngraph2"), run.mismatches, {NuserUse, MenuItemGraph});
}

void TFormTerm::FormHide()
{
    core::SwitchFiltersOffQuietly(charts::TimeBandTables(core::TEmployeeTables::Current()));
    // Day picking is switched back on here, since a work-period gathering with mismatches disables
    // both of these items.
    NuserUse->setEnabled(true);
    MenuItemGraph->setEnabled(true);
    // Reset so the same-month question is asked again in the next opening.
    MonthAsked = 0;
    // The picker stays on top; it leaves with the view it draws.
    FormTTSet->Hide();
    charts::AfterLeaving(this, [this] { ClearLines(); });
}

void TFormTerm::NprinterSetClick()
{
    PrinterSetup();
}

void TFormTerm::NprintClick()
{
    // Both print items, the menu bar's and the popup's, are handed to PrintPane.
    PrintPane(TQRListFormGraphT::TimeBandTitle(), {Nprint, MenuItemPrint});
}

void TFormTerm::NbackClick()
{
    Back();
}

void TFormTerm::NgraphClick()
{
    charts::OpenDayPicker(MonthAsked, FormTTSet, ui::MsgType::Warning);
}

void TFormTerm::N7Click()
{
    charts::AskMonthAgain(MonthAsked);
}

void TFormTerm::N5Click()
{
    SelectAllOnPane();
}

void TFormTerm::N8Click()
{
    CopyFromPane();
}
