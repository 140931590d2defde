#pragma once
// Manual weekend marking: the user picks the day of the period's start month
// that is a Sunday, and the entry form's day panels of both months are marked
// from it. A check calendar helps to find the Sunday.
#include <QString>

#include "platform/ui/Family.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

class QCalendarWidget;
class QFrame;
class QGroupBox;
class QToolButton;

class TFormSchedule3 : public ui::TForm {
    Q_OBJECT
public:
    TFormSchedule3();

    // The day of the start month picked as a Sunday, 0 for none.
    int ManualSunday = 0;
    // A pick holds for the start month it was made for: a period starting in
    // another year or month, and the preparation of a new schedule creation,
    // forget it.
    void ForgetSundayUnlessFor(const QString &startYear, const QString &startMonth);
    void ForgetSunday();

    ui::TPanel *Panel1;
    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    ui::TPanel *Pnl(int day) const { return pnl_.at(day); }  // the pick panels
    QCalendarWidget *CCalendar1;  // the check calendar
    ui::TPanel *PnlYear;
    ui::TPanel *PnlMonth;
    QFrame *Shape1;
    ui::TPanel *Panel2;
    QToolButton *SpeedButton1;  // ←前月
    QToolButton *SpeedButton2;  // 現在
    QToolButton *SpeedButton3;  // 次月⇒
    ui::TPanel *Panel3;
    ui::TPanel *Panel4;

    // Marks the entry form's panels from day sunday of the start month.
    void PaintWeekendsFromSunday(int sunday);
    // All 62 day panels of the entry form plain.
    void ClearWeekendColours();

    void PnlClick(int day);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void FormCreate() override;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void ShowMonthCaptions();
    ui::TFamily<ui::TPanel> pnl_{QStringLiteral("Pnl"), 1, 31};
    QString pickYear_, pickMonth_;
};

extern TFormSchedule3 *FormSchedule3;
