#pragma once
// The progress window shown around long table work.
#include <QProgressBar>

#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

class TFormBar : public ui::TForm {
    Q_OBJECT
public:
    TFormBar();
    // Shows the bar and draws it on the screen before the work that follows
    // begins: that work holds the event loop, which would draw the bar only
    // once the work is done.
    void Show() override;
    // Hidden by the show of the window it stood for, the bar stays until that
    // window is on the screen.
    void Hide() override { HideOnceShown(); }
    QProgressBar *ProgressBar1;
    ui::TTimer *Timer1;
    static constexpr int Step = 4;
    void StepIt();
    void Timer1Timer();

protected:
    void FormShow() override;
    void FormHide() override;
};

extern TFormBar *FormBar;
