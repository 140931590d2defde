/*
 * Builds the day picker window the time-band views share and drives one opening of it. FormShow
 * resets every box, computes the layout from the view's kept period and the start and end days
 * FormSetDay shows, and applies it. A click disables that box, records the day and its month
 * group, and hands over to the subclass's Render, which ends through Finish. FormHide restores the
 * end group for the next opening, and closing hides the picker and shows the view again.
 */
#include "charts/DayPickerWindowBase.h"

#include <QCheckBox>
#include <QGroupBox>

#include "core/MainState.h"
#include "core/UnitBar.h"
#include "master/UnitSetDay.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Calendar.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ResizeKit.h"
#include "schedule/WorkSpanRules.h"

namespace {

const QColor kBlue(75, 112, 188);

void applyBoxes(ui::TFamily<QCheckBox> &boxes, const std::array<charts::TDayBox, 31> &layout)
{
    for (int n = 1; n <= 31; ++n) {
        boxes(n)->setEnabled(layout[n - 1].enabled);
        boxes(n)->setVisible(layout[n - 1].visible);
    }
}

}  // namespace

TDayPickerWindowBase::TDayPickerWindowBase(const QString &name)
{
    setObjectName(name);
    SetCaption(QStringLiteral("勤務時間帯グラフ作成日付選択"));
    SetDialogBorder(639, 367);
    SetStayOnTop(true);

    const ui::TBuilder b(this);
    Panel1 = b.Panel(QStringLiteral("Panel1"), QString(), QRect(0, 0, 639, 367), ui::TLook().Back(QColor(230, 230, 230)));
    Panel1->SetBevel(ui::TPanel::Bevel::Raised);
    const ui::TBuilder in(Panel1);
    const ui::TLook groupLook = ui::TLook().Color(kBlue);
    GroupBox1 = in.GroupBox(QStringLiteral("GroupBox1"), QStringLiteral("■ 「開始月」の勤務時間帯日付選択"),
                            QRect(24, 32, 593, 137), groupLook);
    GroupBox2 = in.GroupBox(QStringLiteral("GroupBox2"), EndGroupCaption(), QRect(24, 192, 593, 137), groupLook);

    // A day outside the period is greyed as well as refused.
    const ui::TLook dayLook = ui::TLook().Bold().Color(kBlue).Dimmed(QColor(160, 160, 160));
    // Ten boxes per row, 56 pixels apart: day 11 comes out at x 24, y 56, the first box of the
    // second row.
    auto place = [](int n) { return QRect(24 + 56 * ((n - 1) % 10), 32 + 24 * ((n - 1) / 10), 49, 17); };
    auto make = [&dayLook](QWidget *parent, const QString &boxName, int n) {
        return ui::TBuilder(parent).CheckBox(boxName, QStringLiteral("%1-日").arg(n), QRect(), dayLook);
    };
    CheckBox.Build(GroupBox1, place, make);
    CkBox.Build(GroupBox2, place, make);
    // DayClick treats group 1 as the start month's boxes and any other group as the end month's.
    for (ui::TFamily<QCheckBox> *f : {&CheckBox, &CkBox})
        f->Connect(&QCheckBox::clicked, this, [this](int group, int day) { DayClick(group, day); });
    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

QString TDayPickerWindowBase::EndGroupCaption()
{
    return QStringLiteral("▼ 「終了月」の勤務時間帯日付選択");
}

QString TDayPickerWindowBase::DayRedrawError()
{
    return QStringLiteral("▼ ユーザ指定，勤務時間帯時系列テキスト・グラフ作成処理時エラー\r\n\r\n□ 開発元にご連絡ください．．．");
}

void TDayPickerWindowBase::FormCreate()
{
    StartMonthPick = 0;
}

void TDayPickerWindowBase::FormShow()
{
    // Every opening offers again what the last one took away: a day drawn
    // before can be drawn again.
    for (ui::TFamily<QCheckBox> *f : {&CheckBox, &CkBox})
        for (QCheckBox *box : *f) {
            box->setChecked(false);
            box->setEnabled(true);
            box->setVisible(true);
        }
    // With no kept period, the month lengths are those of today's month and the next, as the
    // program's calendar reads today.
    const charts::TKeptPeriod &p = Period();
    const charts::TMonthDays days =
        charts::PeriodMonthDays(p.StartYear, p.StartMonth, p.EndYear, p.EndMonth, MainState->CCalendar1->Date());
    // A caption that is no number is day 0, which disables nothing.
    layout_ = charts::DayPickerLayout(SameMonth == 1, sched::WholeNumber(FormSetDay->PanelSday->Caption()).value_or(0),
                                      sched::WholeNumber(FormSetDay->PanelEday->Caption()).value_or(0), days.start,
                                      days.end);
    applyBoxes(CheckBox, layout_.startMonth);
    applyBoxes(CkBox, layout_.endMonth);
    // For a same-month period the end group stays hidden until FormHide shows it again.
    GroupBox2->setVisible(layout_.endGroupVisible);
}

void TDayPickerWindowBase::FormHide()
{
    GroupBox2->setVisible(true);
    // The caption is put back, so a title the end group showed during this opening does not reach
    // the next one.
    GroupBox2->setTitle(EndGroupCaption());
    StartMonthPick = 0;
}

void TDayPickerWindowBase::FormClose()
{
    // Hidden first: the picker stays on top and would otherwise cover the view it returns to.
    Hide();
    View()->Show();
}

void TDayPickerWindowBase::DayClick(int group, int day)
{
    (group == 1 ? CheckBox : CkBox)(day)->setEnabled(false);
    PickedDay = day;
    // Set before Render, which reads it through PickedYear and PickedMonth.
    StartMonthPick = group == 1 ? 1 : 0;
    Render();
}

QDate TDayPickerWindowBase::PickedMonthStart() const
{
    const charts::TKeptPeriod &p = Period();
    const int month = StartMonthPick ? p.StartMonth : p.EndMonth;
    const int year = StartMonthPick ? p.StartYear : p.EndYear;
    const QDate today = MainState->CCalendar1->Date();
    // A month of 1 to 12 with year 0 takes today's year; a month outside 1 to 12 falls through to
    // the months the layout used without a period.
    if (month >= 1 && month <= 12)
        return QDate(year > 0 ? year : today.year(), month, 1);
    // Nobody gathered, no period: the months the picker laid out, this one
    // and the next.
    const QDate thisMonth(today.year(), today.month(), 1);
    return StartMonthPick ? thisMonth : thisMonth.addMonths(1);
}

void TDayPickerWindowBase::Finish()
{
    // The progress window a redraw showed is hidden first, then the picker, so the view comes out
    // in front.
    FormBar->Hide();
    Hide();
    View()->Show();
}
