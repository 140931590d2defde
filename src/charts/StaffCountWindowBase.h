#pragma once
// The staff count window: the counts of one category split by sex as side by
// side bars, and below them the category totals as a pie. The windows of the
// employee types, the age groups and the departments are this one design
// with their own captions, titles and colours.
#include <QColor>
#include <QSize>

#include "charts/StaffCounts.h"
#include "charts/StaffGathering.h"
#include "platform/ui/Form.h"

class QAction;
class QMenu;
namespace plot {
class TChart;
class TChartSeries;
}

class TStaffCountWindowBase : public ui::TForm {
    Q_OBJECT
public:
    struct TDesign {
        QString name;
        QString caption;
        QSize client;
        QString barTitle;
        QString pieTitle;
        QColor barPanel;
        QColor piePanel;
        QColor pieWall;
    };
    explicit TStaffCountWindowBase(const TDesign &design);

    plot::TChart *Chart1;  // bars
    plot::TChartSeries *Series1;  // 男性従業員
    plot::TChartSeries *Series2;  // 女性従業員
    plot::TChart *Chart2;  // pie
    plot::TChartSeries *BarSeries1;

    QMenu *PopupMenu1;
    QAction *N3D;
    QAction *N2D;
    QAction *N1;

    // The main menu's command: the employed staff counted and shown.
    void CountAndShow();
    // The counts as bars and pie, each series filled in one step.
    void ShowCounts(const charts::TStaffCount &counts);

    void N3DClick();
    void N2DClick();
    void N1Click();

protected:
    // The categories in the order of their bars, and the rows the command
    // writes into its working grid and counts.
    virtual QStringList Categories() const = 0;
    virtual charts::TCountRows Rows(const QList<charts::TStaffRecord> &staff) const = 0;
    // The main-menu item ticked after a run.
    virtual QString MenuItem() const = 0;

    void FormHide() override;
    void FormClose() override;

private:
    void SetDepth(bool on);
};
