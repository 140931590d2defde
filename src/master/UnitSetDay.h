#pragma once
// The work period setting, kept in the settings file kovsystem02.kov.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StringGrid.h"

class TFormSetDay : public ui::TForm {
    Q_OBJECT
public:
    TFormSetDay();
    void FormCreate() override;

    ui::TStringGrid *StringGrid1;  // start day, end day, next-month flag
    QGroupBox *GroupBox1;
    ui::TPanel *Panel00;  // holds the choices and buttons; takes the focus after each command
    ui::TPanel *Panel13;
    QComboBox *ComBoxSday;
    QLineEdit *EditSday;
    ui::TPanel *Panel1;
    QComboBox *ComBoxEday;
    QLineEdit *EditEday;
    ui::TPanel *PanelS;
    ui::TPanel *PanelSday;
    ui::TPanel *Panel5;
    ui::TPanel *PanelE;
    ui::TPanel *PanelEday;
    ui::TPanel *PanelE2;
    QCheckBox *CheckBox1;
    QPushButton *BitBtnAdd;   // register
    QPushButton *BitBtnDele;  // remove the registration

    QStringList CellValues() const;
    // Puts the values read into the cells and panels.
    void TakeValues(const QStringList &values);

    // A day chosen from the list: the item's index, or -1 when the user typed
    // into the choice instead (which chooses nothing).
    void ComBoxSdayChange(int index);
    void ComBoxEdayChange(int index);
    void BitBtnAddClick();
    void BitBtnDeleClick();

    // False, after the refusal box (shown as `refusal`), while no start and end
    // day are registered: the commands that work over the period need them.
    bool WorkPeriodSet(ui::MsgType refusal) const;

    // Whole calendar month (start and end day 1) or from day S to day E of the next month.
    void SetWholeMonthDisplay(bool on);
    bool WholeMonthDisplay() const { return ComBoxEday->isHidden(); }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QComboBox *MakeDayChoice(const QString &name, const QString &hint, void (TFormSetDay::*handler)(int));
    static void ResetChoice(QComboBox *combo, const QString &text);
    void FocusEndChoice();
    bool Registered() const { return !BitBtnAdd->isEnabled(); }
    void RefuseWhileRegistered();
};

extern TFormSetDay *FormSetDay;
