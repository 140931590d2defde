#pragma once
// The day picker: the days 1 to 31 of the period's start month and of its end
// month as 62 check boxes. Each opening starts from boxes that are all
// enabled, shown and unticked, then disables the days outside the work period
// and hides those the months do not have. Ticking a day redraws the view the
// picker serves for that day. The pickers of the time-band text view and of
// the time-band chart are this one design.
#include <QDate>

#include "charts/ChartCommands.h"
#include "charts/DayPickerLayout.h"
#include "platform/ui/Family.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QGroupBox;
namespace ui {
class TPanel;
}

class TDayPickerWindowBase : public ui::TForm {
    Q_OBJECT
public:
    explicit TDayPickerWindowBase(const QString &name);

    // 1: the period lies in one month (only the start month is offered).
    // Set by the view that opens the picker.
    unsigned char SameMonth = 0;
    int PickedDay = 0;                 // the day ticked last
    unsigned char StartMonthPick = 0;  // 1: it was ticked in the start month

    ui::TPanel *Panel1;
    QGroupBox *GroupBox1;  // the start month
    QGroupBox *GroupBox2;  // the end month
    ui::TFamily<QCheckBox> CheckBox{QStringLiteral("CheckBox"), 1, 31, 1};
    ui::TFamily<QCheckBox> CkBox{QStringLiteral("CkBox"), 1, 31, 0};

    static QString EndGroupCaption();
    // A day redraw that met a band it cannot read.
    static QString DayRedrawError();
    // The layout of the opening being shown, as it was applied.
    charts::TPickerLayout Layout() const { return layout_; }

    void FormCreate() override;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

    // The view the picker serves, shown again when the picker closes.
    virtual ui::TForm *View() const = 0;
    // The first gathered employee's period as the view keeps it.
    virtual const charts::TKeptPeriod &Period() const = 0;
    // Redraws the view for PickedDay and StartMonthPick; at its end the
    // picker is hidden and the view shown.
    virtual void Render() = 0;

    // The year of the picked day's month: the period's, or the program's
    // year while the period has none.
    int PickedYear() const { return PickedMonthStart().year(); }
    int PickedMonth() const { return PickedMonthStart().month(); }
    // Ends a redraw: progress window and picker hidden, the view in front.
    void Finish();

private:
    QDate PickedMonthStart() const;
    void DayClick(int group, int day);
    charts::TPickerLayout layout_;
};
