/*
 * A dialog where the user clicks the day of the start month that falls on a Sunday, with a month
 * calendar beside it that the three buttons page through. A click stores the day in ManualSunday
 * together with the creation form's year and month captions. It then clears all day colours of the
 * entry form and repaints both months from the marks sched::MarksFromSunday derives, and hides the
 * dialog. ForgetSundayUnlessFor later compares the stored captions with a new start month. The
 * methods reach the entry and creation forms through FormSchedule and FormTarget, which they use
 * without a null check.
 */
#include "schedule/UnitSchedule3.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QGroupBox>
#include <QToolButton>

#include "core/MainState.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Calendar.h"
#include "platform/host/Clock.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitTarget.h"
#include "schedule/WeekendRules.h"

TFormSchedule3 *FormSchedule3 = nullptr;

namespace {
// BgrColor takes a packed blue-green-red value; all three channels are 0xEA here, so the order
// does not change the colour, and it matches the calendar's style sheet.
const QColor kPlain = ui::BgrColor(0x00EAEAEA);
}

TFormSchedule3::TFormSchedule3()
{
    setObjectName(QStringLiteral("FormSchedule3"));
    SetCaption(QStringLiteral("土日手動設定"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetStayOnTop(true);
    SetDialogBorder(680, 425);
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(12);
    setFont(f);

    const ui::TBuilder b(this);
    Panel1 = b.Panel(QStringLiteral("Panel1"), QString(), QRect(0, 0, 680, 425), ui::TLook().Back(kPlain));
    const ui::TBuilder in = b.In(Panel1);
    GroupBox1 = in.GroupBox(QStringLiteral("GroupBox1"),
                            QStringLiteral("任意の【勤務開始月】の＜日曜日の日付＞を一箇所選択してください"),
                            QRect(40, 40, 601, 145), ui::TLook().Bold().Hint(QStringLiteral("日付ｸﾘｯｸ")));
    QFont bold = font();
    bold.setBold(true);
    // Pick panels sit ten to a row: day n goes to column (n-1)%10 and row (n-1)/10. For example,
    // day 23 lands at x 24+56*2=136, y 32+24*2=80, and day 31 sits alone on the fourth row.
    pnl_.Build(
        GroupBox1, [](int n) { return QRect(24 + 56 * ((n - 1) % 10), 32 + 24 * ((n - 1) / 10), 49, 17); },
        [&](QWidget *parent, const QString &name, int n) {
            auto *p = new ui::TPanel(parent, name, QString::number(n));
            p->SetColor(kPlain);
            p->SetFontColor(Qt::blue);
            p->setFont(bold);
            p->setCursor(Qt::PointingHandCursor);
            return p;
        });
    // The family passes the clicked panel's day number, so PnlClick receives 1 to 31.
    pnl_.Connect(&ui::TPanel::clicked, this, [this](int n) { PnlClick(n); });

    GroupBox2 = in.GroupBox(QStringLiteral("GroupBox2"), QStringLiteral("土日確認用カレンダー"), QRect(40, 208, 601, 177),
                            ui::TLook().Bold());
    const ui::TBuilder g = b.In(GroupBox2);
    CCalendar1 = new QCalendarWidget(GroupBox2);
    CCalendar1->setObjectName(QStringLiteral("CCalendar1"));
    CCalendar1->setGeometry(24, 24, 321, 137);
    // With no selection and no navigation bar, the page only changes through the three buttons,
    // and each of them refreshes the year and month captions.
    CCalendar1->setSelectionMode(QCalendarWidget::NoSelection);
    CCalendar1->setNavigationBarVisible(false);
    CCalendar1->setFirstDayOfWeek(Qt::Sunday);
    CCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    CCalendar1->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    CCalendar1->setStyleSheet(QStringLiteral("QCalendarWidget QAbstractItemView { background: #EAEAEA; color: #4F73BF; "
                                             "font-weight: bold; }"));
    // The main state's calendar date is preferred when it exists; otherwise the host clock gives
    // the first page.
    const QDate today = MainState && MainState->CCalendar1 ? MainState->CCalendar1->Date() : host::Today();
    CCalendar1->setCurrentPage(today.year(), today.month());

    // Year and month panels share this look and differ only in pixel size, 13 against 15.
    const ui::TLook caption = ui::TLook().Bold().Back(kPlain).Color(ui::BgrColor(0x00FF8000));
    PnlYear = g.Panel(QStringLiteral("PnlYear"), QString(), QRect(376, 24, 105, 25), ui::TLook(caption).Pixels(13));
    Shape1 = g.Shape(QStringLiteral("Shape1"), QRect(488, 24, 81, 24), QColor(0xEA, 0xEA, 0xEA), QColor(0x8F, 0xA6, 0xD6));
    PnlMonth = g.Panel(QStringLiteral("PnlMonth"), QString(), QRect(376, 96, 193, 25), ui::TLook(caption).Pixels(15));
    Panel2 = g.Panel(QStringLiteral("Panel2"), QString(), QRect(376, 130, 195, 24), ui::TLook().Back(kPlain));
    const ui::TBuilder bar = b.In(Panel2);
    const ui::TLook button = ui::TLook().Bold().Color(ui::BgrColor(0x00C08000));
    // The buttons overlap by one pixel, starting at x 1, 65 and 129 inside Panel2.
    SpeedButton1 = bar.SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("←前月"), QRect(1, 1, 65, 22),
                                   ui::TLook(button).Hint(QStringLiteral("減算月移動")));
    SpeedButton2 = bar.SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("現在"), QRect(65, 1, 65, 22),
                                   ui::TLook(button).Hint(QStringLiteral("現在に戻す")));
    SpeedButton3 = bar.SpeedButton(QStringLiteral("SpeedButton3"), QStringLiteral("次月⇒"), QRect(129, 1, 65, 22),
                                   ui::TLook(button).Hint(QStringLiteral("加算月移動")));
    for (QToolButton *t : {SpeedButton1, SpeedButton2, SpeedButton3})
        t->setCursor(Qt::PointingHandCursor);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormSchedule3::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormSchedule3::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormSchedule3::SpeedButton3Click);
    const ui::TLook deco = ui::TLook().Back(ui::BgrColor(0x00CD9BFF));
    Panel3 = g.Panel(QStringLiteral("Panel3"), QString(), QRect(250, 15, 90, 9), deco);
    Panel4 = g.Panel(QStringLiteral("Panel4"), QString(), QRect(250, 160, 90, 9), deco);
    // Panel3 and Panel4 are flat coloured strips just above and below the calendar's right part.
    for (ui::TPanel *p : {Panel3, Panel4})
        p->SetBevel(ui::TPanel::Bevel::None);

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TFormSchedule3::FormCreate() { ManualSunday = 0; }

void TFormSchedule3::ForgetSundayUnlessFor(const QString &startYear, const QString &startMonth)
{
    // Captions are compared as text. Before any pick ManualSunday is 0, so the comparison against
    // the still empty pick texts is never reached.
    if (ManualSunday != 0 && (startYear != pickYear_ || startMonth != pickMonth_))
        ForgetSunday();
}

void TFormSchedule3::ForgetSunday() { ManualSunday = 0; }

void TFormSchedule3::ClearWeekendColours()
{
    // All 31 days of both months are reset, including days a short month lacks.
    for (int month : {TFormSchedule::StartMonth, TFormSchedule::EndMonth})
        for (int d = 1; d <= 31; ++d)
            FormSchedule->SetDayColor(month, d, TFormSchedule::PlainDayColor);
}

void TFormSchedule3::PaintWeekendsFromSunday(int sunday)
{
    const sched::TPeriod period = sched::PeriodNumbers(FormTarget->PeriodTexts());
    const int length = ui::TCalendar::DaysPerMonth(period.y1, period.m1);
    // A zero month length skips MarksFromSunday and leads to the same error as a refused Sunday.
    const auto marks = length ? sched::MarksFromSunday(sunday, length) : std::nullopt;
    if (!marks) {
        ui::ShowMessage(QStringLiteral("ユーザ日曜日日付指定エラー"));
        return;
    }
    // Index d-1 maps day d. Plain entries are skipped, so those days keep the colour
    // ClearWeekendColours gave them.
    for (int d = 1; d <= 31; ++d) {
        if (marks->start[d - 1] != sched::TDayMark::Plain)
            FormSchedule->SetDayColor(TFormSchedule::StartMonth, d, sched::MarkColor(marks->start[d - 1]));
        if (marks->next[d - 1] != sched::TDayMark::Plain)
            FormSchedule->SetDayColor(TFormSchedule::EndMonth, d, sched::MarkColor(marks->next[d - 1]));
    }
}

void TFormSchedule3::PnlClick(int day)
{
    // Clearing first means that days the new pick leaves plain lose any colour from an earlier
    // pick.
    ClearWeekendColours();
    ManualSunday = day;
    // These captions are what ForgetSundayUnlessFor later checks a new start month against.
    pickYear_ = FormTarget->PanelYear->Caption();
    pickMonth_ = FormTarget->PanelMonth->Caption();
    PaintWeekendsFromSunday(ManualSunday);
    ui::ShowMessage(QStringLiteral("開始月⇒ ") + QString::number(day) +
                    QStringLiteral(" 日を日曜日に指定されました．．．\r\n\r\n土日指定完了．"));
    Hide();
}

void TFormSchedule3::ShowMonthCaptions()
{
    // Captions follow the calendar's shown page, not today's date. FormShow calls this so a page
    // left from an earlier visit gets matching captions.
    PnlMonth->SetCaption(QString::number(CCalendar1->monthShown()) + QStringLiteral(" 月"));
    PnlYear->SetCaption(QString::number(CCalendar1->yearShown()) + QStringLiteral(" 年"));
}

void TFormSchedule3::FormShow() { ShowMonthCaptions(); }

void TFormSchedule3::SpeedButton1Click()
{
    // showPreviousMonth crosses the year, e.g. from January 2024 to December 2023, after which the
    // captions read "12 月" and "2023 年".
    CCalendar1->showPreviousMonth();
    ShowMonthCaptions();
}

void TFormSchedule3::SpeedButton2Click()
{
    // Unlike the constructor, this reads the main state's calendar without checking that it
    // exists.
    const QDate today = MainState->CCalendar1->Date();
    CCalendar1->setCurrentPage(today.year(), today.month());
    ShowMonthCaptions();
}

void TFormSchedule3::SpeedButton3Click()
{
    CCalendar1->showNextMonth();
    ShowMonthCaptions();
}

void TFormSchedule3::FormClose()
{
    Hide();
    // Only an entry form in use comes to the front: a hidden one was emptied
    // by its hide, and brought back it could only fail its finish.
    if (FormSchedule->isVisible())
        FormSchedule->Show();
}
