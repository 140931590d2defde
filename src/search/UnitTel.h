#pragma once
// The landline number search window: the number in three parts (at most 3, 3
// and 4 characters), looked up as stored by the phone-entry assist.
#include "search/SearchWindowBase.h"

class TFormTel : public TPhoneSearchWindowBase {
    Q_OBJECT
public:
    TFormTel();

    QLineEdit *MaskEditTel1, *MaskEditTel2, *MaskEditTel3;
    QToolButton *SpeedCancel, *SpeedBtnGoSearch;

    void SpeedBtnGoSearchClick() { SearchClick(); }
    void SpeedCancelClick() { CancelClick(); }
};

extern TFormTel *FormTel;
