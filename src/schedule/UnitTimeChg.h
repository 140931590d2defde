#pragma once
// The time-band correction form: single days of an employee's stored
// schedule given another band, each stored at once with the totals that go
// with it (one history record a showing); closing it after a correction
// hands the employee back to the creation form a second later.
#include <QCheckBox>
#include <QDate>

#include "platform/ui/Family.h"
#include "platform/ui/Form.h"
#include "schedule/TimeCorrectionRules.h"

class QFrame;
class QGroupBox;
class QProgressBar;
class QToolButton;
namespace ui {
class TMemo;
class TPanel;
class TSelectCombo;
}  // namespace ui

class TFormTimeChg : public ui::TForm {
    Q_OBJECT
public:
    TFormTimeChg();

    static constexpr int StartMonth = 1;  // the boxes of the calendar's month
    static constexpr int EndMonth = 2;    // the boxes of the month after it

    ui::TPanel *Panel1;
    QGroupBox *GroupBoxMsg;
    ui::TMemo *Memo1;
    QGroupBox *GroupBoxFnt;
    QGroupBox *GroupBoxEnd;
    QFrame *Bevel1;
    QGroupBox *GroupBox1;
    ui::TPanel *PnlWorkTime;
    ui::TSelectCombo *ComboBox1;
    ui::TPanel *PanelGo;
    QToolButton *SpeedButtonGo;
    QProgressBar *ProgressBar1;
    QFrame *Shape1;

    // Day box n of a month group (CheckBox1 .. CheckBox31, CkBox1 .. CkBox31).
    QCheckBox *DayBox(int month, int day) const { return (month == EndMonth ? ckBox_ : checkBox_).at(day); }
    QCheckBox *CheckBox(int day) const { return checkBox_.at(day); }
    QCheckBox *CkBox(int day) const { return ckBox_.at(day); }

    quint8 SelectedDay = 0;        // the day ticked last, 0 for none
    quint8 StartMonthChosen = 0;   // 1: it lies in the start month's group
    quint8 SameMonth = 0;          // 1: the period lies in one month (set before the show)
    quint8 DayOffCountAtShow = 0;  // "休み" slots when the form was shown
    quint8 HolidayCountAtShow = 0; // "公休日" slots when the form was shown
    // The slot counts after the last correction.
    quint8 WorkDayCount = 0;
    quint8 DayOffCount = 0;
    quint8 HolidayCount = 0;
    quint8 Corrected = 0;  // a correction was stored since the show

    // A day box clicked (CheckBox1Click .. CkBox31Click).
    void CheckBoxClick(int month, int day);
    void ComboBox1Change(int index);
    void SpeedButtonGoClick();
    // The creation form is being left: this form goes with it.
    void EndWithCreationForm();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    void BuildMonth(QGroupBox *box, int month);
    bool LoadStoredSchedule();
    void ShowFailed();
    // Back to choosing a day: both groups open, the band and the combo cleared.
    void ReadyForNextDay();
    // A correction the rules refuse, nothing written: its cell put back, the
    // message, the creation form shown; the tables stay open.
    void CorrectionRefused(int slot, const QString &oldBand, const QString &message);
    // A correction a table failed: as refused, with the unit's tables closed.
    void CorrectionFailed(int slot, const QString &oldBand, const QString &message);

    // The month the stored period starts in, from its summary record; invalid
    // when no period was ever stored. The day boxes follow its months.
    QDate storedStart_;
    // The showing's history record, 0 before its first correction: each
    // later correction sets it again.
    int historyNumber_ = 0;
    // The hide leaves the creation form's lists and Go to its timer's release.
    bool keepCreationFormLocked_ = false;
    ui::TFamily<QCheckBox> checkBox_{QStringLiteral("CheckBox"), 1, 31, StartMonth};
    ui::TFamily<QCheckBox> ckBox_{QStringLiteral("CkBox"), 1, 31, EndMonth};
};

extern TFormTimeChg *FormTimeChg;
