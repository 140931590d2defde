#pragma once
// Company holidays of the work period: one box for each day of the start and
// the end month. Ticking a box locks the entry form's row of that day as
// "公休日"; unticking it gives the row back. The marks stand for every
// employee set up for the same period.
#include <QCheckBox>

#include "platform/ui/Family.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

class QGroupBox;

class TFormSchedule2 : public ui::TForm {
    Q_OBJECT
public:
    TFormSchedule2();

    ui::TPanel *Panel1;
    QGroupBox *GroupBox1;  // the start month's boxes
    QGroupBox *GroupBox2;  // the end month's boxes

    // The day boxes, by month row (TFormSchedule::StartMonth, EndMonth) and
    // day 1 to 31, and by the names of the controls.
    QCheckBox *DayBox(int month, int day) const;
    QCheckBox *CheckBox(int day) const { return checkBox_.at(day); }
    QCheckBox *CkBox(int day) const { return ckBox_.at(day); }

    // The handler of all 62 boxes (CheckBox1Click .. CkBox31Click), run
    // whenever a box changes, by the user or by code.
    void CheckBoxClick(int month, int day);

    // Unticks every box, start month then end month, giving each marked day
    // back to the entry form: the period the marks were made for has ended.
    void ReleaseAll();
    // Any box ticked: company holidays are marked for the period.
    bool AnyMarked() const;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    void Mark(int month, int day);
    void Release(int month, int day);

    ui::TFamily<QCheckBox> checkBox_;
    ui::TFamily<QCheckBox> ckBox_;
};

extern TFormSchedule2 *FormSchedule2;
