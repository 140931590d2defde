#pragma once
// The time-band text view: for every employed employee one line of 25 hour
// marks with his main work time, type, ID and name; redrawn for one day of
// the period through the day picker, copied and printed line by line.
#include "charts/ChartCommands.h"
#include "charts/TextViewWindowBase.h"

class TQRListFormGraphT;

class TFormTerm : public TTextViewWindowBase, public charts::TKeptPeriod {
    Q_OBJECT
public:
    TFormTerm();

    unsigned char ReportCreated = 0;  // the line print exists (shared with the work-period view)
    unsigned char MonthAsked = 0;     // the same-month question was answered in this opening

    QAction *NprinterSet, *Nprint, *Nback;
    QAction *NuserUse;  // the menu heading "勤務日指定"
    QAction *Ngraph, *N7;
    QAction *MenuItemGraph, *N5, *N8, *MenuItem2, *MenuItemPrint, *Exit;

    // The line print, made on its first need by either text view.
    TQRListFormGraphT *LineReport();
    // The main menu's "ﾃｷｽﾄ版": the gathering of the employed staff into this view.
    void GatherAndShow();

    void NprinterSetClick();
    void NprintClick();
    void NbackClick();
    void NgraphClick();
    void N7Click();
    void N5Click();
    void N8Click();

    void FormCreate() override;

protected:
    void FormHide() override;
};

extern TFormTerm *FormTerm;
