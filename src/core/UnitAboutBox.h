#pragma once
// The start-up splash: shown modally for three seconds while the windows are
// created, and on the screen until the main window is.
#include <QLabel>

#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

class TAboutBox : public ui::TForm {
    Q_OBJECT
public:
    TAboutBox();
    void FormCreate() override;
    void Timer1Timer();

    QLabel *Image1;
    ui::TTimer *Timer1;

    // Off in tests: the splash is then shown without waiting for its timer.
    static bool ModalSplash;

protected:
    void FormHide() override;
};

extern TAboutBox *AboutBox;
