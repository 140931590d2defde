#pragma once
// The time-band chart: every employed employee's main work time as a start
// and an end point over the 24 hours, 25 employees a page, flat or in depth;
// redrawn for one day of the period through the day picker, and printed on
// A4 landscape as the page shown.
#include "charts/ChartCommands.h"
#include "platform/ui/Form.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class TQRListFormGraphG;
namespace plot {
class TChart;
}
namespace ui {
class TPanel;
}

class TFormGraph : public ui::TForm, public charts::TKeptPeriod {
    Q_OBJECT
public:
    TFormGraph();

    unsigned char ReportCreated = 0;  // the chart's print exists
    unsigned char MonthAsked = 0;     // the same-month question was answered

    QMenuBar *MainMenu1;
    QMenu *PopupMenu1;
    plot::TChart *Chart1;
    ui::TPanel *Panel1;
    QToolButton *SpedBtnPrev;
    QToolButton *SpedBtnNext;
    ui::TPanel *PanelMsg;

    QAction *NprinterSet, *NprintOut, *Nback, *N5, *N7, *N3D, *N2D, *N10;
    QAction *NuserUse;  // the menu heading "勤務日指定"
    QAction *Ngraph, *aaa1, *N4;
    QAction *MenuItem3, *MenuItem4, *MenuItemGraph, *Exit;

    static QString MainTitle();  // 【☆各従業員の主な勤務時間帯対象グラフ】
    // The chart's print, made on its first need.
    TQRListFormGraphG *Report();
    // The main menu's "グラフ版": the gathering of the employed staff into the
    // chart (at most 300).
    void GatherAndShow();

    void NprinterSetClick();
    void NprintOutClick();
    void NbackClick();
    void SpedBtnNextClick();
    void SpedBtnPrevClick();
    void N3DClick();
    void N2DClick();
    void N10Click();
    void NgraphClick();
    void aaa1Click();
    void N4Click();

    void FormCreate() override;

protected:
    void FormHide() override;
    void FormClose() override;

private:
    void SetDepth(bool on);
};

extern TFormGraph *FormGraph;
