#pragma once
// The work-period text view: for every employed employee one mark per period
// slot (work day, day off, company holiday, outside the period, no day)
// between rulers of day numbers and weekdays; copied and printed line by line.
#include "charts/TextViewWindowBase.h"

class TFormTermDay : public TTextViewWindowBase {
    Q_OBJECT
public:
    TFormTermDay();

    QAction *NprinterSet, *Nprint, *Nback;
    QAction *N2, *N4, *MenuItem2, *MenuItem3, *Exit;

    // The main menu's "勤務ｽｹｼﾞｭｰﾙ・ﾘｽﾄ・ｸﾞﾗﾌ版": the gathering into this view.
    void GatherAndShow();

    void NprinterSetClick();
    void NprintClick();
    void NbackClick();
    void N2Click();
    void N4Click();

protected:
    void FormHide() override;
};

extern TFormTermDay *FormTermDay;
