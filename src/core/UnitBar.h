#pragma once
// The progress window shown around long table work.
#include <QProgressBar>

#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

class TFormBar : public ui::TForm {
    Q_OBJECT
public:
    TFormBar();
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
