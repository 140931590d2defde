#pragma once
// The full name search window: the employee's master record and latest
// schedule by surname and given name.
#include "search/SearchWindowBase.h"

class TFormFullName : public TNameSearchWindowBase {
    Q_OBJECT
public:
    TFormFullName();

    QToolButton *SpeedBtnCancel, *SpeedBtnSearch;

    void SpeedBtnSearchClick() { SearchClick(); }
    void SpeedBtnCancelClick() { CancelClick(); }
};

extern TFormFullName *FormFullName;
