#pragma once
// The schedule entry form: one employee's work period as 2 x 31 day rows (a
// day panel whose colour marks Saturdays and Sundays, a rest tick and a choice
// of the day's band or rest word), laid out over one or two months.
#include <QCheckBox>
#include <QStringList>

#include "core/Recovery.h"
#include "platform/ui/Family.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SelectCombo.h"
#include "platform/ui/Timer.h"
#include "schedule/RegistrationRules.h"

class QAction;
class QFrame;
class QGroupBox;
class QMenu;
class QMenuBar;
class QToolButton;
namespace ui {
class TCalendar;
}

class TFormSchedule : public ui::TForm {
    Q_OBJECT
public:
    TFormSchedule();

    static constexpr quint32 PlainDayColor = 0x00EAEAEA;
    static constexpr int StartMonth = 1;  // the rows of the period's start month
    static constexpr int EndMonth = 2;    // the rows of the month after it

    // The day rows, by month row (StartMonth, EndMonth) and day 1 to 31, and
    // by the names of the controls. A number outside the family throws.
    QCheckBox *Tick(int month, int day) const { return (month == EndMonth ? ckBox_ : checkBox_).at(day); }
    ui::TSelectCombo *Choice(int month, int day) const { return (month == EndMonth ? comBox_ : comboBox_).at(day); }
    ui::TPanel *DayPanel(int month, int day) const { return (month == EndMonth ? pl_ : pnl_).at(day); }
    QCheckBox *CheckBox(int day) const { return checkBox_.at(day); }
    QCheckBox *CkBox(int day) const { return ckBox_.at(day); }
    ui::TSelectCombo *ComboBox(int day) const { return comboBox_.at(day); }
    ui::TSelectCombo *ComBox(int day) const { return comBox_.at(day); }
    ui::TPanel *Pnl(int day) const { return pnl_.at(day); }
    ui::TPanel *Pl(int day) const { return pl_.at(day); }

    // What the finish step and the company holiday form read of a day row.
    // The text the day's choice shows (not its selected entry).
    QString DayText(int month, int day) const { return Choice(month, day)->currentText(); }
    // A day of the work period: its tick and choice are shown.
    bool DayInPeriod(int month, int day) const;
    // A company holiday day: its tick and choice are disabled.
    bool DayIsCompanyHoliday(int month, int day) const { return !Tick(month, day)->isEnabled(); }
    // The panel colour as 0x00BBGGRR (yellow Saturday, red Sunday, plain otherwise).
    quint32 DayColor(int month, int day) const;
    void SetDayColor(int month, int day, quint32 bgr);

    QMenuBar *MainMenu1;
    QMenu *N1;  // 実行(&A)
    QAction *N2;
    QAction *N4;
    QMenu *N6;  // 土日設定
    QAction *N7;
    QAction *N10;
    QAction *N8;
    QMenu *N9;  // 公休日設定
    QAction *NsetRest;
    QMenu *N3;   // その他
    QMenu *N14;  // 終了済リスト
    // Whether the processed-employees list comes up after the form hides;
    // the two items are always ticked as a pair.
    QAction *N_On;   // "表示"
    QAction *N_Off;  // "非表示"

    ui::TPanel *PanelEscape;
    QGroupBox *GroupBoxMonth1;
    QGroupBox *GroupBoxMonth2;
    QGroupBox *GroupBoxCtrl;
    ui::TPanel *Panel2;
    QToolButton *SpeedBtnFin;
    ui::TCalendar *CCalendar1;  // the period's start month after a layout
    ui::TCalendar *CCalendar2;
    ui::TTimer *TimerEndWeek;  // carries the weekend marks into the end month, one-shot

    quint8 ShowBusy = 0;    // the period layout is running
    quint8 Registered = 0;  // the period shown was registered

    // Where a failing table step of the hide goes. Unset, the hide takes the
    // database protection recovery back to the main window; the finish step,
    // whose slots are committed by then, may set its own before it hides the form.
    core::FailurePath HideFailure;

    // Go of the creation form: the item list of every day choice (rest word,
    // the employee's band, the separator, the patterns), a company holiday
    // day ticked and showing "公休日", the other days showing the band.
    void PrepareDayRows(const QStringList &patterns, const QString &band);

    // The rules of a day row, for every row (CheckBox1Click .. CkBox31Click,
    // ComboBox1Change .. ComBox31Change).
    void CheckBoxClick(int month, int day);
    void ComboBoxChange(int month, int day);

    void AutoMarkWeekends();
    void TimerEndWeekTimer();
    void N4Click();
    void N7Click();
    void N8Click();
    void N10Click();
    void NsetRestClick();
    void N_OnClick();
    void N_OffClick();
    void SetEndListPreference(bool on);
    bool EndListPreference() const;
    // The finish step: the day rows registered as the employee's schedule.
    void SpeedBtnFinClick();
    // Every day of the period shows one of its row's entries (the separator
    // is none); the rows that do not are put back on their band, or on their
    // rest word where ticked, and the choice refusal is shown.
    bool DayTextsAreChoices();
    void SpeedBtnFinMouseMove();
    void GroupBoxCtrlMouseMove();
    // Columns 1 and 2, and column 3, of the period slot grid from the day
    // rows; false when the period's month panels hold no whole number.
    bool CollectDayInputs();
    bool AssignWeekdayNames();

    static QString Separator() { return QStringLiteral("------------"); }

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    // The day rows of a month as the finish step reads them.
    sched::TMonthRows DayRows(int month) const;
    bool TwoMonthPeriod(bool *twoMonth) const;
    void BuildMenus();
    void BuildMonth(QGroupBox *box, int month);
    void LayoutFailed();
    // Every day row without ticks, entries or text; with showAll also shown again.
    void ResetRows(bool showAll);

    ui::TFamily<QCheckBox> checkBox_{QStringLiteral("CheckBox"), 1, 31, StartMonth};
    ui::TFamily<ui::TSelectCombo> comboBox_{QStringLiteral("ComboBox"), 1, 31, StartMonth};
    ui::TFamily<ui::TPanel> pnl_{QStringLiteral("Pnl"), 1, 31, StartMonth};
    ui::TFamily<QCheckBox> ckBox_{QStringLiteral("CkBox"), 1, 31, EndMonth};
    ui::TFamily<ui::TSelectCombo> comBox_{QStringLiteral("ComBox"), 1, 31, EndMonth};
    ui::TFamily<ui::TPanel> pl_{QStringLiteral("Pl"), 1, 31, EndMonth};
    QList<QFrame *> shapes_;
};

extern TFormSchedule *FormSchedule;
