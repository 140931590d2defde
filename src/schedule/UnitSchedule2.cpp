#include "schedule/UnitSchedule2.h"

#include <QGroupBox>
#include <QPainter>
#include <QPixmap>

#include "platform/ui/Builder.h"
#include "platform/ui/Calendar.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/SelectCombo.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitTarget.h"

TFormSchedule2 *FormSchedule2 = nullptr;

namespace {

const QString kRest = QStringLiteral("休み");
const QString kCompanyHoliday = QStringLiteral("公休日");
const QString kEndGroupCaption = QStringLiteral("▼ 「終了月」公休日選択設定");
constexpr int kMonths[] = {TFormSchedule::StartMonth, TFormSchedule::EndMonth};

// A leaf of a wall calendar with a red head: the window's own icon.
QIcon calendarIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(Qt::white);
    p.drawRect(3, 5, 25, 24);
    p.fillRect(4, 6, 24, 7, QColor(0xD0, 0x20, 0x20));
    p.setPen(QColor(0x30, 0x30, 0x30));
    for (int i = 0; i < 2; ++i)
        p.drawLine(10 + 12 * i, 2, 10 + 12 * i, 8);
    p.fillRect(9, 16, 6, 5, QColor(0xD0, 0x20, 0x20));
    for (int x : {17, 22})
        p.fillRect(x, 16, 3, 3, QColor(0x80, 0x80, 0x80));
    for (int x : {9, 14, 19, 23})
        p.fillRect(x, 23, 3, 3, QColor(0x80, 0x80, 0x80));
    return QIcon(pm);
}

// The rest tick and the choice of the same day on the entry form.
QCheckBox *rowTick(int month, int day) { return FormSchedule->Tick(month, day); }
ui::TSelectCombo *rowChoice(int month, int day) { return FormSchedule->Choice(month, day); }

}  // namespace

TFormSchedule2::TFormSchedule2()
    : checkBox_(QStringLiteral("CheckBox"), 1, 31, TFormSchedule::StartMonth),
      ckBox_(QStringLiteral("CkBox"), 1, 31, TFormSchedule::EndMonth)
{
    setObjectName(QStringLiteral("FormSchedule2"));
    SetCaption(QStringLiteral("会社 【公休日・定休日】 設定"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetStayOnTop(true);
    SetDialogBorder(639, 367);
    setWindowIcon(calendarIcon());
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(12);
    setFont(f);

    const ui::TBuilder b(this);
    Panel1 = b.Panel(QStringLiteral("Panel1"), QString(), QRect(0, 0, 639, 367),
                     ui::TLook().Back(ui::BgrColor(TFormSchedule::PlainDayColor)));
    const ui::TBuilder in = b.In(Panel1);
    const ui::TLook group = ui::TLook().Hint(QStringLiteral("ｸﾘｯｸ，ﾁｪｯｸ"));
    GroupBox1 = in.GroupBox(QStringLiteral("GroupBox1"), QStringLiteral("■ 「開始月」公休日選択設定"),
                            QRect(24, 32, 593, 137), group);
    GroupBox2 = in.GroupBox(QStringLiteral("GroupBox2"), kEndGroupCaption, QRect(24, 192, 593, 137), group);

    const auto place = [](int n) { return QRect(24 + 56 * ((n - 1) % 10), 32 + 24 * ((n - 1) / 10), 49, 17); };
    const auto make = [](QWidget *parent, const QString &, int n) {
        return new QCheckBox(QString::number(n) + QStringLiteral("-日"), parent);
    };
    checkBox_.Build(GroupBox1, place, make);
    ckBox_.Build(GroupBox2, place, make);
    for (const ui::TFamily<QCheckBox> *family : {&checkBox_, &ckBox_})
        family->Connect(&QCheckBox::toggled, this, [this](int month, int day) { CheckBoxClick(month, day); });

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

QCheckBox *TFormSchedule2::DayBox(int month, int day) const
{
    return (month == TFormSchedule::EndMonth ? ckBox_ : checkBox_).at(day);
}

bool TFormSchedule2::AnyMarked() const
{
    for (int month : kMonths)
        for (int d = 1; d <= 31; ++d)
            if (DayBox(month, d)->isChecked())
                return true;
    return false;
}

void TFormSchedule2::CheckBoxClick(int month, int day)
{
    if (DayBox(month, day)->isChecked()) {
        // A day outside the period or the month has no row to lock; the box
        // keeps its tick so the user sees what was refused.
        if (!FormSchedule->DayInPeriod(month, day))
            ui::ShowMessage(QStringLiteral("範囲外のため，設定不可．．．"));
        else
            Mark(month, day);
    } else {
        // Giving a day back never depends on the period: a row locked for
        // an earlier period is unlocked all the same.
        Release(month, day);
    }
    FormTarget->HolidaysSet = AnyMarked() ? 1 : 0;
}

void TFormSchedule2::Mark(int month, int day)
{
    QCheckBox *tick = rowTick(month, day);
    ui::TSelectCombo *choice = rowChoice(month, day);
    // An emptied row (the entry form hidden) is only locked: Go prepares a
    // locked row as a company holiday, and anything put into the list now
    // would stand in front of what Go fills in.
    if (choice->count() > 0) {
        choice->insertItem(0, kCompanyHoliday);
        choice->setCurrentIndex(0);
        // The tick rule may put the rest word in front; the day still shows "公休日".
        tick->setChecked(true);
    }
    choice->setEnabled(false);
    tick->setEnabled(false);
}

void TFormSchedule2::Release(int month, int day)
{
    // A box whose mark was refused has no locked row to give back.
    if (!FormSchedule->DayIsCompanyHoliday(month, day))
        return;
    QCheckBox *tick = rowTick(month, day);
    ui::TSelectCombo *choice = rowChoice(month, day);
    if (choice->count() > 0) {
        // Whatever state the day was marked from, its list goes back to the
        // standard one: the rest word, the band, the separator, the patterns.
        for (int i = choice->count() - 1; i >= 0; --i)
            if (choice->itemText(i) == kRest || choice->itemText(i) == kCompanyHoliday)
                choice->removeItem(i);
        choice->insertItem(0, kRest);
        choice->setCurrentIndex(1);
        tick->setChecked(false);
    } else if (tick->isChecked()) {
        // The tick rule would leave a rest word in the emptied list.
        tick->setChecked(false);
        choice->clear();
        ui::EmptyEditText(choice);
    }
    choice->setEnabled(true);
    tick->setEnabled(true);
}

void TFormSchedule2::ReleaseAll()
{
    for (int month : kMonths)
        for (int d = 1; d <= 31; ++d)
            DayBox(month, d)->setChecked(false);
}

void TFormSchedule2::FormShow()
{
    if (FormTarget->HolidaysSet == 0)
        ReleaseAll();

    const sched::TPeriod period = sched::PeriodNumbers(FormTarget->PeriodTexts());
    const int startDay = period.d1;
    const int endDay = period.d2;
    // Days before the start and after the end are no days of the period.
    auto disable = [](const ui::TFamily<QCheckBox> &boxes, int from, int to) {
        for (int d = from; d <= to; ++d)
            boxes.at(d)->setEnabled(false);
    };
    if (startDay >= 2 && startDay <= 31)
        disable(checkBox_, 1, startDay - 1);
    const bool twoMonth = FormTarget->PanelMonth->Caption() != FormTarget->PanelMonth2->Caption();
    if (!twoMonth)
        GroupBox2->hide();
    if (endDay >= 1 && endDay <= 30)
        disable(twoMonth ? ckBox_ : checkBox_, endDay + 1, 31);

    // Days the month lacks, each group by its own month and year.
    auto hideMissing = [](const ui::TFamily<QCheckBox> &boxes, int length) {
        if (length >= 28 && length <= 30)
            for (int d = length + 1; d <= 31; ++d)
                boxes.at(d)->hide();
    };
    hideMissing(checkBox_, ui::TCalendar::DaysPerMonth(period.y1, period.m1));
    hideMissing(ckBox_, ui::TCalendar::DaysPerMonth(period.y2, period.m2));
}

void TFormSchedule2::FormHide()
{
    GroupBox2->show();
    GroupBox2->setTitle(kEndGroupCaption);
    for (int month : kMonths)
        for (int d = 1; d <= 31; ++d) {
            DayBox(month, d)->setEnabled(true);
            DayBox(month, d)->show();
        }
    FormTarget->HolidaysSet = AnyMarked() ? 1 : 0;
    // Weekends are marked for a period being made; with the creation form
    // gone there is none.
    if (FormTarget->HolidaysSet == 0 && FormTarget->isVisible())
        FormSchedule->AutoMarkWeekends();
}

void TFormSchedule2::FormClose()
{
    Hide();
    // Only an entry form in use comes to the front: a hidden one was emptied
    // by its hide, and brought back it could only fail its finish.
    if (FormSchedule->isVisible())
        FormSchedule->Show();
}
