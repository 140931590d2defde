/*
 * Shows a small borderless window that stays on top with a bar stepped by 4. The window never
 * takes the focus. FormShow starts a one-second timer and takes the first step, StepIt advances
 * the bar, the timer wraps a full bar back to its first step, and FormHide fills the bar and stops
 * the timer.
 */
#include "core/UnitBar.h"

#include "platform/ui/Builder.h"
#include "platform/ui/OnScreen.h"
#include "platform/ui/ResizeKit.h"

TFormBar *FormBar = nullptr;

TFormBar::TFormBar()
{
    setObjectName(QStringLiteral("FormBar"));
    SetCaption(QStringLiteral("Marlune"));
    SetBorderless();
    SetStayOnTop(true);
    // It only shows progress: the keyboard stays with the window at work,
    // also when the bar comes and goes within one step.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    SetClientSize(268, 19);
    SetColor(ui::BgrColor(0x00EAEAEA));
    ProgressBar1 = ui::TBuilder(this).ProgressBar(QStringLiteral("ProgressBar1"), QRect(0, 0, 268, 19));
    Timer1 = new ui::TTimer(this, 1000, false);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TFormBar::Timer1Timer);
    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TFormBar::Show()
{
    TForm::Show();
    ui::PaintOnScreen(this);
}

void TFormBar::StepIt()
{
    // Clamped to the maximum: 98 plus 4 gives 102, so the bar stops at the maximum.
    int v = ProgressBar1->value() + Step;
    if (v > ProgressBar1->maximum())
        v = ProgressBar1->maximum();
    ProgressBar1->setValue(v);
}

void TFormBar::FormShow()
{
    Timer1->SetEnabled(true);
    ProgressBar1->setValue(0);
    StepIt();
}

// The timer only restarts a bar that is exactly at 100, going from 100 to 0 and then 4; otherwise
// it leaves the bar alone.
void TFormBar::Timer1Timer()
{
    if (ProgressBar1->value() == 100) {
        ProgressBar1->setValue(0);
        StepIt();
    }
}

void TFormBar::FormHide()
{
    // A hidden bar is left full until the next show resets it.
    ProgressBar1->setValue(100);
    Timer1->SetEnabled(false);
}
