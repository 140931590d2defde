#pragma once
// The mobile number search window: the number in three parts (at most 3, 4
// and 4 characters), looked up as stored by the phone-entry assist.
#include "search/SearchWindowBase.h"

class TFormHandy : public TPhoneSearchWindowBase {
    Q_OBJECT
public:
    TFormHandy();

    QLineEdit *MaskEditHandy1, *MaskEditHandy2, *MaskEditHandy3;
    QToolButton *SpeedCancel, *SpeedBtnGoSearch;

    void SpeedBtnGoSearchClick() { SearchClick(); }
    void SpeedCancelClick() { CancelClick(); }
};

extern TFormHandy *FormHandy;
