#pragma once
// The individual schedule creation form.
#include "ui/Form.h"
#include "ui/Panel.h"

class TFormTarget : public ui::TForm {
    Q_OBJECT
public:
    TFormTarget();
    ui::TPanel *PnlCnt;     // employees to schedule
    ui::TPanel *PnlEndCnt;  // employees scheduled

protected:
    void FormClose() override;
};

extern TFormTarget *FormTarget;
