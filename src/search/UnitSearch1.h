#pragma once
// The schedule search by name: the employee's latest schedule, with its day
// counts and wage total, by surname and given name.
#include "search/SearchWindowBase.h"

class TFormSearch1 : public TNameSearchWindowBase {
    Q_OBJECT
public:
    TFormSearch1();

    QToolButton *SpeedBtnCancel, *SpeedBtnSearch;

    void SpeedBtnSearchClick() { SearchClick(); }
    void SpeedBtnCancelClick() { CancelClick(); }
};

extern TFormSearch1 *FormSearch1;
