#pragma once
// A surname-only search window that the program creates but never shows: it
// has its controls and no handlers.
#include "platform/ui/Form.h"

class QLineEdit;
class QProgressBar;
class QToolButton;

class TFormName : public ui::TForm {
    Q_OBJECT
public:
    TFormName();

    QLineEdit *EditFindHead;
    QToolButton *SpeedCancel, *SpeedBtnGoSearch;
    QProgressBar *ProgressBar1;
};

extern TFormName *FormName;
