#pragma once
// The schedule search by ID: the employee's latest schedule by 管理ID, typed
// or completed from an ID template.
#include "search/SearchWindowBase.h"

class QComboBox;

class TFormSearch2 : public TSearchWindowBase {
    Q_OBJECT
public:
    TFormSearch2();

    QLineEdit *EditGetID;
    QComboBox *CmbBoxIdHead;
    QToolButton *SpeedBtnCancel, *SpeedBtnSearch;

    void SpeedBtnSearchClick() { SearchClick(); }
    void SpeedBtnCancelClick() { CancelClick(); }
    void CmbBoxIdHeadChange();

protected:
    search::TSearchRequest Request() const override;
};

extern TFormSearch2 *FormSearch2;
