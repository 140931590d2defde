/*
 * The window chart of each employed employee's main work times, 25 to a page, with previous and
 * next buttons and menu commands. A print report holds a second chart that is kept on the same
 * page. GatherAndShow walks the staff through GatherForView: it writes each employed employee's ID
 * and name into StringGridGraph and turns each gathered employee into a chart entry. Above 300
 * gathered it clears both charts and goes back to the main form instead. The report is created on
 * its first need, and ReportCreated records whether that has happened. FormHide switches the
 * filters off and clears the charts once the view has been left.
 */
#include "charts/UnitGraph.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "charts/ChartCommands.h"
#include "charts/TimeBandChart.h"
#include "charts/UnitTTSet2.h"
#include "charts/ViewPasses.h"
#include "charts/repUnitGraphG.h"
#include "core/EmployeeTables.h"
#include "core/MainState.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "platform/plot/Chart.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ResizeKit.h"

TFormGraph *FormGraph = nullptr;

namespace {

constexpr int kClientWidth = 1000;
constexpr int kChartHeight = 620;
// Used as the gathering limit: the walk stops once more than 300 are gathered, and the result
// reports overLimit.
constexpr int kLimit = 300;

}  // namespace

TFormGraph::TFormGraph()
{
    setObjectName(QStringLiteral("FormGraph"));
    SetCaption(QStringLiteral("【勤務時間帯時系列グラフ】  勤務開始～勤務終了時間帯  - 確認用 -"));

    const ui::TBuilder b(this);
    MainMenu1 = b.MenuBar(QStringLiteral("MainMenu1"));
    QMenu *run = b.Menu(MainMenu1, QStringLiteral("MenuRun"), QStringLiteral("実行(&A)"));
    NprinterSet = b.Action(run, QStringLiteral("NprinterSet"), QStringLiteral("プリンタ設定"), [this] { NprinterSetClick(); });
    NprintOut = b.Action(run, QStringLiteral("NprintOut"), QStringLiteral("印刷 - A4横 -"), [this] { NprintOutClick(); });
    b.MenuSeparator(run);
    Nback = b.Action(run, QStringLiteral("Nback"), QStringLiteral("戻る"), [this] { NbackClick(); },
                     QKeySequence(Qt::CTRL | Qt::Key_B));
    QMenu *data = b.Menu(MainMenu1, QStringLiteral("MenuData"), QStringLiteral("データ操作(&R)"));
    N5 = b.Action(data, QStringLiteral("N5"), QStringLiteral("次データ表示"), [this] { SpedBtnNextClick(); });
    N7 = b.Action(data, QStringLiteral("N7"), QStringLiteral("前データ表示"), [this] { SpedBtnPrevClick(); });
    QMenu *view = b.Menu(MainMenu1, QStringLiteral("MenuView"), QStringLiteral("グラフ表示"));
    QMenu *form = b.Menu(view, QStringLiteral("MenuForm"), QStringLiteral("形式"));
    N3D = b.Action(form, QStringLiteral("N3D"), QStringLiteral("3D形式"), [this] { N3DClick(); });
    N2D = b.Action(form, QStringLiteral("N2D"), QStringLiteral("2D形式"), [this] { N2DClick(); });
    // Both items are checkable, and SetDepth keeps exactly one of them checked.
    for (QAction *a : {N3D, N2D})
        a->setCheckable(true);
    QMenu *kind = b.Menu(view, QStringLiteral("MenuKind"), QStringLiteral("種別"));
    N10 = b.Action(kind, QStringLiteral("N10"), QStringLiteral("ポイントグラフ限定"), [this] { N10Click(); });
    QMenu *day = b.Menu(MainMenu1, QStringLiteral("NuserUse"), QStringLiteral("勤務日指定"));
    // The submenu's own action lets the whole day menu be enabled or disabled as one item.
    NuserUse = day->menuAction();
    Ngraph = b.Action(day, QStringLiteral("Ngraph"), QStringLiteral("指定日で勤務時間帯グラフ作成"), [this] { NgraphClick(); });
    b.MenuSeparator(day);
    aaa1 = b.Action(day, QStringLiteral("aaa1"), QStringLiteral("開始・終了月確認ﾒｯｾｰｼﾞ有効"), [this] { aaa1Click(); });
    QMenu *help = b.Menu(MainMenu1, QStringLiteral("MenuHelp"), QStringLiteral("ヘルプ"));
    N4 = b.Action(help, QStringLiteral("N4"), QStringLiteral("利用説明"), [this] { N4Click(); });

    PopupMenu1 = b.PopupMenu(QStringLiteral("PopupMenu1"));
    MenuItem3 = b.Action(PopupMenu1, QStringLiteral("MenuItem3"), QStringLiteral("プリンタ設定"), [this] { NprinterSetClick(); });
    MenuItem4 = b.Action(PopupMenu1, QStringLiteral("MenuItem4"), QStringLiteral("印刷 - A4横 -"), [this] { NprintOutClick(); });
    b.MenuSeparator(PopupMenu1);
    MenuItemGraph = b.Action(PopupMenu1, QStringLiteral("MenuItemGraph"), QStringLiteral("勤務日指定"), [this] { NgraphClick(); });
    b.MenuSeparator(PopupMenu1);
    Exit = b.Action(PopupMenu1, QStringLiteral("Exit"), QStringLiteral("閉じる"), [this] { NbackClick(); },
                    QKeySequence(Qt::Key_F9));

    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, kClientWidth, menuHeight);
    // The client height is the menu height plus the 620-pixel chart.
    SetClientSize(kClientWidth, menuHeight + kChartHeight);

    Chart1 = new plot::TChart(this, QStringLiteral("Chart1"));
    Chart1->setGeometry(0, menuHeight, kClientWidth, kChartHeight);
    charts::SetUpWindowChart(*Chart1);
    // A right click on the chart opens the pop-up at the clicked point.
    Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Chart1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(Chart1->mapToGlobal(at)); });

    PanelMsg = b.Panel(QStringLiteral("PanelMsg"), MainTitle(), QRect(6, menuHeight + 6, 330, 24),
                       ui::TLook().Bold().Color(QColor(0, 0, 128)));
    Panel1 = b.Panel(QStringLiteral("Panel1"), QString(), QRect(kClientWidth - 96, menuHeight + 4, 90, 32));
    const ui::TBuilder in(Panel1);
    SpedBtnPrev = in.SpeedButton(QStringLiteral("SpedBtnPrev"), QStringLiteral("←"), QRect(4, 3, 40, 26),
                                 ui::TLook().Hint(QStringLiteral("前データ")).Bold());
    SpedBtnNext = in.SpeedButton(QStringLiteral("SpedBtnNext"), QStringLiteral("⇒"), QRect(46, 3, 40, 26),
                                 ui::TLook().Hint(QStringLiteral("次データ")).Bold());
    connect(SpedBtnPrev, &QToolButton::clicked, this, &TFormGraph::SpedBtnPrevClick);
    connect(SpedBtnNext, &QToolButton::clicked, this, &TFormGraph::SpedBtnNextClick);

    // The view starts flat, with 2D checked.
    SetDepth(false);
    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

QString TFormGraph::MainTitle()
{
    return QStringLiteral("【☆各従業員の主な勤務時間帯対象グラフ】");
}

void TFormGraph::FormCreate()
{
    // With ReportCreated at 0, the next Report() call creates the report.
    ReportCreated = 0;
    MonthAsked = 0;
}

TQRListFormGraphG *TFormGraph::Report()
{
    // The report is created on the first call only; later calls return the same one. Until then
    // QRListFormGraphG may be null, so the page and clear steps check it.
    if (ReportCreated == 0) {
        QRListFormGraphG = new TQRListFormGraphG(this);
        ReportCreated = 1;
    }
    return QRListFormGraphG;
}

void TFormGraph::GatherAndShow()
{
    QList<charts::TChartEntry> entries;
    // The counter advances for every employed employee, so the grid gets one row per employed
    // employee, including those later left out for lacking a summary.
    int graphRow = 0;
    charts::TGathering steps;
    steps.grids = {FormData->StringGridGraph};
    steps.limit = kLimit;
    steps.employed = [&graphRow](const QString &id, const QString &name) {
        FormData->StringGridGraph->SetRow(graphRow++, {id, name});
    };
    // Only employees with a summary row become entries. The row number is not used, and EntryLabel
    // adds ★ or × before the name.
    steps.gathered = [&entries](int, const charts::TStaffMember &m) {
        const double start = charts::Hours(m.startHour, m.startMinute);
        const double end = charts::Hours(m.endHour, m.endMinute);
        entries << charts::TChartEntry{start, end, charts::EntryLabel(start, end, m.name)};
    };
    // The first step makes sure the report exists; the second sets the title panel to empty and
    // then to the title.
    const charts::TGatheredRun run = charts::GatherForView(this, steps, [this] { Report(); },
                                                           [this](const charts::TGatherResult &) {
                                                               PanelMsg->SetCaption(QString());
                                                               PanelMsg->SetCaption(MainTitle());
                                                           });
    // On a failed run nothing in either chart is changed.
    if (!run.ok)
        return;
    Keep(run.result);
    // Over the limit, the gathered entries are dropped: both charts are emptied, the bar is
    // hidden, and the main form is shown again after the warning.
    if (run.result.overLimit) {
        charts::ClearTimeBands(*Chart1);
        charts::ClearTimeBands(*QRListFormGraphG->QRChart1);
        FormBar->Hide();
        ui::MessageDlg(QStringLiteral("▼ グラフ時系列描画は，＜就業中＞従業員数が【300名】 を限度値と設定．\r\n\r\n"
                                      "□ 必要に応じて，対処してください．．．\r\n\r\n"
                                      "□ 仕様拡張に関する予定等は現時点では，ありません．"),
                       ui::MsgType::Warning, ui::mbOK);
        ui::TForm::ShowMainForm();
        return;
    }
    // Both charts from empty, each series in one step.
    charts::FillTimeBands(*Chart1, entries);
    charts::FillTimeBands(*QRListFormGraphG->QRChart1, entries);
    // The period mismatches and the two day-pick items are handed over together with the "Ngraph"
    // name.
    charts::ShowGatheredView(this, QStringLiteral("Ngraph"), run.mismatches, {NuserUse, MenuItemGraph});
}

void TFormGraph::SetDepth(bool on)
{
    Chart1->SetView3D(on);
    N3D->setChecked(on);
    N2D->setChecked(!on);
}

void TFormGraph::FormHide()
{
    // Switches off the filters on the two tables the gathering used.
    core::SwitchFiltersOffQuietly({DataModule1->kovsystemdb01, DataModule1->vuvadovudor20});
    // Enables again the day pick and N10, which N10Click disables.
    for (QAction *a : {NuserUse, MenuItemGraph, N10})
        a->setEnabled(true);
    // The picker stays on top; it leaves with the view it draws.
    FormTTSet2->Hide();
    // The clearing is deferred through AfterLeaving. The report's chart is cleared only if the
    // report exists, and the depth goes back to 2D.
    charts::AfterLeaving(this, [this] {
        charts::ClearTimeBands(*Chart1);
        if (QRListFormGraphG)
            charts::ClearTimeBands(*QRListFormGraphG->QRChart1);
        SetDepth(false);
    });
}

void TFormGraph::FormClose()
{
    BackToMain();
}

void TFormGraph::NbackClick()
{
    BackToMain();
}

void TFormGraph::NprinterSetClick()
{
    if (!MainState->PrinterSetup() && MainState->PrinterReady == 0)
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
}

void TFormGraph::NprintOutClick()
{
    // The print item stays disabled until the print or the message has finished.
    NprintOut->setEnabled(false);
    if (MainState->PrinterReady == 1)
        Report()->Print();
    else
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
    NprintOut->setEnabled(true);
}

void TFormGraph::SpedBtnNextClick()
{
    // The report's chart follows the window's page, so a print shows the same 25 employees.
    Chart1->NextPage();
    if (QRListFormGraphG)
        QRListFormGraphG->QRChart1->SetPage(Chart1->Page());
}

void TFormGraph::SpedBtnPrevClick()
{
    Chart1->PreviousPage();
    if (QRListFormGraphG)
        QRListFormGraphG->QRChart1->SetPage(Chart1->Page());
}

void TFormGraph::N3DClick()
{
    SetDepth(true);
}

void TFormGraph::N2DClick()
{
    SetDepth(false);
}

void TFormGraph::N10Click()
{
    // Removes the line series 2 and 3 and keeps the points. The item stays disabled until
    // FormHide, and a later FillTimeBands fills the lines again.
    Chart1->Series(2)->Clear();
    Chart1->Series(3)->Clear();
    N10->setEnabled(false);
}

void TFormGraph::NgraphClick()
{
    // The MonthAsked flag is passed to the picker together with the message type.
    charts::OpenDayPicker(MonthAsked, FormTTSet2, ui::MsgType::Information);
}

void TFormGraph::aaa1Click()
{
    charts::AskMonthAgain(MonthAsked);
}

void TFormGraph::N4Click()
{
    // The help text describes the 300 limit, the 25-a-page paging and the ★ and × marks that
    // EntryLabel adds.
    ui::MessageDlg(QStringLiteral("【勤務時間帯時系列グラフ】\r\n\r\n当該機能は，「就業中」 属性の件数が300件までを対象に"
                                  "グラフ表示可能です．\r\n\r\n300件を越える場合は，テキスト版をご利用ください．\r\n\r\n"
                                  "なお，1画面☆25件表示です．それ以降を表示する場合，右上の矢印記号（⇒）で次を表示して"
                                  "ください．\r\n\r\n\r\n\r\n【各従業員氏名の前の記号説明】\r\n\r\n"
                                  "　　　★記号：翌日に跨る（またがる）深夜勤務\r\n\r\n　　　×記号：時間帯データ無し"),
                   ui::MsgType::Information, ui::mbOK);
}
