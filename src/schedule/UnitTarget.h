#pragma once
// The individual schedule creation form: the employed staff, the chosen
// employee's profile and main work time, the work period, and Go, which
// prepares and opens the schedule entry form.
#include <QString>

#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"
#include "schedule/WorkPeriodRules.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QToolButton;
namespace ui {
class TListBox;
class TMemo;
class TSelectCombo;
}  // namespace ui

class TFormTarget : public ui::TForm {
    Q_OBJECT
public:
    TFormTarget();
    static QString DefaultCaption();

    QMenuBar *MainMenu1;
    QMenu *N1;  // 実行(&A)
    QAction *N2;
    QAction *N4;
    QMenu *N5;  // 勤務時間関連
    QAction *N6;
    QAction *N7;
    QMenu *N9;  // 個別勤務時間帯修正
    QAction *N10;
    QAction *Nhelp;

    ui::TListBox *ListBox1;  // 管理ID of the employed staff
    ui::TListBox *ListBox2;  // their names, at the same index
    ui::TPanel *PanelEscape;
    ui::TMemo *Memo1;

    // The work period.
    ui::TPanel *PanelA;
    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    ui::TSelectCombo *ComboBoxYear;
    ui::TSelectCombo *ComboBoxMonth;
    ui::TSelectCombo *ComboBoxDay;
    ui::TSelectCombo *ComboBoxYear2;
    ui::TSelectCombo *ComboBoxMonth2;
    ui::TSelectCombo *ComboBoxDay2;
    ui::TPanel *PanelYear;
    ui::TPanel *PanelMonth;
    ui::TPanel *PanelDay;
    ui::TPanel *PanelYear2;
    ui::TPanel *PanelMonth2;
    ui::TPanel *PanelDay2;
    ui::TPanel *Panel7;

    // The main work time and the break.
    ui::TPanel *PanelB;
    QGroupBox *GroupBox3;
    ui::TSelectCombo *ComboBoxSHour;
    ui::TSelectCombo *ComboBoxSMini;
    ui::TSelectCombo *ComboBoxEHour;
    ui::TSelectCombo *ComboBoxEMini;
    ui::TSelectCombo *ComboBoxRest;
    ui::TPanel *PanelSHour;
    ui::TPanel *PanelSMini;
    ui::TPanel *PanelEHour;
    ui::TPanel *PanelEMini;
    ui::TPanel *PanelRest;
    ui::TPanel *PanelResult;   // work span, hours
    ui::TPanel *PanelBreak;    // break, hours
    ui::TPanel *PanelJobTime;  // working hours a day
    QProgressBar *ProgressBar1;

    QToolButton *SpeedButton2;  // 設定勤務時間
    QGroupBox *GroupBoxTarget;
    QToolButton *SpeedButtonGo;  // 勤務ｽｹｼﾞｭｰﾙ構築
    QGroupBox *GroupBox4;
    ui::TPanel *PnlCnt;  // employees to schedule
    QGroupBox *GroupBox5;
    ui::TPanel *PnlEndCnt;  // employees scheduled

    ui::TTimer *Timer1;
    ui::TTimer *Timer2;
    ui::TTimer *TimerWork;     // the work-span preview, one-shot
    ui::TTimer *TimerWorkChg;  // lets go of the employee after a registration or a correction, one-shot

    // Members the other schedule windows read and set.
    QString TargetId;
    QString TargetName;
    double HourlyWage = 0;
    double RestMinutes = 0;
    quint8 CheckResult = 0;  // 0 the period checks passed, 9 one failed
    quint8 Busy = 0;         // 1 from an employee selection until its preview has run
    bool HoursConfirmed = false;
    quint8 HolidaysSet = 0;  // company holidays are marked for the current period
    quint8 WriteMode = 0;    // the employee's release follows 0 a registration, 1 a correction

    // The six period panels as texts, and back.
    sched::TPeriodTexts PeriodTexts() const;
    void SetPeriodTexts(const sched::TPeriodTexts &p);
    // Go, the pattern button and its menu item, locked while the entry form
    // is open (on) and free again once it is left.
    void LockForEntry(bool on);
    // The pickers of the period, shown and enabled or hidden and disabled.
    void ShowPeriodPickers(bool on);
    // The period and hour pickers back to their prompts, nothing picked.
    void ResetPickers();

    void FormCreate() override;

    void ListBox1Click();
    void ListBox2Click();
    void ComboBoxYearChange(int index);
    void ComboBoxMonthChange(int index);
    void ComboBoxDayChange(int index);
    void ComboBoxYear2Change(int index);
    void ComboBoxMonth2Change(int index);
    void ComboBoxDay2Change(int index);
    void HourPickerChange(ui::TSelectCombo *picker, int index);
    void ComboBoxRestChange(int index);
    void SpeedButtonGoClick();
    void TimerWorkTimer();
    // TimerWorkChg's one-shot work, a second after a registration or the
    // correction form's close. The totals were stored with the registration
    // or the correction itself; the form now lets go of the employee: after
    // a registration the lists are free and nobody is chosen, after a
    // correction the lists and Go are free.
    void TimerWorkChgTimer();
    // Its work without the timer.
    void ReleaseEmployee();
    // A release still waiting for its timer happens at once (the form is
    // being left).
    void ReleasePendingEmployee();
    void N2Click();
    void N4Click();
    void N6Click();
    void N7Click();
    // Opens the time-band correction form for the chosen employee.
    void N10Click();
    void NhelpClick();
    void Timer1Timer();
    void Timer2Timer();
    void CheckWorkPeriod();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    void BuildMenus();
    void BuildPeriod();
    void BuildHours();
    void SelectEmployee(int index, bool fromNameList);
    void PresetPeriod();
    // The period pickers' common start: the holiday release question.
    bool PeriodChangeAllowed();
    void ApplyPick(const sched::TPickResult &r);
    ui::TSelectCombo *Picker(sched::TPicker p) const;
    // The preview's numbers; false (after its message) when the hours or the
    // break cannot be read.
    bool ShowSpan();
    // The chosen employee's wage is one his totals cannot hold (stored before
    // the master form refused such a wage): the schedule error is shown and
    // nothing else changes. Go and the correction start ask first, so that
    // no schedule is stored whose totals would then fail.
    bool WageRefused();
    void SetCounterColours(const QColor &font, const QColor &memo);

    bool selecting_ = false;  // an employee selection is under way
};

extern TFormTarget *FormTarget;
