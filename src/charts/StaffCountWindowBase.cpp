/*
 * Builds one staff count window from its TDesign and runs its count. CountAndShow reads the
 * employed staff from the master table, lets the subclass turn them into grid rows and counted
 * rows, writes the grid into FormData's sex grid, counts by the subclass's categories and fills
 * the bar and pie series. The right-click menu switches both charts between 3D and 2D together or
 * closes the window; hiding empties the series only after the main window is back.
 */
#include "charts/StaffCountWindowBase.h"

#include <QAction>
#include <QMenu>

#include "charts/ChartCommands.h"
#include "core/Recovery.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "platform/plot/Chart.h"
#include "platform/ui/Builder.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/ResizeKit.h"

namespace {

constexpr int kBarHeight = 449;
// The pie takes this height at the bottom of the client area, below the bars' 449 pixels.
constexpr int kPieHeight = 193;

plot::TSeriesStyle bars(const QColor &edge, const QColor &fill)
{
    plot::TSeriesStyle s(edge, fill);
    s.marks = true;
    return s;
}

}  // namespace

TStaffCountWindowBase::TStaffCountWindowBase(const TDesign &d)
{
    setObjectName(d.name);
    SetCaption(d.caption);
    SetClientSize(d.client.width(), d.client.height());

    const ui::TBuilder b(this);
    PopupMenu1 = b.PopupMenu(QStringLiteral("PopupMenu1"));
    N3D = b.Action(PopupMenu1, QStringLiteral("N3D"), QStringLiteral("3D形式"), [this] { N3DClick(); });
    N2D = b.Action(PopupMenu1, QStringLiteral("N2D"), QStringLiteral("2D形式"), [this] { N2DClick(); });
    b.MenuSeparator(PopupMenu1);
    N1 = b.Action(PopupMenu1, QStringLiteral("N1"), QStringLiteral("閉じる"), [this] { N1Click(); });
    for (QAction *a : {N3D, N2D})
        a->setCheckable(true);

    const int w = d.client.width();
    Chart1 = new plot::TChart(this, QStringLiteral("Chart1"));
    Chart1->setGeometry(0, 0, w, kBarHeight);
    Chart1->SetTitle(d.barTitle);
    Chart1->SetLegend(Qt::AlignTop);
    Chart1->SetDepthPercent(7);
    Chart1->SetBarWidthPercent(20);
    Chart1->SetPanelColor(d.barPanel);
    Series1 = Chart1->AddSeries(plot::Kind::Bar, QStringLiteral("男性従業員"),
                                bars(QColor(0x00, 0x80, 0xC0), QColor(0xA2, 0xE0, 0xFF)));
    Series2 = Chart1->AddSeries(plot::Kind::Bar, QStringLiteral("女性従業員"),
                                bars(QColor(0xFF, 0x00, 0x80), QColor(0xFF, 0xB3, 0xD9)));

    Chart2 = new plot::TChart(this, QStringLiteral("Chart2"));
    Chart2->setGeometry(0, d.client.height() - kPieHeight, w, kPieHeight);
    Chart2->SetTitle(d.pieTitle);
    Chart2->SetLegend(Qt::Alignment());
    Chart2->SetPanelColor(d.piePanel);
    // An invalid colour, such as a default-constructed QColor, leaves the pie chart's wall colour
    // as it is.
    if (d.pieWall.isValid())
        Chart2->SetWallColor(d.pieWall);
    BarSeries1 = Chart2->AddSeries(plot::Kind::Pie, d.pieTitle);

    for (plot::TChart *c : {Chart1, Chart2}) {
        c->setToolTip(QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ"));
        c->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(c, &QWidget::customContextMenuRequested, this,
                [this, c](const QPoint &at) { PopupMenu1->popup(c->mapToGlobal(at)); });
    }
    // A window opens in depth; its choice lasts until the program ends.
    SetDepth(true);
    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TStaffCountWindowBase::CountAndShow()
{
    db::TTable *master = DataModule1->kovsystemdb01;
    // Called before the grid is written, so a view's pending AfterLeaving does not free the rows
    // this count writes.
    charts::GatheringBegins();
    ui::TForm::MainForm()->Hide();
    FormBar->Show();
    charts::TStaffCount counts;
    const bool counted = core::RunTableWork(
        [&] {
            const QList<charts::TStaffRecord> staff = charts::EmployedStaff(master);
            const charts::TCountRows rows = Rows(staff);
            ui::TStringGrid *grid = FormData->StringGridSex;
            // No employed staff still leaves the grid one empty row.
            grid->SetRowCount(qMax(int(rows.grid.size()), 1));
            grid->ClearCells();
            for (int r = 0; r < rows.grid.size(); ++r)
                grid->SetRow(r, rows.grid[r]);
            // Rows whose category is not in Categories() are tallied but never shown.
            counts = charts::CountStaff(Categories(), rows.rows);
        },
        core::ProtectionRecovery(this, {master}));
    if (!counted)
        return;
    FormBar->Hide();
    charts::TickMainItem(MenuItem());
    ShowCounts(counts);
    Show();
}

void TStaffCountWindowBase::ShowCounts(const charts::TStaffCount &c)
{
    Series1->Fill(c.male, c.labels);
    Series2->Fill(c.female, c.labels);
    // The pie slice of each category is its male plus female count; rows of another sex are in
    // neither.
    BarSeries1->Fill(c.Totals(), c.labels);
}

void TStaffCountWindowBase::SetDepth(bool on)
{
    // Both charts and both menu items change together, so the pair of ticks always matches the
    // charts.
    Chart1->SetView3D(on);
    Chart2->SetView3D(on);
    N3D->setChecked(on);
    N2D->setChecked(!on);
}

void TStaffCountWindowBase::N3DClick()
{
    SetDepth(true);
}

void TStaffCountWindowBase::N2DClick()
{
    SetDepth(false);
}

void TStaffCountWindowBase::N1Click()
{
    Close();
}

void TStaffCountWindowBase::FormHide()
{
    // The series are emptied through AfterLeaving: after the main window is drawn, and only while
    // this window is still hidden.
    charts::AfterLeaving(this, [this] {
        Series1->Clear();
        Series2->Clear();
        BarSeries1->Clear();
    });
}

void TStaffCountWindowBase::FormClose()
{
    BackToMain();
}
