/*
 * Runs the schedule entry form for one employee's period. The constructor builds the menu bar, two
 * month boxes of 31 day rows each and the finish button. FormShow lays out the creation form's
 * period, writes the period slot grids of FormData and may mark weekends. Weekend marking colours
 * the start month first; a 700 ms timer then carries those marks into the end month. The tick and
 * the choice of a day row keep each other in step, and FormHide closes and reopens seven tables,
 * gives the creation form back, empties the rows and may bring up the processed-employees list.
 */
#include "schedule/UnitSchedule.h"

#include <QEvent>
#include <QFrame>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QToolButton>

#include "platform/host/Clock.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/Builder.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/Calendar.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ResizeKit.h"
#include "schedule/PeriodLayout.h"
#include "schedule/UnitEndList.h"
#include "schedule/UnitSchedule2.h"
#include "schedule/UnitSchedule3.h"
#include "schedule/UnitTarget.h"
#include "schedule/WeekendRules.h"

TFormSchedule *FormSchedule = nullptr;

namespace {

// The rest word sits at index 0 of a workable day's list, so picking index 0 is what ticks the
// row.
const QString kRest = QStringLiteral("休み");
// A company holiday day shows this word and holds it at index 0 of its list.
const QString kCompanyHoliday = QStringLiteral("公休日");
// Both month rows with the start month first, for the loops that touch all 62 day rows.
constexpr int kMonths[] = {TFormSchedule::StartMonth, TFormSchedule::EndMonth};

// Packs a colour as 0x00BBGGRR, the layout of PlainDayColor and the BgrColor constants; pure red
// (255, 0, 0) gives 0x000000FF.
quint32 bgrOf(const QColor &c) { return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16; }

// Day n of a month box: ten days to a line, day 31 alone in the fourth.
QPoint dayOrigin(int n) { return {8 + 96 * ((n - 1) % 10), 24 + 48 * ((n - 1) / 10)}; }

// The period as numbers from the creation form's panels.
sched::TPeriod periodNumbers() { return sched::PeriodNumbers(FormTarget->PeriodTexts()); }

// Only marked days are recoloured and plain ones keep their colour, so each call adds marks on top
// of those already laid.
void lay(TFormSchedule *form, int month, const sched::TMonthMarks &marks)
{
    for (int d = 1; d <= 31; ++d)
        if (marks[d - 1] != sched::TDayMark::Plain)
            form->SetDayColor(month, d, sched::MarkColor(marks[d - 1]));
}

// A day list shows its whole band ("22:00 - 06:00") in its closed box of
// 89 pixels: the box keeps its place and size, its arrow is narrower than
// the platform's and the band is set slightly condensed.
constexpr int kDayArrowWidth = 13;
// A QFont stretch of 80 sets the band text at 80 percent of its normal width.
constexpr int kDayTextStretch = 80;

// Replaces only the combo arrow and edit field rectangles. For an 89 x 20 box at x = 0, r.right()
// is 88, so the arrow spans x 75 to 87 and the edit field runs from x 2 with width 73, ending
// before the arrow.
class TDayChoiceStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                         const QWidget *w) const override
    {
        // Every other control, and every other part of a combo, keeps the platform's rectangles.
        if (cc != CC_ComboBox || (sc != SC_ComboBoxArrow && sc != SC_ComboBoxEditField))
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        const QRect r = opt->rect;
        const QRect arrow(r.right() - kDayArrowWidth, r.top() + 1, kDayArrowWidth, r.height() - 2);
        if (sc == SC_ComboBoxArrow)
            return arrow;
        return QRect(r.left() + 2, r.top() + 2, arrow.left() - r.left() - 2, r.height() - 4);
    }
};

// One instance serves every day choice. It is built on the first call and parented to the
// application, because QWidget::setStyle does not take ownership and the style must outlive the
// combos.
QStyle *dayChoiceStyle()
{
    static TDayChoiceStyle *style = [] {
        auto *s = new TDayChoiceStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

// The seven tables the hide step closes and opens again.
QList<db::TTable *> refreshedTables()
{
    // DataModule1 is read on each call; the hide closes and opens the tables in this list's order.
    const TDataModule1 *dm = DataModule1;
    return {dm->kovsystemdb01, dm->vuvadovudor20, dm->vuvadovudor20b, dm->kovsystemdb21,
            dm->kovsystemdb22, dm->kovsystemdb23, dm->kovsystemdb24};
}

}  // namespace

TFormSchedule::TFormSchedule()
{
    setObjectName(QStringLiteral("FormSchedule"));
    SetCaption(QStringLiteral("勤務スケジュール作成"));
    // The 22 pixels are the menu bar's height, and PanelEscape fills the 581 pixels below it.
    SetClientSize(986, 22 + 581);
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(12);
    setFont(f);
    BuildMenus();

    const ui::TBuilder b(this);
    PanelEscape = b.Panel(QStringLiteral("PanelEscape"), QString(), QRect(0, 22, 986, 581));
    // The panel must accept focus for the mouse-move handler and FormShow to park the keyboard on
    // it.
    PanelEscape->setFocusPolicy(Qt::StrongFocus);
    PanelEscape->setMouseTracking(true);
    // The bare background takes the focus from a day row the pointer left.
    ui::OnMouseMove(PanelEscape, [this] { PanelEscape->setFocus(); });
    const ui::TBuilder in = b.In(PanelEscape);
    GroupBoxMonth1 = in.GroupBox(QStringLiteral("GroupBoxMonth1"), QStringLiteral("本月開始"), QRect(8, 8, 969, 217),
                                 ui::TLook().Bold().Pixels(13).Color(Qt::blue));
    GroupBoxMonth2 = in.GroupBox(QStringLiteral("GroupBoxMonth2"), QStringLiteral("本月終了"), QRect(8, 248, 969, 217),
                                 ui::TLook().Bold().Pixels(13).Color(ui::BgrColor(0x00800000)));
    BuildMonth(GroupBoxMonth1, StartMonth);
    BuildMonth(GroupBoxMonth2, EndMonth);

    GroupBoxCtrl = in.GroupBox(QStringLiteral("GroupBoxCtrl"), QStringLiteral("スケジュール登録実行"),
                               QRect(32, 496, 265, 57), ui::TLook().Bold().Pixels(12).Color(Qt::gray));
    Panel2 = b.In(GroupBoxCtrl).Panel(QStringLiteral("Panel2"), QString(), QRect(32, 22, 200, 22),
                                      ui::TLook().Back(ui::BgrColor(0x00C08000)));
    Panel2->SetBevel(ui::TPanel::Bevel::None);
    SpeedBtnFin = b.In(Panel2).SpeedButton(QStringLiteral("SpeedBtnFin"), QStringLiteral("最終作成登録完了実行"),
                                          QRect(0, 0, 200, 22),
                                          ui::TLook().Bold().Pixels(12).Color(ui::BgrColor(0x00F4FFFF))
                                              .Back(ui::BgrColor(0x00C08000)).Hint(QStringLiteral("登録実行ボタン")));
    SpeedBtnFin->setCursor(Qt::PointingHandCursor);
    connect(SpeedBtnFin, &QToolButton::clicked, this, &TFormSchedule::SpeedBtnFinClick);
    // Mouse tracking makes both handlers run on plain moves, with no button held.
    for (QWidget *w : {static_cast<QWidget *>(SpeedBtnFin), static_cast<QWidget *>(GroupBoxCtrl)})
        w->setMouseTracking(true);
    ui::OnMouseMove(SpeedBtnFin, [this] { SpeedBtnFinMouseMove(); });
    ui::OnMouseMove(GroupBoxCtrl, [this] { GroupBoxCtrlMouseMove(); });

    // Both calendars start on today; FormShow moves CCalendar1 to the first day of the period's
    // start month.
    const QDate today = host::Today();
    CCalendar1 = new ui::TCalendar(today, this);
    CCalendar1->setObjectName(QStringLiteral("CCalendar1"));
    CCalendar2 = new ui::TCalendar(today, this);
    CCalendar2->setObjectName(QStringLiteral("CCalendar2"));
    // The handler switches the timer off first, so each start by AutoMarkWeekends yields one
    // end-month pass.
    TimerEndWeek = new ui::TTimer(this, 700, false);
    TimerEndWeek->setObjectName(QStringLiteral("TimerEndWeek"));
    connect(TimerEndWeek, &QTimer::timeout, this, &TFormSchedule::TimerEndWeekTimer);

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

// N2 runs the same finish step as SpeedBtnFin. The last call starts the list preference on, with
// both items ticked as a pair.
void TFormSchedule::BuildMenus()
{
    const ui::TBuilder b(this);
    MainMenu1 = b.MenuBar(QStringLiteral("MainMenu1"), QRect(0, 0, 986, 22));
    N1 = b.Menu(MainMenu1, QStringLiteral("N1"), QStringLiteral("実行(&A)"));
    N2 = b.Action(N1, QStringLiteral("N2"), QStringLiteral("ｽｹｼﾞｭｰﾙ内容登録・戻る"), [this] { SpeedBtnFinClick(); });
    b.MenuSeparator(N1, QStringLiteral("N5"));
    N4 = b.Action(N1, QStringLiteral("N4"), QStringLiteral("戻る"), [this] { N4Click(); });
    N6 = b.Menu(MainMenu1, QStringLiteral("N6"), QStringLiteral("土日設定"));
    N7 = b.Action(N6, QStringLiteral("N7"), QStringLiteral("土日自動設定"), [this] { N7Click(); });
    N10 = b.Action(N6, QStringLiteral("N10"), QStringLiteral("土日手動設定"), [this] { N10Click(); });
    b.MenuSeparator(N6, QStringLiteral("N12"));
    N8 = b.Action(N6, QStringLiteral("N8"), QStringLiteral("土日消去"), [this] { N8Click(); });
    N9 = b.Menu(MainMenu1, QStringLiteral("N9"), QStringLiteral("公休日設定"));
    NsetRest = b.Action(N9, QStringLiteral("NsetRest"), QStringLiteral("公休日選択設定"), [this] { NsetRestClick(); });
    N3 = b.Menu(MainMenu1, QStringLiteral("N3"), QStringLiteral("その他"));
    N14 = b.Menu(N3, QStringLiteral("N14"), QStringLiteral("終了済リスト"));
    N_On = b.Action(N14, QStringLiteral("N_On"), QStringLiteral("表示"), [this] { N_OnClick(); });
    N_Off = b.Action(N14, QStringLiteral("N_Off"), QStringLiteral("非表示"), [this] { N_OffClick(); });
    N_On->setCheckable(true);
    N_Off->setCheckable(true);
    SetEndListPreference(true);
}

// The start month uses the checkBox_, comboBox_ and pnl_ families and the end month the others;
// the grid lines are named Shape1 to Shape16 and Shape17 to Shape32.
void TFormSchedule::BuildMonth(QGroupBox *box, int month)
{
    const bool start = month == StartMonth;
    ui::TFamily<ui::TPanel> &panels = start ? pnl_ : pl_;
    ui::TFamily<QCheckBox> &ticks = start ? checkBox_ : ckBox_;
    ui::TFamily<ui::TSelectCombo> &choices = start ? comboBox_ : comBox_;

    // The grid between the day rows: five lines across, eleven down.
    const int first = start ? 1 : 17;
    // Indices 0 to 4 are horizontal lines at y 20 to 212, 48 apart. Indices 5 to 15 are eleven
    // vertical lines at x 4 to 964, 96 apart, matching the pitch of dayOrigin.
    for (int i = 0; i < 16; ++i) {
        auto *line = new QFrame(box);
        line->setObjectName(QStringLiteral("Shape%1").arg(first + i));
        line->setFrameShape(QFrame::Box);
        line->setStyleSheet(QStringLiteral("color: #A0A0A0"));
        line->setGeometry(i < 5 ? QRect(4, 20 + 48 * i, 961, 1) : QRect(4 + 96 * (i - 5), 20, 1, 193));
        shapes_ << line;
    }

    QFont panelFont = font();
    panelFont.setBold(true);
    // Each panel sits at its day's origin, with the tick 72 pixels to its right and the choice 19
    // pixels below. Day 12 (index 11) gives an origin of (104, 72), a tick at (176, 72) and a
    // choice at (104, 91).
    panels.Build(
        box, [](int n) { return QRect(dayOrigin(n), QSize(65, 17)); },
        [&](QWidget *parent, const QString &name, int n) {
            auto *p = new ui::TPanel(parent, name, QString::number(n));
            p->SetColor(PlainDayColor);
            p->SetFontColor(Qt::blue);
            p->setFont(panelFont);
            return p;
        });
    ticks.Build(box, [](int n) { return QRect(dayOrigin(n) + QPoint(72, 0), QSize(17, 17)); });
    QFont tickFont = font();
    tickFont.setPixelSize(13);
    for (QCheckBox *t : ticks)
        t->setFont(tickFont);
    // The lists take the window's plain 12-pixel face, not their month box's
    // bold heading face.
    QFont choiceFont = font();
    choiceFont.setPixelSize(12);
    choiceFont.setBold(false);
    choices.Build(
        box, [](int n) { return QRect(dayOrigin(n) + QPoint(0, 19), QSize(89, 20)); },
        [choiceFont](QWidget *parent, const QString &name, int) {
            auto *c = new ui::TSelectCombo(parent, name);
            // The day keeps its band when a key is refused.
            c->SetKeepTextOnRefusal(true);
            // Items are put in by code; none of them is chosen by that.
            c->setPlaceholderText(QStringLiteral(" "));
            c->setEditText(QStringLiteral("出社時間"));
            c->setMaxVisibleItems(24);
            c->setStyle(dayChoiceStyle());
            c->setFont(choiceFont);
            QFont narrow = choiceFont;
            narrow.setStretch(kDayTextStretch);
            c->lineEdit()->setFont(narrow);
            // The list shows whole bands, and the day its band from the start.
            c->view()->setMinimumWidth(120);
            // Keeps the start of a long band in view after any text change.
            QObject::connect(c, &QComboBox::editTextChanged, c, [c] { c->lineEdit()->setCursorPosition(0); });
            return c;
        });
    // The family hands each handler the row's month and day number.
    ticks.Connect(&QCheckBox::toggled, this, [this](int m, int n) { CheckBoxClick(m, n); });
    choices.Connect(&ui::TSelectCombo::picked, this, [this](int m, int n) { ComboBoxChange(m, n); });
    // The loop runs n to 30, so its last link leads from choice 30 into tick 31, and the keyboard
    // visits each day's tick and then its choice.
    for (int n = 1; n < 31; ++n) {
        setTabOrder(ticks.at(n), choices.at(n));
        setTabOrder(choices.at(n), ticks.at(n + 1));
    }
}

// ---- Day rows

bool TFormSchedule::DayInPeriod(int month, int day) const
{
    // Uses isHidden, the explicit hidden state, so the answer holds while the form itself is not
    // shown, which isVisible would not give.
    return !Tick(month, day)->isHidden() && !Choice(month, day)->isHidden();
}

quint32 TFormSchedule::DayColor(int month, int day) const { return bgrOf(DayPanel(month, day)->Color()); }

void TFormSchedule::SetDayColor(int month, int day, quint32 bgr) { DayPanel(month, day)->SetColor(bgr); }

void TFormSchedule::CheckBoxClick(int month, int day)
{
    ui::TSelectCombo *c = Choice(month, day);
    if (c->count() > 0)
        c->setCurrentIndex(0);
    const QString first = c->count() > 0 ? c->itemText(0) : QString();
    if (first != kRest)
        c->insertItem(0, kRest);
    if (!Tick(month, day)->isChecked() && c->count() > 1)
        c->setCurrentIndex(1);
}

// Runs when an entry is picked; only the separator is refused.
void TFormSchedule::ComboBoxChange(int month, int day)
{
    ui::TSelectCombo *c = Choice(month, day);
    if (c->currentText() == Separator()) {
        ui::ShowMessage(QStringLiteral("▼ 不正設定．．．選択入力拒否！"));
        // The tick keeps its state, and the row shows what the tick says: a
        // ticked day showing a band would be stored as a rest day holding
        // that band, counted neither as worked nor as off.
        c->setCurrentIndex(Tick(month, day)->isChecked() ? 0 : 1);
        return;
    }
    // Index 0 holds the rest word or 公休日. setChecked runs CheckBoxClick only when the tick's state
    // actually changes.
    Tick(month, day)->setChecked(c->currentIndex() == 0);
}

void TFormSchedule::PrepareDayRows(const QStringList &patterns, const QString &band)
{
    // The lists are built from nothing: entries and ticks left from an
    // earlier build would stand beside the new ones.
    ResetRows(false);
    for (int month : kMonths)
        for (int d = 1; d <= 31; ++d)
            Choice(month, d)->addItems(patterns);
    for (int month : kMonths)
        for (int d = 1; d <= 31; ++d) {
            ui::TSelectCombo *c = Choice(month, d);
            QCheckBox *tick = Tick(month, d);
            if (tick->isEnabled()) {
                c->setEditText(band);
                c->insertItem(0, kRest);
            } else {
                // A company holiday day: its tick rule runs on the patterns alone.
                tick->setChecked(true);
                c->setEditText(kCompanyHoliday);
                c->insertItem(0, kCompanyHoliday);
            }
            c->insertItem(1, band);
            c->insertItem(2, Separator());
        }
}

// ---- The period layout

void TFormSchedule::FormShow()
{
    FormBar->Show();
    ShowBusy = 1;
    // A schedule registered during an earlier showing is not this one's.
    Registered = 0;
    // The time grid is left with one empty row.
    FormData->StringGridTime->SetRowCount(1);
    FormData->StringGridTime->ClearRow(0);

    const sched::TPeriodTexts period = FormTarget->PeriodTexts();
    const sched::TPeriodLayout l = sched::LayoutPeriod(period);
    // On a bad period both month boxes are hidden and nothing is written to the slot grids.
    if (!l.ok) {
        LayoutFailed();
        return;
    }
    const sched::TPeriod numbers = sched::PeriodNumbers(period);
    // Puts CCalendar1 on day 1 of the start month.
    CCalendar1->SetDate(QDate(numbers.y1, numbers.m1, 1));
    FormSchedule3->ForgetSundayUnlessFor(period.year, period.month);

    GroupBoxMonth1->setTitle(l.caption1);
    GroupBoxMonth2->setTitle(l.caption2);
    GroupBoxMonth2->setVisible(l.month2Shown);
    // Captions are renumbered on every show. A panel follows row.panel, while the tick and the
    // choice share row.row, which is what DayInPeriod reads back.
    for (int d = 1; d <= 31; ++d) {
        for (int month : kMonths) {
            const sched::TDayRowLayout &row = (month == StartMonth ? l.start : l.end)[d - 1];
            ui::TPanel *p = DayPanel(month, d);
            p->SetCaption(QString::number(d));
            p->setVisible(row.panel);
            Tick(month, d)->setVisible(row.row);
            Choice(month, d)->setVisible(row.row);
        }
    }
    if (l.weekendNotice && FormSchedule3->ManualSunday == 0)
        ui::MessageDlg(QStringLiteral("■ 土日曜日の自動設定は，当月において次月の勤務スケジュール作成時の場合にのみ機能します．"
                                      "\r\n\r\n□ よって土日曜日の設定は，任意で手動設定してください．．．"),
                       ui::MsgType::Custom, ui::mbOK);

    // All three grids are cleared first. Column 0 of Mf and Me gets all 31 values, while MT gets
    // only non-empty slots, so the rest of MT stays empty.
    for (ui::TStringGrid *g : {FormData->StringGridMf, FormData->StringGridMe, FormData->StringGridMT})
        g->ClearCells();
    for (int d = 1; d <= 31; ++d) {
        FormData->StringGridMf->SetCell(0, d - 1, l.mf[d - 1]);
        FormData->StringGridMe->SetCell(0, d - 1, l.me[d - 1]);
        if (!l.periodSlots[d - 1].isEmpty())
            FormData->StringGridMT->SetCell(0, d - 1, l.periodSlots[d - 1]);
    }

    GroupBoxCtrl->setTitle(FormTarget->TargetName.isEmpty()
                               ? QStringLiteral("スケジュール登録実行")
                               : QStringLiteral("【") + FormTarget->TargetName + QStringLiteral("】 確定実行．"));

    // Runs only when neither holidays nor a manual Sunday are set: all 62 panels go plain and all
    // ticks off before auto-marking. Each untick that changes state puts its row back on index 1.
    if (FormTarget->HolidaysSet == 0 && FormSchedule3->ManualSunday == 0) {
        for (int month : kMonths)
            for (int d = 1; d <= 31; ++d)
                SetDayColor(month, d, PlainDayColor);
        for (int month : kMonths)
            for (int d = 1; d <= 31; ++d)
                Tick(month, d)->setChecked(false);
        AutoMarkWeekends();
    }
    Registered = 0;
    PanelEscape->setFocus();
    FormBar->Hide();
    ShowBusy = 0;
}

void TFormSchedule::LayoutFailed()
{
    FormBar->Hide();
    ui::ShowMessage(QStringLiteral("勤務期間設定値エラー"));
    GroupBoxMonth1->hide();
    GroupBoxMonth2->hide();
}

// ---- Weekends

void TFormSchedule::AutoMarkWeekends()
{
    // Year, month, day and weekday all from the one calendar date.
    const sched::TPeriod p = periodNumbers();
    const auto s = sched::AutoColouring(MainState->CCalendar1->Date(), p.y1, p.m1);
    if (!s) {
        if (FormSchedule3->ManualSunday == 0)
            ui::ShowMessage(QStringLiteral("土日・祝日は，任意で設定してください．"));
        return;
    }
    lay(this, StartMonth, sched::Colouring(*s));
    TimerEndWeek->SetEnabled(true);
}

// Reads back the start month's panel colours as marks, so any change made within the 700 ms is
// carried over. Each colouring returned is laid in turn on the end month, and lay keeps the marks
// of earlier ones.
void TFormSchedule::TimerEndWeekTimer()
{
    TimerEndWeek->SetEnabled(false);
    sched::TMonthMarks marks;
    for (int d = 1; d <= 31; ++d)
        marks[d - 1] = sched::MarkOfColor(DayColor(StartMonth, d));
    const sched::TPeriod p = periodNumbers();
    for (int s : sched::EndMonthColourings(marks, ui::TCalendar::DaysPerMonth(p.y1, p.m1)))
        lay(this, EndMonth, sched::Colouring(s));
}

void TFormSchedule::N7Click()
{
    // A period that cannot be marked keeps the marks it has.
    const sched::TPeriod p = periodNumbers();
    // Here AutoMarkWeekends only shows its message, because no colouring exists.
    if (!sched::AutoColouring(MainState->CCalendar1->Date(), p.y1, p.m1)) {
        AutoMarkWeekends();
        return;
    }
    // Old weekend colours are cleared only when new ones can be laid.
    FormSchedule3->ClearWeekendColours();
    AutoMarkWeekends();
    ui::ShowMessage(QStringLiteral("土日自動設定実行完了．．．"));
}

void TFormSchedule::N8Click()
{
    if (ui::MessageDlg(QStringLiteral("★ 土日の設定をクリアします．\r\n\r\nよろしいですか？"), ui::MsgType::Warning,
                       ui::mbOK | ui::mbCancel) != ui::mrOk)
        return;
    // Clears the colours and the manual Sunday, so the next show may mark weekends again.
    FormSchedule3->ClearWeekendColours();
    FormSchedule3->ForgetSunday();
    ui::ShowMessage(QStringLiteral("☆ 消去完了！必要に応じ再設定してください．．．"));
}

void TFormSchedule::N10Click() { FormSchedule3->Show(); }

void TFormSchedule::NsetRestClick() { FormSchedule2->Show(); }

// ---- Leaving the form

void TFormSchedule::ResetRows(bool showAll)
{
    if (showAll)
        for (int month : kMonths)
            for (int d = 1; d <= 31; ++d) {
                Tick(month, d)->show();
                Choice(month, d)->show();
            }
    for (int month : kMonths)
        for (int d = 1; d <= 31; ++d) {
            Tick(month, d)->setChecked(false);
            Choice(month, d)->clear();
            ui::EmptyEditText(Choice(month, d));
        }
}

// The finish button's caption and colour are set back here on every hide.
void TFormSchedule::FormHide()
{
    FormBar->Show();
    SpeedBtnFin->setText(QStringLiteral("最終作成登録実行"));
    ui::style::Apply(SpeedBtnFin, ui::TLook().Color(ui::BgrColor(0x00F4FFFF)));
    const QList<db::TTable *> tables = refreshedTables();
    auto refresh = [&](bool open) {
        // Tables left closed under a visible form would fail every later
        // step: a failure takes the recovery back to the main window.
        return core::RunTableWork(
            [&] {
                for (db::TTable *t : tables)
                    open ? t->Open() : t->Close();
            },
            HideFailure ? HideFailure : core::ProtectionRecovery(FormTarget, tables));
    };
    // A failed close goes to HideFailure or to the protection recovery, and the reopen is then
    // skipped.
    const bool closed = refresh(false);
    // The creation form and the day rows are given back even when the
    // tables fail: the failure path hides the creation form, and Go, locked
    // while this form was open, must work when it is shown again.
    for (QWidget *w : {static_cast<QWidget *>(FormTarget->PanelA), static_cast<QWidget *>(FormTarget->PanelB),
                       static_cast<QWidget *>(FormTarget->Memo1)})
        w->setEnabled(true);
    FormTarget->LockForEntry(false);
    FormTarget->ResetPickers();
    ResetRows(true);
    GroupBoxMonth2->show();
    GroupBoxMonth1->show();
    // The reopen runs only after a successful close. Either failure stops the hide here, so the
    // end list and the work-change timer are not started.
    if (!closed || !refresh(true))
        return;
    FormBar->Hide();
    FormTarget->PanelRest->SetCaption(QString());
    // The list comes up only when the preference is on and it holds lines.
    if (EndListPreference() && !FormEndList->Memo1->Lines().isEmpty())
        FormEndList->Show();
    // A registration during this showing starts the creation form's work-change timer.
    if (Registered == 1)
        FormTarget->TimerWorkChg->SetEnabled(true);
}

void TFormSchedule::FormClose()
{
    Hide();
    if (Registered == 1)
        FormTarget->TimerWorkChg->SetEnabled(true);
}

void TFormSchedule::N4Click() { Hide(); }

// The two items are always ticked as opposites; EndListPreference reads only N_On.
void TFormSchedule::SetEndListPreference(bool on)
{
    N_On->setChecked(on);
    N_Off->setChecked(!on);
}

bool TFormSchedule::EndListPreference() const { return N_On->isChecked(); }

void TFormSchedule::N_OnClick() { SetEndListPreference(true); }

// Hides the list at once. N_OnClick shows nothing now, and the list next appears when this form
// hides.
void TFormSchedule::N_OffClick()
{
    SetEndListPreference(false);
    FormEndList->Hide();
}

