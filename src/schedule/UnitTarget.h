#pragma once
// The individual schedule creation form.
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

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
